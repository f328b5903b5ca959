#pragma once

#include <QImage>
#include <QWidget>

namespace lumivo {

class Bitmap;

// Shows one picture at its own size, at the top left corner; as large as the picture, so that a
// scroll area around it scrolls over the whole picture. The picture is painted straight from
// its image, which can be made on any thread.
class ImageView : public QWidget {
  Q_OBJECT

 public:
  explicit ImageView(QWidget* parent = nullptr);

  // Shows `image` (empty: nothing) and takes its size.
  void SetImage(const QImage& image);
  const QImage& Image() const { return image_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

// A copy of `bitmap` as an image.
QImage BitmapImage(const Bitmap& bitmap);

}  // namespace lumivo
