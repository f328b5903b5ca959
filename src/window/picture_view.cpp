/*
 * Paints a held picture, possibly a reduced copy, stretched to the size the whole picture fits at,
 * at the top left. NeedsFinerPixels compares that size with the held pixels, and resized lets the
 * owner ask again after each resize.
 */
#include "window/picture_view.h"

#include <QPainter>

#include "app/picture_form.h"

namespace lumivo {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  // The size hint is ignored, so the layout gives the view whatever room there is and the picture
  // never widens it.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void PictureView::SetPicture(QImage image, Size original) {
  image_ = std::move(image);
  original_ = original;
  update();
}

void PictureView::Clear() { SetPicture({}, {}); }

Size PictureView::ShownSize() const {
  if (image_.isNull()) return {};
  return FitWithoutEnlarging(original_, {width(), height()});
}

bool PictureView::NeedsFinerPixels() const {
  const Size shown = ShownSize();
  return shown.width > image_.width() || shown.height > image_.height();
}

void PictureView::paintEvent(QPaintEvent* /*event*/) {
  const Size shown = ShownSize();
  if (shown.width <= 0 || shown.height <= 0) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(0, 0, shown.width, shown.height), image_);
}

void PictureView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  emit resized();
}

}  // namespace lumivo
