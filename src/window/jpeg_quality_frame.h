#pragma once

#include <QWidget>

class QLabel;
class QSlider;

namespace lumivo {

// The JPEG quality control group: a slider 0..100 (page step 5, hint "Qualität der
// JPEG-Kompression") and below it "< schlecht", the value as "75 %" and "gut >". Disabled, the
// labels grey out and the slider shows its groove without the handle.
class JpegQualityFrame : public QWidget {
  Q_OBJECT

 public:
  explicit JpegQualityFrame(QWidget* parent = nullptr);

  int Quality() const;
  // Kept within 0..100; the value label follows.
  void SetQuality(int quality);
  void SetFrameEnabled(bool enabled);

  QSlider& Slider() const { return *slider_; }
  QLabel& ValueLabel() const { return *value_label_; }

 signals:
  // The slider moved (by the user or SetQuality); the label already shows the value.
  void qualityChanged(int quality);

 private:
  void ShowValue();

  QSlider* slider_;
  QLabel* bad_label_;
  QLabel* value_label_;
  QLabel* good_label_;
};

}  // namespace lumivo
