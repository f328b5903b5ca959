/*
 * Base of the frameless modal windows: the constructor fills the window with a raised panel at
 * zero margins, and PlaceOnParent sets the width to 380 and centres the window by moving it so its
 * centre sits on the parent's centre.
 */
#include "window/borderless_dialog.h"

#include <QFrame>
#include <QVBoxLayout>

namespace lumivo {

BorderlessDialog::BorderlessDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setModal(true);
  panel_ = new QFrame(this);
  panel_->setFrameShape(QFrame::Panel);
  panel_->setFrameShadow(QFrame::Raised);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(panel_);
}

void BorderlessDialog::PlaceOnParent() {
  resize(380, sizeHint().height());
  if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
}

}  // namespace lumivo
