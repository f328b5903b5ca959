/*
 * A borderless progress window whose label can be set, and whose cancel flag read, from any
 * thread; cancelling only sets the flag.
 */
#include "window/simple_progress_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivo {

SimpleProgressDialog::SimpleProgressDialog(QWidget* parent) : BorderlessDialog(parent) {
  QFrame* frame = Panel();
  action_label_ = new QLabel(tr("Aktion"), frame);
  action_label_->setAlignment(Qt::AlignCenter);
  action_label_->setWordWrap(true);
  auto* cancel = new QPushButton(tr("Abbrechen"), frame);
  cancel->setDefault(true);
  connect(cancel, &QPushButton::clicked, this, &SimpleProgressDialog::reject);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(12, 10, 12, 10);
  layout->addWidget(action_label_);
  layout->addWidget(cancel, 0, Qt::AlignHCenter);
  PlaceOnParent();
}

void SimpleProgressDialog::Report(const QString& text) {
  // Queued so the label is set on the dialog's own thread; the text is captured by value, since
  // the caller's string may be gone by then.
  QMetaObject::invokeMethod(
      this, [this, text] { action_label_->setText(text); }, Qt::QueuedConnection);
}

QString SimpleProgressDialog::ActionText() const { return action_label_->text(); }

// QDialog::reject is skipped, so the window stays until its owner deletes it; the work sees the
// flag through Cancelled.
void SimpleProgressDialog::reject() { cancelled_ = true; }

}  // namespace lumivo
