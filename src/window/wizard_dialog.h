#pragma once

#include <QDialog>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/new_gallery.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QVBoxLayout;

namespace lumivo {

class Gallery;
class IntEdit;
class ProgressJob;

// "Assistent für die Erstellung einer neuen Galerie": seven pages shown one at a time (welcome,
// name, thumbnails, picture size, destination, pictures, closing), "< &Zurück", "&Weiter >"
// (on the last page "&Fertigstellen") and "Abbrechen". Each page is checked before the next one
// is shown; a refusal warns, focuses the field and stays. A destination folder that does not
// exist is created when the user agrees, as a build does; nothing else is written to disk. On
// acceptance the new gallery holds the answers (ApplyWizardAnswers) and PictureFiles() the
// chosen pictures.
class WizardDialog : public QDialog {
  Q_OBJECT

 public:
  // `new_gallery`: a fresh gallery with the settings' defaults; it gives the starting values
  // and the folder the picture dialog starts in.
  explicit WizardDialog(std::unique_ptr<Gallery> new_gallery, QWidget* parent = nullptr);
  ~WizardDialog() override;

  WizardPage CurrentPage() const;
  // "&Weiter >": checks the page, then shows the next one or, on the last page, accepts.
  void Next();
  void Back();
  // The answers as the controls hold them.
  WizardAnswers Answers() const;
  const WizardPictureList& Pictures() const { return pictures_; }
  // After acceptance: the gallery with the answers; null before, and after it was taken.
  std::unique_ptr<Gallery> TakeGallery();
  // The picture files in list order.
  const std::vector<std::string>& PictureFiles() const { return pictures_.files; }

  // "&Verzeichnis auswählen...", "&Hinzufügen", "&Verzeichnis einlesen...", "&Entfernen",
  // "Nach &oben", "Nach &unten". A folder's pictures (with its subfolders) are looked for on a
  // worker thread under the progress window and appended when it ends.
  void ChooseDestDir();
  void AddPictures();
  void AddPictureFolder();
  void RemovePicture();
  void MovePicture(bool up);

  QLabel& StepLabel() const { return *step_label_; }
  QPushButton& BackButton() const { return *back_button_; }
  QPushButton& NextButton() const { return *next_button_; }
  QPushButton& CancelButton() const { return *cancel_button_; }
  QLineEdit& NameEdit() const { return *name_edit_; }
  QPlainTextEdit& DescriptionEdit() const { return *description_edit_; }
  IntEdit& ThumbsHorzEdit() const { return *thumbs_horz_edit_; }
  QRadioButton& NoPagesRadio() const { return *no_pages_radio_; }
  QRadioButton& PagedIndexRadio() const { return *paged_index_radio_; }
  QLabel& ThumbsPerPageLabel() const { return *thumbs_per_page_label_; }
  IntEdit& ThumbsPerPageEdit() const { return *thumbs_per_page_edit_; }
  IntEdit& MaxWidthEdit() const { return *max_width_edit_; }
  IntEdit& MaxHeightEdit() const { return *max_height_edit_; }
  QCheckBox& OnlyCopyBox() const { return *only_copy_box_; }
  QSpinBox& BorderSpin() const { return *border_spin_; }
  QLineEdit& DestDirEdit() const { return *dest_dir_edit_; }
  QPushButton& DestDirButton() const { return *dest_dir_button_; }
  QListWidget& PictureList() const { return *picture_list_; }
  QPushButton& AddButton() const { return *add_button_; }
  QPushButton& AddFolderButton() const { return *add_folder_button_; }
  QPushButton& RemoveButton() const { return *remove_button_; }
  QPushButton& UpButton() const { return *up_button_; }
  QPushButton& DownButton() const { return *down_button_; }

 protected:
  // The folder dialog for the destination, starting in `folder`; nullopt when cancelled.
  virtual std::optional<std::string> ChooseFolder(const std::string& folder);
  // The picture dialog, starting in `folder`; nullopt when cancelled.
  virtual std::optional<std::vector<std::string>> ChoosePictureFiles(const std::string& folder);
  // The folder dialog for a folder of pictures, starting in `folder`; nullopt when cancelled.
  virtual std::optional<std::string> ChoosePictureFolder(const std::string& folder);

 private:
  // A new last page with its heading and explanation; its layout for the controls below.
  QVBoxLayout* AddPage(const QString& heading, const QString& explanation);
  void MakeWelcomePage();
  void MakeNamePage();
  void MakeThumbnailsPage();
  void MakeImageSizePage();
  void MakeDestDirPage();
  void MakeImagesPage();
  void MakeGoodByePage();
  // The page's check; false after a refusal (warned, field focused).
  bool CheckPage();
  void ShowPage(int index);
  void UpdateButtons();
  void ShowPictureList();
  void FocusFirstControl();

  std::unique_ptr<Gallery> gallery_;
  WizardPictureList pictures_;
  QStackedWidget* pages_;
  QLabel* heading_label_;
  QLabel* step_label_;
  QPushButton* back_button_;
  QPushButton* next_button_;
  QPushButton* cancel_button_;
  QLineEdit* name_edit_;
  QPlainTextEdit* description_edit_;
  IntEdit* thumbs_horz_edit_;
  QRadioButton* no_pages_radio_;
  QRadioButton* paged_index_radio_;
  QLabel* thumbs_per_page_label_;
  IntEdit* thumbs_per_page_edit_;
  IntEdit* max_width_edit_;
  IntEdit* max_height_edit_;
  QCheckBox* only_copy_box_;
  QSpinBox* border_spin_;
  QLineEdit* dest_dir_edit_;
  QPushButton* dest_dir_button_;
  QListWidget* picture_list_;
  QPushButton* add_button_;
  QPushButton* add_folder_button_;
  QPushButton* remove_button_;
  QPushButton* up_button_;
  QPushButton* down_button_;
  ProgressJob* job_;
};

// What an accepted wizard hands over: the new gallery and the picture files in list order.
struct WizardResult {
  std::unique_ptr<Gallery> gallery;
  std::vector<std::string> picture_files;
};

// Runs the wizard over a fresh gallery with the settings' defaults; nullopt when cancelled.
std::optional<WizardResult> ExecuteWizard(QWidget* parent);

}  // namespace lumivo
