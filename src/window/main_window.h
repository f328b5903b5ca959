#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/build_checks.h"
#include "app/startup.h"
#include "window/document_window.h"
#include "window/main_action.h"
#include "window/templates_tab.h"
#include "window/window_dialogs.h"

class QSplitter;
class QTabWidget;

namespace lumivo {

class BuildRunner;
class GalleryDocument;
class HeadDataTab;
class Picture;
class PictureEditor;
class PictureGrid;
class PictureListModel;
class PictureCommands;
class PictureListPanel;
class PictureTabs;
struct BuildOutcome;
struct Launch;

// The program's main window over a gallery: the document window with gallery files, the tabs
// "&Kopfdaten", "&Bilder" and "H&TML-Templates", the menus and tool bar of every command, the
// start-up of the command line (build switches and "/Q"), the build commands with their
// progress window, "Browsen", the template editors, files dropped onto it, and the welcome and
// about dialogs. It owns its parts (the head-data and template tabs, the picture-list panel and
// the picture editor on the "&Bilder" tab) and wires them to the rules of src/app; it decides
// nothing itself.
class MainWindow : public DocumentWindow,
                   public StartupHost,
                   public BuildHost,
                   public WindowDialogs {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  GalleryDocument& galleryDocument() { return *gallery_document_; }
  BuildRunner& buildRunner() { return *build_runner_; }
  QAction* Action(MainAction action) const { return actions_[static_cast<int>(action)]; }
  QAction* BuildAction(BuildMode mode) const;
  QAction* AboutAction() const { return Action(MainAction::About); }

  QTabWidget& Pages() const { return *pages_; }
  HeadDataTab& HeadTab() const { return *head_tab_; }
  TemplatesTab& TemplatesPage() const { return *templates_tab_; }
  QWidget& PicturesPage() const { return *pictures_page_; }
  QSplitter& PicturesSplitter() const { return *pictures_splitter_; }
  // The "&Bilder" tab's parts: the picture list (left, its width kept in the settings) and the
  // picture editor (right), bound to the picture of the list's only selected row.
  PictureListPanel& PictureList() const { return *picture_list_; }
  PictureEditor& PictureArea() const { return *picture_editor_; }
  PictureGrid& Grid() const;
  PictureListModel& GridModel() const;
  PictureTabs& PictureTabsView() const;
  Picture* CurrentPicture() const;

  // The controls take the gallery's values; then the enabling rules.
  void GalleryToControls();
  // The enabling rules over the controls and the picture selection.
  void UpdateControlStates();
  // A page of the documentation shipped with the program (docs/, found like the templates) in
  // the browser; an error message when it is missing.
  void OpenHelpPage(std::string_view file);

  // StartupHost
  void OpenDocumentFile(const std::string& path) override;
  void OpenWithDialog() override;
  void SetModified(bool modified) override;
  int PictureCount() const override;
  void RunBuild(BuildMode mode, bool start_browser) override;
  void Close() override;
  bool HasFileName() const override;
  std::string FirstRecentFile() const override;
  WelcomeResult ExecuteWelcome() override;
  void RunWizard() override;
  void ShowError(const std::string& message) override;

  // BuildHost: the head data's controls write into the gallery as they change; the current
  // picture's fields are stored here.
  void ControlsToGallery() override;
  void ShowPictureFields() override;
  bool AskCreateFolder(const CreateFolderQuestion& question) override;

  // The field's tab in front and its control focused (after a refusal of the build checks).
  void FocusField(BuildField field);
  // The index page in the browser of the settings.
  virtual void OpenIndexInBrowser();

 signals:
  // A build command ended (built, refused or failed).
  void buildFinished();

 protected:
  // The command line's part: HandleStartup of the start-up rules. A build it starts runs on;
  // "/Q" then closes the window when the build has ended, unless it failed.
  void HandleStartup() override;
  bool StartupContinues() const override;
  // Pictures or a folder of pictures (the "&Bilder" tab comes to the front), or a gallery file.
  void HandleDroppedFiles(const std::vector<std::string>& paths) override;
  QStringList FileFilters() const override;
  QString DefaultSuffix() const override;
  // The current picture's fields.
  void StorePendingEdits() override;
  std::optional<std::string> ChooseGalleryToCopyFrom(const std::string& folder) override;

  // The picture list's width and the grid's columns from the settings at the first showing;
  // written back when the window is hidden.
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  MainWindow(GalleryDocument* document, QWidget* parent);
  void MakeActions();
  void MakeMenus();
  void MakePicturesPage();
  // The actions' commands, each run so that an error it raises is shown.
  void ConnectCommands();
  // The gallery was replaced: its values in the controls, the head-data tab in front.
  void ShowGallery();
  void StartBuildCommand(BuildMode mode);
  void ShowStoredGallery();
  void EditPathSettings();
  // The build job ended: the window enabled again, then the failure, the summary of the errors,
  // or the browser; then a pending "/Q".
  void BuildEnded(const BuildOutcome& outcome);
  // The window sees keys first: Ctrl+Up/Down from the picture tabs step the list's selection.
  bool eventFilter(QObject* watched, QEvent* event) override;

  GalleryDocument* gallery_document_;
  BuildRunner* build_runner_;
  std::array<QAction*, static_cast<int>(MainAction::Count)> actions_{};
  QTabWidget* pages_;
  HeadDataTab* head_tab_;
  TemplatesTab* templates_tab_;
  QWidget* pictures_page_;
  QSplitter* pictures_splitter_;
  PictureListPanel* picture_list_;
  PictureEditor* picture_editor_;
  PictureCommands* picture_commands_;
  bool sizes_restored_ = false;
  bool browser_after_build_ = false;
  bool close_after_build_ = false;
  bool startup_build_ = false;
};

}  // namespace lumivo
