#include "window/picture_list_footer.h"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>

namespace lumivo {

namespace {

constexpr int kMargin = 4;
constexpr int kGap = 8;

}  // namespace

PictureListFooter::PictureListFooter(QWidget* parent)
    : QWidget(parent),
      pictures_caption_(new QLabel(tr("Bilder:"), this)),
      picture_count_(new QLabel(QStringLiteral("----"), this)),
      selected_caption_(new QLabel(tr("Selektiert:"), this)),
      selected_count_(new QLabel(QStringLiteral("----"), this)),
      thumbs_box_(new QCheckBox(tr("Thumbs erstellen und anzeigen"), this)) {
  setObjectName(QStringLiteral("PictureListFooter"));
  picture_count_->setObjectName(QStringLiteral("PictureCount"));
  selected_count_->setObjectName(QStringLiteral("SelectedCount"));
  thumbs_box_->setObjectName(QStringLiteral("HandleGridThumbs"));
  thumbs_box_->setToolTip(tr("Wirkt sich nicht auf die Erstellung der Index-Seiten aus"));
  for (QLabel* count : {picture_count_, selected_count_}) {
    count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  setFixedHeight(kHeight);
}

void PictureListFooter::SetCounts(int pictures, int selected) {
  picture_count_->setText(QString::number(pictures));
  selected_count_->setText(QString::number(selected));
}

QString PictureListFooter::PictureCountText() const { return picture_count_->text(); }

QString PictureListFooter::SelectedCountText() const { return selected_count_->text(); }

int PictureListFooter::CountsRight() const {
  const int count_width = fontMetrics().horizontalAdvance(QStringLiteral("00000"));
  return kMargin + pictures_caption_->sizeHint().width() + kMargin + count_width + kGap +
         selected_caption_->sizeHint().width() + kMargin + count_width;
}

bool PictureListFooter::BoxFitsBeside(int width) const {
  return CountsRight() + kMargin + thumbs_box_->sizeHint().width() <= width;
}

int PictureListFooter::HeightFor(int width) const {
  return BoxFitsBeside(width) ? kHeight : kHeight + thumbs_box_->sizeHint().height();
}

QSize PictureListFooter::sizeHint() const {
  return {CountsRight() + kMargin + thumbs_box_->sizeHint().width(), kHeight};
}

QSize PictureListFooter::minimumSizeHint() const { return {0, kHeight}; }

void PictureListFooter::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The height follows from the width only, so setting it cannot change the width again.
  const int height = HeightFor(width());
  if (height != this->height()) setFixedHeight(height);
  Place();
}

void PictureListFooter::Place() {
  const int count_width = fontMetrics().horizontalAdvance(QStringLiteral("00000"));
  const auto place_in_line = [](QWidget* widget, int x, int line_top, int line_height) {
    const QSize size = widget->sizeHint();
    widget->setGeometry(x, line_top + (line_height - size.height()) / 2, size.width(),
                        size.height());
    return x + size.width();
  };
  int x = place_in_line(pictures_caption_, kMargin, 0, kHeight) + kMargin;
  picture_count_->setGeometry(x, 0, count_width, kHeight);
  x = place_in_line(selected_caption_, x + count_width + kGap, 0, kHeight) + kMargin;
  selected_count_->setGeometry(x, 0, count_width, kHeight);

  const int box_width = thumbs_box_->sizeHint().width();
  if (BoxFitsBeside(width())) {
    place_in_line(thumbs_box_, std::max(width() - box_width - kMargin, CountsRight() + kMargin), 0,
                  kHeight);
  } else {
    place_in_line(thumbs_box_, std::max(width() - box_width - kMargin, kMargin), kHeight - kMargin,
                  thumbs_box_->sizeHint().height());
  }
}

}  // namespace lumivo
