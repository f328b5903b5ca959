/*
 * Shows a picture unscaled at the top left and fixes the widget's size to the picture's.
 * BitmapImage turns a bitmap into an image that owns its pixels.
 */
#include "window/image_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "imaging/bitmap.h"

namespace lumivo {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ImageView::SetImage(const QImage& image) {
  image_ = image;
  setFixedSize(image_.isNull() ? QSize(0, 0) : image_.size());
  update();
}

QSize ImageView::sizeHint() const { return image_.isNull() ? QSize(0, 0) : image_.size(); }

void ImageView::paintEvent(QPaintEvent* event) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(event->rect(), image_, event->rect());
}

QImage BitmapImage(const Bitmap& bitmap) {
  if (bitmap.empty()) return {};
  // QImage only wraps the bitmap's buffer here, reading rows with the row_bytes stride; copy()
  // gives the result pixels of its own, valid after the bitmap is gone.
  return QImage(bitmap.data(), bitmap.width(), bitmap.height(),
                static_cast<qsizetype>(bitmap.row_bytes()), QImage::Format_RGB888)
      .copy();
}

}  // namespace lumivo
