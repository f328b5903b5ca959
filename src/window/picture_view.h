#pragma once

#include <QImage>
#include <QWidget>

#include "foundation/geometry.h"

namespace lumivo {

// The picture of the tab "Bild": shown at its top left corner, fitted into the widget without
// enlargement (FitWithoutEnlarging of the whole picture's size), refitted on every resize. The
// pixels it holds may be a reduced copy of the picture: they are stretched to the fitted size.
class PictureView : public QWidget {
  Q_OBJECT

 public:
  explicit PictureView(QWidget* parent = nullptr);

  // `image` holds the picture whose whole size is `original`.
  void SetPicture(QImage image, Size original);
  void Clear();

  bool HasPicture() const { return !image_.isNull(); }
  const QImage& Image() const { return image_; }
  // The size the picture is shown at now; {0, 0} without one.
  Size ShownSize() const;
  // Whether the shown size needs finer pixels than the view holds.
  bool NeedsFinerPixels() const;

 signals:
  void resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage image_;
  Size original_;
};

}  // namespace lumivo
