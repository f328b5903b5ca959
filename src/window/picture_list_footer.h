#pragma once

#include <QWidget>
#include <optional>

class QCheckBox;
class QLabel;

namespace lumivo {

// How many pictures a check of the build states found outdated and not built yet.
struct BuildStateCounts {
  int outdated = 0;
  int not_built = 0;
};

// The panel below the picture grid: "Bilder:" and "Selektiert:" with their right-aligned counts
// ("----" until first set), the build states ("3 veraltet, 5 noch nicht erzeugt"; nothing when
// every picture is current or while they are checked) and the check box "Thumbs erstellen und
// anzeigen". The parts follow each other in one line of 34 pixels while they fit; otherwise
// the states, and then the check box, start a line of their own below, so that no text is cut
// off. The states keep the room their longest text for the picture count needs, so that the
// lines do not change while the counts do.
class PictureListFooter : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 34;

  explicit PictureListFooter(QWidget* parent = nullptr);

  QCheckBox& ThumbsBox() const { return *thumbs_box_; }
  void SetCounts(int pictures, int selected);
  // Nullopt while the states are being checked.
  void SetStateCounts(std::optional<BuildStateCounts> counts);
  QString PictureCountText() const;
  QString SelectedCountText() const;
  QString StateCountText() const { return state_text_; }

  // The panel's height at `width`; it takes it whenever its width changes.
  int HeightFor(int width) const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Where the parts go at one width.
  struct Placement {
    QRect states;
    QRect box;
    int height = kHeight;
  };

  // The right edge of the selected count, from which what follows keeps its distance.
  int CountsRight() const;
  // The room the states keep: their text at the highest numbers the picture count allows.
  int StatesWidth() const;
  Placement PlaceAt(int width) const;
  void Place();

  QLabel* pictures_caption_;
  QLabel* picture_count_;
  QLabel* selected_caption_;
  QLabel* selected_count_;
  QLabel* state_count_;
  QCheckBox* thumbs_box_;
  int pictures_ = 0;
  QString state_text_;
};

}  // namespace lumivo
