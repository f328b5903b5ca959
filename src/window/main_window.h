#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/build_checks.h"
#include "app/gallery_form.h"
#include "app/picture_list_commands.h"
#include "app/startup.h"
#include "window/document_window.h"
#include "window/sort_images_dialog.h"
#include "window/templates_tab.h"

class QSplitter;
class QTabWidget;
class QToolButton;

namespace lumivo {

class BuildRunner;
class GalleryDocument;
class HeadDataTab;
class Picture;
class PictureGrid;
class PictureListFooter;
class PictureListModel;
class PictureTabs;
struct BuildOutcome;
struct Launch;
struct PictureHeadValues;

// The main window's commands beyond those of the document window, in the order of their table.
enum class MainAction {
  GalleryWizard,
  ImgNew,
  ImgDelete,
  ImgMoveUp,
  ImgMoveDown,
  ImgMoveTop,
  ImgMoveBottom,
  ImgFileSelect,
  ImgReload,
  ImgPreview,
  ImgEditor,
  ImgViewer,
  SortImages,
  RefreshGrid,
  ImgSelectAll,
  ReadDir,
  DestFilenames,
  Build,
  Start,
  StartHtmlOnly,
  BrowseGallery,
  NameConventions,
  PathSettings,
  ImdCopyAll,
  ImdCopyLine,
  ImdCopyPlaceholder,
  About,
  Homepage,
  HomepageDoku,
  HomepagePlatzhalter,
  HomepageDownload,
  MakerHomepage,
  Count
};

// The program's main window over a gallery: the document window with gallery files, the tabs
// "&Kopfdaten", "&Bilder" and "H&TML-Templates", the menus and tool bar of every command, the
// start-up of the command line (build switches and "/Q"), the build commands with their
// progress window, "Browsen", the template editors, files dropped onto it, and the welcome and
// about dialogs. It binds the rules of src/app (form values, enabling rules, start-up, build
// checks, external programs) to the controls; it decides nothing itself.
//
// The "&Bilder" tab holds the picture-list panel (left, its width kept in "Sizes",
// "PnlImageList") and the picture area (right) with the picture tabs bound to CurrentPicture.
class MainWindow : public DocumentWindow, public StartupHost, public BuildHost {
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
  QWidget& PictureListPanel() const { return *picture_list_panel_; }
  QWidget& PictureArea() const { return *picture_area_; }

  // The picture list. Rows count from 0 here.
  PictureGrid& Grid() const { return *grid_; }
  PictureListModel& GridModel() const { return *grid_model_; }
  // The selected rows, ascending.
  std::vector<int> SelectedRows() const;
  // Replaces the selection by `rows` with one change notification (which runs SyncPicture);
  // `current_row` (-1: none) becomes the current row and is scrolled into view. Rows outside
  // the list are ignored.
  void SelectRows(const std::vector<int>& rows, int current_row);
  // The picture the picture tabs edit: that of the only selected row when it was last picked,
  // null while zero or several rows are selected and while a command reorganises the list.
  Picture* CurrentPicture() const { return current_picture_; }
  // CurrentPicture := the picture of the only selected row, or none (unless reorganising).
  void PickCurrentPicture();
  // The picture tabs' controls into CurrentPicture.
  void StorePictureFields();
  // StorePictureFields, then ShowPictureFields; runs on every selection change.
  void SyncPicture();
  // The picture list's part of the enabling rules.
  PictureSelection Selection() const;
  // The grid shown anew: every row repainted, mini-thumbnails that failed to load asked for
  // again. (The rows always follow the list by themselves.)
  void ReloadGridRows();
  // Inserts pictures for the picture files among `paths`, in their order, before `row` (the
  // list's length: behind the last). They are made on worker threads under the small progress
  // window with the main window disabled; a cancel keeps the pictures made before it. The new
  // rows are selected.
  void InsertPictureFiles(std::vector<std::string> paths, int row);
  // Moves the selected pictures before `row` (counted before the move), keeping their order;
  // they stay selected. The result of dragging rows within the grid.
  void MoveSelectedPicturesTo(int row);
  // "Thumbs erstellen und anzeigen" clicked: the questions, then the mini-thumbnails switched.
  void ChangeHandleGridThumbs(bool checked);
  // Ctrl+Up / Ctrl+Down outside the grid: the single selection one row up (-1) or down (1).
  void StepSelection(int step);

  // The picture tabs in the picture area, bound to CurrentPicture.
  PictureTabs& PictureTabsView() const { return *picture_tabs_; }
  // Which picture controls are usable, with the picture file commands.
  void UpdatePictureControls();
  // A rotation button was clicked: the current picture turned, its mini-thumbnail remade by the
  // list.
  void RotateCurrentPicture();
  // "Erzeugen": the current picture's GUID, made when it has none.
  void CreatePictureGuid();
  // "Bild-Datei wählen...": another file for the current picture.
  void ChoosePictureFile();
  // F6 / F7: the file of the picture file field in the image editor or viewer of the settings.
  void OpenPictureWith(MainAction action);
  // Destination names for every picture or for the missing ones, after storing pending edits.
  void AssignDestNames(bool all);
  // "Dateinamens-Konventionen..." and "Ziel-Dateinamen vergeben ...".
  void EditNameConventions();
  void GiveDestNames();
  // "&Alle kopieren", "&Zeile kopieren", "&Platzhalter kopieren" of the metadata table.
  void CopyMetadata(MainAction action);
  // A character typed into the grid replaces the caption field's text.
  void TypeIntoCaption(const QString& text);

  // While it lives, a command reorganises the picture list: CurrentPicture is none and
  // selection changes do not run SyncPicture (the command ends with it). With `on_worker` set,
  // the grid lets go of the list (shows no rows) so that a worker thread may change its pictures,
  // and shows it anew at the end with the rows selected before that are still there.
  class Reorganising {
   public:
    explicit Reorganising(MainWindow& window, bool on_worker = false);
    ~Reorganising();
    Reorganising(const Reorganising&) = delete;
    Reorganising& operator=(const Reorganising&) = delete;

   private:
    MainWindow& window_;
    bool on_worker_;
    std::vector<int> selected_rows_;
    int current_row_ = -1;
  };

  // The controls take the gallery's values (with Updating set); then the enabling rules.
  void GalleryToControls();
  // The enabling rules over the controls and the picture selection.
  void UpdateControlStates();
  // "Browsen": the stored index page in the browser, or the warning that it does not exist.
  void BrowseGallery();
  // A page of the documentation shipped with the program (docs/, found like the templates) in
  // the browser; an error message when it is missing.
  void OpenHelpPage(std::string_view file);
  // The two "..." buttons of the templates, the two "Editor" buttons, "Übernehmen von...", the
  // destination folder's "..." and "Explore".
  void ChooseTemplate(TemplateKind kind);
  void EditTemplate(TemplateKind kind);
  void CopyTableHtmlFrom();
  void ChooseDestDir();
  void ExploreDestDir();
  // "&Pfade ...": the path settings over the gallery with the controls' values; a confirmed
  // change is shown and marks the document modified.
  void EditPathSettings();
  // "&Vorschau": with exactly one selected row, the controls into the gallery, then the picture
  // preview of that row's picture.
  void PreviewPicture();
  // The picture list's commands (rows from the grid's selection). Each one that reorganises the
  // list stores the pending edits first (a removal drops them), clears CurrentPicture while it
  // changes the list, selects the rows its rule names and ends with SyncPicture.
  // "&Neu": the picture dialog in PictureFolder, the chosen files behind the selection.
  void AddPicturesFromDialog();
  // "&Verzeichnis einlesen...": the folder dialog, then every picture of the folder tree.
  void ReadFolderFromDialog();
  // "&Entfernen" after its question.
  void RemoveSelectedPictures();
  // The four moves.
  void MoveSelectedPictures(MoveCommand command);
  // "Aktualisieren" of the selected pictures; their mini-thumbnails are remade by the grid.
  void ReloadSelectedPictures();
  // "Sortieren...": the sort dialog, then SortPictures.
  void SortPicturesFromDialog();
  // Asks "Bilder umsortieren?"; on Yes sorts the list (the selection follows its pictures).
  void SortPictures(SortMode mode, bool ascending);

  // StartupHost
  void OpenDocumentFile(const std::string& path) override;
  void OpenWithDialog() override;
  void SetModified(bool modified) override;
  int PictureCount() const override;
  void RunBuild(BuildMode mode, bool start_browser) override;
  void Close() override;
  void LayoutHeadTab() override;
  bool HasFileName() const override;
  std::string FirstRecentFile() const override;
  WelcomeResult ExecuteWelcome() override;
  void RunWizard() override;
  void ShowError(const std::string& message) override;

  // BuildHost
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
  // Pictures, a folder of pictures, or a gallery file.
  void HandleDroppedFiles(const std::vector<std::string>& paths) override;
  QStringList FileFilters() const override;
  QString DefaultSuffix() const override;
  // The current picture's fields.
  void StorePendingEdits() override;
  // The dialogs of the window's commands; nullopt when cancelled.
  virtual std::optional<std::string> ChooseTemplateFile(const std::string& folder,
                                                        const std::string& file);
  virtual std::optional<std::string> ChooseGalleryToCopyFrom(const std::string& folder);
  virtual std::optional<std::string> ChooseFolder(const std::string& folder);
  // "Bilder hinzufügen" in `folder`; "Einzulesendes Verzeichnis: (mit Unterverzeichnissen)"
  // from `folder` (the chosen folder without a trailing "/"); "Bilderliste sortieren".
  virtual std::optional<std::vector<std::string>> ChoosePictureFiles(const std::string& folder);
  virtual std::optional<std::string> ChoosePictureFolder(const std::string& folder);
  virtual std::optional<SortChoice> ChooseSortOrder();
  // Opens a folder in the file manager or a page in the browser (the desktop's "open").
  virtual void OpenWithDesktop(const std::string& path);
  // The picture dialog for one file; nullopt when cancelled.
  virtual std::optional<std::string> ChoosePictureFileIn(const std::string& folder,
                                                         const std::string& file);
  // Starts an external program without waiting; a failure is not reported.
  virtual void StartProgram(const Launch& launch);

  // The picture-list panel's width from "Sizes", "PnlImageList" (default 360) at the first
  // showing; written back when the window is hidden.
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  MainWindow(GalleryDocument* document, QWidget* parent);
  void MakeActions();
  void MakeMenus();
  QWidget* MakePicturesPage();
  // Marks the document modified from a control's change (ignored while Updating).
  void ControlEdited();
  // The gallery was replaced: its values in the controls, the head-data tab in front.
  void ShowGallery();
  void StartBuildCommand(BuildMode mode);
  // The build job ended: the window enabled again, then the failure, the summary of the errors,
  // or the browser; then a pending "/Q".
  void BuildEnded(const BuildOutcome& outcome);
  // Appends the pictures on a worker thread with the small progress window.
  void AddPictures(const std::vector<std::string>& paths);
  // Every picture of the folder tree, sorted by path, then AddPictures; nothing on cancel.
  void ReadPictureFolder(const std::string& folder);
  QWidget* MakePictureListPanel();
  void ConnectPictureListCommands();
  void GridSelectionChanged();
  // The window sees keys first: Ctrl+Up/Down from the picture tabs (StepSelection).
  bool eventFilter(QObject* watched, QEvent* event) override;
  void MakePictureTabs();
  // What the picture tabs take from the head-data tab.
  PictureHeadValues PictureHeadDefaults() const;
  // The current picture's file to the metadata and picture tabs.
  void ShowPictureSource();

  GalleryDocument* gallery_document_;
  BuildRunner* build_runner_;
  std::array<QAction*, static_cast<int>(MainAction::Count)> actions_{};
  QTabWidget* pages_;
  HeadDataTab* head_tab_;
  QWidget* pictures_page_;
  QSplitter* pictures_splitter_;
  QWidget* picture_list_panel_;
  QWidget* picture_area_;
  TemplatesTab* templates_tab_;
  PictureListModel* grid_model_;
  PictureGrid* grid_;
  QToolButton* sort_button_ = nullptr;
  PictureListFooter* footer_;
  PictureTabs* picture_tabs_;
  Picture* current_picture_ = nullptr;
  int reorganising_ = 0;
  bool sizes_restored_ = false;
  bool browser_after_build_ = false;
  bool close_after_build_ = false;
  bool startup_build_ = false;
};

}  // namespace lumivo
