#pragma once

#include <QColor>
#include <QWidget>
#include <cstdint>

namespace lumivo {

// A flat progress bar that writes its percentage onto the bar and limits how often a change of
// the value repaints at once: a fast series of values (a build reports every step) repaints at
// most every UpdateMsec milliseconds and only schedules a repaint in between.
class ProgressBar : public QWidget {
  Q_OBJECT

 public:
  enum class TextAlign { None, Left, Right };

  // 101 x 21 pixels, 0..100 at 0, text on the right in white, blue bar, 100 ms.
  explicit ProgressBar(QWidget* parent = nullptr);

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Progress() const { return progress_; }
  TextAlign Alignment() const { return text_align_; }
  QColor ForeColor() const { return fore_color_; }
  int UpdateMsec() const { return update_msec_; }

  // Max must stay greater than Min; with Max equal to Min the bar is painted empty.
  void SetMin(int value);
  void SetMax(int value);
  // Kept within Min..Max. Repaints at once unless the last paint was less than UpdateMsec ago.
  void SetProgress(int value);
  void SetTextAlign(TextAlign align);
  void SetForeColor(const QColor& color);
  void SetUpdateMsec(int msec) { update_msec_ = msec; }

  // The width of the filled part for the current value: (Progress - Min) * (width - 2) /
  // (Max - Min), truncated; 0 when Max is not above Min.
  int FilledWidth() const;
  // "50 %": the share of the range, rounded.
  QString PercentText() const;

  QSize sizeHint() const override { return {101, 21}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  static std::int64_t TickCount();

  int min_ = 0;
  int max_ = 100;
  int progress_ = 0;
  TextAlign text_align_ = TextAlign::Right;
  QColor fore_color_ = Qt::blue;
  int update_msec_ = 100;
  std::int64_t next_immediate_paint_ = 0;
};

}  // namespace lumivo
