/*
 * Gives a plain text edit a bounded paragraph layout and, after each content change, counts the
 * characters in paragraphs that are too long to lay out. That count shows or hides a note label
 * placed above the lines through a top viewport margin, and it switches read-only mode. The
 * read-only state from before the first hidden paragraph comes back once none remain.
 */
#include "window/long_text_edit.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>

#include "window/bounded_paragraph_layout.h"

namespace lumivo {

LongTextEdit::LongTextEdit(QWidget* parent) : QPlainTextEdit(parent), note_(new QLabel(this)) {
  auto* document = new QTextDocument(this);
  document->setDocumentLayout(new BoundedParagraphLayout(document));
  document->setDefaultFont(font());
  setDocument(document);
  note_->setWordWrap(true);
  note_->setMargin(4);
  note_->hide();
  connect(document, &QTextDocument::contentsChanged, this, &LongTextEdit::ReviewParagraphs);
}

void LongTextEdit::ReviewParagraphs() {
  qint64 hidden = 0;
  // No paragraph of a shorter text can be too long: typing in a text of many lines stays cheap.
  if (document()->characterCount() > BoundedParagraphLayout::kMaxLaidOutParagraph) {
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
      // block.length() includes the paragraph separator, so one is subtracted: a paragraph of 10
      // characters adds 10.
      if (BoundedParagraphLayout::IsTooLong(block)) hidden += block.length() - 1;
    }
  }
  if (hidden == hidden_chars_) return;
  // The own state is saved only on the change from none hidden to some, so a field that was
  // read-only before stays read-only afterwards.
  if (hidden_chars_ == 0) was_read_only_ = isReadOnly();
  hidden_chars_ = hidden;
  setReadOnly(hidden > 0 || was_read_only_);
  note_->setText(tr("Ein Absatz dieses Textes ist zu lang, um hier gezeigt zu werden (%1 Zeichen). "
                    "Er bleibt unverändert erhalten; bearbeiten lässt sich der Text hier nicht.")
                     .arg(hidden));
  note_->setVisible(hidden > 0);
  PlaceNote();
}

void LongTextEdit::PlaceNote() {
  const QRect area = contentsRect();
  const int height = note_->isVisible() ? note_->heightForWidth(area.width()) : 0;
  // The top margin pushes the lines below the note; a hidden note gets height 0 and gives the room
  // back.
  setViewportMargins(0, height, 0, 0);
  note_->setGeometry(area.left(), area.top(), area.width(), height);
}

QSize LongTextEdit::sizeHint() const {
  QSize hint = QPlainTextEdit::sizeHint();
  const QMargins margins = contentsMargins();
  hint.setHeight(fontMetrics().lineSpacing() * 4 + margins.top() + margins.bottom() +
                 2 * static_cast<int>(document()->documentMargin()));
  return hint;
}

void LongTextEdit::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  if (note_->isVisible()) PlaceNote();
}

}  // namespace lumivo
