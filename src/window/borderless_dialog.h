#pragma once

#include <QDialog>

class QFrame;

namespace lumivo {

// The modal progress windows' common form: no border or caption of the window system, a raised
// panel instead, 380 pixels wide and centred on the parent window.
class BorderlessDialog : public QDialog {
  Q_OBJECT

 public:
  explicit BorderlessDialog(QWidget* parent);

 protected:
  // The panel that holds the controls.
  QFrame* Panel() const { return panel_; }
  // Sizes the window for its controls and centres it on the parent; call once they are laid out.
  void PlaceOnParent();

 private:
  QFrame* panel_;
};

}  // namespace lumivo
