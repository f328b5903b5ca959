/*
 * Builds the modal question for giving files new destination file names: the passed message above
 * three radio buttons and OK/Abbrechen. ExecuteMakeDestNames turns how the dialog was closed, and
 * the choice made, into an optional<bool>.
 */
#include "window/make_dest_names_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lumivo {

MakeDestNamesDialog::MakeDestNamesDialog(std::string_view message, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("Neue Ziel-Dateinamen vergeben"));
  message_label_ =
      new QLabel(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())), this);
  message_label_->setWordWrap(true);
  none_radio_ = new QRadioButton(tr("&Gar nicht"), this);
  only_new_radio_ =
      new QRadioButton(tr("An alle Dateien, bei denen &noch kein Dateiname eingetragen ist"), this);
  // The middle choice is preselected, so pressing OK alone leaves existing names untouched.
  only_new_radio_->setChecked(true);
  all_radio_ =
      new QRadioButton(tr("An &alle Dateien -- bisherige Dateinamen werden überschrieben"), this);
  ok_button_ = new QPushButton(tr("OK"), this);
  ok_button_->setDefault(true);
  cancel_button_ = new QPushButton(tr("Abbrechen"), this);
  cancel_button_->setAutoDefault(false);
  connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_button_, &QPushButton::clicked, this, &QDialog::reject);
  // Tab runs from the preselected button through "alle", OK and Abbrechen, and ends at "&Gar
  // nicht".
  setTabOrder(only_new_radio_, all_radio_);
  setTabOrder(all_radio_, ok_button_);
  setTabOrder(ok_button_, cancel_button_);
  setTabOrder(cancel_button_, none_radio_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_button_);
  buttons->addWidget(cancel_button_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(message_label_);
  layout->addWidget(none_radio_);
  layout->addWidget(only_new_radio_);
  layout->addWidget(all_radio_);
  layout->addStretch(1);
  layout->addLayout(buttons);
  setMinimumWidth(414);
  // The dialog is at least 414 by 174, larger if the texts need it, and cannot be resized.
  setFixedSize(sizeHint().expandedTo(QSize(414, 174)));
}

std::optional<bool> ExecuteMakeDestNames(QWidget* parent, std::string_view message) {
  MakeDestNamesDialog dialog(message, parent);
  // Abbrechen, closing the window and "&Gar nicht" all give nullopt; otherwise true means all
  // files and false means only the unnamed ones.
  if (dialog.exec() != QDialog::Accepted || dialog.NoneRadio().isChecked()) return std::nullopt;
  return dialog.AllRadio().isChecked();
}

}  // namespace lumivo
