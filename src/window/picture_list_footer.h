#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

namespace lumivo {

// The panel below the picture grid: "Bilder:" and "Selektiert:" with their right-aligned counts
// ("----" until first set) and the check box "Thumbs erstellen und anzeigen". The check box's
// left edge is the larger of (width - its width) and (right edge of the selected count + 4).
// Where that leaves it cut off at the right, it goes onto a line of its own below the counts,
// so that its text is always whole; the panel is 34 pixels high otherwise.
class PictureListFooter : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 34;

  explicit PictureListFooter(QWidget* parent = nullptr);

  QCheckBox& ThumbsBox() const { return *thumbs_box_; }
  void SetCounts(int pictures, int selected);
  QString PictureCountText() const;
  QString SelectedCountText() const;

  // The panel's height at `width`; it takes it whenever its width changes.
  int HeightFor(int width) const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The right edge of the selected count, from which the check box keeps 4 pixels.
  int CountsRight() const;
  bool BoxFitsBeside(int width) const;
  void Place();

  QLabel* pictures_caption_;
  QLabel* picture_count_;
  QLabel* selected_caption_;
  QLabel* selected_count_;
  QCheckBox* thumbs_box_;
};

}  // namespace lumivo
