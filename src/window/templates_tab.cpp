/*
 * Builds the tab for a gallery's HTML templates and lays it out in two group boxes. The first box
 * holds two template-file rows, each with a line edit, a "..." chooser and an "Editor" button,
 * plus the XHTML check box. The second holds the five thumbnail-table HTML editors. A
 * GalleryFields table binds every control to a Gallery member, so Show refreshes them from the
 * document. Each button click goes through the caller's CommandRunner, which then runs
 * ChooseTemplate, EditTemplate or CopyTableHtmlFrom. rows_ is indexed by the int value of
 * TemplateKind, so row 0 must be the index template and row 1 the image template.
 */
#include "window/templates_tab.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/table_html_copy.h"
#include "app/text_editor.h"
#include "foundation/settings_store.h"
#include "gallery/gallery.h"
#include "gallery/gallery_defaults.h"
#include "window/gallery_document.h"
#include "window/gallery_fields.h"
#include "window/qt_text.h"
#include "window/window_dialogs.h"
#include "window/window_settings.h"

namespace lumivo {

// Every control must exist before fields_ is built at the end, because the field table takes
// references to them.
TemplatesTab::TemplatesTab(GalleryDocument& document, WindowDialogs& dialogs,
                           const CommandRunner& run_command, QWidget* parent)
    : QWidget(parent), document_(document), dialogs_(dialogs) {
  auto* templates_box = new QGroupBox(tr("HTML Template-Seiten"), this);
  // The rows are made in TemplateKind order, because TemplateEdit, ChooseButton and EditorButton
  // index rows_ by the enum's value.
  rows_[0] = MakeTemplateRow(TemplateKind::Index, tr("Name der Template-Datei für die Index-Seite"),
                             run_command);
  rows_[1] = MakeTemplateRow(TemplateKind::Image, tr("Name der Template-Datei für die Bild-Seiten"),
                             run_command);
  xhtml_box_ = new QCheckBox(tr("XHTML-kompatible Tags erzeugen"), templates_box);
  auto* templates_grid = new QGridLayout(templates_box);
  const QString captions[] = {tr("Index-Seite"), tr("Bild-Seite")};
  for (int i = 0; i < 2; ++i) {
    templates_grid->addWidget(new QLabel(captions[i], templates_box), i, 0);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(rows_[i].edit, 1);
    row->addWidget(rows_[i].choose);
    row->addWidget(rows_[i].editor);
    templates_grid->addLayout(row, i, 1);
  }
  templates_grid->addWidget(new QLabel(tr("Form"), templates_box), 2, 0);
  templates_grid->addWidget(xhtml_box_, 2, 1);
  templates_grid->setColumnStretch(1, 1);

  auto* table_box = new QGroupBox(tr("HTML-Code für die Übersichts-Tabelle"), this);
  table_start_edit_ = MakeTagEdit();
  table_end_edit_ = MakeTagEdit();
  row_start_edit_ = MakeTagEdit();
  row_end_edit_ = MakeTagEdit();
  // Only the cell editor takes several lines; the four tag editors take one line each.
  cell_edit_ = new TemplateTextEdit(TableField::Cell, TemplateTextEdit::Lines::Many, table_box);
  cell_edit_->setMinimumHeight(60);
  copy_from_button_ = new QPushButton(tr("Übernehmen von..."), table_box);
  copy_from_button_->setToolTip(tr("HTML-Code von einer anderen Galerie übernehmen"));
  auto* table_grid = new QGridLayout(table_box);
  const std::pair<QString, TemplateTextEdit*> tags[] = {{tr("Start-Tag"), table_start_edit_},
                                                        {tr("End-Tag"), table_end_edit_},
                                                        {tr("Zeile Start-Tag"), row_start_edit_},
                                                        {tr("Zeile End-Tag"), row_end_edit_}};
  // The four tags fill grid rows 0 to 3, leaving row at 4. The copy button takes row 4 and the
  // post-increment moves on to 5, where the cell label and editor go. The stretch on row 5 gives
  // the cell editor the box's remaining height.
  int row = 0;
  for (const auto& [caption, edit] : tags) {
    table_grid->addWidget(new QLabel(caption, table_box), row, 0);
    table_grid->addWidget(edit, row, 1);
    ++row;
  }
  table_grid->addWidget(copy_from_button_, row++, 1, Qt::AlignRight);
  table_grid->addWidget(new QLabel(tr("Je Thumbnail"), table_box), row, 0, Qt::AlignTop);
  table_grid->addWidget(cell_edit_, row, 1);
  table_grid->setColumnStretch(1, 1);
  table_grid->setRowStretch(row, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(templates_box);
  // With stretch 1 the table box, not the templates box, takes any extra height of the tab.
  layout->addWidget(table_box, 1);

  // Each Add call pairs a control with a Gallery member pointer. Text suits the plain line edits,
  // Flag the check box, and Lines the template editors.
  fields_ = new GalleryFields(document, this);
  fields_->AddText(*rows_[0].edit, &Gallery::html_template_index);
  fields_->AddText(*rows_[1].edit, &Gallery::html_template_page);
  fields_->AddFlag(*xhtml_box_, &Gallery::xhtml);
  fields_->AddLines(*table_start_edit_, &Gallery::thumbtable_starttag);
  fields_->AddLines(*table_end_edit_, &Gallery::thumbtable_endtag);
  fields_->AddLines(*row_start_edit_, &Gallery::thumbrow_starttag);
  fields_->AddLines(*row_end_edit_, &Gallery::thumbrow_endtag);
  fields_->AddLines(*cell_edit_, &Gallery::thumb_cell_html);
  // run_command is a reference parameter, so the lambda copies it to keep a valid runner after the
  // constructor returns.
  connect(copy_from_button_, &QPushButton::clicked, this,
          [this, run_command] { run_command([this] { CopyTableHtmlFrom(); }); });
}

TemplatesTab::TemplateRow TemplatesTab::MakeTemplateRow(TemplateKind kind, const QString& hint,
                                                        const CommandRunner& run_command) {
  // The widgets are parented to the tab at once; the constructor puts them into the grid later.
  TemplateRow row{new QLineEdit(this), new QPushButton(QStringLiteral("..."), this),
                  new QPushButton(tr("Editor"), this)};
  row.edit->setToolTip(hint);
  // The "..." button is held to the width of its text plus 24 pixels, so the line edit gets the
  // rest of the row.
  row.choose->setFixedWidth(row.choose->fontMetrics().horizontalAdvance("...") + 24);
  connect(row.choose, &QPushButton::clicked, this,
          [this, kind, run_command] { run_command([this, kind] { ChooseTemplate(kind); }); });
  connect(row.editor, &QPushButton::clicked, this,
          [this, kind, run_command] { run_command([this, kind] { EditTemplate(kind); }); });
  return row;
}

TemplateTextEdit* TemplatesTab::MakeTagEdit() {
  return new TemplateTextEdit(TableField::Tag, TemplateTextEdit::Lines::One, this);
}

// The enum value indexes rows_ directly: Index gives row 0 and Image gives row 1.
QLineEdit& TemplatesTab::TemplateEdit(TemplateKind kind) const {
  return *rows_[static_cast<int>(kind)].edit;
}

QPushButton& TemplatesTab::ChooseButton(TemplateKind kind) const {
  return *rows_[static_cast<int>(kind)].choose;
}

QPushButton& TemplatesTab::EditorButton(TemplateKind kind) const {
  return *rows_[static_cast<int>(kind)].editor;
}

void TemplatesTab::Show() { fields_->Show(); }

// The settings are copied as read, so WriteWindowSettings only writes last_template_folder, and
// only when it changed. A cancelled dialog returns before anything is written.
void TemplatesTab::ChooseTemplate(TemplateKind kind) {
  QLineEdit& edit = TemplateEdit(kind);
  WindowSettings settings = ReadWindowSettings();
  const WindowSettings read = settings;
  // The dialog shows the template among its neighbours; a template without a folder of its own
  // starts where the last one was chosen.
  const QFileInfo current(edit.text());
  // Example: "/tpl/index.htm" in an existing folder starts the dialog in "/tpl". A relative
  // "index.htm" starts it in the last template folder, with "index.htm" still preselected.
  const std::string folder = current.isAbsolute() && current.dir().exists()
                                 ? ToStdString(current.absolutePath())
                                 : settings.last_template_folder;
  const std::optional<std::string> path =
      dialogs_.ChooseTemplateFile(folder, ToStdString(current.fileName()));
  if (!path) return;
  edit.setText(ToQString(*path));
  // The folder is taken from the chosen path, not from the folder the dialog started in.
  settings.last_template_folder = ToStdString(QFileInfo(ToQString(*path)).absolutePath());
  WriteWindowSettings(settings, read);
}

void TemplatesTab::EditTemplate(TemplateKind kind) const {
  // The edit's text is passed as it stands, whether relative or empty.
  OpenTemplateInEditor(ToStdString(TemplateEdit(kind).text()));
}

// Fills this gallery's table HTML from another gallery file. The dialog starts in the folder of
// the current gallery file, or at an empty path when the document has no file name yet.
void TemplatesTab::CopyTableHtmlFrom() {
  const std::string& current = document_.FileName();
  const std::string folder =
      current.empty() ? std::string() : ToStdString(QFileInfo(ToQString(current)).absolutePath());
  const std::optional<std::string> path = dialogs_.ChooseGalleryToCopyFrom(folder);
  if (!path) return;
  // The other gallery starts from the profile's defaults, so anything the loaded file lacks keeps
  // a default value.
  Gallery other(ReadGalleryDefaults(Profile()));
  other.LoadFromFile(*path);
  // The controls are refreshed only when Edit reports true for the copy.
  if (document_.Edit([&other](Gallery& gallery) { return CopyTableHtml(other, gallery); })) {
    Show();
  }
}

// Maps a build-check field to the control that holds it, for focusing. DestDir, DestIndex and
// ThumbsHorz have no control here and give nullptr, as does any value outside the enumerators.
QWidget* TemplatesTab::FieldControl(BuildField field) const {
  switch (field) {
    case BuildField::TemplateIndex:
      return rows_[0].edit;
    case BuildField::TemplateImage:
      return rows_[1].edit;
    case BuildField::DestDir:
    case BuildField::DestIndex:
    case BuildField::ThumbsHorz:
      return nullptr;
  }
  return nullptr;
}

}  // namespace lumivo
