#pragma once

#include <QString>
#include <QSyntaxHighlighter>
#include <vector>

#include "app/placeholder_marks.h"

class QTextDocument;

namespace lumivo {

// Highlights the placeholders of a thumbnail-table field: known ones in colour, an unknown name,
// a name that gives nothing in the field and an unclosed "##" with a wavy underline whose format
// carries the PlaceholderMarkText as tool tip. The marks come from the whole text, as the engine
// reads it (a placeholder may span lines); an edit re-highlights the blocks before it as well.
class PlaceholderHighlighter : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  PlaceholderHighlighter(QTextDocument* document, TableField field);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  struct Span {
    int start;  // position in the document
    int length;
    MarkKind kind;
    QString tip;
  };
  // The marks of the document's text in text order, found again after the text changed.
  const std::vector<Span>& Spans();
  void RehighlightBlocksBefore(int position);

  TableField field_;
  std::vector<Span> spans_;
  int text_state_ = 0;  // block state: from the text the marks were found in
  bool spans_valid_ = false;
};

}  // namespace lumivo
