#pragma once

#include <QWidget>

#include "app/build_checks.h"
#include "window/template_text_edit.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace lumivo {

struct GalleryForm;

// The two templates of a page.
enum class TemplateKind { Index, Image };

// "H&TML-Templates": the template files with their "..." and "Editor" buttons, "XHTML-kompatible
// Tags erzeugen", and the HTML of the index pages' thumbnail table (four tags and the cell,
// which takes the remaining height) with "Übernehmen von...". The five HTML fields highlight their
// placeholders and mark the ones that give nothing (TemplateTextEdit). It shows and reads a
// GalleryForm; every change is announced by `edited`, the buttons' commands by their signals.
class TemplatesTab : public QWidget {
  Q_OBJECT

 public:
  explicit TemplatesTab(QWidget* parent = nullptr);

  void ShowForm(const GalleryForm& form);
  // Overwrites the form's template fields with the controls' values.
  void ReadForm(GalleryForm& form) const;
  // Puts the table HTML (the four tags and the cell) of `form` into the controls.
  void ShowTableHtml(const GalleryForm& form);
  QWidget* FieldControl(BuildField field) const;

  QLineEdit& TemplateEdit(TemplateKind kind) const;
  QPushButton& ChooseButton(TemplateKind kind) const;
  QPushButton& EditorButton(TemplateKind kind) const;
  QCheckBox& XhtmlBox() const { return *xhtml_box_; }
  TemplateTextEdit& TableStartEdit() const { return *table_start_edit_; }
  TemplateTextEdit& TableEndEdit() const { return *table_end_edit_; }
  TemplateTextEdit& RowStartEdit() const { return *row_start_edit_; }
  TemplateTextEdit& RowEndEdit() const { return *row_end_edit_; }
  TemplateTextEdit& CellEdit() const { return *cell_edit_; }
  QPushButton& CopyFromButton() const { return *copy_from_button_; }

 signals:
  void edited();
  void chooseTemplateRequested(lumivo::TemplateKind kind);
  void editorRequested(lumivo::TemplateKind kind);
  void copyTableHtmlRequested();

 private:
  struct TemplateRow {
    QLineEdit* edit;
    QPushButton* choose;
    QPushButton* editor;
  };
  TemplateRow MakeTemplateRow(TemplateKind kind, const QString& hint);
  TemplateTextEdit* MakeTagEdit();

  TemplateRow rows_[2];
  QCheckBox* xhtml_box_;
  TemplateTextEdit* table_start_edit_;
  TemplateTextEdit* table_end_edit_;
  TemplateTextEdit* row_start_edit_;
  TemplateTextEdit* row_end_edit_;
  TemplateTextEdit* cell_edit_;
  QPushButton* copy_from_button_;
};

}  // namespace lumivo
