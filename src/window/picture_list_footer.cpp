/*
 * Lays out the picture list's footer by hand: fixed-width picture and selected counts on the first
 * line, then the build-state text and the thumbs check box, each moved to a line of its own when
 * the width runs short. PlaceAt works out the rectangles and the height for a given width without
 * touching the widgets. HeightFor and sizeHint read that result, and Place applies it together
 * with the counts' fixed positions. SetCounts, SetStateCounts and resizeEvent each end in Place.
 * resizeEvent, and SetCounts when the picture count changed, also refit the fixed height.
 */
#include "window/picture_list_footer.h"

#include <QCheckBox>
#include <QLabel>
#include <QStringList>
#include <algorithm>

namespace lumivo {

namespace {

constexpr int kMargin = 4;
constexpr int kGap = 8;

// Joins only the non-zero parts, so two zeros give an empty text and one zero leaves no stray
// comma; (2, 0) gives "2 veraltet".
QString StatesText(int outdated, int not_built) {
  QStringList parts;
  if (outdated > 0) parts << PictureListFooter::tr("%1 veraltet").arg(outdated);
  if (not_built > 0) parts << PictureListFooter::tr("%1 noch nicht erzeugt").arg(not_built);
  return parts.join(QStringLiteral(", "));
}

}  // namespace

PictureListFooter::PictureListFooter(QWidget* parent)
    : QWidget(parent),
      pictures_caption_(new QLabel(tr("Bilder:"), this)),
      picture_count_(new QLabel(QStringLiteral("----"), this)),
      selected_caption_(new QLabel(tr("Selektiert:"), this)),
      selected_count_(new QLabel(QStringLiteral("----"), this)),
      state_count_(new QLabel(this)),
      thumbs_box_(new QCheckBox(tr("Thumbs erstellen und anzeigen"), this)) {
  setObjectName(QStringLiteral("PictureListFooter"));
  picture_count_->setObjectName(QStringLiteral("PictureCount"));
  selected_count_->setObjectName(QStringLiteral("SelectedCount"));
  state_count_->setObjectName(QStringLiteral("StateCount"));
  thumbs_box_->setObjectName(QStringLiteral("HandleGridThumbs"));
  thumbs_box_->setToolTip(tr("Wirkt sich nicht auf die Erstellung der Index-Seiten aus"));
  for (QLabel* count : {picture_count_, selected_count_}) {
    count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  state_count_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Starts as one line; the first resize or change of the picture count refits the height to what
  // the width needs.
  setFixedHeight(kHeight);
}

void PictureListFooter::SetCounts(int pictures, int selected) {
  picture_count_->setText(QString::number(pictures));
  selected_count_->setText(QString::number(selected));
  // Only the picture count feeds StatesWidth, so an unchanged count leaves the layout as it is.
  if (pictures == pictures_) return;
  // The room kept for the states may have grown or shrunk.
  pictures_ = pictures;
  const int height = HeightFor(width());
  if (height != this->height()) setFixedHeight(height);
  Place();
}

void PictureListFooter::SetStateCounts(std::optional<BuildStateCounts> counts) {
  state_text_ = counts ? StatesText(counts->outdated, counts->not_built) : QString();
  // The label shows an elided copy of this text (see Place), so the tool tip carries the whole of
  // it.
  state_count_->setToolTip(state_text_);
  Place();
}

QString PictureListFooter::PictureCountText() const { return picture_count_->text(); }

QString PictureListFooter::SelectedCountText() const { return selected_count_->text(); }

int PictureListFooter::CountsRight() const {
  // Each count gets the room of five digits, whatever it shows; Place adds up the same parts, so
  // the two must change together.
  const int count_width = fontMetrics().horizontalAdvance(QStringLiteral("00000"));
  return kMargin + pictures_caption_->sizeHint().width() + kMargin + count_width + kGap +
         selected_caption_->sizeHint().width() + kMargin + count_width;
}

int PictureListFooter::StatesWidth() const {
  // The text with the count in both places is the widest the states can get, e.g. 120 pictures
  // reserve the width of "120 veraltet, 120 noch nicht erzeugt"; a count of 0 still reserves room
  // for 1.
  const int most = std::max(pictures_, 1);
  return state_count_->fontMetrics().horizontalAdvance(StatesText(most, most));
}

PictureListFooter::Placement PictureListFooter::PlaceAt(int width) const {
  const int states_width = StatesWidth();
  const QSize box = thumbs_box_->sizeHint();
  const int line_height = std::max(box.height(), state_count_->sizeHint().height()) + kMargin;
  // The first line is the counts' (kHeight); each further one starts below the one before.
  const auto next_top = [line_height](int top) {
    // The second line starts kMargin above the first line's bottom, at 30, because line_height
    // already includes a kMargin.
    return top == 0 ? kHeight - kMargin : top + line_height;
  };
  const auto height_of = [line_height](int top) { return top == 0 ? kHeight : line_height; };

  int states_top = 0;
  int x = CountsRight() + kGap;
  // When the states do not fit after the counts, they start a line of their own at the left
  // margin.
  if (x + states_width + kMargin > width) {
    states_top = next_top(0);
    x = kMargin;
  }
  int states_right = width - kMargin;
  int box_top = states_top;
  int box_left = 0;
  const int after_states = x + states_width + kGap;
  // Otherwise the box drops below the states, right-aligned, and the states keep the full width.
  // Example: counts ending at 200, states 250 wide and a box 220 wide fit in one line at width 800
  // (208+250+8+220+4=690). The box then sits at 576 and the states end at 568.
  if (after_states + box.width() + kMargin > width) {
    box_top = next_top(states_top);
    box_left = std::max(width - box.width() - kMargin, kMargin);
  } else {
    box_left = std::max(width - box.width() - kMargin, after_states);
    states_right = box_left - kGap;
  }
  Placement placement;
  placement.states = QRect(x, states_top, std::max(0, states_right - x), height_of(states_top));
  placement.box =
      QRect(box_left, box_top + (height_of(box_top) - box.height()) / 2, box.width(), box.height());
  // The box never stands above the states, so its line is the lowest and its bottom is the panel's
  // height.
  placement.height = box_top + height_of(box_top);
  return placement;
}

int PictureListFooter::HeightFor(int width) const { return PlaceAt(width).height; }

QSize PictureListFooter::sizeHint() const {
  return {CountsRight() + kGap + StatesWidth() + kGap + thumbs_box_->sizeHint().width() + kMargin,
          kHeight};
}

// A zero width lets a layout squeeze the panel; the lines then wrap and the states are elided.
QSize PictureListFooter::minimumSizeHint() const { return {0, kHeight}; }

void PictureListFooter::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The height follows from the width only, so setting it cannot change the width again.
  const int height = HeightFor(width());
  if (height != this->height()) setFixedHeight(height);
  Place();
}

void PictureListFooter::Place() {
  // Places the counts with the same sums as CountsRight, so what PlaceAt puts after them keeps its
  // gap.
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

  const Placement placement = PlaceAt(width());
  state_count_->setGeometry(placement.states);
  // The rectangle can be narrower than the reserved text, e.g. when the panel is squeezed below
  // the width of the box, so the text is cut with an ellipsis to fit.
  state_count_->setText(state_count_->fontMetrics().elidedText(state_text_, Qt::ElideRight,
                                                               placement.states.width()));
  thumbs_box_->setGeometry(placement.box);
}

}  // namespace lumivo
