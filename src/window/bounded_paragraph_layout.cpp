#include "window/bounded_paragraph_layout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace lumivo {

BoundedParagraphLayout::BoundedParagraphLayout(QTextDocument* document)
    : QPlainTextDocumentLayout(document) {}

bool BoundedParagraphLayout::IsTooLong(const QTextBlock& block) {
  return block.isValid() && block.length() > kMaxLaidOutParagraph;
}

QRectF BoundedParagraphLayout::blockBoundingRect(const QTextBlock& block) const {
  // The base lays a block out before it asks whether it is visible.
  if (IsTooLong(block)) return {};
  return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void BoundedParagraphLayout::documentChanged(int from, int chars_removed, int chars_added) {
  QTextDocument* doc = document();
  const QTextBlock first = doc->findBlock(from);
  const QTextBlock last = doc->findBlock(std::max(0, from + chars_removed + chars_added - 1));
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    const bool too_long = IsTooLong(block);
    block.setVisible(!too_long);
    if (too_long) {
      block.clearLayout();
      block.setLineCount(0);
    }
    if (block == last) break;
  }
  // A change within one block of an unchanged count is laid out by the base at once, whatever
  // the block's visibility: for a paragraph too long, only the view is told.
  const bool one_block = first == last && doc->blockCount() == block_count_;
  block_count_ = doc->blockCount();
  if (one_block && IsTooLong(first)) {
    emit documentSizeChanged(documentSize());
    requestUpdate();
    return;
  }
  QPlainTextDocumentLayout::documentChanged(from, chars_removed, chars_added);
}

}  // namespace lumivo
