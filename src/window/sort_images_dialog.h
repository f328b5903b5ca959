#pragma once

#include <QDialog>
#include <optional>

#include "gallery/sorting.h"

class QListWidget;
class QPushButton;
class QRadioButton;

namespace lumivo {

// What "Bilderliste sortieren" was confirmed with.
struct SortChoice {
  SortMode mode = SortMode::FileName;
  bool ascending = true;

  friend bool operator==(const SortChoice&, const SortChoice&) = default;
};

// "Bilderliste sortieren": the eight sort keys (the first selected) and the direction
// ("A&ufsteigend" chosen); "O&K" is the default button, "Abbruch" cancels. Fixed size, centred
// on its parent.
class SortImagesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SortImagesDialog(QWidget* parent = nullptr);

  // The selected key and direction.
  SortChoice Choice() const;

  QListWidget& ModeList() const { return *mode_list_; }
  QRadioButton& AscendingButton() const { return *ascending_; }
  QRadioButton& DescendingButton() const { return *descending_; }
  QPushButton& OkButton() const { return *ok_; }
  QPushButton& CancelButton() const { return *cancel_; }

 private:
  QListWidget* mode_list_;
  QRadioButton* ascending_;
  QRadioButton* descending_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

// Shows the dialog; the choice when it was closed with "O&K", nullopt otherwise.
std::optional<SortChoice> ExecuteSortImages(QWidget* parent);

}  // namespace lumivo
