/*
 * Main window around a Document: File menu, toolbar, recent-file list, dropped files and the
 * startup argument. Every command runs through RunCommand, so an exception becomes an error box
 * instead of ending the event loop. Opening and saving go through OpenDocumentFile, SaveFile and
 * SaveFileAs, which set the document's file name, call its LoadContent or SaveContent, update the
 * recent list and clear the modified flag; the document's signals then refresh the caption.
 * QuerySave guards every step that replaces the content, and the first showing posts RunStartup.
 */
#include "window/document_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <exception>

#include "foundation/file_helpers.h"
#include "foundation/ui_services.h"
#include "window/app_texts.h"
#include "window/document.h"
#include "window/file_dialog_size.h"
#include "window/qt_text.h"
#include "window/qt_ui_services.h"
#include "window/window_placement.h"
#include "window/window_settings.h"

namespace lumivo {

namespace {

// A relative path is resolved against the current folder before its folder is taken.
std::string FolderOf(const std::string& path) {
  return QFileInfo(ToQString(path)).absolutePath().toStdString();
}

bool IsExistingFile(const std::string& path) {
  const QFileInfo info(ToQString(path));
  // Folders are excluded, so a recent entry that is now a folder counts as missing.
  return !path.empty() && info.exists() && !info.isDir();
}

QAction* MakeAction(QObject* owner, const QString& caption, const QString& hint) {
  auto* action = new QAction(caption, owner);
  action->setToolTip(hint);
  action->setStatusTip(hint);
  return action;
}

}  // namespace

DocumentWindow::DocumentWindow(Document* document, QWidget* parent)
    : QMainWindow(parent), document_(document) {
  // The window becomes the document's parent, so Qt deletes the document with the window.
  document_->setParent(this);
  QStringList args = QCoreApplication::arguments();
  // Index 0 is the program itself and is skipped.
  for (qsizetype i = 1; i < args.size(); ++i) startup_args_.push_back(args[i].toStdString());

  new_action_ = MakeAction(this, tr("&Neu"), tr("Neues Dokument beginnen"));
  new_action_->setIcon(
      QIcon::fromTheme(QStringLiteral("document-new"), style()->standardIcon(QStyle::SP_FileIcon)));
  open_action_ = MakeAction(this, tr("Ö&ffnen..."), tr("Dokument öffnen"));
  open_action_->setIcon(QIcon::fromTheme(QStringLiteral("document-open"),
                                         style()->standardIcon(QStyle::SP_DialogOpenButton)));
  save_action_ = MakeAction(this, tr("&Speichern"), tr("Dokument speichern"));
  save_action_->setIcon(QIcon::fromTheme(QStringLiteral("document-save"),
                                         style()->standardIcon(QStyle::SP_DialogSaveButton)));
  save_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  save_as_action_ =
      MakeAction(this, tr("Speichern &unter..."), tr("Dokument unter einem neuen Namen speichern"));
  exit_action_ = MakeAction(this, tr("&Beenden"), tr("Anwendung verlassen"));

  connect(new_action_, &QAction::triggered, this, [this] { RunCommand([this] { NewFile(); }); });
  connect(open_action_, &QAction::triggered, this,
          [this] { RunCommand([this] { OpenWithDialog(); }); });
  connect(save_action_, &QAction::triggered, this, [this] { RunCommand([this] { SaveFile(); }); });
  connect(save_as_action_, &QAction::triggered, this,
          [this] { RunCommand([this] { SaveFileAs(); }); });
  // Exit goes through close, so closeEvent asks about unsaved changes as closing the window does.
  connect(exit_action_, &QAction::triggered, this, &QWidget::close);

  file_menu_ = menuBar()->addMenu(tr("&Datei"));
  file_menu_->addAction(new_action_);
  file_menu_->addAction(open_action_);
  file_menu_->addAction(save_action_);
  file_menu_->addAction(save_as_action_);
  file_menu_->addSeparator();
  // The items are created once; RefreshRecentMenu only changes their text and visibility.
  for (int i = 0; i < kMaxRecentFiles; ++i) {
    QAction* item = file_menu_->addAction(QStringLiteral("&%1").arg(i + 1));
    connect(item, &QAction::triggered, this,
            [this, i] { RunCommand([this, i] { OpenRecentFile(i); }); });
    recent_actions_[static_cast<std::size_t>(i)] = item;
  }
  // Kept so that it can be hidden along with the items when the list is empty.
  recent_separator_ = file_menu_->addSeparator();
  file_menu_->addAction(exit_action_);

  tool_bar_ = addToolBar(tr("Werkzeuge"));
  tool_bar_->setObjectName(QStringLiteral("FileToolBar"));
  tool_bar_->setMovable(false);
  tool_bar_->addAction(new_action_);
  tool_bar_->addAction(open_action_);
  tool_bar_->addAction(save_action_);
  // Creates the status bar, where the actions' status tips appear.
  statusBar();

  connect(document_, &Document::fileNameChanged, this, &DocumentWindow::UpdateCaption);
  connect(document_, &Document::modifiedChanged, this, &DocumentWindow::UpdateCaption);
  LoadRecentFiles();
  UpdateCaption();
}

DocumentWindow::~DocumentWindow() = default;

// For a modified document with a file this gives the title, " - ", the path and " *".
QString DocumentWindow::Caption() const {
  QString caption = QString::fromUtf8(kAppTitle.data(), static_cast<qsizetype>(kAppTitle.size()));
  if (!document_->FileName().empty())
    caption += QStringLiteral(" - ") + ToQString(document_->FileName());
  if (document_->IsModified()) caption += QStringLiteral(" *");
  return caption;
}

void DocumentWindow::UpdateCaption() { setWindowTitle(Caption()); }

void DocumentWindow::SetModified(bool modified) {
  // While updating_ is set, calls change nothing.
  if (updating_) return;
  document_->SetModified(modified);
}

void DocumentWindow::SetFileName(const std::string& path) { document_->SetFileName(path); }

void DocumentWindow::LoadRecentFiles() { recent_files_ = ReadRecentFiles(); }

void DocumentWindow::SaveRecentFiles() { WriteRecentFiles(recent_files_); }

void DocumentWindow::AddRecentFile(const std::string& path) {
  const QString entry = ToQString(path).trimmed();
  // A repeated entry, compared without case, is removed before the new one goes to the front:
  // adding "A" to [b, a] gives [A, b].
  std::erase_if(recent_files_, [&](const std::string& old) {
    return ToQString(old).compare(entry, Qt::CaseInsensitive) == 0;
  });
  recent_files_.insert(recent_files_.begin(), entry.toStdString());
  // The list is capped at kMaxRecentFiles, dropping the oldest entries, and written out at once.
  if (recent_files_.size() > kMaxRecentFiles) recent_files_.resize(kMaxRecentFiles);
  SaveRecentFiles();
}

void DocumentWindow::RefreshRecentMenu() {
  bool any = false;
  for (int i = 0; i < kMaxRecentFiles; ++i) {
    const std::size_t n = static_cast<std::size_t>(i);
    // Slots beyond the list get an empty entry and are hidden.
    const std::string entry = n < recent_files_.size() ? recent_files_[n] : std::string();
    QAction* item = recent_actions_[n];
    // "&" in a path would mark an accelerator; doubled it shows as itself.
    QString shown = ToQString(entry);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The digit in front is the item's accelerator.
    item->setText(QStringLiteral("&%1  %2").arg(i + 1).arg(shown));
    item->setVisible(!entry.empty());
    any = any || !entry.empty();
  }
  recent_separator_->setVisible(any);
}

std::string DocumentWindow::RecentFolder() const {
  // The folder of the most recent file, or the home folder when there is none.
  return recent_files_.empty() ? HomeFolder() : FolderOf(recent_files_.front());
}

void DocumentWindow::OpenDocumentFile(const std::string& path) {
  HourglassCursor hourglass;
  // Cleaning and TrueCasePath make the same file reached by different spellings give one caption
  // and one recent entry.
  const QString absolute = QDir::cleanPath(QFileInfo(ToQString(path)).absoluteFilePath());
  const std::string full = TrueCasePath(absolute.toStdString());
  // The name is set before loading; per the Document contract a failed load forgets it again.
  SetFileName(full);
  // The document is unmodified also when reading failed; the failure is reported after that.
  // Only a gallery that could be read goes into the recent files: a file that is none would only
  // fail again from there.
  std::exception_ptr failure;
  try {
    document_->LoadContent(full);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) {
    // Only a file that loaded is remembered.
    AddRecentFile(full);
    RefreshRecentMenu();
  }
  // Cleared before the failure is rethrown, so a failed open leaves an unmodified empty document.
  document_->SetModified(false);
  if (failure) std::rethrow_exception(failure);
}

void DocumentWindow::NewFile() {
  // Cancelling the question leaves the current document as it is.
  if (!QuerySave()) return;
  document_->NewContent();
  // With no name, the next Save goes to Save As.
  SetFileName({});
  document_->SetModified(false);
}

void DocumentWindow::OpenWithDialog() {
  if (!QuerySave()) return;
  if (const std::optional<std::string> path = ChooseOpenFile(RecentFolder())) {
    OpenDocumentFile(*path);
  }
}

void DocumentWindow::SaveFile() {
  if (document_->FileName().empty()) {
    SaveFileAs();
    return;
  }
  // The conflict check applies only to a document that already has a file name.
  if (document_->ChangedOnDisk(document_->FileName())) {
    switch (AskSaveConflict(document_->FileName())) {
      case SaveConflictAnswer::Overwrite:
        break;
      case SaveConflictAnswer::SaveUnderOtherName:
        SaveFileAs();
        return;
      case SaveConflictAnswer::Cancel:
        return;
    }
  }
  {
    // The block ends the hourglass before the flag is cleared, also when SaveContent throws; a
    // throw skips the SetModified below, so the changes stay marked.
    HourglassCursor hourglass;
    document_->SaveContent(document_->FileName());
  }
  document_->SetModified(false);
}

void DocumentWindow::SaveFileAs() {
  const std::string& current = document_->FileName();
  const std::string folder = current.empty() ? RecentFolder() : FolderOf(current);
  // The current name is preselected in the dialog; a cancelled dialog returns with nothing
  // changed.
  const std::optional<std::string> path = ChooseSaveFile(folder, current);
  if (!path) return;
  SetFileName(*path);
  {
    HourglassCursor hourglass;
    document_->SaveContent(*path);
  }
  AddRecentFile(*path);
  RefreshRecentMenu();
  document_->SetModified(false);
}

SaveConflictAnswer DocumentWindow::AskSaveConflict(const std::string& path) {
  const std::string text = SaveConflictText({path}).toStdString();
  const std::string overwrite = SaveConflictButton(SaveConflictAnswer::Overwrite).toStdString();
  const std::string other_name =
      SaveConflictButton(SaveConflictAnswer::SaveUnderOtherName).toStdString();
  const std::string cancel = SaveConflictButton(SaveConflictAnswer::Cancel).toStdString();
  MessageFlags flags{MessageButtons::YesNoCancel, MessageIcon::Warning, 2};
  // The three texts relabel Yes, No and Cancel in that order, which the switch below maps back to
  // the answers.
  flags.button_texts = {overwrite, other_name, cancel};
  switch (AppMessageBox(text, flags)) {
    case ButtonCode::Yes:
      return SaveConflictAnswer::Overwrite;
    case ButtonCode::No:
      return SaveConflictAnswer::SaveUnderOtherName;
    // Cancel and any other result, such as closing the box, give Cancel.
    default:
      return SaveConflictAnswer::Cancel;
  }
}

bool DocumentWindow::QuerySave() {
  // Edits still pending in the window's controls are stored first, so they count before the
  // modified flag is checked.
  StorePendingEdits();
  if (!document_->IsModified()) return true;
  const ButtonCode answer = CurrentUiServices().ShowMessage(
      tr("Änderungen speichern?").toStdString(), tr("Bestätigung").toStdString(),
      {MessageButtons::YesNoCancel, MessageIcon::Question, 1});
  switch (answer) {
    case ButtonCode::Yes:
      SaveFile();
      // A save whose dialog was cancelled leaves the changes unsaved: they are not dropped.
      return !document_->IsModified();
    case ButtonCode::No:
      return true;
    default:
      // Cancel or a closed box stops the caller's operation.
      return false;
  }
}

void DocumentWindow::OpenRecentFile(int index) {
  const std::size_t n = static_cast<std::size_t>(index);
  // An index beyond the current list does nothing.
  if (n >= recent_files_.size()) return;
  // Copied, because the calls that follow can change recent_files_.
  const std::string path = recent_files_[n];
  // A file that went away is said first: the open dialog that follows asks about the changes,
  // so they are asked about once.
  if (!IsExistingFile(path)) {
    InfoBox(tr("Die Datei \"%1\" kann nicht gefunden werden.").arg(ToQString(path)).toStdString());
    // The open dialog asks about unsaved changes itself, so QuerySave is not called on this path.
    OpenWithDialog();
    return;
  }
  if (!QuerySave()) return;
  OpenDocumentFile(path);
}

QStringList DocumentWindow::FileFilters() const { return {tr("Alle Dateien (*)")}; }

std::optional<std::string> DocumentWindow::ChooseOpenFile(const std::string& folder) {
  return ExecuteOpenDialog(tr("Öffnen"), folder);
}

std::optional<std::string> DocumentWindow::ExecuteOpenDialog(const QString& title,
                                                             const std::string& folder) {
  QFileDialog dialog(this, title, ToQString(folder));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(FileFilters());
  dialog.setDefaultSuffix(DefaultSuffix());
  SizeFileDialog(dialog);
  // A cancelled dialog or one without a selection gives nullopt.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> DocumentWindow::ChooseSaveFile(const std::string& folder,
                                                          const std::string& file) {
  QFileDialog dialog(this, tr("Speichern unter"), ToQString(folder));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(FileFilters());
  dialog.setDefaultSuffix(DefaultSuffix());
  // Preselects the current file in the save dialog.
  if (!file.empty()) dialog.selectFile(ToQString(file));
  SizeFileDialog(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front().toStdString();
}

// The exception is shown and not rethrown, so only the command ends; anything that is not a
// std::exception gets the generic text.
void DocumentWindow::RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  } catch (...) {
    ShowErrorBox(tr("Unbekannter Fehler").toStdString());
  }
}

void DocumentWindow::BringToFront() {
  // A minimized window is restored first so that raising it shows it.
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

void DocumentWindow::HandleStartup() {
  const std::vector<std::string>& args = startup_args_;
  // Only the first argument is used, and only when it names an existing file; otherwise the empty
  // content from the first showing stays.
  if (!args.empty() && IsExistingFile(args.front())) OpenDocumentFile(args.front());
  // Goes through the window's SetModified, which is ignored while updating_ is set.
  SetModified(false);
}

void DocumentWindow::HandleDroppedFiles(const std::vector<std::string>& paths) {
  if (paths.empty() || !QuerySave()) return;
  OpenDocumentFile(paths.front());
  BringToFront();
}

void DocumentWindow::RunStartup() {
  RunCommand([this] { HandleStartup(); });
  // When StartupContinues returns false, startupHandled is emitted here, after the startup file
  // was handled.
  if (!StartupContinues()) emit startupHandled();
}

void DocumentWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Events the window system sends, such as on restore from the task bar, are skipped; only the
  // program's own showing sets up.
  if (event->spontaneous()) return;
  setAcceptDrops(true);
  if (shown_once_) return;
  // The first showing sets the window up; a window shown again (after being restored from the
  // task bar, for example) keeps its document.
  shown_once_ = true;
  UpdateCaption();
  RefreshRecentMenu();
  // A placement that cannot be restored is shown as an error and setup goes on.
  RunCommand([this] { RestoreWindowPlacement(*this, kMainPlacementAddress); });
  // The document gets empty content before the startup file, if any, replaces it.
  document_->NewContent();
  // Posted, so it runs once the showing is complete and before any input that follows it.
  QMetaObject::invokeMethod(this, &DocumentWindow::RunStartup, Qt::QueuedConnection);
}

void DocumentWindow::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  if (event->spontaneous()) return;
  // Saved on each hide the program itself causes; a failure is shown and hiding goes on.
  RunCommand([this] { SaveWindowPlacement(*this, kMainPlacementAddress); });
  setAcceptDrops(false);
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
  // While a build runs the window is disabled; it may not close under the build.
  bool may_close = false;
  // A disabled window never closes, and a QuerySave that throws leaves may_close false, so the
  // window stays open.
  if (isEnabled()) RunCommand([&] { may_close = QuerySave(); });
  if (may_close) {
    event->accept();
  } else {
    event->ignore();
  }
}

void DocumentWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  // Only drags whose first URL is a local file are accepted.
  if (!urls.isEmpty() && urls.front().isLocalFile()) event->acceptProposedAction();
}

void DocumentWindow::dropEvent(QDropEvent* event) {
  std::vector<std::string> paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
  }
  // Accepted even if no local paths remain; HandleDroppedFiles returns on an empty list, and the
  // lambda below takes the paths by value so they outlive the event.
  event->acceptProposedAction();
  // Handled after the drop has ended, so that the save question does not hold the dragging
  // program waiting.
  QMetaObject::invokeMethod(
      this, [this, paths] { RunCommand([&] { HandleDroppedFiles(paths); }); },
      Qt::QueuedConnection);
}

}  // namespace lumivo
