#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/gallery_file.h"
#include "window/window_settings.h"

class QAction;
class QMenu;
class QToolBar;

namespace lumivo {

class Document;

// The base of a main window that edits one document file at a time, whatever the document is:
// the commands New, Open, Save, Save as and Exit, the "&Datei" menu with up to five recent
// files, the caption "Lumivo <version> - path *", the save question, the window's placement
// ("Forms", "Main"), a document dropped onto the window, and the start-up event, which runs once
// after the window is first shown and before user input.
//
// Errors of a command (a file that cannot be read or written) end that command and are shown in
// the standard error box; the document stays as it was at that point.
class DocumentWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Takes ownership of `document`. Loads the recent-file list from the settings.
  explicit DocumentWindow(Document* document, QWidget* parent = nullptr);
  ~DocumentWindow() override;

  Document& document() { return *document_; }
  const Document& document() const { return *document_; }

  // Most recent first; at most five once a file was added in this session.
  const std::vector<std::string>& RecentFiles() const { return recent_files_; }

  // Set while the derived window fills its controls from the document: SetModified is then
  // ignored, so that the controls' change signals do not mark the document.
  bool Updating() const { return updating_; }
  void SetUpdating(bool updating) { updating_ = updating; }
  void SetModified(bool modified);
  void SetFileName(const std::string& path);

  // The process arguments after the program path, for the start-up; by default the
  // application's own.
  void SetStartupArguments(std::vector<std::string> args) { startup_args_ = std::move(args); }
  const std::vector<std::string>& StartupArguments() const { return startup_args_; }

  // Opens the file without a save question: the path made absolute and spelled as the file
  // system stores it, remembered as the most recent file (also when it could not be read), the
  // document then unmodified. A file that cannot be read leaves a new untitled document and
  // throws the reason.
  void OpenDocumentFile(const std::string& path);
  // The commands behind "&Neu", "Ö&ffnen...", "&Speichern", "Speichern &unter...". Each asks
  // the save question where the document would be replaced; they throw what reading and
  // writing throw. "&Speichern" over a file that changed on disk asks first whether to
  // overwrite it, save under another name, or not save.
  void NewFile();
  void OpenWithDialog();
  void SaveFile();
  void SaveFileAs();
  // Asked before a save over a file that another window or program changed since it was read
  // or last saved here (Document::ChangedOnDisk).
  virtual SaveConflictAnswer AskSaveConflict(const std::string& path);
  // True when the caller may discard or replace the document: it was not modified, the user
  // answered "&Nein", or answered "&Ja" and the document was saved. "Abbrechen", closing the
  // box, or a save that was cancelled give false.
  bool QuerySave();
  // Puts the path at the top of the list (an entry equal without regard to case goes), keeps
  // five and writes the list to the settings at once.
  void AddRecentFile(const std::string& path);
  void RefreshRecentMenu();
  // The recent-file item `index` (0-based) was chosen: opens that file after the save
  // question, or says it cannot be found and offers the open dialog.
  void OpenRecentFile(int index);

  QString Caption() const;

  QAction* NewAction() const { return new_action_; }
  QAction* OpenAction() const { return open_action_; }
  QAction* SaveAction() const { return save_action_; }
  QAction* SaveAsAction() const { return save_as_action_; }
  QAction* ExitAction() const { return exit_action_; }
  QAction* RecentFileAction(int index) const { return recent_actions_.at(index); }
  QAction* RecentSeparator() const { return recent_separator_; }
  QMenu* FileMenu() const { return file_menu_; }
  QToolBar* FileToolBar() const { return tool_bar_; }

 signals:
  // The start-up event has been handled (whatever it did).
  void startupHandled();

 protected:
  // The start-up event: opens the file named by argument 1 when it exists, then marks the
  // document unmodified. The derived window extends or replaces it.
  virtual void HandleStartup();
  // Files dropped onto the window: the first one is opened as a document after the save
  // question.
  virtual void HandleDroppedFiles(const std::vector<std::string>& paths);
  // The file dialogs; nullopt when cancelled.
  virtual std::optional<std::string> ChooseOpenFile(const std::string& folder);
  virtual std::optional<std::string> ChooseSaveFile(const std::string& folder,
                                                    const std::string& file);
  // The open dialog of gallery files with its title; nullopt when cancelled.
  std::optional<std::string> ExecuteOpenDialog(const QString& title, const std::string& folder);
  // Name filters of both file dialogs and the extension appended to a name without one.
  virtual QStringList FileFilters() const;
  virtual QString DefaultSuffix() const { return {}; }
  // Edits that the controls still hold go into the document before the save question, so
  // that closing or replacing it right after typing asks as for any other change.
  virtual void StorePendingEdits() {}

  // True while the start-up goes on after HandleStartup returned (a build it started is still
  // running); the derived window then emits startupHandled itself when it ends.
  virtual bool StartupContinues() const { return false; }

  // Runs a command; an error it raises is shown in the standard error box.
  void RunCommand(const std::function<void()>& command);
  void BringToFront();

  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void UpdateCaption();
  void LoadRecentFiles();
  void SaveRecentFiles();
  // The folder a file dialog starts in when the document has none of its own: the most recent
  // file's, else the home folder.
  std::string RecentFolder() const;
  void RunStartup();

  Document* document_;
  std::vector<std::string> recent_files_;
  std::vector<std::string> startup_args_;
  bool updating_ = false;
  bool shown_once_ = false;

  QAction* new_action_;
  QAction* open_action_;
  QAction* save_action_;
  QAction* save_as_action_;
  QAction* exit_action_;
  std::array<QAction*, kMaxRecentFiles> recent_actions_{};
  QAction* recent_separator_;
  QMenu* file_menu_;
  QToolBar* tool_bar_;
};

}  // namespace lumivo
