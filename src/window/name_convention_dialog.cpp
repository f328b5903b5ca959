/*
 * Shows and edits a NameConventionForm. The grid has one row each for index pages, thumbnails,
 * pictures and picture pages, each with a prefix edit, a middle part and a postfix edit; below it
 * come the leading-zeros and lowercase boxes and OK/Abbrechen. The constructor fills the widgets
 * from the form, Form reads them back into a new form, and Confirm accepts only when
 * FirstUnallowedEdit finds nothing. The index pages' middle part has no list, so its value passes
 * through index_middle_ unchanged.
 */
#include "window/name_convention_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/foundation_init.h"
#include "foundation/ui_services.h"
#include "gallery/gallery.h"
#include "window/qt_text.h"

namespace lumivo {

namespace {

// A label in its own default font, with only the weight set to bold.
QLabel* Heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

// Maps a grid row to its convention (0 index pages, 1 thumbnails, 2 pictures, 3 picture pages), in
// the same order as the kinds and types arrays. The row must be 0 to 3.
NameConvention& Convention(NameConventionForm& form, int row) {
  NameConvention* rows[] = {&form.index_pages, &form.thumbnails, &form.images, &form.image_pages};
  return *rows[row];
}

}  // namespace

// index_middle_ keeps the index pages' middle part, because row 0 shows a fixed label instead of a
// list and Form would otherwise lose it.
NameConventionDialog::NameConventionDialog(const NameConventionForm& form, QWidget* parent)
    : QDialog(parent), index_middle_(form.index_pages.Middle) {
  setWindowTitle(tr("Konventionen für Ziel-Dateinamen"));
  auto* grid = new QGridLayout;
  const QString headings[] = {tr("Datei-Art"), tr("Typ"), tr("Präfix"), tr("Mittelteil"),
                              tr("Postfix")};
  // Row 0 holds the headings, so the four kinds take grid rows 1 to 4.
  for (int column = 0; column < 5; ++column)
    grid->addWidget(Heading(headings[column], this), 0, column);

  const QString kinds[] = {tr("&Index-Seiten"), tr("&Thumbnails"), tr("&Bilder"),
                           tr("Bild-&Seiten")};
  const QString types[] = {tr("HTML"), tr("JPEG"), tr("JPEG"), tr("HTML")};
  // For each grid row, these give the slot in edits_ that its prefix and postfix edit fill; edits_
  // is indexed by the ConventionEdit value.
  constexpr ConventionEdit kPrefixes[] = {ConventionEdit::IndexPrefix,
                                          ConventionEdit::ThumbnailPrefix,
                                          ConventionEdit::ImagePrefix, ConventionEdit::PagePrefix};
  constexpr ConventionEdit kPostfixes[] = {
      ConventionEdit::IndexPostfix, ConventionEdit::ThumbnailPostfix, ConventionEdit::ImagePostfix,
      ConventionEdit::PagePostfix};
  NamedValueList middle_names;
  FillMiddleNames(middle_names);
  NameConventionForm shown = form;
  QWidget* previous = nullptr;
  // Sets the tab order to creation order. Each widget passed in follows the one before, so Tab
  // runs prefix, list, postfix row by row, then the boxes and the buttons.
  const auto chain = [&previous](QWidget* next) {
    if (previous != nullptr) setTabOrder(previous, next);
    previous = next;
  };
  for (int row = 0; row < 4; ++row) {
    const NameConvention& convention = Convention(shown, row);
    auto* kind_label = new QLabel(kinds[row], this);
    grid->addWidget(kind_label, row + 1, 0);
    grid->addWidget(new QLabel(types[row], this), row + 1, 1);
    QLineEdit*& prefix = edits_[static_cast<int>(kPrefixes[row])];
    prefix = new QLineEdit(ToQString(convention.Prefix), this);
    kind_label->setBuddy(prefix);
    grid->addWidget(prefix, row + 1, 2);
    chain(prefix);
    if (row == 0) {
      grid->addWidget(new QLabel(tr("Seiten-Nr. (ab 2)"), this), row + 1, 3);
    } else {
      QComboBox*& middle = middles_[row - 1];
      middle = new QComboBox(this);
      for (const NamedValue& name : middle_names) middle->addItem(ToQString(name.name), name.value);
      // findData gives -1 when the stored middle part is not in the list, which leaves the list
      // with no current item.
      middle->setCurrentIndex(middle->findData(static_cast<int>(convention.Middle)));
      grid->addWidget(middle, row + 1, 3);
      chain(middle);
      // activated is sent only for the user's choice, not for the setCurrentIndex above, so
      // opening the dialog does not set changed_.
      connect(middle, &QComboBox::activated, this, [this] { changed_ = true; });
    }
    QLineEdit*& postfix = edits_[static_cast<int>(kPostfixes[row])];
    postfix = new QLineEdit(ToQString(convention.Postfix), this);
    grid->addWidget(postfix, row + 1, 4);
    chain(postfix);
  }
  // textEdited, unlike textChanged, is not sent for the texts set at creation, so only typing sets
  // changed_.
  for (QLineEdit* edit : edits_) {
    connect(edit, &QLineEdit::textEdited, this, [this] { changed_ = true; });
  }

  leading_zeros_box_ = new QCheckBox(tr("&Lfd. Nr. mit führenden Nullen"), this);
  leading_zeros_box_->setChecked(form.leading_zeros);
  lowercase_box_ = new QCheckBox(tr("Nur Dateinamen mit &Kleinbuchstaben erzeugen"), this);
  lowercase_box_->setToolTip(tr("Für Unix/Linux-basierte Webserver"));
  lowercase_box_->setChecked(form.all_lowercase);
  for (QCheckBox* box : {leading_zeros_box_, lowercase_box_}) {
    connect(box, &QCheckBox::clicked, this, [this] { changed_ = true; });
  }
  ok_button_ = new QPushButton(tr("OK"), this);
  ok_button_->setDefault(true);
  cancel_button_ = new QPushButton(tr("Abbrechen"), this);
  cancel_button_->setAutoDefault(false);
  connect(ok_button_, &QPushButton::clicked, this, &NameConventionDialog::Confirm);
  connect(cancel_button_, &QPushButton::clicked, this, &QDialog::reject);
  for (QWidget* next : std::initializer_list<QWidget*>{leading_zeros_box_, lowercase_box_,
                                                       ok_button_, cancel_button_}) {
    chain(next);
  }

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_button_);
  buttons->addWidget(cancel_button_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(leading_zeros_box_);
  layout->addWidget(lowercase_box_);
  layout->addStretch(1);
  layout->addLayout(buttons);
  setFixedSize(sizeHint().expandedTo(QSize(466, 230)));
}

// Builds a fresh form: each edit's text goes to the string that ConventionEditText selects.
NameConventionForm NameConventionDialog::Form() const {
  NameConventionForm form;
  form.index_pages.Middle = index_middle_;
  for (ConventionEdit edit : kConventionEditsInCheckOrder) {
    ConventionEditText(form, edit) = Edit(edit).text().toStdString();
  }
  // Rows 1 to 3 have lists, at middles_[row - 1]. A list with no current item gives invalid data,
  // which toInt turns into 0.
  for (int row = 1; row < 4; ++row) {
    Convention(form, row).Middle =
        static_cast<NameMiddle>(middles_[row - 1]->currentData().toInt());
  }
  form.leading_zeros = leading_zeros_box_->isChecked();
  form.all_lowercase = lowercase_box_->isChecked();
  return form;
}

// Checks the form as Form builds it from the widgets now, so text typed but not yet stored counts.
void NameConventionDialog::Confirm() {
  const std::string& unallowed = UnallowedFileChars();
  const std::optional<ConventionEdit> refused = FirstUnallowedEdit(Form(), unallowed);
  if (refused) {
    AppMessageBox(UnallowedCharsMessage(unallowed), {MessageButtons::Ok, MessageIcon::Warning});
    Edit(*refused).setFocus(Qt::OtherFocusReason);
    return;
  }
  accept();
}

// Cancel returns {false, false} and leaves the gallery untouched. After OK, changed reports
// whether the user touched any control, even if the values end up as before.
NameConventionResult ExecuteNameConventions(QWidget* parent, Gallery& gallery) {
  NameConventionDialog dialog(NameConventionsToForm(gallery), parent);
  if (dialog.exec() != QDialog::Accepted) return {};
  FormToNameConventions(dialog.Form(), gallery);
  return {true, dialog.Changed()};
}

}  // namespace lumivo
