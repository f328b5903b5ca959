/*
 * Draws a progress bar by hand: a sunken one-pixel outline, a part filled in the fore colour up to
 * FilledWidth, the rest in the button face, and optionally the rounded percentage inside the
 * filled part. Each setter repaints at once, but only when its value changes. SetProgress clamps
 * into [min, max]. Within update_msec_ of the last paint it only schedules an update, so frequent
 * calls do not each paint. Every paintEvent records when the next immediate paint is allowed.
 */
#include "window/progress_bar.h"

#include <QPainter>
#include <chrono>
#include <cmath>

namespace lumivo {

namespace {

// A one-pixel line from `from` up to, but not including, `to` (lines here are horizontal or
// vertical): the bar's outline is drawn as a chain of such lines, each ending where the next
// one starts.
void ChainLine(QPainter& painter, QPoint from, QPoint to) {
  // Each component is -1, 0 or 1, the unit direction towards `to`, so the line stops one pixel
  // short of it.
  const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                    (to.y() > from.y()) - (to.y() < from.y()));
  // Equal points draw nothing.
  if (step.isNull()) return;
  painter.drawLine(from, to - step);
}

}  // namespace

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent) {
  // paintEvent covers every pixel itself, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  QPalette colours = palette();
  // WindowText is the colour of the percentage text.
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);
  resize(101, 21);
}

void ProgressBar::SetMin(int value) {
  if (value == min_) return;
  min_ = value;
  repaint();
}

void ProgressBar::SetMax(int value) {
  if (value == max_) return;
  max_ = value;
  repaint();
}

void ProgressBar::SetTextAlign(TextAlign align) {
  if (align == text_align_) return;
  text_align_ = align;
  repaint();
}

void ProgressBar::SetForeColor(const QColor& color) {
  if (color == fore_color_) return;
  fore_color_ = color;
  repaint();
}

void ProgressBar::SetProgress(int value) {
  if (value == progress_) return;
  progress_ = std::max(std::min(value, max_), min_);
  // Example: with update_msec_ 100 and a paint at tick 5000, calls before 5100 only queue an
  // update, which Qt merges; calls from then on paint at once.
  if (TickCount() < next_immediate_paint_) {
    update();
  } else {
    repaint();
  }
}

int ProgressBar::FilledWidth() const {
  // An empty or inverted range shows nothing filled, just as PercentText then shows 0 %.
  if (max_ <= min_) return 0;
  // Example: min 0, max 200, progress 50, width 102: 50 * 100 / 200 = 25 filled columns of the 100
  // inside the outline.
  return static_cast<int>(static_cast<double>(progress_ - min_) * (width() - 2) / (max_ - min_));
}

QString ProgressBar::PercentText() const {
  const double share =
      max_ > min_ ? static_cast<double>(progress_ - min_) * 100 / (max_ - min_) : 0.0;
  return QString::number(std::lround(share)) + QStringLiteral(" %");
}

std::int64_t ProgressBar::TickCount() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void ProgressBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int w = width();
  const int h = height();
  const QColor face = palette().color(QPalette::Button);
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor light = palette().color(QPalette::Light);
  const int p = FilledWidth();

  painter.fillRect(QRect(QPoint(p, 1), QPoint(w - 1, h - 1)), face);
  // The first column and row of the fill lie under the outline, drawn next.
  painter.setPen(shadow);
  // Shadow on the left and top and light on the right and bottom make the bar look sunken.
  ChainLine(painter, {0, h}, {0, 0});
  ChainLine(painter, {0, 0}, {w, 0});
  painter.setPen(light);
  ChainLine(painter, {0, h - 1}, {w - 1, h - 1});
  ChainLine(painter, {w - 1, h - 1}, {w - 1, 0});

  if (progress_ > min_ && p > 0) {
    painter.setBrush(fore_color_);
    // A stroked rectangle covers its size plus the pen: columns 1..p, rows 1..h-2.
    painter.drawRect(QRect(1, 1, p - 1, h - 3));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(shadow);
    // Shadow lines along the bottom and at the right edge of the filled part.
    ChainLine(painter, {1, h - 2}, {p, h - 2});
    ChainLine(painter, {p, h - 2}, {p, 1});
    ChainLine(painter, {1, h - 3}, {p, h - 3});
    if (text_align_ != TextAlign::None) {
      painter.setFont(font());
      painter.setPen(palette().color(QPalette::WindowText));
      const int blank = fontMetrics().horizontalAdvance(QLatin1Char(' '));
      // Right-aligned text ends a blank and a few pixels before the fill's edge; left-aligned text
      // starts a blank in from the left.
      const QRect box = text_align_ == TextAlign::Right
                            ? QRect(QPoint(2, 2), QPoint(p - 3 - blank - 1, h - 4))
                            : QRect(QPoint(blank + 1, 2), QPoint(p - 2, h - 4));
      const Qt::Alignment horizontal =
          text_align_ == TextAlign::Right ? Qt::AlignRight : Qt::AlignLeft;
      painter.drawText(box, horizontal | Qt::AlignVCenter | Qt::TextSingleLine, PercentText());
    }
    // Unless the bar is full, the two columns just inside the fill's edge are redrawn in face and
    // light.
    if (progress_ < max_) {
      painter.setPen(face);
      ChainLine(painter, {p - 1, 2}, {p - 1, h - 2});
      painter.setPen(light);
      ChainLine(painter, {p - 2, 2}, {p - 2, h - 2});
    }
  }
  // The next SetProgress repaints at once only from this tick plus update_msec_ on.
  next_immediate_paint_ = TickCount() + update_msec_;
}

}  // namespace lumivo
