/*
 * Builds the main gallery window on top of the document window: menus and tool bar from the
 * MainAction actions, then three tabs (head data, pictures, HTML templates) over one
 * GalleryDocument. The document's signals drive the controls. A replaced gallery is shown afresh,
 * changed content is copied into the tabs, and edits in the picture editor are stored before
 * saving. User commands go through RunCommand. The pictures page pairs a list panel with an
 * editor, and PictureCommands joins the two. Builds run in BuildRunner while the window is
 * disabled, and BuildEnded re-enables it, reports the outcome, and may close the window or end a
 * start-up build.
 */
#include "window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/browser.h"
#include "app/build_checks_text.h"
#include "app/control_states.h"
#include "app/new_gallery.h"
#include "app/path_settings.h"
#include "app/picture_form.h"
#include "foundation/file_helpers.h"
#include "foundation/settings_snapshot.h"
#include "foundation/settings_store.h"
#include "foundation/ui_services.h"
#include "gallery/gallery.h"
#include "imaging/imaging_options.h"
#include "imaging/picture_formats.h"
#include "window/about_dialog.h"
#include "window/app_texts.h"
#include "window/build_runner.h"
#include "window/file_drop_filter.h"
#include "window/gallery_document.h"
#include "window/head_data_tab.h"
#include "window/int_edit.h"
#include "window/jpeg_quality_frame.h"
#include "window/language_menu.h"
#include "window/one_box_at_a_time.h"
#include "window/path_settings_dialog.h"
#include "window/picture_commands.h"
#include "window/picture_editor.h"
#include "window/picture_grid.h"
#include "window/picture_list_model.h"
#include "window/picture_list_panel.h"
#include "window/picture_tabs.h"
#include "window/qt_text.h"
#include "window/qt_ui_services.h"
#include "window/questions.h"
#include "window/welcome_dialog.h"
#include "window/window_settings.h"
#include "window/wizard_dialog.h"

namespace lumivo {

namespace {

// The help menu's pages: the documentation shipped with the program stands in for the product's
// web pages. The overview is both its home page and the documentation's table of contents.
struct HelpPage {
  MainAction action;
  // The name of a file in the docs folder found by FindInProgramTree; OpenHelpPage joins the
  // folder and this name with a slash.
  std::string_view file;
};
// The narrowest the picture editor becomes before the picture list gives up width.
constexpr int kEditorMinimumWidth = 300;

// Homepage and HomepageDoku both open overview.html. HomepageDownload has no page here, so no
// command is connected to it.
constexpr HelpPage kHelpPages[] = {{MainAction::Homepage, "overview.html"},
                                   {MainAction::HomepageDoku, "overview.html"},
                                   {MainAction::HomepagePlatzhalter, "placeholders.html"},
                                   {MainAction::MakerHomepage, "command-line.html"}};

}  // namespace

// Delegates with a new GalleryDocument of the window's own.
MainWindow::MainWindow(QWidget* parent) : MainWindow(new GalleryDocument, parent) {}

MainWindow::MainWindow(GalleryDocument* document, QWidget* parent)
    : DocumentWindow(document, parent),
      WindowDialogs(static_cast<QWidget&>(*this)),
      gallery_document_(document),
      build_runner_(new BuildRunner(this)),
      actions_(MakeMainActions(this)) {
  setObjectName(QStringLiteral("MainWindow"));
  // The menus are built from actions_, which the initializer list has already made.
  MakeMenus();

  pages_ = new QTabWidget(this);
  // Passed to the tabs so that their edits also run through this window's RunCommand.
  const CommandRunner run_command = [this](const std::function<void()>& command) {
    RunCommand(command);
  };
  head_tab_ = new HeadDataTab(*gallery_document_, *this, run_command, pages_);
  templates_tab_ = new TemplatesTab(*gallery_document_, *this, run_command, pages_);
  // Must follow the head tab: the editor's callback reads head_tab_'s size and quality fields.
  MakePicturesPage();
  pages_->addTab(head_tab_, tr("&Kopfdaten"));
  pages_->addTab(pictures_page_, tr("&Bilder"));
  pages_->addTab(templates_tab_, tr("H&TML-Templates"));
  setCentralWidget(pages_);
  // Needs picture_list_ and picture_commands_, which MakePicturesPage has just made.
  ConnectCommands();

  resize(940, 725);
  // The minimum height is 434 or the height the layout needs, whichever is larger.
  setMinimumHeight(std::max(434, minimumSizeHint().height()));

  connect(gallery_document_, &GalleryDocument::galleryReplaced, this, &MainWindow::ShowGallery);
  connect(gallery_document_, &GalleryDocument::contentChanged, this,
          &MainWindow::GalleryToControls);
  connect(gallery_document_, &GalleryDocument::aboutToSave, this, &MainWindow::ControlsToGallery);
  connect(build_runner_, &BuildRunner::finished, this, &MainWindow::BuildEnded);
  // What decides a picture's build state: its edits, a build, and files changed by other
  // programs while the window was in the background.
  PictureListModel& model = GridModel();
  // Both a user edit and a wholesale change of content make the model check which pictures need
  // building again.
  for (const auto signal : {&GalleryDocument::edited, &GalleryDocument::contentChanged}) {
    connect(gallery_document_, signal, &model, &PictureListModel::CheckBuildStates);
  }
  // Only the change to the active state counts; going inactive triggers nothing.
  connect(qApp, &QGuiApplication::applicationStateChanged, &model,
          [&model](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) model.CheckBuildStates();
          });
  // An application-wide filter, so Ctrl+Up and Ctrl+Down reach eventFilter before the focused
  // child widget handles them.
  qApp->installEventFilter(this);
  auto* drops = new FileDropFilter(
      *this, [this](const QWidget& widget) { return Grid().isAncestorOf(&widget); });
  connect(drops, &FileDropFilter::filesDropped, this,
          [this](const std::vector<std::string>& paths) {
            RunCommand([&] { HandleDroppedFiles(paths); });
          });
  // The starting gallery is shown only after every connection is in place.
  ShowGallery();
}

// The parts go first: a job of the picture list still running is waited for while the gallery
// it reads is alive, and nothing they say on the way reaches the controls already gone.
MainWindow::~MainWindow() {
  disconnect(picture_list_, nullptr, this, nullptr);
  // Deleting the tab widget takes all three tabs and the pictures page with it, while the members
  // of this window still exist.
  delete pages_;
}

PictureGrid& MainWindow::Grid() const { return picture_list_->Grid(); }
PictureListModel& MainWindow::GridModel() const { return picture_list_->Model(); }
PictureTabs& MainWindow::PictureTabsView() const { return picture_editor_->Tabs(); }
Picture* MainWindow::CurrentPicture() const { return picture_editor_->CurrentPicture(); }

QAction* MainWindow::BuildAction(BuildMode mode) const {
  constexpr MainAction kActions[] = {MainAction::Build, MainAction::Start,
                                     MainAction::StartHtmlOnly, MainAction::Update};
  // The mode's value is used as the index, so BuildMode must number Full, Complete, HtmlOnly and
  // Update as 0 to 3, the same pairing that MakeMainActions uses.
  return Action(kActions[static_cast<int>(mode)]);
}

void MainWindow::MakeMenus() {
  // Adds the shared actions themselves, so caption, state and shortcut are the action's own.
  const auto add = [this](QMenu* menu, std::initializer_list<MainAction> ids) {
    for (MainAction id : ids) menu->addAction(Action(id));
  };
  // A menu entry with its own caption for an action that keeps its caption elsewhere.
  const auto add_alias = [this](QMenu* menu, MainAction id, const QString& caption) {
    QAction* action = Action(id);
    // The key is named after a tab, as Qt's menus show a shortcut, but stays with the action,
    // whose context decides where it works.
    QString text = caption;
    if (!action->shortcut().isEmpty()) {
      text += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText);
    }
    // Choosing the alias triggers the real action, so the same connected command runs.
    QAction* alias = menu->addAction(text, action, &QAction::trigger);
    alias->setToolTip(action->toolTip());
    alias->setStatusTip(action->statusTip());
    // The alias is a separate action, so its enabled state is copied now and again on every change
    // of the original. For example, disabling ImgNew also greys out the "Hinzufügen..." entry.
    alias->setEnabled(action->isEnabled());
    connect(action, &QAction::changed, alias,
            [alias, action] { alias->setEnabled(action->isEnabled()); });
  };
  // The wizard goes into the document window's File menu just above Open.
  FileMenu()->insertAction(OpenAction(), Action(MainAction::GalleryWizard));

  QMenu* picture_menu = menuBar()->addMenu(tr("B&ild"));
  add_alias(picture_menu, MainAction::ImgNew, tr("&Hinzufügen..."));
  add(picture_menu, {MainAction::ImgDelete, MainAction::ImgMoveUp, MainAction::ImgMoveDown,
                     MainAction::ImgMoveTop, MainAction::ImgMoveBottom});
  picture_menu->addSeparator();
  add(picture_menu, {MainAction::ImgReload});
  picture_menu->addSeparator();
  add_alias(picture_menu, MainAction::ImgFileSelect, tr("&Datei wählen..."));
  add(picture_menu, {MainAction::ImgEditor, MainAction::ImgViewer, MainAction::ImgPreview});

  QMenu* list_menu = menuBar()->addMenu(tr("Bilder&liste"));
  add(list_menu, {MainAction::RefreshGrid, MainAction::ImgSelectAll});
  list_menu->addSeparator();
  add(list_menu, {MainAction::DestFilenames, MainAction::SortImages});
  list_menu->addSeparator();
  add(list_menu, {MainAction::ReadDir});

  QMenu* gallery_menu = menuBar()->addMenu(tr("&Galerie"));
  add(gallery_menu, {MainAction::Build, MainAction::Start, MainAction::Update,
                     MainAction::StartHtmlOnly, MainAction::BrowseGallery});
  gallery_menu->addSeparator();
  add(gallery_menu, {MainAction::NameConventions, MainAction::PathSettings});

  // The help menu holds About, then the language submenu, then the help pages.
  QMenu* help_menu = menuBar()->addMenu(tr("&?"));
  add(help_menu, {MainAction::About});
  AddLanguageMenu(*help_menu);
  help_menu->addSeparator();
  add(help_menu, {MainAction::Homepage, MainAction::HomepageDoku, MainAction::HomepagePlatzhalter,
                  MainAction::HomepageDownload, MainAction::MakerHomepage});

  // The build commands are appended to the document window's file tool bar after the wizard.
  QToolBar* tool_bar = FileToolBar();
  tool_bar->addAction(Action(MainAction::GalleryWizard));
  tool_bar->addSeparator();
  for (MainAction id : {MainAction::Build, MainAction::Start, MainAction::Update,
                        MainAction::StartHtmlOnly, MainAction::BrowseGallery}) {
    tool_bar->addAction(Action(id));
  }
}

void MainWindow::MakePicturesPage() {
  pictures_page_ = new QWidget(pages_);
  pictures_splitter_ = new QSplitter(Qt::Horizontal, pictures_page_);
  // The panels look actions up through this window, so they share the very QAction objects of the
  // menus.
  const auto action = [this](MainAction id) { return Action(id); };
  picture_list_ = new PictureListPanel(
      *gallery_document_, action,
      [this](const std::function<void()>& command) { RunCommand(command); }, pictures_splitter_);
  picture_editor_ = new PictureEditor(
      *gallery_document_, action,
      [this] {
        // Read on every call, so the editor sees the head tab's current maximum width, height and
        // JPEG quality, not those at construction; an empty size field reads as 0.
        return PictureHeadValues{head_tab_->MaxWidthEdit().AsInteger(),
                                 head_tab_->MaxHeightEdit().AsInteger(),
                                 head_tab_->ImageQuality().Quality()};
      },
      pictures_splitter_);
  // The list keeps the width it was given (a splitter takes a narrower window's room from
  // where it can); the editor gives way down to kEditorMinimumWidth and then scrolls sideways.
  auto* editor_area = new QScrollArea(pictures_splitter_);
  editor_area->setObjectName(QStringLiteral("PictureEditorArea"));
  editor_area->setFrameShape(QFrame::NoFrame);
  editor_area->setWidgetResizable(true);
  // The area scrolls only sideways. Its minimum height is the editor's minimum, so the splitter
  // keeps it at least as tall as the editor needs.
  editor_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  editor_area->setWidget(picture_editor_);
  // In a narrow window the editor's area stays 300 pixels wide, and the editor scrolls inside it.
  editor_area->setMinimumSize(kEditorMinimumWidth, picture_editor_->minimumSizeHint().height());
  pictures_splitter_->addWidget(picture_list_);
  pictures_splitter_->addWidget(editor_area);
  pictures_splitter_->setStretchFactor(1, 1);
  // Neither pane can be dragged shut.
  pictures_splitter_->setCollapsible(0, false);
  pictures_splitter_->setCollapsible(1, false);
  auto* layout = new QVBoxLayout(pictures_page_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pictures_splitter_);
  // Made only after the list and the editor, since it acts on both.
  picture_commands_ =
      new PictureCommands(*this, *gallery_document_, *picture_list_, *picture_editor_, *this);

  PictureListPanel& list = *picture_list_;
  PictureEditor& editor = *picture_editor_;
  // The editor releases its picture before the list reorganises, forgets rows about to be removed,
  // and forgets everything before a model reset.
  connect(&list, &PictureListPanel::aboutToReorganise, &editor, &PictureEditor::Release);
  connect(&list, &PictureListPanel::currentPictureChanged, this, [this] {
    // Binding the new current picture goes through RunCommand like any other command.
    RunCommand([this] { picture_editor_->Bind(picture_list_->CurrentPicture()); });
  });
  connect(&list, &PictureListPanel::statesChanged, this, &MainWindow::UpdateControlStates);
  // rowsAboutToBeRemoved arrives while rows first..last still exist, so the editor can drop them
  // in time.
  connect(&list.Model(), &QAbstractItemModel::rowsAboutToBeRemoved, &editor,
          [&editor](const QModelIndex&, int first, int last) { editor.ForgetRows(first, last); });
  connect(&list.Model(), &QAbstractItemModel::modelAboutToBeReset, &editor, &PictureEditor::Forget);
  // A character typed in the grid goes to the caption of the picture in the editor.
  connect(&list.Grid(), &PictureGrid::characterTyped, &editor, &PictureEditor::TypeIntoCaption);
  PictureTabs& tabs = editor.Tabs();
  connect(&tabs.NameConventionButton(), &QPushButton::clicked, Action(MainAction::NameConventions),
          &QAction::trigger);
  connect(&tabs.PathSettingsButton(), &QPushButton::clicked, Action(MainAction::PathSettings),
          &QAction::trigger);
  for (MainAction id :
       {MainAction::ImdCopyAll, MainAction::ImdCopyLine, MainAction::ImdCopyPlaceholder}) {
    tabs.MetadataTable().addAction(Action(id));
  }
  // The picture arrives whenever its decode ends, maybe while a build asks its question.
  auto* picture_errors = new OneBoxAtATime(this);
  connect(&tabs, &PictureTabs::pictureFailed, picture_errors, &OneBoxAtATime::ShowError);
}

void MainWindow::ConnectCommands() {
  // `run` is copied into the connection, so it may capture only what lives as long as the window:
  // this, the list and the picture commands.
  const auto command = [this](MainAction id, auto run) {
    connect(Action(id), &QAction::triggered, this, [this, run] { RunCommand(run); });
  };
  PictureListPanel& list = *picture_list_;
  PictureCommands& pictures = *picture_commands_;
  command(MainAction::GalleryWizard, [this] { RunWizard(); });
  command(MainAction::PathSettings, [this] { EditPathSettings(); });
  command(MainAction::ImgPreview, [&pictures] { pictures.PreviewPicture(); });
  command(MainAction::BrowseGallery, [this] { ShowStoredGallery(); });
  command(MainAction::About, [this] { ExecuteAbout(this); });
  command(MainAction::ImgNew, [&pictures] { pictures.AddPicturesFromDialog(); });
  command(MainAction::ReadDir, [&pictures] { pictures.ReadFolderFromDialog(); });
  command(MainAction::SortImages, [&pictures] { pictures.SortPicturesFromDialog(); });
  command(MainAction::ImgDelete, [&list] { list.RemoveSelected(); });
  command(MainAction::ImgReload, [&list] { list.ReloadSelected(); });
  command(MainAction::RefreshGrid, [&list] { list.ReloadRows(); });
  command(MainAction::ImgSelectAll, [&list] { list.Grid().selectAll(); });
  command(MainAction::ImgMoveUp, [&list] { list.MoveSelected(MoveCommand::Up); });
  command(MainAction::ImgMoveDown, [&list] { list.MoveSelected(MoveCommand::Down); });
  command(MainAction::ImgMoveTop, [&list] { list.MoveSelected(MoveCommand::Top); });
  command(MainAction::ImgMoveBottom, [&list] { list.MoveSelected(MoveCommand::Bottom); });
  command(MainAction::ImgFileSelect, [&pictures] { pictures.ChoosePictureFile(); });
  // The editor and viewer commands share one method, which tells them apart by the action id.
  command(MainAction::ImgEditor, [&pictures] { pictures.OpenPictureWith(MainAction::ImgEditor); });
  command(MainAction::ImgViewer, [&pictures] { pictures.OpenPictureWith(MainAction::ImgViewer); });
  command(MainAction::NameConventions, [&pictures] { pictures.EditNameConventions(); });
  command(MainAction::DestFilenames, [&pictures] { pictures.GiveDestNames(); });
  for (MainAction id :
       {MainAction::ImdCopyAll, MainAction::ImdCopyLine, MainAction::ImdCopyPlaceholder}) {
    command(id, [&pictures, id] { pictures.CopyMetadata(id); });
  }
  for (const HelpPage& page : kHelpPages) {
    command(page.action, [this, file = page.file] { OpenHelpPage(file); });
  }
  // The build actions skip the command helper, because StartBuildCommand calls RunCommand itself
  // and then may emit buildFinished.
  for (BuildMode mode :
       {BuildMode::Full, BuildMode::Complete, BuildMode::HtmlOnly, BuildMode::Update}) {
    connect(BuildAction(mode), &QAction::triggered, this,
            [this, mode] { StartBuildCommand(mode); });
  }

  // Changes on the head tab recompute the same control states as changes in the list.
  connect(head_tab_, &HeadDataTab::statesChanged, this, &MainWindow::UpdateControlStates);

  // The document window's own file actions get their hints here, used for both tool tip and status
  // bar.
  const auto hint = [](QAction* action, const QString& text) {
    action->setToolTip(text);
    action->setStatusTip(text);
  };
  hint(NewAction(), tr("Neue Galerie beginnen"));
  hint(OpenAction(), tr("Galerie-Datei öffnen"));
  hint(SaveAction(), tr("Galerie-Datei speichern"));
  hint(SaveAsAction(), tr("Galerie unter einem neuen Datei-Namen speichern"));
  hint(ExitAction(), tr("Lumivo verlassen"));
}

// Runs at construction and whenever the gallery is replaced. It reloads the imaging options from
// the stored settings, clears the editor, refreshes the tabs, brings the head data tab to the
// front and selects the first picture if there is one.
void MainWindow::ShowGallery() {
  SettingsSnapshot settings(Profile());
  GridModel().SetImagingOptions(ReadImagingOptions(settings));
  picture_editor_->Show(nullptr);
  GalleryToControls();
  pages_->setCurrentWidget(head_tab_);
  // In an empty gallery nothing is selected and the editor stays empty.
  if (GridModel().rowCount() > 0) picture_list_->SelectRows({0}, 0);
}

void MainWindow::GalleryToControls() {
  head_tab_->Show();
  templates_tab_->Show();
  picture_list_->ShowGalleryFlags();
  // The control states come last, since they read values the tabs have just shown.
  UpdateControlStates();
}

void MainWindow::ControlsToGallery() { picture_editor_->Store(); }

void MainWindow::UpdateControlStates() {
  // The states are derived from the head tab's reduce-size choice, destination folder and
  // thumbnail quality setting, and from the list selection.
  const ControlStates states =
      ComputeControlStates(head_tab_->ReduceSize(), ToStdString(head_tab_->DestDirText()),
                           head_tab_->ThumbQualitySpecial(), picture_list_->Selection());
  head_tab_->ApplyStates(states);
  const std::pair<MainAction, bool> commands[] = {{MainAction::ImgMoveUp, states.move_up},
                                                  {MainAction::ImgMoveDown, states.move_down},
                                                  {MainAction::ImgMoveTop, states.move_top},
                                                  {MainAction::ImgMoveBottom, states.move_bottom},
                                                  {MainAction::ImgDelete, states.delete_and_reload},
                                                  {MainAction::ImgReload, states.delete_and_reload},
                                                  {MainAction::ImgPreview, states.preview}};
  // Delete and Reload share one state.
  for (const auto& [id, enabled] : commands) Action(id)->setEnabled(enabled);
  // The list also gets whether sorting is currently enabled, a state this method does not set.
  picture_list_->ApplyStates(states, Action(MainAction::SortImages)->isEnabled());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
    return DocumentWindow::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
  auto* widget = qobject_cast<QWidget*>(watched);
  // The keypad modifier is removed, so Ctrl with the keypad arrows counts too.
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  // The key is taken only for Ctrl+Up or Ctrl+Down in this window, on the pictures page, with the
  // focus outside the grid and exactly one row selected. For example, with the caption field
  // focused and one picture chosen, Ctrl+Down moves to the next picture. Every other case goes to
  // the base filter.
  if (widget == nullptr || widget->window() != this || modifiers != Qt::ControlModifier ||
      (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) ||
      pages_->currentWidget() != pictures_page_ || widget == &Grid() ||
      Grid().isAncestorOf(widget) || Grid().selectionModel()->selectedRows().size() != 1) {
    return DocumentWindow::eventFilter(watched, event);
  }
  // Accepting the override keeps shortcuts from taking the key; the press itself steps.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  // Up steps the selection by -1, Down by +1.
  RunCommand([this, up = key->key() == Qt::Key_Up] { picture_list_->StepSelection(up ? -1 : 1); });
  return true;
}

void MainWindow::showEvent(QShowEvent* event) {
  DocumentWindow::showEvent(event);
  // Runs on the first show that the program asks for; spontaneous shows come from the window
  // system, for example when a minimised window is restored.
  if (event->spontaneous() || sizes_restored_) return;
  sizes_restored_ = true;
  RunCommand([this] {
    const WindowSettings settings = ReadWindowSettings();
    const int list_width = settings.picture_list_width;
    // The editor gets the window width minus the stored list width, at least 1: 940 - 300 gives
    // 640.
    pictures_splitter_->setSizes({list_width, std::max(1, width() - list_width)});
    Grid().SetColumnWidths(settings.grid_column_widths);
  });
}

void MainWindow::hideEvent(QHideEvent* event) {
  DocumentWindow::hideEvent(event);
  // Saves only after the sizes were restored, so a window that was never shown leaves the stored
  // widths alone.
  if (event->spontaneous() || !sizes_restored_) return;
  RunCommand([this] {
    WindowSettings settings = ReadWindowSettings();
    // A copy of the values as read goes to WriteWindowSettings together with the changed values.
    const WindowSettings read = settings;
    // A list never laid out (a build run from the command line) has no width of the user's.
    if (picture_list_->LaidOut()) settings.picture_list_width = picture_list_->width();
    settings.grid_column_widths = Grid().ColumnWidthsText();
    WriteWindowSettings(settings, read);
  });
}

QStringList MainWindow::FileFilters() const {
  // The filters for the file dialogs, with the gallery file type first.
  return {tr("Gallery Definition Files (*.gdf)"), tr("XML Files (*.xml)"), tr("All Files (*.*)")};
}

QString MainWindow::DefaultSuffix() const { return QStringLiteral("gdf"); }

// The commands

void MainWindow::StartBuildCommand(BuildMode mode) {
  // The browser opens after this build only if the window settings ask for it.
  RunCommand([&] { RunBuild(mode, ReadWindowSettings().start_browser_after_build); });
  // If no build is running once the command returns, for example because it was refused,
  // buildFinished is emitted here; a build that started emits it from BuildEnded.
  if (!build_runner_->IsRunning()) emit buildFinished();
}

void MainWindow::ShowStoredGallery() {
  // The index opens in the browser only when BrowseGallery returns true.
  if (BrowseGallery(gallery_document_->gallery())) OpenIndexInBrowser();
}

void MainWindow::OpenHelpPage(std::string_view file) {
  const std::string docs = FindInProgramTree("docs");
  const std::string path = docs + "/" + std::string(file);
  // An empty docs path or a missing file shows an error that names the page; otherwise the desktop
  // opens a file such as docs/placeholders.html.
  if (docs.empty() || !QFileInfo(ToQString(path)).isFile()) {
    ShowError(tr("Die Seite \"%1\" der Dokumentation wurde nicht gefunden.")
                  .arg(ToQString(file))
                  .toStdString());
    return;
  }
  OpenWithDesktop(path);
}

std::optional<std::string> MainWindow::ChooseGalleryToCopyFrom(const std::string& folder) {
  return ExecuteOpenDialog(tr("HTML-Codes übernehmen von Galerie ..."), folder);
}

void MainWindow::EditPathSettings() {
  // Edits in the picture editor are stored first, so the dialog works on the current gallery.
  ControlsToGallery();
  const bool changed = gallery_document_->Edit([this](Gallery& gallery) {
    const PathSettingsResult result = ExecutePathSettings(this, gallery);
    // The lambda answers true only for a confirmed dialog that changed something; only then are
    // the controls refreshed.
    return result.confirmed && result.changed;
  });
  if (changed) GalleryToControls();
}

void MainWindow::HandleStartup() {
  lumivo::HandleStartup(StartupArguments(), *this);
  // Set when the start-up arguments started a build; BuildEnded then clears it and emits
  // startupHandled.
  startup_build_ = build_runner_->IsRunning();
}

// True while a build started at start-up is still running, so start-up has not finished.
bool MainWindow::StartupContinues() const { return startup_build_; }

void MainWindow::HandleDroppedFiles(const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  // The first path decides. If it is a picture, every picture file among the paths is sorted and
  // added, and the other paths are left out. If it is a folder, that folder's pictures are read.
  // Otherwise the document window handles the paths.
  if (IsPictureFile(paths.front())) {
    std::vector<std::string> pictures;
    std::copy_if(paths.begin(), paths.end(), std::back_inserter(pictures),
                 [](const std::string& path) { return IsPictureFile(path); });
    BringToFront();
    pages_->setCurrentWidget(pictures_page_);
    SortPicturePaths(pictures);
    picture_list_->AddPictures(pictures);
    return;
  }
  if (QFileInfo(ToQString(paths.front())).isDir()) {
    BringToFront();
    pages_->setCurrentWidget(pictures_page_);
    picture_list_->ReadPictureFolder(paths.front());
    return;
  }
  DocumentWindow::HandleDroppedFiles(paths);
}

// StartupHost

void MainWindow::OpenDocumentFile(const std::string& path) {
  DocumentWindow::OpenDocumentFile(path);
}

void MainWindow::OpenWithDialog() { DocumentWindow::OpenWithDialog(); }

void MainWindow::SetModified(bool modified) { DocumentWindow::SetModified(modified); }

int MainWindow::PictureCount() const { return gallery_document_->gallery().Count(); }

void MainWindow::RunBuild(BuildMode mode, bool start_browser) {
  Gallery& gallery = gallery_document_->gallery();
  const BuildCheck check = CheckBuild(gallery, mode, *this);
  // The refusal message and the focus on its field come first; check.ready alone decides whether
  // the build runs.
  if (check.refusal) {
    AppMessageBox(BuildRefusalText(*check.refusal), {MessageButtons::Ok, MessageIcon::Warning, 1});
    if (const std::optional<BuildField> field = FieldOfRefusal(*check.refusal)) FocusField(*field);
  }
  if (!check.ready) return;
  browser_after_build_ = start_browser;
  // For the length of the build, thumbnail work and build-state checks pause and the window is
  // disabled; BuildEnded undoes each of these.
  GridModel().PauseMiniThumbnails();
  GridModel().PauseBuildStates();
  setEnabled(false);
  build_runner_->Start(this, gallery, mode, ReadBuildOptions(Profile()));
}

void MainWindow::BuildEnded(const BuildOutcome& outcome) {
  setEnabled(true);
  GridModel().ResumeMiniThumbnails();
  GridModel().ResumeBuildStates();
  Grid().viewport()->update();
  gallery_document_->NotifyContentChanged(outcome.changed);
  // The window closes only after a build without failure, and the close request is cleared either
  // way.
  const bool quit = close_after_build_ && !outcome.failure;
  close_after_build_ = false;
  // At most one report: the failure, otherwise the error tally, otherwise the browser for a
  // successful build when it was asked for.
  if (outcome.failure) {
    ShowError(BuildFailureText(*outcome.failure).toStdString());
  } else if (outcome.tally.HasErrors()) {
    const std::string details = BuildFailuresDetails(outcome.tally).toStdString();
    MessageFlags flags{MessageButtons::Ok, MessageIcon::Warning, 1};
    flags.details = details;
    AppMessageBox(BuildSummaryText(outcome.tally).toStdString(), flags);
  } else if (outcome.Succeeded() && browser_after_build_) {
    OpenIndexInBrowser();
  }
  emit buildFinished();
  if (quit) RunCommand([this] { close(); });
  // The end of a start-up build finishes start-up.
  if (startup_build_) {
    startup_build_ = false;
    emit startupHandled();
  }
}

void MainWindow::Close() {
  // "/Q" after a build of the start-up: the window closes once the build has ended.
  if (build_runner_->IsRunning()) {
    // The close is deferred: BuildEnded closes the window once the build has ended without
    // failure.
    close_after_build_ = true;
    return;
  }
  close();
}

bool MainWindow::HasFileName() const { return !document().FileName().empty(); }

std::string MainWindow::FirstRecentFile() const {
  // An empty string when there are no recent files.
  return RecentFiles().empty() ? std::string() : RecentFiles().front();
}

WelcomeResult MainWindow::ExecuteWelcome() { return lumivo::ExecuteWelcome(this); }

void MainWindow::RunWizard() {
  // Unsaved changes are asked about first; a refusal or a cancelled wizard leaves the gallery
  // untouched.
  if (!QuerySave()) return;
  std::optional<WizardResult> result = ExecuteWizard(this);
  if (!result) return;
  gallery_document_->ReplaceContent(std::move(result->gallery));
  // The new gallery has no file name and counts as modified once its pictures are added.
  SetFileName({});
  pages_->setCurrentWidget(pictures_page_);
  picture_list_->AddPictures(result->picture_files);
  SetModified(true);
}

void MainWindow::ShowError(const std::string& message) {
  // An empty message shows "Unbekannter Fehler".
  ShowErrorBox(message.empty() ? tr("Unbekannter Fehler").toStdString() : message);
}

// BuildHost

void MainWindow::ShowPictureFields() {
  picture_editor_->Show(picture_list_->CurrentPicture());
  // The grid is repainted too, so its rows show the picture's current fields.
  Grid().viewport()->update();
}

void MainWindow::FocusField(BuildField field) {
  // The field's tab decides both which tab supplies the control and which tab comes to the front.
  QWidget* control = TabOfField(field) == MainTab::Head ? head_tab_->FieldControl(field)
                                                        : templates_tab_->FieldControl(field);
  pages_->setCurrentWidget(TabOfField(field) == MainTab::Head ? static_cast<QWidget*>(head_tab_)
                                                              : templates_tab_);
  control->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::AskCreateFolder(const CreateFolderQuestion& question) {
  // Only Yes means create; No and Cancel both answer false.
  return AppMessageBox(CreateFolderText(question),
                       {MessageButtons::YesNoCancel, MessageIcon::Warning, 1}) == ButtonCode::Yes;
}

void MainWindow::OpenIndexInBrowser() { lumivo::OpenIndexInBrowser(gallery_document_->gallery()); }

void MainWindow::StorePendingEdits() { picture_editor_->Store(); }

}  // namespace lumivo
