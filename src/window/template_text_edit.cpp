/*
 * A QPlainTextEdit for template text that installs a placeholder highlighter and uses the system
 * fixed font without wrapping; in one-line mode it fixes its height to one line, passes Return and
 * Enter on and flattens pasted line breaks. Tool tips come from the format ranges left in each
 * block's layout, looked up at the hovered position.
 */
#include "window/template_text_edit.h"

#include <QFontDatabase>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>

#include "window/placeholder_highlighter.h"

namespace lumivo {

TemplateTextEdit::TemplateTextEdit(TableField field, Lines lines, QWidget* parent)
    : QPlainTextEdit(parent), lines_(lines) {
  new PlaceholderHighlighter(document(), field);  // owned by the document
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setLineWrapMode(QPlainTextEdit::NoWrap);
  if (lines_ == Lines::One) {
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // OneLineHeight reads this margin, so it must be set before setFixedHeight.
    document()->setDocumentMargin(2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(OneLineHeight());
  } else {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
}

int TemplateTextEdit::OneLineHeight() const {
  // Line spacing 15, margin 2 and frame 1, for example, give 15 + 4 + 2 + 2 = 23 pixels.
  return fontMetrics().lineSpacing() + 2 * static_cast<int>(document()->documentMargin()) +
         2 * frameWidth() + 2;
}

QSize TemplateTextEdit::sizeHint() const {
  if (lines_ == Lines::Many) return QPlainTextEdit::sizeHint();
  return {QPlainTextEdit::sizeHint().width(), OneLineHeight()};
}

QSize TemplateTextEdit::minimumSizeHint() const {
  if (lines_ == Lines::Many) return QPlainTextEdit::minimumSizeHint();
  // Eight widths of 'x' keep the one-line field from shrinking to nothing.
  return {fontMetrics().horizontalAdvance(QLatin1Char('x')) * 8, OneLineHeight()};
}

QString TemplateTextEdit::MarkToolTipAt(const QPoint& viewport_pos) const {
  const QTextCursor cursor = cursorForPosition(viewport_pos);
  const QTextBlock block = cursor.block();
  const int position = cursor.positionInBlock();
  // Only ranges with a non-empty tool tip count, and the first match wins.
  for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
    // The cursor lands between two characters: the mark may lie on either side of it.
    if (position >= range.start && position <= range.start + range.length &&
        !range.format.toolTip().isEmpty()) {
      return range.format.toolTip();
    }
  }
  return {};
}

bool TemplateTextEdit::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = MarkToolTipAt(help->pos());
    if (tip.isEmpty()) {
      QToolTip::hideText();
      // Returning true keeps the base class from showing its own tip even when there is none here;
      // any tip still up is hidden.
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), tip, viewport());
    }
    return true;
  }
  return QPlainTextEdit::viewportEvent(event);
}

void TemplateTextEdit::keyPressEvent(QKeyEvent* event) {
  if (lines_ == Lines::One && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    // An ignored key event goes on to the parent widgets, so the dialog can act on Enter.
    event->ignore();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TemplateTextEdit::insertFromMimeData(const QMimeData* source) {
  if (lines_ == Lines::Many || !source->hasText()) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  QString text = source->text();
  // CRLF is replaced first, so a Windows line break becomes one blank rather than two.
  text.replace(QLatin1String("\r\n"), QLatin1String(" "));
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  insertPlainText(text);
}

}  // namespace lumivo
