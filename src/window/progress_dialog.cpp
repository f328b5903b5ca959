/*
 * Builds the build's progress window inside the borderless dialog's panel and turns each build
 * report into an action text, an elided file text, a bar value and a thumbnail. The full file text
 * is kept in file_text_, so ShowFileText can shorten it again to the label's current width after
 * each report and each resize. Cancel, Escape and closing the window all emit cancelRequested
 * instead of closing it.
 */
#include "window/progress_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/build_event_text.h"
#include "generator/build_event.h"
#include "window/progress_bar.h"

namespace lumivo {

ProgressDialog::ProgressDialog(QWidget* parent) : BorderlessDialog(parent) {
  QFrame* frame = Panel();

  action_label_ = new QLabel(tr("Galerie wird erzeugt"), frame);
  action_label_->setAlignment(Qt::AlignCenter);
  file_label_ = new QLabel(frame);
  file_label_->setAlignment(Qt::AlignCenter);
  file_label_->setAutoFillBackground(true);
  file_label_->setBackgroundRole(QPalette::Base);
  // Width 1 and the Ignored horizontal policy keep a long file text from widening the dialog; the
  // text is elided to fit instead.
  file_label_->setMinimumWidth(1);
  file_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  thumbnail_ = new QLabel(frame);
  thumbnail_->setFixedSize(79, 65);
  thumbnail_->setAlignment(Qt::AlignCenter);
  bar_ = new ProgressBar(frame);
  bar_->setFixedHeight(21);
  cancel_button_ = new QPushButton(tr("Abbrechen"), frame);
  cancel_button_->setDefault(true);
  connect(cancel_button_, &QPushButton::clicked, this, &ProgressDialog::cancelRequested);

  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(12, 10, 12, 10);
  layout->addWidget(action_label_);
  layout->addWidget(file_label_);
  layout->addWidget(thumbnail_, 0, Qt::AlignHCenter);
  layout->addWidget(bar_);
  layout->addWidget(cancel_button_, 0, Qt::AlignHCenter);
  PlaceOnParent();
}

QString ProgressDialog::ActionText() const { return action_label_->text(); }

void ProgressDialog::ShowEvent(const BuildEvent& event, const QImage& thumbnail, int percent) {
  action_label_->setText(QString::fromStdString(BuildEventAction(event)));
  file_text_ = QString::fromStdString(BuildEventSubject(event));
  ShowFileText();
  bar_->SetProgress(percent);
  // A report with a negative picture index, or a null image, leaves the thumbnail already shown.
  if (event.picture >= 0 && !thumbnail.isNull()) {
    thumbnail_->setPixmap(QPixmap::fromImage(thumbnail));
  }
  raise();
}

void ProgressDialog::ShowFileText() {
  // Clamped to 1 so that elidedText gets a positive width even before the label has been laid out.
  const int room = std::max(file_label_->contentsRect().width(), 1);
  file_label_->setText(file_label_->fontMetrics().elidedText(file_text_, Qt::ElideMiddle, room));
}

void ProgressDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Shortens the stored full text for the new width; the label's own text may already be cut and
  // could not grow back.
  ShowFileText();
}

// The base reject is not called, so the window stays open; whoever listens to cancelRequested
// decides when it goes.
void ProgressDialog::reject() { emit cancelRequested(); }

}  // namespace lumivo
