#pragma once

#include <QWidget>

#include "app/build_checks.h"
#include "window/command_runner.h"

class QCheckBox;
class QComboBox;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace lumivo {

class GalleryDocument;
class GalleryFields;
class IntEdit;
class JpegQualityFrame;
class WindowDialogs;
struct ControlStates;

// "&Kopfdaten": the gallery's name and description above (they take the free height), the
// destination with the extra picture formats, "Galerie-Bilder" and "Thumbnails" below. Its field
// table binds every control to the document's gallery (a change goes into it at once); the
// commands of its buttons are announced by their signals.
class HeadDataTab : public QWidget {
  Q_OBJECT

 public:
  HeadDataTab(GalleryDocument& document, WindowDialogs& dialogs, const CommandRunner& run_command,
              QWidget* parent = nullptr);

  // The controls show the document's gallery.
  void Show();
  void ApplyStates(const ControlStates& states);
  // What the enabling rules read.
  bool ReduceSize() const;
  bool ThumbQualitySpecial() const;
  QString DestDirText() const;
  // The control of a field a build check names, or null for a field of another tab.
  QWidget* FieldControl(BuildField field) const;

  QLineEdit& NameEdit() const { return *name_edit_; }
  QPlainTextEdit& DescriptionEdit() const { return *description_edit_; }
  QLineEdit& DestDirEdit() const { return *dest_dir_edit_; }
  QPushButton& DestDirButton() const { return *dest_dir_button_; }
  QPushButton& ExploreButton() const { return *explore_button_; }
  QLineEdit& IndexEdit() const { return *index_edit_; }
  QLineEdit& CallingPageEdit() const { return *calling_page_edit_; }
  QComboBox& AfterLastCombo() const { return *after_last_combo_; }
  QCheckBox& AvifBox() const { return *avif_box_; }
  QCheckBox& WebpBox() const { return *webp_box_; }
  QCheckBox& HidpiBox() const { return *hidpi_box_; }
  QRadioButton& FixedSizeRadio() const { return *fixed_size_radio_; }
  QRadioButton& ReduceSizeRadio() const { return *reduce_size_radio_; }
  IntEdit& MaxWidthEdit() const { return *max_width_edit_; }
  IntEdit& MaxHeightEdit() const { return *max_height_edit_; }
  QSpinBox& ImageBorderSpin() const { return *image_border_spin_; }
  JpegQualityFrame& ImageQuality() const { return *image_quality_; }
  QCheckBox& OnlyCopyBox() const { return *only_copy_box_; }
  QCheckBox& SharpenImagesBox() const { return *sharpen_images_box_; }
  IntEdit& ThumbWidthEdit() const { return *thumb_width_edit_; }
  IntEdit& ThumbHeightEdit() const { return *thumb_height_edit_; }
  QSpinBox& ThumbBorderSpin() const { return *thumb_border_spin_; }
  IntEdit& ThumbsHorzEdit() const { return *thumbs_horz_edit_; }
  IntEdit& ThumbsPerPageEdit() const { return *thumbs_per_page_edit_; }
  QCheckBox& SharpenThumbsBox() const { return *sharpen_thumbs_box_; }
  QRadioButton& ThumbQualityLikeRadio() const { return *thumb_quality_like_radio_; }
  QRadioButton& ThumbQualitySpecialRadio() const { return *thumb_quality_special_radio_; }
  JpegQualityFrame& ThumbQuality() const { return *thumb_quality_; }

 signals:
  // A change that the enabling rules depend on.
  void statesChanged();
  // The description lost the focus.
  void descriptionLeft();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // "..." beside the destination folder: the folder dialog; "Explore": the folder in the file
  // manager.
  void ChooseDestDir();
  void ExploreDestDir();
  QWidget* MakeGalleryBox();
  QWidget* MakeDestinationBox();
  QWidget* MakeImagesBox();
  QWidget* MakeThumbnailsBox();
  QLayout* MakeFormatsRow(QWidget* box);
  void MakeFieldTable(GalleryDocument& document);
  IntEdit* MakeSizeEdit(const QString& hint);
  QSpinBox* MakeBorderSpin();

  QLineEdit* name_edit_;
  QPlainTextEdit* description_edit_;
  QLineEdit* dest_dir_edit_;
  QPushButton* dest_dir_button_;
  QPushButton* explore_button_;
  QLineEdit* index_edit_;
  QLineEdit* calling_page_edit_;
  QComboBox* after_last_combo_;
  QCheckBox* avif_box_;
  QCheckBox* webp_box_;
  QCheckBox* hidpi_box_;
  QRadioButton* fixed_size_radio_;
  QRadioButton* reduce_size_radio_;
  IntEdit* max_width_edit_;
  IntEdit* max_height_edit_;
  QSpinBox* image_border_spin_;
  JpegQualityFrame* image_quality_;
  QCheckBox* only_copy_box_;
  QCheckBox* sharpen_images_box_;
  IntEdit* thumb_width_edit_;
  IntEdit* thumb_height_edit_;
  QSpinBox* thumb_border_spin_;
  IntEdit* thumbs_horz_edit_;
  IntEdit* thumbs_per_page_edit_;
  QCheckBox* sharpen_thumbs_box_;
  QRadioButton* thumb_quality_like_radio_;
  QRadioButton* thumb_quality_special_radio_;
  JpegQualityFrame* thumb_quality_;
  WindowDialogs& dialogs_;
  GalleryFields* fields_;
};

}  // namespace lumivo
