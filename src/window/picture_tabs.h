#pragma once

#include <QTabWidget>
#include <optional>
#include <string>

#include "app/picture_form.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

namespace lumivo {

class IntEdit;
class JpegQualityFrame;
class SupersedingWorker;
class MetadataTableModel;
class PictureView;

// The source file the tabs "&Metadaten (EXIF && Co.)" and "Bild" show, with the rotation the
// build turns it by.
struct PictureSource {
  std::string file;
  int rotate = 0;
  friend bool operator==(const PictureSource&, const PictureSource&) = default;
};

// The four tabs beside the picture list: "B&asis-Daten" and "&Weitere Daten" show and read a
// PictureForm; "&Metadaten (EXIF && Co.)" lists the metadata of the current source file and
// "Bild" shows its picture. Both read the file only while their tab is the open one, on a worker
// thread; a newer source supersedes an older one, whose result is dropped.
//
// It decides nothing about the picture: the window stores the form when `storeRequested`
// (a field was left, Enter in a one-line field, a size or JPEG choice was clicked, the quality
// slider moved), turns the picture on `rotationClicked` and makes the GUID on `guidRequested`.
class PictureTabs : public QTabWidget {
  Q_OBJECT

 public:
  explicit PictureTabs(QWidget* parent = nullptr);
  ~PictureTabs() override;

  void ShowForm(const PictureForm& form);
  PictureForm ReadForm() const;
  void ApplyStates(const PictureControlStates& states);
  RotationButton Rotation() const;
  ImageSizeType SizeChoice() const;
  ImageJpegType JpegChoice() const;

  // The file the metadata and picture tabs show, or none. The open one of the two tabs reads it
  // (or empties) at once, the other when it is opened.
  void ShowSource(const std::optional<PictureSource>& source);

  // The copy commands' texts over the metadata table: every row, the current row, the
  // placeholder of the current row.
  std::string CopyAllText() const;
  std::string CopyLineText() const;
  std::string CopyPlaceholderText() const;

  QWidget& BasePage() const { return *base_page_; }
  QWidget& MorePage() const { return *more_page_; }
  QWidget& MetadataPage() const { return *metadata_page_; }
  QWidget& ViewPage() const { return *view_page_; }
  QLineEdit& ImageFileEdit() const { return *image_file_edit_; }
  QToolButton& FileSelectButton() const { return *file_select_button_; }
  QToolButton& EditorButton() const { return *editor_button_; }
  QToolButton& ViewerButton() const { return *viewer_button_; }
  QLineEdit& CaptionEdit() const { return *caption_edit_; }
  QPlainTextEdit& DescriptionEdit() const { return *description_edit_; }
  QLineEdit& DateEdit() const { return *date_edit_; }
  QLineEdit& ImageIdEdit() const { return *image_id_edit_; }
  QPlainTextEdit& TechnicalsEdit() const { return *technicals_edit_; }
  QRadioButton& RotationRadio(RotationButton button) const;
  QLineEdit& AltTextEdit() const { return *alt_text_edit_; }
  QRadioButton& SizeRadio(ImageSizeType type) const;
  IntEdit& MaxWidthEdit() const { return *max_width_edit_; }
  IntEdit& MaxHeightEdit() const { return *max_height_edit_; }
  QRadioButton& JpegRadio(ImageJpegType type) const;
  JpegQualityFrame& Quality() const { return *quality_frame_; }
  QLineEdit& GuidEdit() const { return *guid_edit_; }
  QPushButton& GuidButton() const { return *guid_button_; }
  QLineEdit& DestNameEdit(NameKind kind) const;
  QPushButton& NameConventionButton() const { return *name_convention_button_; }
  QPushButton& PathSettingsButton() const { return *path_settings_button_; }
  QTableView& MetadataTable() const { return *metadata_table_; }
  MetadataTableModel& MetadataModel() const { return *metadata_model_; }
  PictureView& View() const { return *view_; }

 signals:
  void storeRequested();
  void rotationClicked();
  void guidRequested();
  // A maximum-size edit was typed into (the editor stores it at once).
  void maxSizeEdited();
  // The metadata table was filled for the current source (also emptied for none).
  void metadataShown();
  // The picture tab got the current source's pixels, or was emptied.
  void pictureShown();
  // The picture could not be loaded; the message names the file.
  void pictureFailed(const QString& message);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* MakeBasePage();
  QWidget* MakeMorePage();
  QWidget* MakeMetadataPage();
  QWidget* MakeViewPage();
  void WatchField(QWidget* field, bool single_line);
  void ShowMetadata();
  void ShowPictureView();
  void ShowMetadataRows(std::vector<MetadataRow> rows);
  // FitGridColumns and the heights that wrapped "Inhalt" texts need.
  void FitMetadataTable();
  // Loads a copy of the picture as fine as the view shows it.
  void LoadPicture();

  QWidget* base_page_;
  QWidget* more_page_;
  QWidget* metadata_page_;
  QWidget* view_page_;
  QLineEdit* image_file_edit_;
  QToolButton* file_select_button_;
  QToolButton* editor_button_;
  QToolButton* viewer_button_;
  QLineEdit* caption_edit_;
  QPlainTextEdit* description_edit_;
  QLineEdit* date_edit_;
  QLineEdit* image_id_edit_;
  QPlainTextEdit* technicals_edit_;
  QRadioButton* rotation_radios_[4];
  QLineEdit* alt_text_edit_;
  QRadioButton* size_radios_[3];
  IntEdit* max_width_edit_;
  IntEdit* max_height_edit_;
  QRadioButton* jpeg_radios_[3];
  JpegQualityFrame* quality_frame_;
  QLineEdit* guid_edit_;
  QPushButton* guid_button_;
  QLineEdit* dest_name_edits_[3];
  QPushButton* name_convention_button_;
  QPushButton* path_settings_button_;
  QTableView* metadata_table_;
  MetadataTableModel* metadata_model_;
  PictureView* view_;
  SupersedingWorker* metadata_task_;
  SupersedingWorker* picture_task_;
  std::optional<PictureSource> source_;
};

}  // namespace lumivo
