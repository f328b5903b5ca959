#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "app/path_settings.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lumivo {

class Gallery;

// The three folders the dialog chooses.
enum class PathFolder { Html, Thumbs, Images };

// "Pfade": the destination of the HTML files, where the thumbnails and the gallery pictures go
// and under which URL paths the pages reach them, in the groups "HTML-Dateien", "Thumbnails" and
// "Bilder". It shows and gives back a PathForm; any edit of a field, click on a place or
// confirmed folder choice sets PathsChanged. "OK" closes only when CheckPathForm passes.
class PathSettingsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PathSettingsDialog(const PathForm& form, QWidget* parent = nullptr);

  PathForm Form() const;
  bool PathsChanged() const { return paths_changed_; }

  // "OK": the checks; a refusal warns, focuses the field and keeps the dialog open.
  void Confirm();
  // A "..." button: the folder dialog from the field's folder, else the fallback (the HTML
  // folder for the thumbnails and pictures), else the program's folder.
  void ChooseFolder(PathFolder folder);
  // An "Explore" button: the file manager on the field's folder when it exists.
  void Explore(PathFolder folder);

  QLineEdit& DestDirEdit() const { return *dest_dir_edit_; }
  QRadioButton& ThumbsLikeHtmlRadio() const { return *thumbs_like_html_radio_; }
  QRadioButton& ThumbsOwnRadio() const { return *thumbs_own_radio_; }
  QLineEdit& ThumbsDestDirEdit() const { return *thumbs_dir_edit_; }
  QLineEdit& ThumbsPathEdit() const { return *thumbs_path_edit_; }
  QRadioButton& ImagesLikeHtmlRadio() const { return *images_like_html_radio_; }
  QRadioButton& ImagesLikeThumbsRadio() const { return *images_like_thumbs_radio_; }
  QRadioButton& ImagesOwnRadio() const { return *images_own_radio_; }
  QLineEdit& ImagesDestDirEdit() const { return *images_dir_edit_; }
  QLineEdit& ImagesPathEdit() const { return *images_path_edit_; }
  QPushButton& FolderButton(PathFolder folder) const;
  QPushButton& ExploreButton(PathFolder folder) const;
  QPushButton& OkButton() const { return *ok_button_; }
  QPushButton& CancelButton() const { return *cancel_button_; }
  // The controls that the thumbnails' or pictures' "own folder" enables (labels, fields,
  // buttons, notes).
  const QList<QWidget*>& ThumbsControls() const { return thumbs_controls_; }
  const QList<QWidget*>& ImagesControls() const { return images_controls_; }

 protected:
  // The folder dialog; nullopt when cancelled.
  virtual std::optional<std::string> ChooseFolderIn(const std::string& start,
                                                    const std::string& prompt);
  virtual void OpenWithDesktop(const std::string& path);

 private:
  QWidget* MakeHtmlGroup();
  QWidget* MakeThumbsGroup();
  QWidget* MakeImagesGroup();
  // Lays out a group: its place options, then the folder row (the folder's edit, "..." and
  // "Explore") and the URL row with its notes; answers the controls "own folder" enables.
  QList<QWidget*> LayOutPlaceGroup(QWidget& group, const QList<QRadioButton*>& places,
                                   PathFolder folder, const QString& dir_caption,
                                   const QString& example);
  QLineEdit& FolderEdit(PathFolder folder) const;
  void ShowForm(const PathForm& form);
  void UpdateStates();
  void MarkChanged() { paths_changed_ = true; }

  QLineEdit* dest_dir_edit_;
  QRadioButton* thumbs_like_html_radio_;
  QRadioButton* thumbs_own_radio_;
  QLineEdit* thumbs_dir_edit_;
  QLineEdit* thumbs_path_edit_;
  QRadioButton* images_like_html_radio_;
  QRadioButton* images_like_thumbs_radio_;
  QRadioButton* images_own_radio_;
  QLineEdit* images_dir_edit_;
  QLineEdit* images_path_edit_;
  QPushButton* folder_buttons_[3];
  QPushButton* explore_buttons_[3];
  QPushButton* ok_button_;
  QPushButton* cancel_button_;
  QList<QWidget*> thumbs_controls_;
  QList<QWidget*> images_controls_;
  bool paths_changed_ = false;
};

struct PathSettingsResult {
  bool confirmed = false;
  bool changed = false;  // PathsChanged when confirmed; false when cancelled
};

// The dialog over the gallery's five path fields; they are written only when confirmed.
PathSettingsResult ExecutePathSettings(QWidget* parent, Gallery& gallery);

}  // namespace lumivo
