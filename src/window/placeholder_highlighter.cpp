#include "window/placeholder_highlighter.h"

#include <QColor>
#include <QHash>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <algorithm>
#include <string>

namespace lumivo {
namespace {

// The QString length of the first `bytes` bytes of UTF-8 text.
int Utf16Length(const std::string& text, std::size_t bytes) {
  return static_cast<int>(QString::fromUtf8(text.data(), static_cast<qsizetype>(bytes)).size());
}

QTextCharFormat MarkFormat(MarkKind kind, const QString& tip) {
  QTextCharFormat format;
  switch (kind) {
    case MarkKind::Known:
      format.setForeground(QColor(0x00, 0x55, 0xAA));
      return format;
    case MarkKind::NoValue:
      format.setForeground(QColor(0x80, 0x80, 0x80));
      format.setUnderlineColor(QColor(0xD0, 0x80, 0x00));
      break;
    case MarkKind::Unknown:
    case MarkKind::Unclosed:
      format.setForeground(QColor(0xB0, 0x00, 0x00));
      format.setUnderlineColor(QColor(0xE0, 0x00, 0x00));
      break;
  }
  format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
  format.setToolTip(tip);
  return format;
}

}  // namespace

PlaceholderHighlighter::PlaceholderHighlighter(QTextDocument* document, TableField field)
    : QSyntaxHighlighter(document), field_(field) {
  // Connected after the highlighter's own handler, so it runs once the edited block and those
  // after it are highlighted.
  connect(document, &QTextDocument::contentsChange, this,
          [this](int position, int, int) { RehighlightBlocksBefore(position); });
}

const std::vector<PlaceholderHighlighter::Span>& PlaceholderHighlighter::Spans() {
  const QString text = document()->toPlainText();
  if (spans_valid_ && text == spans_text_) return spans_;
  spans_text_ = text;
  spans_valid_ = true;
  spans_.clear();
  const std::string utf8 = text.toStdString();
  for (const PlaceholderMark& mark : MarkPlaceholders(utf8, field_)) {
    const int start = Utf16Length(utf8, mark.pos);
    const int end =
        start +
        static_cast<int>(
            QString::fromUtf8(utf8.data() + mark.pos, static_cast<qsizetype>(mark.length)).size());
    spans_.push_back(
        {start, end - start, mark.kind, QString::fromStdString(PlaceholderMarkText(mark))});
  }
  return spans_;
}

void PlaceholderHighlighter::highlightBlock(const QString& text) {
  const int block_start = currentBlock().position();
  const int block_end = block_start + static_cast<int>(text.size());
  for (const Span& span : Spans()) {
    const int start = std::max(span.start, block_start);
    const int end = std::min(span.start + span.length, block_end);
    if (start < end) setFormat(start - block_start, end - start, MarkFormat(span.kind, span.tip));
  }
  // A state that changes with every text makes the highlighter go on to the following blocks,
  // whose marks may depend on this one.
  setCurrentBlockState(static_cast<int>(qHash(spans_text_) & 0x7FFFFFFF));
}

void PlaceholderHighlighter::RehighlightBlocksBefore(int position) {
  const QTextBlock first = document()->firstBlock();
  if (document()->findBlock(position) == first) return;
  // The blocks from the first on keep changing state up to the edited one, which stops it. The
  // document's signals are held back: only formats change, and the field's text has already
  // announced its edit.
  const QSignalBlocker quiet(document());
  rehighlightBlock(first);
}

}  // namespace lumivo
