/*
 * Runs the start-up welcome dialog and turns its outcome into a WelcomeResult. The wizard and open
 * buttons store a WelcomeChoice and accept the dialog, while the new-gallery button rejects it.
 * Result combines the dialog's result code, the stored choice and the list's current line.
 * ExecuteWelcome skips the dialog when the setting is off, and writes the setting back after exec
 * when the check box was ticked.
 */
#include "window/welcome_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "window/window_settings.h"

namespace lumivo {

namespace {}  // namespace

WelcomeDialog::WelcomeDialog(const std::vector<std::string>& recent_files, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("Willkommen bei Lumivo"));
  auto* heading = new QLabel(tr("Willkommen bei Lumivo!"), this);
  QFont large = heading->font();
  large.setBold(true);
  large.setPointSizeF(large.pointSizeF() * 1.5);
  heading->setFont(large);
  auto* question = new QLabel(tr("Was möchten Sie machen?"), this);

  wizard_button_ = new QPushButton(tr("Den Galerie-&Assistenten starten"), this);
  wizard_button_->setToolTip(
      tr("Für Neueinsteiger: Vereinfacht das Erstellen einer neuen Galerie"));
  new_button_ = new QPushButton(tr("Eine &neue Galerie anlegen"), this);
  open_button_ = new QPushButton(tr("Datei ö&ffnen ..."), this);
  // No button answers Enter by focus alone. The open button becomes the default only while the
  // list has the focus (see eventFilter).
  for (QPushButton* button : {wizard_button_, new_button_, open_button_}) {
    button->setAutoDefault(false);
  }

  auto* list_label = new QLabel(tr("&Zuletzt geöffnete Dateien"), this);
  file_list_ = new QListWidget(this);
  list_label->setBuddy(file_list_);
  file_list_->setTextElideMode(Qt::ElideMiddle);
  file_list_->setWordWrap(false);
  file_list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  file_list_->setMinimumSize(420, 140);
  // Row 0 is the placeholder, so the recent files start at row 1. The open button tells the two
  // apart by currentRow, and row -1 (no current line) also counts as OpenFile.
  file_list_->addItem(tr("< Datei öffnen... >"));
  for (const std::string& path : recent_files) {
    auto* item = new QListWidgetItem(QString::fromStdString(path), file_list_);
    item->setToolTip(item->text());
  }
  file_list_->setCurrentRow(0);
  file_list_->installEventFilter(this);
  dont_show_box_ = new QCheckBox(tr("Dieses Fenster nicht mehr anzeigen"), this);

  connect(wizard_button_, &QPushButton::clicked, this, [this] { Choose(WelcomeChoice::Wizard); });
  // Rejecting leaves choice_ alone, and Result maps every non-accepted close to NewGallery.
  connect(new_button_, &QPushButton::clicked, this, &QDialog::reject);
  connect(open_button_, &QPushButton::clicked, this, [this] {
    Choose(file_list_->currentRow() <= 0 ? WelcomeChoice::OpenFile : WelcomeChoice::OpenRecent);
  });
  // A double click goes through the open button, so it makes the same OpenFile/OpenRecent choice.
  connect(file_list_, &QListWidget::itemDoubleClicked, open_button_, &QPushButton::click);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(wizard_button_);
  buttons->addWidget(new_button_);
  buttons->addWidget(open_button_);
  buttons->addStretch();
  auto* list_column = new QVBoxLayout;
  list_column->addWidget(list_label);
  list_column->addWidget(file_list_);
  auto* middle = new QHBoxLayout;
  middle->addLayout(buttons);
  middle->addLayout(list_column, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(question);
  layout->addLayout(middle);
  layout->addWidget(dont_show_box_);
  // The size is fixed once the layout is complete, so the dialog cannot be resized.
  setFixedSize(sizeHint());
}

void WelcomeDialog::Choose(WelcomeChoice choice) {
  choice_ = choice;
  accept();
}

WelcomeResult WelcomeDialog::Result() const {
  WelcomeResult result;
  // Example: the open button with row 2 current gives Accepted and OpenRecent; Escape gives
  // Rejected and so NewGallery.
  result.choice = QDialog::result() == QDialog::Accepted ? choice_ : WelcomeChoice::NewGallery;
  // With the placeholder line current, the path is the placeholder's own caption.
  if (const QListWidgetItem* item = file_list_->currentItem()) {
    result.path = item->text().toStdString();
  }
  return result;
}

bool WelcomeDialog::DontShowAgain() const { return dont_show_box_->isChecked(); }

// While the list has the focus, Enter opens its selected line.
bool WelcomeDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == file_list_) {
    if (event->type() == QEvent::FocusIn) open_button_->setDefault(true);
    if (event->type() == QEvent::FocusOut) open_button_->setDefault(false);
  }
  return QDialog::eventFilter(watched, event);
}

WelcomeResult ExecuteWelcome(QWidget* parent) {
  WindowSettings settings = ReadWindowSettings();
  const WindowSettings read = settings;
  // A default WelcomeResult comes back without any dialog being shown.
  if (!settings.show_welcome_window) return {};
  WelcomeDialog dialog(ReadRecentFiles(), parent);
  dialog.exec();
  // The check box is read whichever way the dialog was closed.
  if (dialog.DontShowAgain()) {
    settings.show_welcome_window = false;
    WriteWindowSettings(settings, read);
  }
  return dialog.Result();
}

}  // namespace lumivo
