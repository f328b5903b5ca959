#pragma once

#include <QPlainTextEdit>

class QLabel;

namespace lumivo {

// A plain text field that opens texts of many megabytes within seconds: a paragraph too long to
// lay out (BoundedParagraphLayout) is kept in the text unchanged but not shown. While the text
// holds one, a note above the lines says so and the field is read-only, so that nothing can be
// typed where nothing is shown; the text is still read and saved whole.
class LongTextEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit LongTextEdit(QWidget* parent = nullptr);

  // Whether the text holds a paragraph that is not shown.
  bool HoldsHiddenParagraph() const { return hidden_chars_ > 0; }
  const QLabel& Note() const { return *note_; }

  // Four lines: a layout gives the text more room where the window has it, and on a screen too
  // low for the head data their scroll area need not make room for more.
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Counts the paragraphs that are too long, then sets the note and read-only from them.
  void ReviewParagraphs();
  void PlaceNote();

  QLabel* note_;
  qint64 hidden_chars_ = 0;  // in the paragraphs that are not shown
  bool was_read_only_ = false;
};

}  // namespace lumivo
