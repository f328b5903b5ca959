/*
 * Builds the path dialog from three group boxes and fills it from a PathForm; Form reads the
 * widgets back into a new PathForm. Through ComputePathStates, the place options decide which of
 * the thumbnails' and pictures' controls are enabled, and UpdateStates reapplies that after each
 * click on a place. User edits, place clicks and confirmed folder choices set paths_changed_; the
 * connections are made only after ShowForm has filled the widgets. Confirm accepts only when
 * CheckPathForm finds no problem.
 */
#include "window/path_settings_dialog.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

#include "foundation/text_helpers.h"
#include "foundation/ui_services.h"
#include "gallery/gallery.h"
#include "window/folder_dialog.h"
#include "window/qt_text.h"

namespace lumivo {

namespace {

// Between a label and its field, whatever the style's own spacing.
constexpr int kFieldSpacing = 8;

// A label at 90 % of its default font size, for the hints under the fields.
QLabel* Note(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont small = label->font();
  small.setPointSizeF(small.pointSizeF() * 0.9);
  label->setFont(small);
  return label;
}

}  // namespace

PathSettingsDialog::PathSettingsDialog(const PathForm& form, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Pfade"));
  // One "..." and one "Explore" button for each PathFolder, indexed by its value (0 Html, 1
  // Thumbs, 2 Images). They are made first because the groups place them.
  for (int i = 0; i < 3; ++i) {
    folder_buttons_[i] = new QPushButton(QStringLiteral("..."), this);
    // Not auto-default, so only OK acts as the dialog's default button.
    folder_buttons_[i]->setAutoDefault(false);
    // Just wide enough for "..." plus 24 pixels of padding.
    folder_buttons_[i]->setFixedWidth(
        folder_buttons_[i]->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    explore_buttons_[i] = new QPushButton(tr("Explore"), this);
    explore_buttons_[i]->setAutoDefault(false);
    const auto folder = static_cast<PathFolder>(i);
    connect(folder_buttons_[i], &QPushButton::clicked, this,
            [this, folder] { ChooseFolder(folder); });
    connect(explore_buttons_[i], &QPushButton::clicked, this, [this, folder] { Explore(folder); });
  }
  // The groups create the edits and radios that ShowForm fills below.
  QWidget* html_group = MakeHtmlGroup();
  QWidget* thumbs_group = MakeThumbsGroup();
  QWidget* images_group = MakeImagesGroup();

  ok_button_ = new QPushButton(tr("OK"), this);
  ok_button_->setDefault(true);
  cancel_button_ = new QPushButton(tr("Abbruch"), this);
  cancel_button_->setAutoDefault(false);
  connect(ok_button_, &QPushButton::clicked, this, &PathSettingsDialog::Confirm);
  connect(cancel_button_, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_button_);
  buttons->addWidget(cancel_button_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(html_group);
  layout->addWidget(thumbs_group);
  layout->addWidget(images_group);
  layout->addLayout(buttons);

  // This also clears paths_changed_ and sets the enabled states for the places shown.
  ShowForm(form);
  // Connected after the form is shown: only the user's changes count.
  for (QLineEdit* edit :
       {dest_dir_edit_, thumbs_dir_edit_, thumbs_path_edit_, images_dir_edit_, images_path_edit_}) {
    connect(edit, &QLineEdit::textChanged, this, &PathSettingsDialog::MarkChanged);
  }
  // clicked, unlike toggled, comes only from the user, and a new place changes which controls are
  // enabled.
  for (QRadioButton* radio : {thumbs_like_html_radio_, thumbs_own_radio_, images_like_html_radio_,
                              images_like_thumbs_radio_, images_own_radio_}) {
    connect(radio, &QRadioButton::clicked, this, [this] {
      MarkChanged();
      UpdateStates();
    });
  }
  // The width can grow from 560; the height stays at the layout's hint.
  setMinimumWidth(560);
  setFixedHeight(sizeHint().height());
}

// One row: label, destination edit, its "..." and "Explore"; the edit's column takes the extra
// width.
QWidget* PathSettingsDialog::MakeHtmlGroup() {
  auto* group = new QGroupBox(tr("HTML-Dateien"), this);
  auto* label = new QLabel(tr("&Ziel-Verzeichnis"), group);
  dest_dir_edit_ = new QLineEdit(group);
  dest_dir_edit_->setToolTip(tr("Ziel-Verzeichnis der Galerie"));
  label->setBuddy(dest_dir_edit_);
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(kFieldSpacing);
  grid->addWidget(label, 0, 0);
  grid->addWidget(dest_dir_edit_, 0, 1);
  grid->addWidget(folder_buttons_[0], 0, 2);
  grid->addWidget(explore_buttons_[0], 0, 3);
  grid->setColumnStretch(1, 1);
  return group;
}

QWidget* PathSettingsDialog::MakeThumbsGroup() {
  auto* group = new QGroupBox(tr("Thumbnails"), this);
  // Radios that share the group box as parent are mutually exclusive.
  thumbs_like_html_radio_ =
      new QRadioButton(tr("&Im selben Verzeichnis wie die HTML-Dateien"), group);
  thumbs_own_radio_ = new QRadioButton(tr("In einem &eigenen Verzeichnis"), group);
  // The edits exist before LayOutPlaceGroup, which finds them through FolderEdit and the folder.
  thumbs_dir_edit_ = new QLineEdit(group);
  thumbs_path_edit_ = new QLineEdit(group);
  thumbs_controls_ = LayOutPlaceGroup(*group, {thumbs_like_html_radio_, thumbs_own_radio_},
                                      PathFolder::Thumbs, tr("Ziel-&Verzeichnis"),
                                      tr("Kann relativ (./thumbs) oder absolut (http://...) sein"));
  return group;
}

QWidget* PathSettingsDialog::MakeImagesGroup() {
  auto* group = new QGroupBox(tr("Bilder"), this);
  images_like_html_radio_ =
      new QRadioButton(tr("Im &selben Verzeichnis wie die HTML-Dateien"), group);
  images_like_thumbs_radio_ =
      new QRadioButton(tr("Im selben Verzeichnis wie die &Thumbnails"), group);
  images_own_radio_ = new QRadioButton(tr("I&n einem eigenen Verzeichnis"), group);
  images_dir_edit_ = new QLineEdit(group);
  images_path_edit_ = new QLineEdit(group);
  images_controls_ = LayOutPlaceGroup(
      *group, {images_like_html_radio_, images_like_thumbs_radio_, images_own_radio_},
      PathFolder::Images, tr("Ziel-Verzeichnis"),
      tr("Kann relativ (./img) oder absolut (http://...) sein"));
  return group;
}

// Grid rows traced for the thumbnails: the two options fill rows 0 and 1 across all five columns,
// the folder row is 2, the URL row 3 and the example note 4. With the pictures' three options,
// each later row moves down by one. Labels start in column 1, which leaves column 0 as the indent.
QList<QWidget*> PathSettingsDialog::LayOutPlaceGroup(QWidget& group,
                                                     const QList<QRadioButton*>& places,
                                                     PathFolder folder, const QString& dir_caption,
                                                     const QString& example) {
  QLineEdit* dir_edit = &FolderEdit(folder);
  // Any folder other than Thumbs gets the pictures' URL edit; the HTML group has none.
  QLineEdit* path_edit = folder == PathFolder::Thumbs ? thumbs_path_edit_ : images_path_edit_;
  auto* dir_label = new QLabel(dir_caption, &group);
  dir_label->setBuddy(dir_edit);
  auto* path_label = new QLabel(tr("URL-Pfad"), &group);
  path_label->setBuddy(path_edit);
  QLabel* server_note = Note(tr("Server-seitiger Pfad"), &group);
  QLabel* example_note = Note(example, &group);
  QPushButton* folder_button = &FolderButton(folder);
  QPushButton* explore_button = &ExploreButton(folder);
  auto* grid = new QGridLayout(&group);
  grid->setHorizontalSpacing(kFieldSpacing);
  int row = 0;
  for (QRadioButton* place : places) grid->addWidget(place, row++, 0, 1, 5);
  grid->addWidget(dir_label, row, 1);
  grid->addWidget(dir_edit, row, 2);
  grid->addWidget(folder_button, row, 3);
  grid->addWidget(explore_button, row++, 4);
  grid->addWidget(path_label, row, 1);
  grid->addWidget(path_edit, row, 2);
  grid->addWidget(server_note, row++, 3, 1, 2);
  grid->addWidget(example_note, row, 2, 1, 3);
  grid->setColumnStretch(2, 1);
  // The fields stand indented below their options.
  grid->setColumnMinimumWidth(0, 12);
  // The options themselves are not in the list, so they stay enabled and the user can switch back.
  return {dir_label,  dir_edit,  folder_button, explore_button,
          path_label, path_edit, server_note,   example_note};
}

// Any thumbnails place other than Own checks the HTML option. Any pictures place other than
// LikeHtml and LikeThumbs checks Own.
void PathSettingsDialog::ShowForm(const PathForm& form) {
  dest_dir_edit_->setText(ToQString(form.dest_dir));
  (form.thumbs_place == ThumbsPlace::Own ? thumbs_own_radio_ : thumbs_like_html_radio_)
      ->setChecked(true);
  thumbs_dir_edit_->setText(ToQString(form.thumbs_dest_dir));
  thumbs_path_edit_->setText(ToQString(form.thumbs_path));
  QRadioButton* images_radio = form.images_place == ImagesPlace::LikeHtml ? images_like_html_radio_
                               : form.images_place == ImagesPlace::LikeThumbs
                                   ? images_like_thumbs_radio_
                                   : images_own_radio_;
  images_radio->setChecked(true);
  images_dir_edit_->setText(ToQString(form.images_dest_dir));
  images_path_edit_->setText(ToQString(form.images_path));
  // Filling the widgets does not count as a change. setChecked does not send clicked, so the
  // radios' handlers do not run here either.
  paths_changed_ = false;
  UpdateStates();
}

// Disabled fields are read too, so texts under an unused place survive into the form. For the
// pictures, Own wins over LikeThumbs, and neither being checked means LikeHtml.
PathForm PathSettingsDialog::Form() const {
  PathForm form;
  form.dest_dir = dest_dir_edit_->text().toStdString();
  form.thumbs_place = thumbs_own_radio_->isChecked() ? ThumbsPlace::Own : ThumbsPlace::LikeHtml;
  form.thumbs_dest_dir = thumbs_dir_edit_->text().toStdString();
  form.thumbs_path = thumbs_path_edit_->text().toStdString();
  form.images_place = images_own_radio_->isChecked()           ? ImagesPlace::Own
                      : images_like_thumbs_radio_->isChecked() ? ImagesPlace::LikeThumbs
                                                               : ImagesPlace::LikeHtml;
  form.images_dest_dir = images_dir_edit_->text().toStdString();
  form.images_path = images_path_edit_->text().toStdString();
  return form;
}

// ComputePathStates decides whether a group's fields are enabled, from the form the widgets show
// now.
void PathSettingsDialog::UpdateStates() {
  const PathControlStates states = ComputePathStates(Form());
  for (QWidget* control : thumbs_controls_) control->setEnabled(states.thumbs_fields_enabled);
  for (QWidget* control : images_controls_) control->setEnabled(states.images_fields_enabled);
}

void PathSettingsDialog::Confirm() {
  const std::optional<PathProblem> problem = CheckPathForm(Form());
  if (!problem) {
    accept();
    return;
  }
  AppMessageBox(problem->message, {MessageButtons::Ok, MessageIcon::Warning, 1});
  // The problem's field gets the focus; any field other than the first three named here gets the
  // pictures' URL edit.
  QLineEdit* field = problem->field == PathField::ThumbsDestDir   ? thumbs_dir_edit_
                     : problem->field == PathField::ThumbsPath    ? thumbs_path_edit_
                     : problem->field == PathField::ImagesDestDir ? images_dir_edit_
                                                                  : images_path_edit_;
  field->setFocus(Qt::OtherFocusReason);
}

// Images, and any value outside the three cases, fall through to the pictures' destination edit.
QLineEdit& PathSettingsDialog::FolderEdit(PathFolder folder) const {
  switch (folder) {
    case PathFolder::Html:
      return *dest_dir_edit_;
    case PathFolder::Thumbs:
      return *thumbs_dir_edit_;
    case PathFolder::Images:
      break;
  }
  return *images_dir_edit_;
}

// Indexed by the folder's value, 0 to 2, as set up in the constructor.
QPushButton& PathSettingsDialog::FolderButton(PathFolder folder) const {
  return *folder_buttons_[static_cast<int>(folder)];
}

QPushButton& PathSettingsDialog::ExploreButton(PathFolder folder) const {
  return *explore_buttons_[static_cast<int>(folder)];
}

void PathSettingsDialog::ChooseFolder(PathFolder folder) {
  QLineEdit& edit = FolderEdit(folder);
  // The thumbnails' and pictures' choosers fall back to the HTML destination text; the HTML
  // chooser gets an empty fallback.
  const std::string fallback =
      folder == PathFolder::Html ? std::string() : dest_dir_edit_->text().toStdString();
  const QString prompt =
      folder == PathFolder::Html     ? tr("Bitte wählen Sie das Ziel-Verzeichnis aus:")
      : folder == PathFolder::Thumbs ? tr("Bitte wählen Sie das Ziel-Verzeichnis für die "
                                          "Thumbnail-Dateien aus:")
                                     : tr("Bitte wählen Sie das Ziel-Verzeichnis für die "
                                          "Bild-Dateien aus:");
  const std::optional<std::string> chosen =
      ChooseFolderIn(ChooserStartFolder(edit.text().toStdString(), fallback), prompt.toStdString());
  // Cancelling changes nothing and marks nothing. A chosen folder is stored with a trailing slash
  // and counts as a change.
  if (!chosen) return;
  edit.setText(ToQString(WithTrailingSlash(*chosen)));
  MarkChanged();
}

void PathSettingsDialog::Explore(PathFolder folder) {
  // A field that names no existing folder opens nothing and shows no message.
  const std::string text = FolderEdit(folder).text().toStdString();
  if (IsExistingFolder(text)) OpenWithDesktop(text);
}

// Virtual, like OpenWithDesktop, so a subclass can replace the folder dialog and the desktop call.
std::optional<std::string> PathSettingsDialog::ChooseFolderIn(const std::string& start,
                                                              const std::string& prompt) {
  return ChooseDestinationFolder(this, start, prompt);
}

void PathSettingsDialog::OpenWithDesktop(const std::string& path) {
  // The local path becomes a file URL for the desktop's file manager.
  QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
}

// Cancel returns {false, false} with the gallery untouched; after OK, all path fields go back
// through PathFormToGallery.
PathSettingsResult ExecutePathSettings(QWidget* parent, Gallery& gallery) {
  PathSettingsDialog dialog(GalleryToPathForm(gallery), parent);
  if (dialog.exec() != QDialog::Accepted) return {};
  PathFormToGallery(dialog.Form(), gallery);
  return {true, dialog.PathsChanged()};
}

}  // namespace lumivo
