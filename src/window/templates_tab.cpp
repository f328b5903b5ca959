#include "window/templates_tab.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/gallery_form.h"
#include "window/qt_text.h"

namespace lumivo {

TemplatesTab::TemplatesTab(QWidget* parent) : QWidget(parent) {
  auto* templates_box = new QGroupBox(tr("HTML Template-Seiten"), this);
  rows_[0] =
      MakeTemplateRow(TemplateKind::Index, tr("Name der Template-Datei für die Index-Seite"));
  rows_[1] =
      MakeTemplateRow(TemplateKind::Image, tr("Name der Template-Datei für die Bild-Seiten"));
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
  cell_edit_ = new TemplateTextEdit(TableField::Cell, TemplateTextEdit::Lines::Many, table_box);
  cell_edit_->setMinimumHeight(60);
  copy_from_button_ = new QPushButton(tr("Übernehmen von..."), table_box);
  copy_from_button_->setToolTip(tr("HTML-Code von einer anderen Galerie übernehmen"));
  auto* table_grid = new QGridLayout(table_box);
  const std::pair<QString, TemplateTextEdit*> tags[] = {{tr("Start-Tag"), table_start_edit_},
                                                        {tr("End-Tag"), table_end_edit_},
                                                        {tr("Zeile Start-Tag"), row_start_edit_},
                                                        {tr("Zeile End-Tag"), row_end_edit_}};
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
  layout->addWidget(table_box, 1);

  for (QLineEdit* edit : {rows_[0].edit, rows_[1].edit}) {
    connect(edit, &QLineEdit::textChanged, this, &TemplatesTab::edited);
  }
  for (TemplateTextEdit* edit :
       {table_start_edit_, table_end_edit_, row_start_edit_, row_end_edit_, cell_edit_}) {
    connect(edit, &QPlainTextEdit::textChanged, this, &TemplatesTab::edited);
  }
  connect(xhtml_box_, &QCheckBox::toggled, this, &TemplatesTab::edited);
  connect(copy_from_button_, &QPushButton::clicked, this, &TemplatesTab::copyTableHtmlRequested);
}

TemplatesTab::TemplateRow TemplatesTab::MakeTemplateRow(TemplateKind kind, const QString& hint) {
  TemplateRow row{new QLineEdit(this), new QPushButton(QStringLiteral("..."), this),
                  new QPushButton(tr("Editor"), this)};
  row.edit->setToolTip(hint);
  row.choose->setFixedWidth(row.choose->fontMetrics().horizontalAdvance("...") + 24);
  connect(row.choose, &QPushButton::clicked, this,
          [this, kind] { emit chooseTemplateRequested(kind); });
  connect(row.editor, &QPushButton::clicked, this, [this, kind] { emit editorRequested(kind); });
  return row;
}

TemplateTextEdit* TemplatesTab::MakeTagEdit() {
  return new TemplateTextEdit(TableField::Tag, TemplateTextEdit::Lines::One, this);
}

QLineEdit& TemplatesTab::TemplateEdit(TemplateKind kind) const {
  return *rows_[static_cast<int>(kind)].edit;
}

QPushButton& TemplatesTab::ChooseButton(TemplateKind kind) const {
  return *rows_[static_cast<int>(kind)].choose;
}

QPushButton& TemplatesTab::EditorButton(TemplateKind kind) const {
  return *rows_[static_cast<int>(kind)].editor;
}

void TemplatesTab::ShowForm(const GalleryForm& form) {
  rows_[0].edit->setText(ToQString(form.html_template_index));
  rows_[1].edit->setText(ToQString(form.html_template_page));
  xhtml_box_->setChecked(form.xhtml);
  ShowTableHtml(form);
}

void TemplatesTab::ShowTableHtml(const GalleryForm& form) {
  table_start_edit_->setText(ToQString(form.thumbtable_starttag));
  table_end_edit_->setText(ToQString(form.thumbtable_endtag));
  row_start_edit_->setText(ToQString(form.thumbrow_starttag));
  row_end_edit_->setText(ToQString(form.thumbrow_endtag));
  cell_edit_->setPlainText(ToQString(form.thumb_cell_html));
}

void TemplatesTab::ReadForm(GalleryForm& form) const {
  form.html_template_index = rows_[0].edit->text().toStdString();
  form.html_template_page = rows_[1].edit->text().toStdString();
  form.xhtml = xhtml_box_->isChecked();
  form.thumbtable_starttag = table_start_edit_->text().toStdString();
  form.thumbtable_endtag = table_end_edit_->text().toStdString();
  form.thumbrow_starttag = row_start_edit_->text().toStdString();
  form.thumbrow_endtag = row_end_edit_->text().toStdString();
  form.thumb_cell_html = cell_edit_->toPlainText().toStdString();
}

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
