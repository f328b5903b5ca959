#pragma once

#include <QPlainTextEdit>
#include <QString>

#include "app/placeholder_marks.h"

namespace lumivo {

// A text field of the thumbnail table's HTML in a fixed-pitch font, its placeholders highlighted
// (PlaceholderHighlighter) and the text of a marked one shown as tool tip over it. The one-line
// kind stands in for a line edit: no wrapping and no scroll bars, the height of one line, Return
// and Enter left to the dialog, Tab moving on, line breaks in pasted text turned into blanks.
class TemplateTextEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  enum class Lines { One, Many };
  TemplateTextEdit(TableField field, Lines lines, QWidget* parent = nullptr);

  QString text() const { return toPlainText(); }
  void setText(const QString& text) { setPlainText(text); }
  // The tool tip of the mark at a point of the viewport; empty where there is none.
  QString MarkToolTipAt(const QPoint& viewport_pos) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool viewportEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  int OneLineHeight() const;

  Lines lines_;
};

}  // namespace lumivo
