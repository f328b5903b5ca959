#include "window/placeholder_highlighter.h"

#include <QColor>
#include <QHash>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <algorithm>
#include <string>
#include <string_view>

namespace lumivo {
namespace {

// The QString length of UTF-8 text: a unit per character, two beyond the basic plane. The text
// comes from a QString, so it is valid UTF-8.
int Utf16Length(std::string_view utf8) {
  int units = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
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
    : QSyntaxHighlighter(static_cast<QObject*>(document)), field_(field) {
  // Connected before the highlighter's own handler (setDocument makes that one), so the marks are
  // known to be stale when it highlights the edited blocks: they are found again once per edit,
  // not once per block, which for a text of many lines made every edit quadratic.
  connect(document, &QTextDocument::contentsChange, this, [this] { spans_valid_ = false; });
  setDocument(document);
  // Connected after the highlighter's own handler, so it runs once the edited block and those
  // after it are highlighted.
  connect(document, &QTextDocument::contentsChange, this,
          [this](int position, int, int) { RehighlightBlocksBefore(position); });
}

const std::vector<PlaceholderHighlighter::Span>& PlaceholderHighlighter::Spans() {
  if (spans_valid_) return spans_;
  spans_valid_ = true;
  spans_.clear();
  const QString text = document()->toPlainText();
  text_state_ = static_cast<int>(qHash(text) & 0x7FFFFFFF);
  const std::string utf8 = text.toStdString();
  const std::string_view view = utf8;
  // The marks come in text order: each start is counted on from the one before.
  std::size_t counted_bytes = 0;
  int counted_units = 0;
  for (const PlaceholderMark& mark : MarkPlaceholders(utf8, field_)) {
    counted_units += Utf16Length(view.substr(counted_bytes, mark.pos - counted_bytes));
    counted_bytes = mark.pos;
    spans_.push_back({counted_units, Utf16Length(view.substr(mark.pos, mark.length)), mark.kind,
                      QString::fromStdString(PlaceholderMarkText(mark))});
  }
  return spans_;
}

void PlaceholderHighlighter::highlightBlock(const QString& text) {
  const int block_start = currentBlock().position();
  const int block_end = block_start + static_cast<int>(text.size());
  const std::vector<Span>& spans = Spans();
  // The first mark that ends inside or after this block; marks do not overlap.
  auto span = std::lower_bound(spans.begin(), spans.end(), block_start,
                               [](const Span& s, int at) { return s.start + s.length <= at; });
  for (; span != spans.end() && span->start < block_end; ++span) {
    const int start = std::max(span->start, block_start);
    const int end = std::min(span->start + span->length, block_end);
    if (start < end) setFormat(start - block_start, end - start, MarkFormat(span->kind, span->tip));
  }
  // A state that changes with every text makes the highlighter go on to the following blocks,
  // whose marks may depend on this one.
  setCurrentBlockState(text_state_);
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
