/*
 * Shows the file under the dialog's pointer as a small picture with its size in pixels, decoding
 * on a SupersedingWorker. ShowFile clears both labels at once. For an empty path or a non-file it
 * drops the worker's request; otherwise it requests a decode. The decode hands back a delivery
 * closure that fills the labels. A failed load and a worker error both end in ShowFailure, and
 * every outcome emits shown.
 */
#include "window/picture_file_preview.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <optional>

#include "foundation/geometry.h"
#include "imaging/imaging_options.h"
#include "imaging/mini_thumbnail.h"
#include "imaging/source_picture.h"
#include "window/image_view.h"
#include "window/superseding_worker.h"

namespace lumivo {

PictureFilePreview::PictureFilePreview(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("PictureFilePreview"));
  setFrameShape(QFrame::StyledPanel);
  image_label_ = new QLabel(this);
  image_label_->setAlignment(Qt::AlignCenter);
  image_label_->setFixedSize(kBox, kBox);
  size_label_ = new QLabel(this);
  size_label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  size_label_->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(image_label_, 0, Qt::AlignHCenter);
  layout->addWidget(size_label_);
  layout->addStretch(1);
  work_ = new SupersedingWorker(this);
  work_->SetErrorHandler([this](const std::string&) { ShowFailure(); });
}

void PictureFilePreview::ShowFile(const QString& path) {
  image_label_->clear();
  size_label_->clear();
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    work_->Drop();
    return;
  }
  work_->Request([this, file = path.toStdString()]() -> SupersedingWorker::Delivery {
    SourcePicture source;
    Size original;
    // Fitted into kBox by kBox; original receives the file's full size, which the label shows.
    const std::optional<Bitmap> bitmap =
        LoadPictureInBox(source, file, 0, ImagingOptions{}, {kBox, kBox}, original);
    // A load that yields no bitmap reports the failure through the delivery, like a worker error.
    if (!bitmap) return [this] { ShowFailure(); };
    const QImage image = BitmapImage(*bitmap);
    return [this, image, original] {
      image_label_->setPixmap(QPixmap::fromImage(image));
      size_label_->setText(QStringLiteral("%1 x %2").arg(original.width).arg(original.height));
      emit shown();
    };
  });
}

void PictureFilePreview::ShowFailure() {
  image_label_->clear();
  size_label_->setText(tr("Keine Vorschau: die Datei kann nicht gelesen werden."));
  emit shown();
}

}  // namespace lumivo
