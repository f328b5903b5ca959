/*
 * Builds the sort dialog from the list FillSortModes supplies, storing each mode's value in its
 * item's UserRole, and reads back the selected mode and direction after OK. ExecuteSortImages runs
 * it modally and gives nullopt on any close other than OK.
 */
#include "window/sort_images_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gallery/gallery_types.h"

namespace lumivo {

SortImagesDialog::SortImagesDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Bilderliste sortieren"));
  auto* mode_label = new QLabel(tr("&Sortieren nach"), this);
  mode_list_ = new QListWidget(this);
  mode_label->setBuddy(mode_list_);
  NamedValueList modes;
  FillSortModes(modes);
  for (const NamedValue& mode : modes) {
    auto* item = new QListWidgetItem(QString::fromStdString(mode.name), mode_list_);
    // Choice casts this stored number back to SortMode, so the list order need not follow the
    // enum's order.
    item->setData(Qt::UserRole, mode.value);
  }
  // Selecting row 0 gives Choice a current item even if the user never clicks the list.
  mode_list_->setCurrentRow(0);

  auto* order = new QGroupBox(tr("Reihenfolge"), this);
  ascending_ = new QRadioButton(tr("A&ufsteigend"), order);
  descending_ = new QRadioButton(tr("A&bsteigend"), order);
  ascending_->setChecked(true);
  auto* order_layout = new QVBoxLayout(order);
  order_layout->addWidget(ascending_);
  order_layout->addWidget(descending_);
  order_layout->addStretch();

  ok_ = new QPushButton(tr("O&K"), this);
  ok_->setDefault(true);
  cancel_ = new QPushButton(tr("Abbruch"), this);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  auto* list_column = new QVBoxLayout;
  list_column->addWidget(mode_label);
  list_column->addWidget(mode_list_);
  auto* top = new QHBoxLayout;
  // Stretch factor 1 gives any extra width to the list, not to the direction group.
  top->addLayout(list_column, 1);
  top->addWidget(order);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);

  setTabOrder(mode_list_, ascending_);
  setTabOrder(ascending_, descending_);
  setTabOrder(descending_, ok_);
  setTabOrder(ok_, cancel_);
  mode_list_->setFocus(Qt::OtherFocusReason);
  // The fixed size is the layout's hint, grown to at least 284 by 221; a hint of 250 by 240 gives
  // 284 by 240.
  setFixedSize(sizeHint().expandedTo(QSize(284, 221)));
}

SortChoice SortImagesDialog::Choice() const {
  const QListWidgetItem* item = mode_list_->currentItem();
  // With no current item, as with an empty mode list, the value 0 is used.
  const int value = item != nullptr ? item->data(Qt::UserRole).toInt() : 0;
  return {static_cast<SortMode>(value), ascending_->isChecked()};
}

std::optional<SortChoice> ExecuteSortImages(QWidget* parent) {
  SortImagesDialog dialog(parent);
  // Escape and the title bar's close also end the dialog as rejected.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

}  // namespace lumivo
