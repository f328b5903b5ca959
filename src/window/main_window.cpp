#include "window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "app/browser.h"
#include "app/gallery_form.h"
#include "app/name_convention_form.h"
#include "app/new_gallery.h"
#include "app/path_settings.h"
#include "app/picture_form.h"
#include "app/text_editor.h"
#include "foundation/file_helpers.h"
#include "foundation/settings_snapshot.h"
#include "foundation/settings_store.h"
#include "foundation/text_helpers.h"
#include "foundation/ui_services.h"
#include "gallery/gallery.h"
#include "imaging/imaging_options.h"
#include "imaging/picture_formats.h"
#include "window/about_dialog.h"
#include "window/app_texts.h"
#include "window/build_runner.h"
#include "window/file_drop_filter.h"
#include "window/folder_dialog.h"
#include "window/gallery_document.h"
#include "window/head_data_tab.h"
#include "window/int_edit.h"
#include "window/jpeg_quality_frame.h"
#include "window/make_dest_names_dialog.h"
#include "window/name_convention_dialog.h"
#include "window/path_settings_dialog.h"
#include "window/picture_editor.h"
#include "window/picture_file_dialog.h"
#include "window/picture_grid.h"
#include "window/picture_list_model.h"
#include "window/picture_list_panel.h"
#include "window/picture_preview_dialog.h"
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
  std::string_view file;
};
constexpr HelpPage kHelpPages[] = {{MainAction::Homepage, "overview.html"},
                                   {MainAction::HomepageDoku, "overview.html"},
                                   {MainAction::HomepagePlatzhalter, "placeholders.html"},
                                   {MainAction::MakerHomepage, "command-line.html"}};

}  // namespace

MainWindow::MainWindow(QWidget* parent) : MainWindow(new GalleryDocument, parent) {}

MainWindow::MainWindow(GalleryDocument* document, QWidget* parent)
    : DocumentWindow(document, parent),
      gallery_document_(document),
      build_runner_(new BuildRunner(this)),
      actions_(MakeMainActions(this)) {
  setObjectName(QStringLiteral("MainWindow"));
  MakeMenus();

  pages_ = new QTabWidget(this);
  head_tab_ = new HeadDataTab(pages_);
  templates_tab_ = new TemplatesTab(pages_);
  MakePicturesPage();
  pages_->addTab(head_tab_, tr("&Kopfdaten"));
  pages_->addTab(pictures_page_, tr("&Bilder"));
  pages_->addTab(templates_tab_, tr("H&TML-Templates"));
  setCentralWidget(pages_);
  ConnectCommands();

  resize(940, 707);
  setMinimumHeight(std::max(434, minimumSizeHint().height()));

  connect(gallery_document_, &GalleryDocument::galleryReplaced, this, &MainWindow::ShowGallery);
  connect(gallery_document_, &GalleryDocument::contentChanged, this,
          &MainWindow::GalleryToControls);
  connect(gallery_document_, &GalleryDocument::aboutToSave, this, &MainWindow::ControlsToGallery);
  connect(build_runner_, &BuildRunner::finished, this, &MainWindow::BuildEnded);
  qApp->installEventFilter(this);
  auto* drops = new FileDropFilter(
      *this, [this](const QWidget& widget) { return Grid().isAncestorOf(&widget); });
  connect(drops, &FileDropFilter::filesDropped, this,
          [this](const std::vector<std::string>& paths) {
            RunCommand([&] { HandleDroppedFiles(paths); });
          });
  ShowGallery();
}

// The parts go first: a job of the picture list still running is waited for while the gallery
// it reads is alive, and nothing they say on the way reaches the controls already gone.
MainWindow::~MainWindow() {
  disconnect(picture_list_, nullptr, this, nullptr);
  delete pages_;
}

PictureGrid& MainWindow::Grid() const { return picture_list_->Grid(); }
PictureListModel& MainWindow::GridModel() const { return picture_list_->Model(); }
PictureTabs& MainWindow::PictureTabsView() const { return picture_editor_->Tabs(); }
Picture* MainWindow::CurrentPicture() const { return picture_editor_->CurrentPicture(); }

QAction* MainWindow::BuildAction(BuildMode mode) const {
  constexpr MainAction kActions[] = {MainAction::Build, MainAction::Start,
                                     MainAction::StartHtmlOnly};
  return Action(kActions[static_cast<int>(mode)]);
}

void MainWindow::MakeMenus() {
  const auto add = [this](QMenu* menu, std::initializer_list<MainAction> ids) {
    for (MainAction id : ids) menu->addAction(Action(id));
  };
  // A menu entry with its own caption for an action that keeps its caption elsewhere.
  const auto add_alias = [this](QMenu* menu, MainAction id, const QString& caption) {
    QAction* action = Action(id);
    QAction* alias = menu->addAction(caption, action, &QAction::trigger);
    alias->setToolTip(action->toolTip());
    alias->setStatusTip(action->statusTip());
    alias->setEnabled(action->isEnabled());
    connect(action, &QAction::changed, alias,
            [alias, action] { alias->setEnabled(action->isEnabled()); });
  };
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
  add(gallery_menu,
      {MainAction::Build, MainAction::Start, MainAction::StartHtmlOnly, MainAction::BrowseGallery});
  gallery_menu->addSeparator();
  add(gallery_menu, {MainAction::NameConventions, MainAction::PathSettings});

  QMenu* help_menu = menuBar()->addMenu(tr("&?"));
  add(help_menu, {MainAction::About});
  help_menu->addSeparator();
  add(help_menu, {MainAction::Homepage, MainAction::HomepageDoku, MainAction::HomepagePlatzhalter,
                  MainAction::HomepageDownload, MainAction::MakerHomepage});

  QToolBar* tool_bar = FileToolBar();
  tool_bar->addAction(Action(MainAction::GalleryWizard));
  tool_bar->addSeparator();
  for (MainAction id : {MainAction::Build, MainAction::Start, MainAction::StartHtmlOnly,
                        MainAction::BrowseGallery}) {
    tool_bar->addAction(Action(id));
  }
}

void MainWindow::MakePicturesPage() {
  pictures_page_ = new QWidget(pages_);
  pictures_splitter_ = new QSplitter(Qt::Horizontal, pictures_page_);
  const auto action = [this](MainAction id) { return Action(id); };
  picture_list_ = new PictureListPanel(
      *gallery_document_, action,
      [this](const std::function<void()>& command) { RunCommand(command); }, pictures_splitter_);
  picture_editor_ = new PictureEditor(
      *gallery_document_, action,
      [this] {
        return PictureHeadValues{head_tab_->MaxWidthEdit().AsInteger(),
                                 head_tab_->MaxHeightEdit().AsInteger(),
                                 head_tab_->ImageQuality().Quality()};
      },
      pictures_splitter_);
  pictures_splitter_->addWidget(picture_list_);
  pictures_splitter_->addWidget(picture_editor_);
  pictures_splitter_->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(pictures_page_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pictures_splitter_);

  PictureListPanel& list = *picture_list_;
  PictureEditor& editor = *picture_editor_;
  connect(&list, &PictureListPanel::aboutToReorganise, &editor, &PictureEditor::Release);
  connect(&list, &PictureListPanel::currentPictureChanged, this, [this] {
    RunCommand([this] { picture_editor_->Bind(picture_list_->CurrentPicture()); });
  });
  connect(&list, &PictureListPanel::statesChanged, this, &MainWindow::UpdateControlStates);
  connect(&list.Model(), &QAbstractItemModel::rowsAboutToBeRemoved, &editor,
          [&editor](const QModelIndex&, int first, int last) { editor.ForgetRows(first, last); });
  connect(&list.Model(), &QAbstractItemModel::modelAboutToBeReset, &editor, &PictureEditor::Forget);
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
  connect(&tabs, &PictureTabs::pictureFailed, this,
          [this](const QString& message) { ShowError(ToStdString(message)); });
}

void MainWindow::ConnectCommands() {
  const auto command = [this](MainAction id, auto run) {
    connect(Action(id), &QAction::triggered, this, [this, run] { RunCommand(run); });
  };
  PictureListPanel& list = *picture_list_;
  command(MainAction::GalleryWizard, [this] { RunWizard(); });
  command(MainAction::PathSettings, [this] { EditPathSettings(); });
  command(MainAction::ImgPreview, [this] { PreviewPicture(); });
  command(MainAction::BrowseGallery, [this] { ShowStoredGallery(); });
  command(MainAction::About, [this] { ExecuteAbout(this); });
  command(MainAction::ImgNew, [this] { AddPicturesFromDialog(); });
  command(MainAction::ReadDir, [this] { ReadFolderFromDialog(); });
  command(MainAction::SortImages, [this] { SortPicturesFromDialog(); });
  command(MainAction::ImgDelete, [&list] { list.RemoveSelected(); });
  command(MainAction::ImgReload, [&list] { list.ReloadSelected(); });
  command(MainAction::RefreshGrid, [&list] { list.ReloadRows(); });
  command(MainAction::ImgSelectAll, [&list] { list.Grid().selectAll(); });
  command(MainAction::ImgMoveUp, [&list] { list.MoveSelected(MoveCommand::Up); });
  command(MainAction::ImgMoveDown, [&list] { list.MoveSelected(MoveCommand::Down); });
  command(MainAction::ImgMoveTop, [&list] { list.MoveSelected(MoveCommand::Top); });
  command(MainAction::ImgMoveBottom, [&list] { list.MoveSelected(MoveCommand::Bottom); });
  command(MainAction::ImgFileSelect, [this] { ChoosePictureFile(); });
  command(MainAction::ImgEditor, [this] { OpenPictureWith(MainAction::ImgEditor); });
  command(MainAction::ImgViewer, [this] { OpenPictureWith(MainAction::ImgViewer); });
  command(MainAction::NameConventions, [this] { EditNameConventions(); });
  command(MainAction::DestFilenames, [this] { GiveDestNames(); });
  for (MainAction id :
       {MainAction::ImdCopyAll, MainAction::ImdCopyLine, MainAction::ImdCopyPlaceholder}) {
    command(id, [this, id] { CopyMetadata(id); });
  }
  for (const HelpPage& page : kHelpPages) {
    command(page.action, [this, file = page.file] { OpenHelpPage(file); });
  }
  for (BuildMode mode : {BuildMode::Full, BuildMode::Complete, BuildMode::HtmlOnly}) {
    connect(BuildAction(mode), &QAction::triggered, this,
            [this, mode] { StartBuildCommand(mode); });
  }

  // The tabs announce changes the user makes; showing the gallery blocks their signals.
  connect(head_tab_, &HeadDataTab::edited, this, [this] { SetModified(true); });
  connect(head_tab_, &HeadDataTab::statesChanged, this, &MainWindow::UpdateControlStates);
  connect(head_tab_, &HeadDataTab::chooseDestDirRequested, this,
          [this] { RunCommand([this] { ChooseDestDir(); }); });
  connect(head_tab_, &HeadDataTab::exploreRequested, this,
          [this] { RunCommand([this] { ExploreDestDir(); }); });
  connect(templates_tab_, &TemplatesTab::edited, this, [this] { SetModified(true); });
  connect(templates_tab_, &TemplatesTab::chooseTemplateRequested, this,
          [this](TemplateKind kind) { RunCommand([this, kind] { ChooseTemplate(kind); }); });
  connect(templates_tab_, &TemplatesTab::editorRequested, this,
          [this](TemplateKind kind) { RunCommand([this, kind] { EditTemplate(kind); }); });
  connect(templates_tab_, &TemplatesTab::copyTableHtmlRequested, this,
          [this] { RunCommand([this] { CopyTableHtmlFrom(); }); });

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

void MainWindow::ShowGallery() {
  SettingsSnapshot settings(Profile());
  GridModel().SetImagingOptions(ReadImagingOptions(settings));
  picture_editor_->Show(nullptr);
  GalleryToControls();
  pages_->setCurrentWidget(head_tab_);
  if (GridModel().rowCount() > 0) picture_list_->SelectRows({0}, 0);
}

void MainWindow::GalleryToControls() {
  const GalleryForm form = GalleryToForm(gallery_document_->gallery());
  {
    const QSignalBlocker head(head_tab_);
    const QSignalBlocker templates(templates_tab_);
    head_tab_->ShowForm(form);
    templates_tab_->ShowForm(form);
  }
  picture_list_->ShowGalleryFlags();
  UpdateControlStates();
}

void MainWindow::ControlsToGallery() {
  Gallery& gallery = gallery_document_->gallery();
  GalleryForm form = GalleryToForm(gallery);
  head_tab_->ReadForm(form);
  templates_tab_->ReadForm(form);
  FormToGallery(form, gallery);
  picture_editor_->Store();
}

void MainWindow::UpdateControlStates() {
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
  for (const auto& [id, enabled] : commands) Action(id)->setEnabled(enabled);
  picture_list_->ApplyStates(states, Action(MainAction::SortImages)->isEnabled());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
    return DocumentWindow::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
  auto* widget = qobject_cast<QWidget*>(watched);
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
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
  RunCommand([this, up = key->key() == Qt::Key_Up] { picture_list_->StepSelection(up ? -1 : 1); });
  return true;
}

void MainWindow::showEvent(QShowEvent* event) {
  DocumentWindow::showEvent(event);
  if (event->spontaneous() || sizes_restored_) return;
  sizes_restored_ = true;
  RunCommand([this] {
    const WindowSettings settings = ReadWindowSettings();
    const int list_width = settings.picture_list_width;
    pictures_splitter_->setSizes({list_width, std::max(1, width() - list_width)});
    Grid().SetColumnWidths(settings.grid_column_widths);
  });
}

void MainWindow::hideEvent(QHideEvent* event) {
  DocumentWindow::hideEvent(event);
  if (event->spontaneous() || !sizes_restored_) return;
  RunCommand([this] {
    WindowSettings settings = ReadWindowSettings();
    const WindowSettings read = settings;
    // A list never laid out (a build run from the command line) has no width of the user's.
    if (picture_list_->LaidOut()) settings.picture_list_width = picture_list_->width();
    settings.grid_column_widths = Grid().ColumnWidthsText();
    WriteWindowSettings(settings, read);
  });
}

QStringList MainWindow::FileFilters() const {
  return {tr("Gallery Definition Files (*.gdf)"), tr("XML Files (*.xml)"), tr("All Files (*.*)")};
}

QString MainWindow::DefaultSuffix() const { return QStringLiteral("gdf"); }

// The commands

void MainWindow::StartBuildCommand(BuildMode mode) {
  RunCommand([&] { RunBuild(mode, ReadWindowSettings().start_browser_after_build); });
  if (!build_runner_->IsRunning()) emit buildFinished();
}

void MainWindow::ShowStoredGallery() {
  if (BrowseGallery(gallery_document_->gallery())) OpenIndexInBrowser();
}

void MainWindow::OpenHelpPage(std::string_view file) {
  const std::string docs = FindInProgramTree("docs");
  const std::string path = docs + "/" + std::string(file);
  if (docs.empty() || !QFileInfo(ToQString(path)).isFile()) {
    ShowError("Die Seite „" + std::string(file) + "“ der Dokumentation wurde nicht gefunden.");
    return;
  }
  OpenWithDesktop(path);
}

void MainWindow::ChooseTemplate(TemplateKind kind) {
  QLineEdit& edit = templates_tab_->TemplateEdit(kind);
  WindowSettings settings = ReadWindowSettings();
  const WindowSettings read = settings;
  // The dialog shows the template among its neighbours; a template without a folder of its own
  // starts where the last one was chosen.
  const QFileInfo current(edit.text());
  const std::string folder = current.isAbsolute() && current.dir().exists()
                                 ? ToStdString(current.absolutePath())
                                 : settings.last_template_folder;
  const std::optional<std::string> path =
      ChooseTemplateFile(folder, ToStdString(current.fileName()));
  if (!path) return;
  edit.setText(ToQString(*path));
  SetModified(true);
  settings.last_template_folder = ToStdString(QFileInfo(ToQString(*path)).absolutePath());
  WriteWindowSettings(settings, read);
}

std::optional<std::string> MainWindow::ChooseTemplateFile(const std::string& folder,
                                                          const std::string& file) {
  QFileDialog dialog(this, tr("Öffnen"), QDir(ToQString(folder)).filePath(ToQString(file)));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(
      {tr("HTML-Dateien (*.htm *.html)"), tr("XHTML-Dateien (*.xml)"), tr("Alle Dateien (*)")});
  dialog.setDefaultSuffix(QStringLiteral("htm"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front().toStdString();
}

void MainWindow::EditTemplate(TemplateKind kind) {
  OpenTemplateInEditor(templates_tab_->TemplateEdit(kind).text().toStdString());
}

void MainWindow::CopyTableHtmlFrom() {
  const std::string& current = document().FileName();
  const std::string folder =
      current.empty() ? std::string() : QFileInfo(ToQString(current)).absolutePath().toStdString();
  const std::optional<std::string> path = ChooseGalleryToCopyFrom(folder);
  if (!path) return;
  Gallery other(ReadGalleryDefaults(Profile()));
  other.LoadFromFile(*path);
  templates_tab_->ShowTableHtml(GalleryToForm(other));
}

std::optional<std::string> MainWindow::ChooseGalleryToCopyFrom(const std::string& folder) {
  return ExecuteOpenDialog(tr("HTML-Codes übernehmen von Galerie ..."), folder);
}

void MainWindow::ChooseDestDir() {
  const std::optional<std::string> folder =
      ChooseFolder(ChooserStartFolder(head_tab_->DestDirText().toStdString()));
  if (!folder) return;
  head_tab_->SetDestDirText(ToQString(WithTrailingSlash(*folder)));
  SetModified(true);
}

std::optional<std::string> MainWindow::ChooseFolder(const std::string& folder) {
  return ChooseDestinationFolder(this, folder,
                                 tr("Bitte wählen Sie das Ziel-Verzeichnis aus:").toStdString());
}

void MainWindow::PreviewPicture() {
  const std::vector<int> rows = picture_list_->SelectedRows();
  if (rows.size() != 1) return;
  ControlsToGallery();
  SettingsSnapshot settings(Profile());
  const ImagingOptions imaging = ReadImagingOptions(settings);
  settings.Commit();
  const Gallery& gallery = gallery_document_->gallery();
  ShowImagePreview(this, gallery, gallery.ImageAt(rows.front()), imaging);
}

void MainWindow::EditPathSettings() {
  ControlsToGallery();
  const PathSettingsResult result = ExecutePathSettings(this, gallery_document_->gallery());
  if (!result.confirmed || !result.changed) return;
  GalleryToControls();
  SetModified(true);
}

void MainWindow::ExploreDestDir() {
  const QString text = head_tab_->DestDirText();
  if (!text.isEmpty() && QFileInfo(text).isDir()) OpenWithDesktop(text.toStdString());
}

void MainWindow::OpenWithDesktop(const std::string& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
}

void MainWindow::HandleStartup() {
  lumivo::HandleStartup(StartupArguments(), *this);
  startup_build_ = build_runner_->IsRunning();
}

bool MainWindow::StartupContinues() const { return startup_build_; }

void MainWindow::HandleDroppedFiles(const std::vector<std::string>& paths) {
  if (paths.empty()) return;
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

void MainWindow::AddPicturesFromDialog() {
  Gallery& gallery = gallery_document_->gallery();
  std::optional<std::vector<std::string>> paths = ChoosePictureFiles(gallery.PictureFolder());
  if (!paths || paths->empty()) return;
  SortPicturePaths(*paths);
  const std::string folder =
      WithTrailingSlash(ToStdString(QFileInfo(ToQString(paths->front())).absolutePath()));
  picture_list_->AddPictures(*paths);
  if (gallery.SetPictureFolder(folder)) SetModified(true);
}

std::optional<std::vector<std::string>> MainWindow::ChoosePictureFiles(const std::string& folder) {
  return ExecutePictureFileDialog(this, folder);
}

void MainWindow::ReadFolderFromDialog() {
  Gallery& gallery = gallery_document_->gallery();
  const std::optional<std::string> chosen = ChoosePictureFolder(gallery.PictureFolder());
  if (!chosen) return;
  const std::string folder = ChosenPictureFolder(*chosen);
  if (gallery.SetPictureFolder(folder)) SetModified(true);
  picture_list_->ReadPictureFolder(folder);
}

std::optional<std::string> MainWindow::ChoosePictureFolder(const std::string& folder) {
  std::string chosen = folder;
  if (!ExecuteFolderDialog(
          this, chosen, false,
          ToStdString(tr("Einzulesendes Verzeichnis: (mit Unterverzeichnissen)")))) {
    return std::nullopt;
  }
  return chosen;
}

void MainWindow::SortPicturesFromDialog() {
  picture_editor_->Store();
  if (const std::optional<SortChoice> choice = ChooseSortOrder()) {
    picture_list_->Sort(choice->mode, choice->ascending);
  }
}

std::optional<SortChoice> MainWindow::ChooseSortOrder() { return ExecuteSortImages(this); }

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
  if (check.refusal) {
    AppMessageBox(BuildRefusalText(*check.refusal).toStdString(),
                  {MessageButtons::Ok, MessageIcon::Warning, 1});
    if (const std::optional<BuildField> field = FieldOfRefusal(*check.refusal)) FocusField(*field);
  }
  if (!check.ready) return;
  browser_after_build_ = start_browser;
  GridModel().PauseMiniThumbnails();
  setEnabled(false);
  build_runner_->Start(this, gallery, mode, ReadBuildOptions(Profile()));
}

void MainWindow::BuildEnded(const BuildOutcome& outcome) {
  setEnabled(true);
  GridModel().ResumeMiniThumbnails();
  Grid().viewport()->update();
  gallery_document_->NotifyContentChanged();
  if (outcome.changed) SetModified(true);
  const bool quit = close_after_build_ && !outcome.failure;
  close_after_build_ = false;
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
  if (startup_build_) {
    startup_build_ = false;
    emit startupHandled();
  }
}

void MainWindow::Close() {
  // "/Q" after a build of the start-up: the window closes once the build has ended.
  if (build_runner_->IsRunning()) {
    close_after_build_ = true;
    return;
  }
  close();
}

// Qt's layouts place the head-data tab whenever it is shown or resized.
void MainWindow::LayoutHeadTab() {}

bool MainWindow::HasFileName() const { return !document().FileName().empty(); }

std::string MainWindow::FirstRecentFile() const {
  return RecentFiles().empty() ? std::string() : RecentFiles().front();
}

WelcomeResult MainWindow::ExecuteWelcome() { return lumivo::ExecuteWelcome(this); }

void MainWindow::RunWizard() {
  if (!QuerySave()) return;
  std::optional<WizardResult> result = ExecuteWizard(this);
  if (!result) return;
  gallery_document_->ReplaceContent(std::move(result->gallery));
  SetFileName({});
  pages_->setCurrentWidget(pictures_page_);
  picture_list_->AddPictures(result->picture_files);
  SetModified(true);
}

void MainWindow::ShowError(const std::string& message) {
  ShowErrorBox(message.empty() ? tr("Unbekannter Fehler").toStdString() : message);
}

// BuildHost

void MainWindow::ShowPictureFields() {
  picture_editor_->Show(picture_list_->CurrentPicture());
  Grid().viewport()->update();
}

void MainWindow::FocusField(BuildField field) {
  QWidget* control = TabOfField(field) == MainTab::Head ? head_tab_->FieldControl(field)
                                                        : templates_tab_->FieldControl(field);
  pages_->setCurrentWidget(TabOfField(field) == MainTab::Head ? static_cast<QWidget*>(head_tab_)
                                                              : templates_tab_);
  control->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::AskCreateFolder(const CreateFolderQuestion& question) {
  return AppMessageBox(CreateFolderText(question).toStdString(),
                       {MessageButtons::YesNoCancel, MessageIcon::Warning, 1}) == ButtonCode::Yes;
}

void MainWindow::OpenIndexInBrowser() { lumivo::OpenIndexInBrowser(gallery_document_->gallery()); }

// The picture editor's commands that need the window's dialogs and settings

void MainWindow::StorePendingEdits() { picture_editor_->Store(); }

void MainWindow::ChoosePictureFile() {
  if (CurrentPicture() == nullptr) return;
  Gallery& gallery = gallery_document_->gallery();
  const std::optional<std::string> path =
      ChoosePictureFileIn(gallery.PictureFolder(), picture_editor_->ImageFile());
  if (!path) return;
  if (gallery.SetPictureFolder(ToStdString(QFileInfo(ToQString(*path)).absolutePath()))) {
    SetModified(true);
  }
  picture_editor_->TakeImageFile(*path);
}

std::optional<std::string> MainWindow::ChoosePictureFileIn(const std::string& folder,
                                                           const std::string& file) {
  return ExecuteOnePictureDialog(this, folder, file);
}

void MainWindow::OpenPictureWith(MainAction action) {
  const WindowSettings settings = ReadWindowSettings();
  StartProgram(
      ProgramLaunch(action == MainAction::ImgEditor ? settings.image_editor : settings.image_viewer,
                    picture_editor_->ImageFile()));
}

void MainWindow::StartProgram(const Launch& launch) { StartDetached(launch); }

void MainWindow::AssignDestNames(bool all) {
  ControlsToGallery();
  if (gallery_document_->gallery().MakeDestNames(all)) SetModified(true);
  ShowPictureFields();
}

void MainWindow::EditNameConventions() {
  ControlsToGallery();
  Gallery& gallery = gallery_document_->gallery();
  const NameConventionResult result = ExecuteNameConventions(this, gallery);
  if (!result.confirmed || !result.changed) return;
  SetModified(true);
  if (!gallery.HasDestNames()) return;
  const std::optional<bool> all = ExecuteMakeDestNames(this, kConventionsChangedText);
  if (all) AssignDestNames(*all);
}

void MainWindow::GiveDestNames() {
  const std::optional<bool> all = ExecuteMakeDestNames(this, kNewDestNamesText);
  if (!all) return;
  if (*all && AppMessageBox(kReassignAllWarning, {MessageButtons::OkCancel, MessageIcon::Warning,
                                                  1}) != ButtonCode::Ok) {
    return;
  }
  AssignDestNames(*all);
}

void MainWindow::CopyMetadata(MainAction action) {
  const PictureTabs& tabs = picture_editor_->Tabs();
  const std::string text = action == MainAction::ImdCopyAll    ? tabs.CopyAllText()
                           : action == MainAction::ImdCopyLine ? tabs.CopyLineText()
                                                               : tabs.CopyPlaceholderText();
  QGuiApplication::clipboard()->setText(ToQString(text));
  if (ReadWindowSettings().beep_after_copy) QApplication::beep();
}

}  // namespace lumivo
