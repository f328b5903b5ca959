/*
 * Shows a picture's source next to its JPEG result at a chosen quality and sharpening, with an
 * optional thumbnail below. Three SupersedingWorker instances make the source, the JPEG and the
 * thumbnail. Each request returns a delivery closure that fills the labels and views, and any
 * worker's busyChanged drives the busy cursor and the idle signal. Slider moves restart a
 * single-shot timer, so the JPEG is remade only once the slider has rested for 500 ms; the check
 * boxes ask at once. The splitter is split evenly whenever its width changes, and the left width
 * and the window placement are restored on show and saved on hide.
 */
#include "window/picture_preview_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <QSlider>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "app/preview_rules.h"
#include "foundation/file_helpers.h"
#include "foundation/settings_store.h"
#include "foundation/ui_services.h"
#include "gallery/gallery.h"
#include "generator/picture_preview.h"
#include "window/image_view.h"
#include "window/qt_ui_services.h"
#include "window/superseding_worker.h"
#include "window/window_placement.h"
#include "window/window_settings.h"

namespace lumivo {

namespace {

// Milliseconds the quality slider must rest before the JPEG is remade.
constexpr int kRestMilliseconds = 500;
// Margin above and below the thumbnail, in pixels.
constexpr int kImageTop = 8;
// Placeholder texts shown until the first result arrives.
constexpr char kNotYet[] = "-----";
constexpr char kNoPercent[] = "xxx %";

QString Text(const std::string& text) { return QString::fromStdString(text); }

QLabel* BoldLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

QScrollArea* ScrollAreaFor(ImageView* view, QWidget* parent) {
  auto* area = new QScrollArea(parent);
  area->setWidget(view);
  // The view keeps its own size, so a large picture scrolls instead of being squeezed.
  area->setWidgetResizable(false);
  area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return area;
}

// `widgets` side by side from the left.
QHBoxLayout* RowOf(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  for (QWidget* widget : widgets) row->addWidget(widget);
  // The trailing stretch keeps the widgets at the left.
  row->addStretch(1);
  return row;
}

struct PanelRow {
  QString caption;
  QLayout* value;
};

// One side of the dialog: the title row, rows of a caption and its value, and below them the
// picture in a scroll area.
void FillPicturePanel(QWidget& panel, QLayout* title, std::initializer_list<PanelRow> rows,
                      ImageView* view, const QMargins& margins) {
  // The title spans both columns of row 0, each caption sits in column 0 with its value in column
  // 1, and only column 1 stretches.
  auto* header = new QGridLayout;
  header->addLayout(title, 0, 0, 1, 2);
  int at = 1;
  for (const PanelRow& row : rows) {
    header->addWidget(new QLabel(row.caption, &panel), at, 0);
    header->addLayout(row.value, at++, 1);
  }
  header->setColumnStretch(1, 1);
  auto* layout = new QVBoxLayout(&panel);
  layout->setContentsMargins(margins);
  layout->addLayout(header);
  // The scroll area takes all the height below the header.
  layout->addWidget(ScrollAreaFor(view, &panel), 1);
}

QString SizeText(int width, int height) {
  // An 800 by 600 picture gives "800 x 600".
  return QString::number(width) + QStringLiteral(" x ") + QString::number(height);
}

// The quality the build uses for the picture: its own, else the gallery's.
int StartingQuality(const Gallery& gallery, const Picture& picture) {
  const int quality = ImageQuality(gallery, picture);
  // -1 means the picture has no own quality; with a gallery quality of 85 the slider starts at 85.
  return quality == -1 ? gallery.jpeg_quality : quality;
}

}  // namespace

// The slider value is set before valueChanged is connected, so setting it starts no rest timer;
// the source comes from a worker only when none was handed in.
PicturePreviewDialog::PicturePreviewDialog(const Gallery& gallery, const Picture& picture,
                                           const ImagingOptions& imaging, QWidget* parent,
                                           const QImage& source)
    : QDialog(parent),
      gallery_(gallery),
      picture_(picture),
      imaging_(imaging),
      source_file_size_(FileSize64(picture.filename)),
      jpeg_memory_(std::make_shared<SourcePicture>()) {
  setObjectName(QStringLiteral("FrmImagePreview"));
  setWindowTitle(tr("Bild-Vorschau ") + Text(picture.filename));
  resize(783, 540);

  source_work_ = new SupersedingWorker(this);
  jpeg_work_ = new SupersedingWorker(this);
  thumbnail_work_ = new SupersedingWorker(this);
  // All three workers share the error box and the busy handling.
  for (SupersedingWorker* work : {source_work_, jpeg_work_, thumbnail_work_}) {
    work->SetErrorHandler([this](const std::string& message) { ShowError(message); });
    connect(work, &SupersedingWorker::busyChanged, this, &PicturePreviewDialog::BusyChanged);
  }
  rest_timer_ = new QTimer(this);
  // Single-shot, so each slider move restarts the wait instead of adding another run.
  rest_timer_->setSingleShot(true);
  rest_timer_->setInterval(kRestMilliseconds);

  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setHandleWidth(4);
  splitter_->setChildrenCollapsible(false);
  splitter_->addWidget(MakeLeftPanel());
  splitter_->addWidget(MakeRightPanel());
  // Filtering the splitter's events lets eventFilter see its resizes.
  splitter_->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(splitter_, 1);
  layout->addWidget(MakeThumbnailPanel());

  quality_slider_->setValue(StartingQuality(gallery, picture));
  // Set here by hand, because the label's handler is connected only below.
  quality_label_->setText(QString::number(quality_slider_->value()) + QStringLiteral(" %"));
  sharpen_check_->setChecked(gallery.sharpen_images);

  connect(quality_slider_, &QSlider::valueChanged, this, [this](int value) {
    quality_label_->setText(QString::number(value) + QStringLiteral(" %"));
    rest_timer_->start();
  });
  connect(rest_timer_, &QTimer::timeout, this, &PicturePreviewDialog::UpdateJpegPreview);
  connect(show_jpeg_check_, &QCheckBox::clicked, this, &PicturePreviewDialog::UpdateJpegPreview);
  // The thumbnail is the build's, sharpened as the gallery's thumbnails are: only the gallery
  // picture changes.
  connect(sharpen_check_, &QCheckBox::clicked, this, &PicturePreviewDialog::UpdateJpegPreview);
  connect(show_thumbnail_check_, &QCheckBox::clicked, this,
          &PicturePreviewDialog::UpdateThumbnailPreview);

  if (source.isNull()) {
    RequestSource();
  } else {
    // A handed-in source is shown at once, without a worker.
    ShowSource(source);
  }
  // The first JPEG preview is asked for right away.
  UpdateJpegPreview();
}

PicturePreviewDialog::~PicturePreviewDialog() = default;

QWidget* PicturePreviewDialog::MakeLeftPanel() {
  left_panel_ = new QWidget(this);
  image_size_label_ = new QLabel(QString::fromLatin1(kNotYet), left_panel_);
  file_size_label_ = new QLabel(QString::fromLatin1(kNotYet), left_panel_);
  // Created without a parent; the scroll area takes it over in FillPicturePanel.
  source_view_ = new ImageView;
  FillPicturePanel(*left_panel_, RowOf({BoldLabel(tr("Original-Bild"), left_panel_)}),
                   {{tr("Bild-Größe"), RowOf({image_size_label_})},
                    {tr("Datei-Größe"), RowOf({file_size_label_})}},
                   source_view_, {4, 4, 0, 4});
  return left_panel_;
}

QWidget* PicturePreviewDialog::MakeRightPanel() {
  right_panel_ = new QWidget(this);
  show_jpeg_check_ = new QCheckBox(tr("Anzeigen"), right_panel_);
  show_jpeg_check_->setChecked(true);
  sharpen_check_ = new QCheckBox(tr("Schärfen"), right_panel_);
  quality_slider_ = new QSlider(Qt::Horizontal, right_panel_);
  // Quality runs from 0 to 100; Page Up and Page Down move by 5.
  quality_slider_->setRange(0, 100);
  quality_slider_->setPageStep(5);
  quality_slider_->setTickPosition(QSlider::NoTicks);
  quality_label_ = new QLabel(QString::fromLatin1(kNoPercent), right_panel_);
  jpeg_size_label_ = new QLabel(QString::fromLatin1(kNotYet), right_panel_);
  size_ratio_label_ = new QLabel(QString::fromLatin1(kNoPercent), right_panel_);
  auto* quality = new QHBoxLayout;
  quality->addWidget(new QLabel(tr("schlecht"), right_panel_));
  quality->addWidget(quality_slider_, 1);
  quality->addWidget(new QLabel(tr("gut"), right_panel_));
  quality->addWidget(quality_label_);
  jpeg_view_ = new ImageView;
  FillPicturePanel(
      *right_panel_,
      RowOf({BoldLabel(tr("JPEG-Ergebnis"), right_panel_), show_jpeg_check_, sharpen_check_}),
      {{tr("JPEG-Qualität"), quality},
       {tr("JPEG-Größe"), RowOf({jpeg_size_label_, size_ratio_label_})}},
      jpeg_view_, {0, 4, 4, 4});
  return right_panel_;
}

QWidget* PicturePreviewDialog::MakeThumbnailPanel() {
  thumbnail_panel_ = new QWidget(this);
  show_thumbnail_check_ = new QCheckBox(tr("anzeigen"), thumbnail_panel_);
  // The thumbnail sits directly in the panel, so the panel's height has to follow it.
  thumbnail_view_ = new ImageView(thumbnail_panel_);
  auto* captions = new QVBoxLayout;
  captions->setContentsMargins(0, 0, 0, 0);
  captions->setSpacing(2);
  captions->addWidget(BoldLabel(tr("Thumbnail"), thumbnail_panel_));
  captions->addWidget(show_thumbnail_check_);
  captions->addStretch(1);
  auto* layout = new QHBoxLayout(thumbnail_panel_);
  layout->setContentsMargins(4, kImageTop, 4, kImageTop);
  layout->addLayout(captions);
  layout->addWidget(thumbnail_view_, 0, Qt::AlignTop);
  layout->addStretch(1);
  // Without a thumbnail: down to the check box's bottom edge and 8 pixels.
  thumbnail_panel_minimum_ = captions->sizeHint().height() + 2 * kImageTop;
  thumbnail_panel_->setFixedHeight(thumbnail_panel_minimum_);
  return thumbnail_panel_;
}

void PicturePreviewDialog::RequestSource() {
  const PictureJob job = MakePreviewJob(gallery_, picture_, imaging_, 0, false);
  // Each request builds the image off the dialog and returns the closure that shows it; the
  // SourcePicture lives only for this request.
  source_work_->Request([this, job]() -> SupersedingWorker::Delivery {
    SourcePicture memory;
    const QImage image = BitmapImage(PreviewSource(job, memory));
    return [this, image] { ShowSource(image); };
  });
}

void PicturePreviewDialog::ShowSource(const QImage& image) {
  image_size_label_->setText(SizeText(image.width(), image.height()));
  // The file size was read once, in the constructor.
  file_size_label_->setText(Text(ByteCountText(source_file_size_)));
  source_view_->SetImage(image);
  emit sourceShown();
}

void PicturePreviewDialog::UpdateJpegPreview() {
  // While unchecked nothing is asked for; checking the box again asks through its clicked
  // connection.
  if (!show_jpeg_check_->isChecked()) return;
  const int quality = quality_slider_->value();
  // jpegPreviewRequested and jpegPreviewShown carry the same quality, so listeners can pair them.
  emit jpegPreviewRequested(quality);
  const PictureJob job =
      MakePreviewJob(gallery_, picture_, imaging_, quality, sharpen_check_->isChecked());
  // The shared_ptr is copied into the work, so the shared SourcePicture lives as long as any
  // request using it.
  jpeg_work_->Request([this, job, quality, memory = jpeg_memory_]() -> SupersedingWorker::Delivery {
    const PreviewFile file = PreviewImage(job, *memory);
    const QImage image = BitmapImage(file.pixels);
    const auto bytes = static_cast<std::int64_t>(file.bytes.size());
    return [this, image, bytes, quality, copies = file.copies_source] {
      jpeg_size_label_->setText(Text(ByteCountText(bytes)));
      // The JPEG's byte count is compared with the source file's.
      size_ratio_label_->setText(Text(SizeRatioText(bytes, source_file_size_)));
      jpeg_size_label_->setToolTip(
          copies ? tr("Die Galerie erhält eine unveränderte Kopie der Bilddatei.") : QString());
      jpeg_view_->SetImage(image);
      emit jpegPreviewShown(quality);
    };
  });
}

void PicturePreviewDialog::UpdateThumbnailPreview() {
  const auto show = [this](const QImage& image) {
    thumbnail_view_->SetImage(image);
    // A 120-pixel thumbnail makes the panel 136 pixels high; a null image falls back to the
    // minimum.
    thumbnail_panel_->setFixedHeight(
        std::max(thumbnail_panel_minimum_, image.isNull() ? 0 : image.height() + 2 * kImageTop));
  };
  if (!show_thumbnail_check_->isChecked()) {
    show(QImage());
    return;
  }
  // A thumbnail already made is reused and not made again.
  if (!thumbnail_.isNull()) {
    show(thumbnail_);
    emit thumbnailShown();
    return;
  }
  const PictureJob job = MakePreviewJob(gallery_, picture_, imaging_, 0, false);
  thumbnail_work_->Request([this, job, show]() -> SupersedingWorker::Delivery {
    SourcePicture memory;
    const QImage image = BitmapImage(PreviewThumbnail(job, memory).pixels);
    return [this, image, show] {
      // Stored even when it will not be shown, so a later check shows it at once.
      thumbnail_ = image;
      // Unchecked while it was made: kept for later, not shown.
      if (!show_thumbnail_check_->isChecked()) return;
      show(image);
      emit thumbnailShown();
    };
  });
}

bool PicturePreviewDialog::IsBusy() const {
  return source_work_->IsBusy() || jpeg_work_->IsBusy() || thumbnail_work_->IsBusy();
}

void PicturePreviewDialog::BusyChanged() {
  // The cursor returns and idle goes out only once none of the three workers is busy.
  if (IsBusy()) {
    setCursor(Qt::BusyCursor);
    return;
  }
  unsetCursor();
  emit idle();
}

void PicturePreviewDialog::ShowError(const std::string& message) {
  // The source's error reaches every side at once: one box says it.
  if (message == last_error_) return;
  last_error_ = message;
  ShowErrorBox(message);
}

int PicturePreviewDialog::SharedWidth() const {
  // The width left for the two panels once the handle is taken off, and never below 0.
  return std::max(0, splitter_->width() - splitter_->handleWidth());
}

void PicturePreviewDialog::SplitEvenly() { SetLeftWidth(SharedWidth() / 2); }

void PicturePreviewDialog::SetLeftWidth(int width) {
  // The right panel gets whatever the left one leaves.
  splitter_->setSizes({width, std::max(0, SharedWidth() - width)});
}

bool PicturePreviewDialog::eventFilter(QObject* watched, QEvent* event) {
  // The splitter's own resize: by then it has its new width to share.
  if (watched == splitter_ && event->type() == QEvent::Resize) {
    const auto* resize = static_cast<QResizeEvent*>(event);
    // Only width changes split again, which replaces any split the user dragged; height changes
    // are ignored.
    if (resize->size().width() != resize->oldSize().width()) SplitEvenly();
  }
  return QDialog::eventFilter(watched, event);
}

void PicturePreviewDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Shown again by the window system (after being minimised): it keeps what the user made of it.
  if (event->spontaneous()) return;
  try {
    RestoreWindowPlacement(*this, kPreviewPlacementAddress);
    SplitEvenly();
    // The stored left width is applied last, so it is the split that remains.
    SetLeftWidth(ReadWindowSettings().preview_left_width);
  } catch (const std::exception& error) {
    // Settings errors are shown in a box instead of leaving the event handler.
    ShowErrorBox(error.what());
  }
}

void PicturePreviewDialog::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  try {
    SaveWindowPlacement(*this, kPreviewPlacementAddress);
    WindowSettings settings = ReadWindowSettings();
    // The settings as read are passed along with the changed copy.
    const WindowSettings read = settings;
    // The left panel's width as it is now, at hiding.
    settings.preview_left_width = left_panel_->width();
    WriteWindowSettings(settings, read);
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  }
}

void ShowImagePreview(QWidget* parent, const Gallery& gallery, const Picture* picture,
                      const ImagingOptions& imaging) {
  // A refused picture gets an info box and no dialog; the picture is dereferenced only after no
  // refusal came back.
  if (const std::optional<std::string> refusal = PreviewRefusal(picture)) {
    InfoBox(*refusal);
    return;
  }
  QImage source;
  try {
    // The hourglass shows while the source is loaded here, before the dialog opens.
    const HourglassCursor busy;
    SourcePicture memory;
    source =
        BitmapImage(PreviewSource(MakePreviewJob(gallery, *picture, imaging, 0, false), memory));
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
    return;
  }
  // The loaded source is handed in, so the constructor shows it instead of asking a worker.
  PicturePreviewDialog dialog(gallery, *picture, imaging, parent, source);
  dialog.exec();
}

}  // namespace lumivo
