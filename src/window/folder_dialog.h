#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QAction;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeView;
class QShowEvent;
class QTimer;

namespace lumivo {

// "Ordner auswählen": a tree of the file system's folders (from "/"), and beside it the files of
// the selected folder. "&OK" takes the selected folder, "&Neuer Ordner..." (when allowed)
// creates one below it, "Aufwärts" selects the parent, F5 reads the tree afresh. Folders are
// read by the file-system models on their own thread.
class FolderDialog : public QDialog {
  Q_OBJECT

 public:
  // Selects `folder` when it exists; `prompt` replaces "Bitte wählen Sie den Ordner aus:".
  FolderDialog(const std::string& folder, bool allow_new_folder,
               const std::optional<std::string>& prompt, QWidget* parent = nullptr);

  // The selected folder's path without a trailing "/" ("/" itself stays); empty without one.
  std::string SelectedFolder() const;
  void SelectFolder(const QString& path);

  // "&OK": closes as confirmed when the selection is an existing folder; otherwise warns and
  // puts the focus into the tree.
  void ConfirmSelection();
  // "&Neuer Ordner...": asks for a name and creates that one folder below the selection; a name
  // the file system refuses is warned about and asked for again.
  void MakeFolder();
  void UpOneLevel();
  // Reads the tree afresh and selects the folder selected before.
  void Refresh();

  QLabel& PromptLabel() const { return *prompt_label_; }
  QTreeView& FolderTree() const { return *tree_; }
  QTreeView& FileList() const { return *files_; }
  QPushButton& MakeFolderButton() const { return *make_dir_button_; }
  QToolButton& UpButton() const { return *up_button_; }

 protected:
  // The name prompt "Neuen Ordner anlegen", starting with `typed`; nullopt when cancelled.
  virtual std::optional<QString> AskFolderName(const QString& typed);
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetFolderModel();
  void SelectionChanged();
  void ScrollToSelection();
  void FolderRowsChanged();
  void TreeDoubleClicked(const QModelIndex& index);
  void ShowTreeMenu(const QPoint& position);

  QLabel* prompt_label_;
  QTreeView* tree_;
  QTreeView* files_;
  QFileSystemModel* folder_model_ = nullptr;
  QFileSystemModel* file_model_;
  QPushButton* make_dir_button_;
  QToolButton* up_button_;
  QAction* ok_action_;
  QAction* make_dir_action_;
  // The tree follows the selection chosen by the program (start, new folder, F5) while the
  // model reads the folders around it, until the user takes over the tree.
  bool keep_in_view_ = false;
  QTimer* scroll_timer_;
};

// The folder dialog over `folder`; on confirmation `folder` becomes the chosen one (without a
// trailing "/") and the answer is true.
bool ExecuteFolderDialog(QWidget* parent, std::string& folder, bool allow_new_folder,
                         const std::optional<std::string>& prompt = std::nullopt);

// The folder dialog over `start` with making new folders allowed, as the destination choosers
// run it; the chosen folder (without a trailing "/"), or nullopt when cancelled.
std::optional<std::string> ChooseDestinationFolder(QWidget* parent, const std::string& start,
                                                   const std::string& prompt);

}  // namespace lumivo
