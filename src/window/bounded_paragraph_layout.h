#pragma once

#include <QPlainTextDocumentLayout>

class QTextBlock;
class QTextDocument;

namespace lumivo {

// The plain-text layout of a text field that lays out no paragraph longer than
// kMaxLaidOutParagraph characters. Qt lays a paragraph out whole, at some 35 bytes and a quarter
// of a microsecond per character, so one paragraph of 50 million characters took 1.7 GB and half
// a minute before a field could show a line of it. Such a paragraph stays in the text as it is
// but is hidden: a block that is not visible is neither laid out nor drawn.
class BoundedParagraphLayout : public QPlainTextDocumentLayout {
  Q_OBJECT

 public:
  static constexpr int kMaxLaidOutParagraph = 1'000'000;

  explicit BoundedParagraphLayout(QTextDocument* document);

  // Whether `block` is too long to be laid out.
  static bool IsTooLong(const QTextBlock& block);

  QRectF blockBoundingRect(const QTextBlock& block) const override;

 protected:
  void documentChanged(int from, int chars_removed, int chars_added) override;

 private:
  int block_count_ = 1;  // as the base layout last counted the blocks
};

}  // namespace lumivo
