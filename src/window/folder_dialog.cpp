/*
 * Builds a folder chooser from two file-system models: one holds only folders and drives in a tree
 * from the root, and one holds only files in a list whose root follows the tree's current folder.
 * The program selects a folder with SelectFolder, which also sets keep_in_view_. While the folder
 * model loads rows in the background, its row and layout signals restart a zero-delay timer that
 * centres the selection again, until a mouse, wheel or key event on the tree clears the flag. The
 * buttons and the context menu trigger the same two actions. Refresh replaces the folder model and
 * selects again.
 */
#include "window/folder_dialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "foundation/ui_services.h"

namespace lumivo {

namespace {

void Warn(const QString& message) {
  AppMessageBox(message.toStdString(), {MessageButtons::Ok, MessageIcon::Warning, 1});
}

// SelectedFolder gives an empty path when nothing is selected, so "&OK" and "&Neuer Ordner..."
// then warn.
bool IsFolder(const std::string& path) {
  return !path.empty() && QFileInfo(QString::fromStdString(path)).isDir();
}

// One level below `parent`: a name with a separator, or "." and "..", names no new folder.
bool CreateOneFolder(const QString& parent, const QString& name) {
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
      name == QLatin1String("..")) {
    return false;
  }
  return QDir(parent).mkdir(name);
}

}  // namespace

// SelectionChanged runs at the end even when `folder` is missing: with no current item the up
// button stays disabled and the file list gets an empty root index.
FolderDialog::FolderDialog(const std::string& folder, bool allow_new_folder,
                           const std::optional<std::string>& prompt, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("Ordner auswählen"));
  setSizeGripEnabled(true);
  prompt_label_ = new QLabel(
      prompt ? QString::fromStdString(*prompt) : tr("Bitte wählen Sie den Ordner aus:"), this);
  up_button_ = new QToolButton(this);
  up_button_->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
  up_button_->setToolTip(tr("Aufwärts"));
  up_button_->setAutoRaise(true);
  connect(up_button_, &QToolButton::clicked, this, &FolderDialog::UpOneLevel);

  tree_ = new QTreeView(this);
  tree_->setHeaderHidden(true);
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tree_, &QTreeView::doubleClicked, this, &FolderDialog::TreeDoubleClicked);
  connect(tree_, &QTreeView::customContextMenuRequested, this, &FolderDialog::ShowTreeMenu);
  // Mouse and wheel events go to the viewport or the scroll bar rather than the tree itself, so
  // all three are watched to notice the user taking over.
  tree_->installEventFilter(this);
  tree_->viewport()->installEventFilter(this);
  tree_->verticalScrollBar()->installEventFilter(this);
  // A zero-interval single shot lets the many row signals of one batch end in a single scroll,
  // once the event loop is idle; each restart postpones it.
  scroll_timer_ = new QTimer(this);
  scroll_timer_->setSingleShot(true);
  scroll_timer_->setInterval(0);
  connect(scroll_timer_, &QTimer::timeout, this, &FolderDialog::ScrollToSelection);

  file_model_ = new QFileSystemModel(this);
  file_model_->setFilter(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  file_model_->setReadOnly(true);
  files_ = new QTreeView(this);
  files_->setModel(file_model_);
  files_->setRootIsDecorated(false);
  files_->setItemsExpandable(false);
  files_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  files_->setSortingEnabled(true);
  files_->sortByColumn(0, Qt::AscendingOrder);

  auto* splitter = new QSplitter(this);
  splitter->addWidget(tree_);
  splitter->addWidget(files_);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 1);

  // The actions carry the handlers, so the buttons and the context menu act the same and share one
  // visibility switch.
  ok_action_ = new QAction(tr("&OK"), this);
  connect(ok_action_, &QAction::triggered, this, &FolderDialog::ConfirmSelection);
  make_dir_action_ = new QAction(tr("&Neuer Ordner..."), this);
  make_dir_action_->setVisible(allow_new_folder);
  connect(make_dir_action_, &QAction::triggered, this, &FolderDialog::MakeFolder);

  // The default button takes Enter; the others are not auto-default, so that Enter never triggers
  // them.
  auto* ok_button = new QPushButton(ok_action_->text(), this);
  ok_button->setDefault(true);
  connect(ok_button, &QPushButton::clicked, ok_action_, &QAction::trigger);
  make_dir_button_ = new QPushButton(make_dir_action_->text(), this);
  make_dir_button_->setAutoDefault(false);
  make_dir_button_->setVisible(allow_new_folder);
  connect(make_dir_button_, &QPushButton::clicked, make_dir_action_, &QAction::trigger);
  auto* cancel_button = new QPushButton(tr("Abbrechen"), this);
  cancel_button->setAutoDefault(false);
  connect(cancel_button, &QPushButton::clicked, this, &QDialog::reject);

  auto* top = new QHBoxLayout;
  top->addWidget(prompt_label_, 1);
  top->addWidget(up_button_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(make_dir_button_);
  buttons->addStretch();
  buttons->addWidget(ok_button);
  buttons->addWidget(cancel_button);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);
  resize(640, 420);

  SetFolderModel();
  const QString start = QString::fromStdString(folder);
  if (IsFolder(folder)) SelectFolder(QFileInfo(start).absoluteFilePath());
  SelectionChanged();
}

// setModel gives the tree a new selection model, so the currentChanged connection is made again
// each time. The old model is deleted last, after the tree has stopped using it.
void FolderDialog::SetFolderModel() {
  QFileSystemModel* old = folder_model_;
  folder_model_ = new QFileSystemModel(this);
  folder_model_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
  folder_model_->setReadOnly(true);
  folder_model_->setRootPath(QDir::rootPath());
  tree_->setModel(folder_model_);
  // Only the name column stays; each new model shows its other columns again.
  for (int column = 1; column < folder_model_->columnCount(); ++column) tree_->hideColumn(column);
  connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &FolderDialog::SelectionChanged);
  // The model reads the folders on the path to the selection one after another; each one read
  // moves the rows below it.
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
    connect(folder_model_, signal, this, &FolderDialog::FolderRowsChanged);
  }
  connect(folder_model_, &QAbstractItemModel::layoutChanged, this,
          &FolderDialog::FolderRowsChanged);
  delete old;
}

// cleanPath drops a trailing "/": "/home/x/" becomes "/home/x", while "/" stays "/".
std::string FolderDialog::SelectedFolder() const {
  const QModelIndex current = tree_->currentIndex();
  if (!current.isValid()) return {};
  return QDir::cleanPath(folder_model_->filePath(current)).toStdString();
}

void FolderDialog::SelectFolder(const QString& path) {
  // An invalid index, for a path the model does not find, leaves the selection and the flag as
  // they were.
  const QModelIndex index = folder_model_->index(QDir::cleanPath(path));
  if (!index.isValid()) return;
  tree_->setCurrentIndex(index);
  keep_in_view_ = true;
  ScrollToSelection();
}

void FolderDialog::ScrollToSelection() {
  const QModelIndex current = tree_->currentIndex();
  if (current.isValid()) tree_->scrollTo(current, QAbstractItemView::PositionAtCenter);
}

void FolderDialog::FolderRowsChanged() {
  // Once the model has inserted and sorted everything it read meanwhile.
  if (keep_in_view_) scroll_timer_->start();
}

bool FolderDialog::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
      // The user takes over the tree: it no longer follows the selection.
      keep_in_view_ = false;
      break;
    default:
      break;
  }
  // Only watches: the event still reaches the tree.
  return QDialog::eventFilter(watched, event);
}

void FolderDialog::SelectionChanged() {
  const QModelIndex current = tree_->currentIndex();
  // Top-level entries (the root or a drive) have no parent, so the up button is disabled: "/"
  // gives false, "/home" gives true.
  up_button_->setEnabled(current.isValid() && current.parent().isValid());
  const QString path = QString::fromStdString(SelectedFolder());
  // setRootPath makes the file model start reading that folder and returns its index as the list's
  // root.
  files_->setRootIndex(path.isEmpty() ? QModelIndex() : file_model_->setRootPath(path));
}

void FolderDialog::ConfirmSelection() {
  if (!IsFolder(SelectedFolder())) {
    Warn(tr("Der ausgewählte Eintrag ist kein Ordner. Bitte wählen Sie einen Ordner aus."));
    tree_->setFocus();
    return;
  }
  accept();
}

// The loop offers the last typed name again, so a refused name can be corrected. For example, with
// "/tmp" selected, "a/b" is refused and shown again in the prompt. Cancelling leaves everything
// unchanged.
void FolderDialog::MakeFolder() {
  const std::string parent = SelectedFolder();
  if (!IsFolder(parent)) {
    Warn(
        tr("Der ausgewählte Eintrag ist kein Ordner. Bitte wählen Sie den Ordner aus, in dem "
           "der neue Ordner angelegt werden soll."));
    tree_->setFocus();
    return;
  }
  const QString parent_path = QString::fromStdString(parent);
  QString typed;
  for (;;) {
    const std::optional<QString> name = AskFolderName(typed);
    if (!name) return;
    typed = *name;
    if (CreateOneFolder(parent_path, typed)) break;
    Warn(
        tr("Der neue Ordner kann nicht angelegt werden. Bitte prüfen Sie, ob Sie einen "
           "korrekten Namen angegeben haben."));
  }
  // Selecting the new folder sets keep_in_view_, so the tree scrolls to it as the model reads it.
  SelectFolder(QDir(parent_path).filePath(typed));
}

std::optional<QString> FolderDialog::AskFolderName(const QString& typed) {
  bool ok = false;
  const QString name =
      QInputDialog::getText(this, tr("Neuen Ordner anlegen"), tr("Name des neuen Ordners:"),
                            QLineEdit::Normal, typed, &ok);
  if (!ok) return std::nullopt;
  return name;
}

// Unlike SelectFolder, this leaves keep_in_view_ unchanged.
void FolderDialog::UpOneLevel() {
  const QModelIndex parent = tree_->currentIndex().parent();
  if (!parent.isValid()) return;
  tree_->setCurrentIndex(parent);
  tree_->scrollTo(parent);
}

void FolderDialog::Refresh() {
  // Read before the model is replaced, since the new model starts with no current item.
  const QString selected = QString::fromStdString(SelectedFolder());
  SetFolderModel();
  if (!selected.isEmpty()) SelectFolder(selected);
  SelectionChanged();
}

void FolderDialog::TreeDoubleClicked(const QModelIndex& index) {
  const QString path = folder_model_->filePath(index);
  // Asks the disk directly rather than the model, whose background reading may not yet know the
  // subfolders.
  const bool has_subfolders =
      !QDir(path).entryList(QDir::AllDirs | QDir::NoDotAndDotDot, QDir::NoSort).isEmpty();
  // A folder with subfolders opens or closes (the tree's own double click); any other is taken.
  if (!has_subfolders) ConfirmSelection();
}

// The new-folder action is hidden when not allowed, so its menu item is hidden too.
void FolderDialog::ShowTreeMenu(const QPoint& position) {
  QMenu menu(this);
  menu.addAction(ok_action_);
  menu.setDefaultAction(ok_action_);
  menu.addAction(make_dir_action_);
  menu.exec(tree_->viewport()->mapToGlobal(position));
}

void FolderDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only now has the tree its height.
  ScrollToSelection();
}

// Other keys go to QDialog, where Enter presses the default button and Escape cancels.
void FolderDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) {
    Refresh();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool ExecuteFolderDialog(QWidget* parent, std::string& folder, bool allow_new_folder,
                         const std::optional<std::string>& prompt) {
  FolderDialog dialog(folder, allow_new_folder, prompt, parent);
  // On cancel `folder` keeps the value the caller passed.
  if (dialog.exec() != QDialog::Accepted) return false;
  folder = dialog.SelectedFolder();
  return true;
}

std::optional<std::string> ChooseDestinationFolder(QWidget* parent, const std::string& start,
                                                   const std::string& prompt) {
  // A copy, because ExecuteFolderDialog writes the chosen folder into its argument.
  std::string chosen = start;
  if (!ExecuteFolderDialog(parent, chosen, true, prompt)) return std::nullopt;
  return chosen;
}

}  // namespace lumivo
