#pragma once

#include <QDialog>
#include <QImage>
#include <cstdint>
#include <memory>
#include <string>

#include "imaging/imaging_options.h"

class QCheckBox;
class QLabel;
class QScrollArea;
class QSlider;
class QSplitter;
class QTimer;

namespace lumivo {

class Gallery;
class ImageView;
class Picture;
class SourcePicture;
class SupersedingWorker;

// "Bild-Vorschau": what a build makes of one picture. On the left the source picture at full
// size, unturned, with its size and file size; on the right the gallery picture exactly as a
// build writes it at the quality chosen on the slider (sharpened when "Schärfen" is checked),
// with its byte count and its share of the source file's size; below, when "anzeigen" is
// checked, the thumbnail as the build writes it. Nothing is written to disk and nothing in the
// gallery changes.
//
// Decoding and encoding run on worker threads, so the dialog opens at once; it shows the busy
// cursor until every result has arrived. A newer request supersedes an older one (the older
// result is never shown), and the slider recomputes only once it has rested for half a second,
// so dragging stays smooth. The placement and the left panel's width are kept under "Forms".
//
// The gallery and the picture must outlive the dialog and stay unchanged while it is open.
class PicturePreviewDialog : public QDialog {
  Q_OBJECT

 public:
  // `source` is the source picture when the caller has decoded it already (ShowImagePreview
  // does, to refuse a file that cannot be read before anything opens); a null image has it
  // decoded on a worker.
  PicturePreviewDialog(const Gallery& gallery, const Picture& picture,
                       const ImagingOptions& imaging, QWidget* parent = nullptr,
                       const QImage& source = QImage());
  ~PicturePreviewDialog() override;

  // Recomputes the right side when "Anzeigen" is checked; the last result stays otherwise.
  void UpdateJpegPreview();
  // Shows the thumbnail when "anzeigen" is checked, otherwise clears it and shrinks its panel.
  void UpdateThumbnailPreview();

  // Some work has not delivered its result yet.
  bool IsBusy() const;

  QSlider& QualitySlider() const { return *quality_slider_; }
  QCheckBox& ShowJpegCheck() const { return *show_jpeg_check_; }
  QCheckBox& SharpenCheck() const { return *sharpen_check_; }
  QCheckBox& ShowThumbnailCheck() const { return *show_thumbnail_check_; }
  QLabel& ImageSizeLabel() const { return *image_size_label_; }
  QLabel& FileSizeLabel() const { return *file_size_label_; }
  QLabel& QualityLabel() const { return *quality_label_; }
  QLabel& JpegSizeLabel() const { return *jpeg_size_label_; }
  QLabel& SizeRatioLabel() const { return *size_ratio_label_; }
  ImageView& SourceView() const { return *source_view_; }
  ImageView& JpegView() const { return *jpeg_view_; }
  ImageView& ThumbnailView() const { return *thumbnail_view_; }
  QWidget& LeftPanel() const { return *left_panel_; }
  QWidget& RightPanel() const { return *right_panel_; }
  QWidget& ThumbnailPanel() const { return *thumbnail_panel_; }

 signals:
  // UpdateJpegPreview asked for the gallery picture at `quality`.
  void jpegPreviewRequested(int quality);
  // The gallery picture made at `quality` is shown.
  void jpegPreviewShown(int quality);
  void sourceShown();
  void thumbnailShown();
  // Every requested result has arrived (or failed).
  void idle();

 protected:
  // The resize rule: whenever the width changes, the two panels share it evenly.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QWidget* MakeLeftPanel();
  QWidget* MakeRightPanel();
  QWidget* MakeThumbnailPanel();
  void RequestSource();
  void ShowSource(const QImage& image);
  // The width the two panels share.
  int SharedWidth() const;
  // The left panel takes half of it.
  void SplitEvenly();
  void SetLeftWidth(int width);
  void BusyChanged();
  void ShowError(const std::string& message);

  const Gallery& gallery_;
  const Picture& picture_;
  const ImagingOptions imaging_;
  const std::int64_t source_file_size_;

  QSplitter* splitter_;
  QWidget* left_panel_;
  QWidget* right_panel_;
  QWidget* thumbnail_panel_;
  QLabel* image_size_label_;
  QLabel* file_size_label_;
  QCheckBox* show_jpeg_check_;
  QCheckBox* sharpen_check_;
  QSlider* quality_slider_;
  QLabel* quality_label_;
  QLabel* jpeg_size_label_;
  QLabel* size_ratio_label_;
  QCheckBox* show_thumbnail_check_;
  ImageView* source_view_;
  ImageView* jpeg_view_;
  ImageView* thumbnail_view_;
  QTimer* rest_timer_;

  // One worker per side, each running one request at a time. The gallery picture, made again
  // and again, keeps its decoder memory; the source and the thumbnail are made once.
  SupersedingWorker* source_work_;
  SupersedingWorker* jpeg_work_;
  SupersedingWorker* thumbnail_work_;
  std::shared_ptr<SourcePicture> jpeg_memory_;
  int thumbnail_panel_minimum_ = 0;
  QImage thumbnail_;  // made once: it depends on nothing the dialog changes
  std::string last_error_;
};

// The picture preview for `picture` of `gallery` (null: none chosen), modal over `parent`: first
// the information box when there is no picture file or no decoder for its extension
// (PreviewRefusal); then the source picture is decoded, and a file that cannot be read gets the
// error box with the reason instead of the dialog; else the dialog until it is closed.
void ShowImagePreview(QWidget* parent, const Gallery& gallery, const Picture* picture,
                      const ImagingOptions& imaging);

}  // namespace lumivo
