/*
 * Builds the JPEG quality group: a slider spanning three equal columns and, below it, three small
 * labels, the middle one showing the value. Every slider move, whether from the user or from
 * SetQuality, updates the label through ShowValue and then emits qualityChanged. SetQuality calls
 * ShowValue again because setValue emits nothing when the value is unchanged, and without that
 * call the label would keep its placeholder.
 */
#include "window/jpeg_quality_frame.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QStyleOptionSlider>

namespace lumivo {

namespace {

// A slider that paints only its groove while disabled, so that no value seems to be chosen.
class QualitySlider : public QSlider {
 public:
  explicit QualitySlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (isEnabled()) {
      QSlider::paintEvent(event);
      return;
    }
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // With the subcontrols limited to the groove, the style draws the groove in its disabled look
    // but leaves out the handle.
    option.subControls = QStyle::SC_SliderGroove;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
  }
};

}  // namespace

JpegQualityFrame::JpegQualityFrame(QWidget* parent) : QWidget(parent) {
  slider_ = new QualitySlider(this);
  slider_->setRange(0, 100);
  slider_->setPageStep(5);
  slider_->setTickPosition(QSlider::NoTicks);
  slider_->setToolTip(tr("Qualität der JPEG-Kompression"));
  bad_label_ = new QLabel(tr("< schlecht"), this);
  // This placeholder stays until ShowValue first runs: the slider starts at 0 without emitting
  // valueChanged.
  value_label_ = new QLabel(QStringLiteral("xxx %"), this);
  good_label_ = new QLabel(tr("gut >"), this);
  QFont small = font();
  // The labels use 7/8 of the widget's font size, so 9 pt becomes 7.875 pt.
  small.setPointSizeF(small.pointSizeF() * 7.0 / 8.0);
  for (QLabel* label : {bad_label_, value_label_, good_label_}) label->setFont(small);
  value_label_->setAlignment(Qt::AlignCenter);
  good_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setVerticalSpacing(0);
  layout->addWidget(slider_, 0, 0, 1, 3);
  layout->addWidget(bad_label_, 1, 0);
  layout->addWidget(value_label_, 1, 1);
  layout->addWidget(good_label_, 1, 2);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);
  layout->setColumnStretch(2, 1);
  setMinimumWidth(201);

  connect(slider_, &QSlider::valueChanged, this, [this](int value) {
    ShowValue();
    emit qualityChanged(value);
  });
}

void JpegQualityFrame::ShowValue() {
  value_label_->setText(QString::number(slider_->value()) + QStringLiteral(" %"));
}

int JpegQualityFrame::Quality() const { return slider_->value(); }

void JpegQualityFrame::SetQuality(int quality) {
  slider_->setValue(quality);
  ShowValue();
}

void JpegQualityFrame::SetFrameEnabled(bool enabled) {
  for (QWidget* widget :
       std::initializer_list<QWidget*>{slider_, bad_label_, value_label_, good_label_}) {
    widget->setEnabled(enabled);
  }
}

}  // namespace lumivo
