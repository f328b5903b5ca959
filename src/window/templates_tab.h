#pragma once

#include <QWidget>

#include "app/build_checks.h"
#include "window/command_runner.h"
#include "window/template_text_edit.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace lumivo {

class GalleryDocument;
class GalleryFields;
class WindowDialogs;

// The two templates of a page.
enum class TemplateKind { Index, Image };

// "H&TML-Templates": the template files with their "..." and "Editor" buttons, "XHTML-kompatible
// Tags erzeugen", and the HTML of the index pages' thumbnail table (four tags and the cell,
// which takes the remaining height) with "Übernehmen von...". The five HTML fields highlight their
// placeholders and mark the ones that give nothing (TemplateTextEdit). Its field table binds the
// controls to the document's gallery; the buttons' commands are announced by their signals.
class TemplatesTab : public QWidget {
  Q_OBJECT

 public:
  TemplatesTab(GalleryDocument& document, WindowDialogs& dialogs, const CommandRunner& run_command,
               QWidget* parent = nullptr);

  // The controls show the document's gallery.
  void Show();
  // "...": a template file, the dialog starting where the template lies (or where the last one
  // was chosen); "Editor": the template in the text editor; "Übernehmen von...": the table HTML
  // of another gallery file into this gallery.
  void ChooseTemplate(TemplateKind kind);
  void EditTemplate(TemplateKind kind) const;
  void CopyTableHtmlFrom();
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

 private:
  struct TemplateRow {
    QLineEdit* edit;
    QPushButton* choose;
    QPushButton* editor;
  };
  TemplateRow MakeTemplateRow(TemplateKind kind, const QString& hint,
                              const CommandRunner& run_command);
  TemplateTextEdit* MakeTagEdit();

  TemplateRow rows_[2];
  QCheckBox* xhtml_box_;
  TemplateTextEdit* table_start_edit_;
  TemplateTextEdit* table_end_edit_;
  TemplateTextEdit* row_start_edit_;
  TemplateTextEdit* row_end_edit_;
  TemplateTextEdit* cell_edit_;
  QPushButton* copy_from_button_;
  GalleryDocument& document_;
  WindowDialogs& dialogs_;
  GalleryFields* fields_;
};

}  // namespace lumivo
