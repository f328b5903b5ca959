#include "window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "app/browser.h"
#include "app/name_convention_form.h"
#include "app/new_gallery.h"
#include "app/path_settings.h"
#include "app/picture_form.h"
#include "app/picture_list_commands.h"
#include "app/text_editor.h"
#include "foundation/file_helpers.h"
#include "foundation/settings_snapshot.h"
#include "foundation/settings_store.h"
#include "foundation/text_helpers.h"
#include "foundation/ui_services.h"
#include "gallery/gallery.h"
#include "gallery/picture.h"
#include "imaging/imaging_options.h"
#include "imaging/picture_formats.h"
#include "window/about_dialog.h"
#include "window/app_texts.h"
#include "window/build_runner.h"
#include "window/folder_dialog.h"
#include "window/gallery_document.h"
#include "window/head_data_tab.h"
#include "window/int_edit.h"
#include "window/jpeg_quality_frame.h"
#include "window/make_dest_names_dialog.h"
#include "window/name_convention_dialog.h"
#include "window/path_settings_dialog.h"
#include "window/picture_file_dialog.h"
#include "window/picture_grid.h"
#include "window/picture_list_footer.h"
#include "window/picture_list_model.h"
#include "window/picture_preview_dialog.h"
#include "window/picture_tabs.h"
#include "window/qt_ui_services.h"
#include "window/questions.h"
#include "window/simple_progress_dialog.h"
#include "window/welcome_dialog.h"
#include "window/wizard_dialog.h"
#include "window/worker.h"

namespace lumivo {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr BuildMode kBuildModes[] = {BuildMode::Full, BuildMode::Complete, BuildMode::HtmlOnly};

// The main window stays disabled while a worker changes the gallery, so that no command (and
// no close) can touch the document meanwhile.
class WindowDisabled {
 public:
  explicit WindowDisabled(QWidget& window) : window_(window) { window_.setEnabled(false); }
  ~WindowDisabled() { window_.setEnabled(true); }
  WindowDisabled(const WindowDisabled&) = delete;
  WindowDisabled& operator=(const WindowDisabled&) = delete;

 private:
  QWidget& window_;
};

struct ActionText {
  MainAction id;
  const char* name;
  const char* category;
  const char* caption;
  const char* hint;
  const char* shortcut;
};

// Captions and hints are translated where the actions are made.
constexpr ActionText kActionTexts[] = {
    {MainAction::GalleryWizard, "galleryWizard", "File", QT_TR_NOOP("Neu mit Assistent..."),
     QT_TR_NOOP("Neue Galerie mit Hilfe des Assistenten anlegen"), ""},
    {MainAction::ImgNew, "imgNew", "Images", QT_TR_NOOP("&Neu"), QT_TR_NOOP("Neues Bild aufnehmen"),
     "Ins"},
    {MainAction::ImgDelete, "imgDelete", "Images", QT_TR_NOOP("&Entfernen"),
     QT_TR_NOOP("Bild entfernen"), "Del"},
    {MainAction::ImgMoveUp, "imgMoveUp", "Images", QT_TR_NOOP("Nach &oben schieben"),
     QT_TR_NOOP("Bild um eine Position nach oben verschieben"), ""},
    {MainAction::ImgMoveDown, "imgMoveDown", "Images", QT_TR_NOOP("Nach &unten schieben"),
     QT_TR_NOOP("Bild um eine Position nach unten verschieben"), ""},
    {MainAction::ImgMoveTop, "imgMoveTop", "Images", QT_TR_NOOP("Nach ganz oben schieben"),
     QT_TR_NOOP("Bilder als erste Bilder in der Reihenfolge"), ""},
    {MainAction::ImgMoveBottom, "imgMoveBottom", "Images", QT_TR_NOOP("Ganz nach unten schieben"),
     QT_TR_NOOP("Bilder als letzte Bilder in der Reihenfolge"), ""},
    {MainAction::ImgFileSelect, "imgFileSelect", "Images", QT_TR_NOOP("Bild-Datei wählen..."),
     QT_TR_NOOP("Auswählen der Bild-Datei für das aktuelle Bild"), ""},
    {MainAction::ImgReload, "imgReload", "Images", QT_TR_NOOP("Aktualisieren"),
     QT_TR_NOOP("Selektiertes Bild aktualisieren"), "Ctrl+F5"},
    {MainAction::ImgPreview, "imgPreview", "Images", QT_TR_NOOP("&Vorschau"), "", ""},
    {MainAction::ImgEditor, "imgEditor", "Images", QT_TR_NOOP("Bild-Bearbeitung"),
     QT_TR_NOOP("Bearbeiten des Bildes"), "F6"},
    {MainAction::ImgViewer, "imgViewer", "Images", QT_TR_NOOP("Bild-Ansicht"),
     QT_TR_NOOP("Bild-Betrachter"), "F7"},
    {MainAction::SortImages, "sortImages", "Images", QT_TR_NOOP("Sortieren..."),
     QT_TR_NOOP("Bilderliste sortieren"), ""},
    {MainAction::RefreshGrid, "refreshGrid", "ImgList", QT_TR_NOOP("Aktualisieren"),
     QT_TR_NOOP("Bilderliste neu aufbauen"), "F5"},
    {MainAction::ImgSelectAll, "imgSelectAll", "ImgList", QT_TR_NOOP("Alle selektieren"),
     QT_TR_NOOP("Alle Bilder selektieren"), "Ctrl+A"},
    {MainAction::ReadDir, "readDir", "ImgList", QT_TR_NOOP("&Verzeichnis einlesen..."),
     QT_TR_NOOP("Liest alle Bilder eines Verzeichnisses und seiner Unterverzeichnisse ein"), ""},
    {MainAction::DestFilenames, "destFilenames", "ImgList",
     QT_TR_NOOP("Ziel-Dateinamen vergeben ..."), QT_TR_NOOP("Neue Ziel-Dateinamen vergeben"),
     "Ctrl+F7"},
    {MainAction::Build, "build", "Gallery", "", "", "Alt+F9"},
    {MainAction::Start, "start", "Gallery", "", "", "F9"},
    {MainAction::StartHtmlOnly, "startHtmlOnly", "Gallery", "", "", "Ctrl+F9"},
    {MainAction::BrowseGallery, "browseGallery", "Gallery", QT_TR_NOOP("Browsen"),
     QT_TR_NOOP("Aktuell gespeicherte Galerie in den Browser laden"), "F4"},
    {MainAction::NameConventions, "nameConventions", "Gallery",
     QT_TR_NOOP("Dateinamens-Konventionen..."),
     QT_TR_NOOP("Festlegen der Konventionen für Ziel-Dateinamen"), ""},
    {MainAction::PathSettings, "pathSettings", "Gallery", QT_TR_NOOP("&Pfade ..."),
     QT_TR_NOOP("Pfade für die Galerie festlegen"), ""},
    {MainAction::ImdCopyAll, "imdCopyAll", "ImgMetadata", QT_TR_NOOP("&Alle kopieren"),
     QT_TR_NOOP("Kopiert alle Zeilen in die Zwischenablage"), ""},
    {MainAction::ImdCopyLine, "imdCopyLine", "ImgMetadata", QT_TR_NOOP("&Zeile kopieren"),
     QT_TR_NOOP("Kopiert die aktuelle Zeile in die Zwischenablage"), ""},
    {MainAction::ImdCopyPlaceholder, "imdCopyPlaceholder", "ImgMetadata",
     QT_TR_NOOP("&Platzhalter kopieren"),
     QT_TR_NOOP("Kopiert den Platzhalter in die Zwischenablage"), ""},
    {MainAction::About, "about", "Hilfe", QT_TR_NOOP("Info..."), "", ""},
    {MainAction::Homepage, "homepage", "Hilfe", QT_TR_NOOP("Lumivo Homepage"), "", ""},
    {MainAction::HomepageDoku, "homepageDoku", "Hilfe", QT_TR_NOOP("Dokumentation"), "", ""},
    {MainAction::HomepagePlatzhalter, "homepagePlatzhalter", "Hilfe", QT_TR_NOOP("Platzhalter"), "",
     ""},
    {MainAction::HomepageDownload, "homepageDownload", "Hilfe", QT_TR_NOOP("Lumivo Downloads"), "",
     ""},
    {MainAction::MakerHomepage, "makerHomepage", "Hilfe", QT_TR_NOOP("Kommandozeile"), "", ""},
};
static_assert(std::size(kActionTexts) == static_cast<std::size_t>(MainAction::Count));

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

constexpr std::string_view kPictureListWidthAddress = "Sizes\rPnlImageList\r360";
constexpr std::string_view kGridColumnWidthsAddress = "Sizes\rGrid.ColWidths\r";

// The picture list's tool buttons, left to right; None stands for a gap. The icon is the
// desktop theme's, or the style's own where the theme has none.
struct PictureTool {
  MainAction action;
  const char* theme_icon;
  QStyle::StandardPixmap fallback_icon;
};
constexpr MainAction kGap = MainAction::Count;
constexpr PictureTool kPictureTools[] = {
    {MainAction::ImgNew, "list-add", QStyle::SP_FileDialogNewFolder},
    {MainAction::ImgDelete, "list-remove", QStyle::SP_TrashIcon},
    {kGap, "", QStyle::SP_CustomBase},
    {MainAction::ImgMoveTop, "go-top", QStyle::SP_TitleBarShadeButton},
    {MainAction::ImgMoveUp, "go-up", QStyle::SP_ArrowUp},
    {MainAction::ImgMoveDown, "go-down", QStyle::SP_ArrowDown},
    {MainAction::ImgMoveBottom, "go-bottom", QStyle::SP_TitleBarUnshadeButton},
    {kGap, "", QStyle::SP_CustomBase},
    {MainAction::ImgPreview, "zoom-original", QStyle::SP_FileDialogContentsView},
    {MainAction::ImgReload, "view-refresh", QStyle::SP_BrowserReload},
    {kGap, "", QStyle::SP_CustomBase},
    {MainAction::SortImages, "view-sort-ascending", QStyle::SP_FileDialogListView},
    {kGap, "", QStyle::SP_CustomBase},
    {MainAction::ImgEditor, "document-edit", QStyle::SP_FileDialogDetailedView},
    {MainAction::ImgViewer, "image-x-generic", QStyle::SP_DesktopIcon},
};

}  // namespace

MainWindow::MainWindow(QWidget* parent) : MainWindow(new GalleryDocument, parent) {}

MainWindow::MainWindow(GalleryDocument* document, QWidget* parent)
    : DocumentWindow(document, parent),
      gallery_document_(document),
      build_runner_(new BuildRunner(this)) {
  setObjectName(QStringLiteral("MainWindow"));
  MakeActions();
  MakeMenus();

  pages_ = new QTabWidget(this);
  head_tab_ = new HeadDataTab(pages_);
  templates_tab_ = new TemplatesTab(pages_);
  pages_->addTab(head_tab_, tr("&Kopfdaten"));
  pages_->addTab(MakePicturesPage(), tr("&Bilder"));
  pages_->addTab(templates_tab_, tr("H&TML-Templates"));
  setCentralWidget(pages_);

  connect(head_tab_, &HeadDataTab::edited, this, &MainWindow::ControlEdited);
  connect(head_tab_, &HeadDataTab::statesChanged, this, &MainWindow::UpdateControlStates);
  connect(head_tab_, &HeadDataTab::chooseDestDirRequested, this,
          [this] { RunCommand([this] { ChooseDestDir(); }); });
  connect(head_tab_, &HeadDataTab::exploreRequested, this,
          [this] { RunCommand([this] { ExploreDestDir(); }); });
  connect(templates_tab_, &TemplatesTab::edited, this, &MainWindow::ControlEdited);
  connect(templates_tab_, &TemplatesTab::chooseTemplateRequested, this,
          [this](TemplateKind kind) { RunCommand([this, kind] { ChooseTemplate(kind); }); });
  connect(templates_tab_, &TemplatesTab::editorRequested, this,
          [this](TemplateKind kind) { RunCommand([this, kind] { EditTemplate(kind); }); });
  connect(templates_tab_, &TemplatesTab::copyTableHtmlRequested, this,
          [this] { RunCommand([this] { CopyTableHtmlFrom(); }); });

  resize(940, 707);
  setMinimumHeight(std::max(434, minimumSizeHint().height()));

  connect(gallery_document_, &GalleryDocument::galleryReplaced, this, &MainWindow::ShowGallery);
  connect(gallery_document_, &GalleryDocument::contentChanged, this,
          &MainWindow::GalleryToControls);
  connect(gallery_document_, &GalleryDocument::aboutToSave, this, &MainWindow::ControlsToGallery);
  connect(build_runner_, &BuildRunner::finished, this, &MainWindow::BuildEnded);
  qApp->installEventFilter(this);
  ShowGallery();
}

MainWindow::~MainWindow() = default;

void MainWindow::MakeActions() {
  for (const ActionText& text : kActionTexts) {
    auto* action = new QAction(tr(text.caption), this);
    action->setObjectName(QString::fromLatin1(text.name));
    action->setProperty("category", QString::fromLatin1(text.category));
    action->setToolTip(tr(text.hint));
    action->setStatusTip(tr(text.hint));
    action->setShortcut(QKeySequence(QString::fromLatin1(text.shortcut)));
    actions_[static_cast<int>(text.id)] = action;
  }
  for (int i = 0; i < 3; ++i) {
    const BuildMode mode = kBuildModes[i];
    QAction* action = BuildAction(mode);
    action->setText(Q(BuildModeCaption(mode)));
    action->setToolTip(Q(BuildModeHint(mode)));
    action->setStatusTip(Q(BuildModeHint(mode)));
    connect(action, &QAction::triggered, this, [this, mode] { StartBuildCommand(mode); });
  }
  // "Lumivo Downloads" stays disabled for good: nothing of the program is downloaded from a page
  // of its own.
  Action(MainAction::HomepageDownload)->setEnabled(false);
  ConnectPictureListCommands();
  connect(Action(MainAction::GalleryWizard), &QAction::triggered, this,
          [this] { RunCommand([this] { RunWizard(); }); });
  connect(Action(MainAction::PathSettings), &QAction::triggered, this,
          [this] { RunCommand([this] { EditPathSettings(); }); });
  connect(Action(MainAction::ImgPreview), &QAction::triggered, this,
          [this] { RunCommand([this] { PreviewPicture(); }); });
  connect(Action(MainAction::BrowseGallery), &QAction::triggered, this,
          [this] { RunCommand([this] { BrowseGallery(); }); });
  connect(AboutAction(), &QAction::triggered, this,
          [this] { RunCommand([this] { ExecuteAbout(this); }); });
  for (const HelpPage& page : kHelpPages) {
    connect(Action(page.action), &QAction::triggered, this,
            [this, file = page.file] { RunCommand([this, file] { OpenHelpPage(file); }); });
  }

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

QWidget* MainWindow::MakePicturesPage() {
  pictures_page_ = new QWidget(pages_);
  pictures_splitter_ = new QSplitter(Qt::Horizontal, pictures_page_);
  picture_list_panel_ = MakePictureListPanel();
  picture_area_ = new QWidget(pictures_splitter_);
  picture_area_->setObjectName(QStringLiteral("PictureArea"));
  MakePictureTabs();
  pictures_splitter_->addWidget(picture_list_panel_);
  pictures_splitter_->addWidget(picture_area_);
  pictures_splitter_->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(pictures_page_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pictures_splitter_);
  return pictures_page_;
}

QWidget* MainWindow::MakePictureListPanel() {
  auto* panel = new QWidget(pictures_splitter_);
  panel->setObjectName(QStringLiteral("PictureListPanel"));
  panel->setMinimumWidth(200);

  auto* tools = new QHBoxLayout;
  tools->setSpacing(0);
  if (Action(MainAction::ImgPreview)->toolTip().isEmpty()) {
    Action(MainAction::ImgPreview)->setToolTip(tr("Bild-Vorschau"));
  }
  for (const PictureTool& tool : kPictureTools) {
    if (tool.action == kGap) {
      tools->addSpacing(8);
      continue;
    }
    QAction* action = Action(tool.action);
    if (action->icon().isNull()) {
      action->setIcon(QIcon::fromTheme(QString::fromLatin1(tool.theme_icon),
                                       style()->standardIcon(tool.fallback_icon)));
    }
    auto* button = new QToolButton(panel);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (tool.action == MainAction::SortImages) {
      // Its own enabled state (two pictures at least); the menu entry stays enabled.
      button->setObjectName(QStringLiteral("SortButton"));
      sort_button_ = button;
      button->setIcon(action->icon());
      button->setToolTip(action->toolTip());
      connect(button, &QToolButton::clicked, action, &QAction::trigger);
    } else {
      button->setDefaultAction(action);
    }
    tools->addWidget(button);
  }
  tools->addStretch(1);

  grid_model_ = new PictureListModel(*gallery_document_, this);
  grid_ = new PictureGrid(*grid_model_, panel);
  grid_->SetActions({Action(MainAction::ImgMoveUp), Action(MainAction::ImgMoveDown),
                     Action(MainAction::ImgNew), Action(MainAction::ImgDelete),
                     Action(MainAction::ImgPreview)});
  auto* grid_menu = new QMenu(grid_);
  grid_menu->setObjectName(QStringLiteral("GridMenu"));
  grid_menu->addAction(Action(MainAction::ImgNew));
  grid_menu->addAction(Action(MainAction::ImgDelete));
  grid_menu->addSeparator();
  grid_menu->addAction(Action(MainAction::ImgMoveUp));
  grid_menu->addAction(Action(MainAction::ImgMoveDown));
  grid_menu->addSeparator();
  grid_menu->addAction(Action(MainAction::ImgPreview));
  grid_menu->addAction(tr("Bild aktualisieren"), Action(MainAction::ImgReload), &QAction::trigger)
      ->setEnabled(false);
  grid_menu->addAction(tr("Alle aktualisieren"), Action(MainAction::RefreshGrid),
                       &QAction::trigger);
  connect(grid_menu, &QMenu::aboutToShow, grid_menu, [this, grid_menu] {
    const QList<QAction*> entries = grid_menu->actions();
    entries[entries.size() - 2]->setEnabled(Action(MainAction::ImgReload)->isEnabled());
    entries.back()->setEnabled(Action(MainAction::RefreshGrid)->isEnabled());
  });
  grid_->SetContextMenu(grid_menu);
  connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &MainWindow::GridSelectionChanged);
  connect(grid_model_, &QAbstractItemModel::rowsInserted, this, &MainWindow::UpdateControlStates);
  connect(grid_model_, &QAbstractItemModel::rowsRemoved, this, &MainWindow::UpdateControlStates);
  connect(grid_model_, &QAbstractItemModel::modelReset, this, &MainWindow::UpdateControlStates);
  // Moved rows keep their selection without a selection change; the rules depend on the rows.
  connect(grid_model_, &QAbstractItemModel::rowsMoved, this, &MainWindow::UpdateControlStates);
  connect(grid_model_, &QAbstractItemModel::layoutChanged, this, &MainWindow::UpdateControlStates);
  connect(grid_model_, &QAbstractItemModel::rowsAboutToBeRemoved, this,
          [this](const QModelIndex&, int first, int last) {
            const int row = gallery_document_->gallery().IndexOf(current_picture_);
            if (row >= first && row <= last) current_picture_ = nullptr;
          });
  connect(grid_model_, &QAbstractItemModel::modelAboutToBeReset, this,
          [this] { current_picture_ = nullptr; });
  connect(grid_, &PictureGrid::selectedRowsDropped, this,
          [this](int row) { RunCommand([this, row] { MoveSelectedPicturesTo(row); }); });
  connect(grid_, &PictureGrid::filesDropped, this, [this](std::vector<std::string> paths, int row) {
    SortPicturePaths(paths);
    RunCommand([this, paths, row] { InsertPictureFiles(paths, row); });
  });

  footer_ = new PictureListFooter(panel);
  connect(&footer_->ThumbsBox(), &QCheckBox::clicked, this, [this](bool checked) {
    RunCommand([this, checked] { ChangeHandleGridThumbs(checked); });
  });

  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(tools);
  layout->addWidget(grid_, 1);
  layout->addWidget(footer_);
  return panel;
}

std::vector<int> MainWindow::SelectedRows() const {
  std::vector<int> rows;
  const QItemSelection selection = grid_->selectionModel()->selection();
  for (const QItemSelectionRange& range : selection) {
    for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

void MainWindow::SelectRows(const std::vector<int>& wanted, int current_row) {
  std::vector<int> rows = wanted;
  std::sort(rows.begin(), rows.end());
  const int count = grid_model_->rowCount();
  const int last_column = PictureListModel::ColumnCount - 1;
  QItemSelection selection;
  for (std::size_t i = 0; i < rows.size();) {
    std::size_t end = i + 1;
    while (end < rows.size() && rows[end] == rows[end - 1] + 1) ++end;
    const int first = std::max(rows[i], 0);
    const int last = std::min(rows[end - 1], count - 1);
    if (first <= last) {
      selection.select(grid_model_->index(first, 0), grid_model_->index(last, last_column));
    }
    i = end;
  }
  QItemSelectionModel& model = *grid_->selectionModel();
  if (current_row >= 0 && current_row < count) {
    const QModelIndex current = grid_model_->index(current_row, 0);
    model.setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    grid_->scrollTo(current);
  } else {
    model.setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
  model.select(selection, QItemSelectionModel::ClearAndSelect);
}

void MainWindow::PickCurrentPicture() {
  current_picture_ = nullptr;
  if (reorganising_ > 0) return;
  // Looks at the selection's ranges only, so that a selection of every row costs no walk.
  int only_row = -1;
  for (const QItemSelectionRange& range : grid_->selectionModel()->selection()) {
    if (range.top() != range.bottom() || (only_row >= 0 && only_row != range.top())) return;
    only_row = range.top();
  }
  current_picture_ = grid_model_->PictureAt(only_row);
}

void MainWindow::StorePictureFields() {
  Picture* picture = current_picture_;
  if (picture == nullptr || Updating()) return;
  PictureForm form = picture_tabs_->ReadForm();
  const PictureStoreResult result = StorePictureForm(form, *picture, PictureHeadDefaults());
  if (result.form_changed) {
    const bool was_updating = Updating();
    SetUpdating(true);
    picture_tabs_->MaxWidthEdit().SetAsInteger(form.max_width);
    picture_tabs_->MaxHeightEdit().SetAsInteger(form.max_height);
    picture_tabs_->Quality().SetQuality(form.jpeg_quality);
    SetUpdating(was_updating);
  }
  UpdatePictureControls();
  if (!result.changed) return;
  SetModified(true);
  // The row shows the caption, and without its mini-thumbnail it is made anew.
  gallery_document_->gallery().NotifyChanged(gallery_document_->gallery().IndexOf(picture));
  if (result.thumbnail_forgotten) ShowPictureSource();
}

void MainWindow::SyncPicture() {
  StorePictureFields();
  ShowPictureFields();
}

void MainWindow::ReloadGridRows() {
  grid_model_->ForgetMiniThumbnails();
  grid_->viewport()->update();
  UpdateControlStates();
}

void MainWindow::GridSelectionChanged() {
  if (reorganising_ == 0) SyncPicture();
  UpdateControlStates();
}

MainWindow::Reorganising::Reorganising(MainWindow& window, bool on_worker)
    : window_(window), on_worker_(on_worker) {
  // What was typed for the current picture goes in before the command forgets that picture.
  window_.StorePictureFields();
  ++window_.reorganising_;
  window_.current_picture_ = nullptr;
  if (!on_worker_) return;
  selected_rows_ = window_.SelectedRows();
  current_row_ = window_.grid_->currentIndex().row();
  window_.grid_model_->Detach();
}

MainWindow::Reorganising::~Reorganising() {
  if (on_worker_) {
    window_.grid_model_->Attach();
    const int count = window_.grid_model_->rowCount();
    std::erase_if(selected_rows_, [count](int row) { return row >= count; });
    window_.SelectRows(selected_rows_, current_row_ < count ? current_row_ : -1);
  }
  --window_.reorganising_;
}

void MainWindow::MoveSelectedPicturesTo(int row) {
  const std::vector<int> selected = SelectedRows();
  if (selected.empty()) return;
  std::optional<ListSelection> after;
  {
    Reorganising reorganising(*this);
    after = MovePicturesTo(gallery_document_->gallery(), selected, row);
    if (after) SelectRows(after->rows, after->current);
  }
  SyncPicture();
  if (after) SetModified(true);
}

void MainWindow::ChangeHandleGridThumbs(bool checked) {
  if (Updating()) return;
  Gallery& gallery = gallery_document_->gallery();
  const auto set_box = [this](bool on) {
    const bool was_updating = Updating();
    SetUpdating(true);
    footer_->ThumbsBox().setChecked(on);
    SetUpdating(was_updating);
  };
  const auto ask = [](const QString& question) {
    return AppMessageBox(question.toStdString(),
                         {MessageButtons::YesNoCancel, MessageIcon::Warning, 1}) == ButtonCode::Yes;
  };
  const QString go_on = QStringLiteral("\r\n\r\n") + tr("Möchten Sie fortfahren?");
  if (!checked) {
    if (!ask(tr("Dies wird die Anzeige der Thumbnails in der Bilderliste abschalten und alle "
                "bisher erzeugten Thumbnails verwerfen. (Es hat keine Auswirkungen auf die "
                "erstellten Übersichts-Seiten.)") +
             go_on)) {
      set_box(true);
      return;
    }
    gallery.SetHandleGridThumbs(false);
    grid_model_->ForgetMiniThumbnails();
    grid_->SetThumbColumnVisible(false);
    SetModified(true);
    return;
  }
  if (!ask(tr("Dies wird die Anzeige der Thumbnails in der Bilderliste wieder aktivieren. ") +
           go_on)) {
    set_box(false);
    return;
  }
  gallery.SetHandleGridThumbs(true);
  grid_->SetThumbColumnVisible(true);
  SetModified(true);
  if (!ask(tr("Möchten Sie die Thumbnails für alle Bilder wieder neu erstellen lassen?"))) return;
  SettingsSnapshot settings(Profile());
  const ImagingOptions options = ReadImagingOptions(settings);
  HourglassCursor hourglass;
  {
    Reorganising reorganising(*this, true);
    WindowDisabled disabled(*this);
    SimpleProgressDialog progress(this);
    progress.show();
    RunOnWorker([&] {
      for (Picture* picture : gallery.Images()) {
        picture->MakeMiniThumbnail(options);
        progress.Report(tr("Lese ") + Q(picture->filename));
        if (progress.Cancelled()) break;
      }
    });
  }
  SyncPicture();
}

void MainWindow::StepSelection(int step) {
  const std::vector<int> selected = SelectedRows();
  if (selected.size() != 1) return;
  const int row = selected.front() + step;
  if (row < 0 || row >= grid_model_->rowCount()) return;
  {
    Reorganising reorganising(*this);
    SelectRows({row}, row);
  }
  SyncPicture();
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
      pages_->currentWidget() != pictures_page_ || widget == grid_ || grid_->isAncestorOf(widget) ||
      grid_->selectionModel()->selectedRows().size() != 1) {
    return DocumentWindow::eventFilter(watched, event);
  }
  // Accepting the override keeps shortcuts from taking the key; the press itself steps.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  RunCommand([this, up = key->key() == Qt::Key_Up] { StepSelection(up ? -1 : 1); });
  return true;
}

QAction* MainWindow::BuildAction(BuildMode mode) const {
  constexpr MainAction kActions[] = {MainAction::Build, MainAction::Start,
                                     MainAction::StartHtmlOnly};
  return Action(kActions[static_cast<int>(mode)]);
}

void MainWindow::ControlEdited() { SetModified(true); }

void MainWindow::ShowGallery() {
  current_picture_ = nullptr;
  SettingsSnapshot settings(Profile());
  grid_model_->SetImagingOptions(ReadImagingOptions(settings));
  GalleryToControls();
  SyncPicture();
  pages_->setCurrentWidget(head_tab_);
  if (grid_model_->rowCount() > 0) SelectRows({0}, 0);
}

void MainWindow::GalleryToControls() {
  const GalleryForm form = GalleryToForm(gallery_document_->gallery());
  const bool was_updating = Updating();
  SetUpdating(true);
  try {
    head_tab_->ShowForm(form);
    templates_tab_->ShowForm(form);
    footer_->ThumbsBox().setChecked(gallery_document_->gallery().handle_gridthumbs);
    grid_->SetThumbColumnVisible(gallery_document_->gallery().handle_gridthumbs);
    grid_->viewport()->update();
  } catch (...) {
    SetUpdating(was_updating);
    throw;
  }
  SetUpdating(was_updating);
  UpdateControlStates();
}

void MainWindow::ControlsToGallery() {
  Gallery& gallery = gallery_document_->gallery();
  GalleryForm form = GalleryToForm(gallery);
  head_tab_->ReadForm(form);
  templates_tab_->ReadForm(form);
  FormToGallery(form, gallery);
  StorePictureFields();
}

PictureSelection MainWindow::Selection() const { return {grid_model_->rowCount(), SelectedRows()}; }

void MainWindow::UpdateControlStates() {
  const ControlStates states =
      ComputeControlStates(head_tab_->ReduceSize(), head_tab_->DestDirText().toStdString(),
                           head_tab_->ThumbQualitySpecial(), Selection());
  head_tab_->ApplyStates(states);
  const std::pair<MainAction, bool> commands[] = {{MainAction::ImgMoveUp, states.move_up},
                                                  {MainAction::ImgMoveDown, states.move_down},
                                                  {MainAction::ImgMoveTop, states.move_top},
                                                  {MainAction::ImgMoveBottom, states.move_bottom},
                                                  {MainAction::ImgDelete, states.delete_and_reload},
                                                  {MainAction::ImgReload, states.delete_and_reload},
                                                  {MainAction::ImgPreview, states.preview}};
  for (const auto& [id, enabled] : commands) Action(id)->setEnabled(enabled);
  sort_button_->setEnabled(states.sort_button && Action(MainAction::SortImages)->isEnabled());
  footer_->SetCounts(states.picture_count, states.selected_count);
}

QStringList MainWindow::FileFilters() const {
  return {tr("Gallery Definition Files (*.gdf)"), tr("XML Files (*.xml)"), tr("All Files (*.*)")};
}

QString MainWindow::DefaultSuffix() const { return QStringLiteral("gdf"); }

void MainWindow::StartBuildCommand(BuildMode mode) {
  RunCommand(
      [&] { RunBuild(mode, Profile().GetBool("General\rStart Browser After Generator\r1")); });
  if (!build_runner_->IsRunning()) emit buildFinished();
}

void MainWindow::BrowseGallery() {
  if (lumivo::BrowseGallery(gallery_document_->gallery())) OpenIndexInBrowser();
}

void MainWindow::OpenHelpPage(std::string_view file) {
  const std::string docs = FindInProgramTree("docs");
  const std::string path = docs + "/" + std::string(file);
  if (docs.empty() || !QFileInfo(Q(path)).isFile()) {
    ShowError("Die Seite „" + std::string(file) + "“ der Dokumentation wurde nicht gefunden.");
    return;
  }
  OpenWithDesktop(path);
}

void MainWindow::ChooseTemplate(TemplateKind kind) {
  QLineEdit& edit = templates_tab_->TemplateEdit(kind);
  const std::string folder = FolderSetting("Folders\rLast Template");
  const std::optional<std::string> path =
      ChooseTemplateFile(folder, QFileInfo(edit.text()).fileName().toStdString());
  if (!path) return;
  edit.setText(Q(*path));
  SetModified(true);
  Profile().PutText("Folders\rLast Template", QFileInfo(Q(*path)).absolutePath().toStdString());
}

std::optional<std::string> MainWindow::ChooseTemplateFile(const std::string& folder,
                                                          const std::string& file) {
  QFileDialog dialog(this, tr("Öffnen"), QDir(Q(folder)).filePath(Q(file)));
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
      current.empty() ? std::string() : QFileInfo(Q(current)).absolutePath().toStdString();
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
  head_tab_->SetDestDirText(Q(WithTrailingSlash(*folder)));
  SetModified(true);
}

std::optional<std::string> MainWindow::ChooseFolder(const std::string& folder) {
  return ChooseDestinationFolder(this, folder,
                                 tr("Bitte wählen Sie das Ziel-Verzeichnis aus:").toStdString());
}

void MainWindow::PreviewPicture() {
  const std::vector<int> rows = SelectedRows();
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

void MainWindow::showEvent(QShowEvent* event) {
  DocumentWindow::showEvent(event);
  if (event->spontaneous() || sizes_restored_) return;
  sizes_restored_ = true;
  RunCommand([this] {
    const int list_width = Profile().GetInt(kPictureListWidthAddress);
    pictures_splitter_->setSizes({list_width, std::max(1, width() - list_width)});
    grid_->SetColumnWidths(Profile().GetText(kGridColumnWidthsAddress));
  });
}

void MainWindow::hideEvent(QHideEvent* event) {
  DocumentWindow::hideEvent(event);
  if (event->spontaneous()) return;
  RunCommand([this] {
    Profile().PutInt(kPictureListWidthAddress, PictureListPanel().width());
    Profile().PutText(kGridColumnWidthsAddress, grid_->ColumnWidthsText());
  });
}

void MainWindow::OpenWithDesktop(const std::string& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(Q(path)));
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
    SortPicturePaths(pictures);
    AddPictures(pictures);
    return;
  }
  if (QFileInfo(Q(paths.front())).isDir()) {
    BringToFront();
    ReadPictureFolder(paths.front());
    return;
  }
  DocumentWindow::HandleDroppedFiles(paths);
}

void MainWindow::AddPictures(const std::vector<std::string>& paths) {
  InsertPictureFiles(paths, InsertionRow(gallery_document_->gallery(), Selection().selected_rows));
}

void MainWindow::InsertPictureFiles(std::vector<std::string> paths, int row) {
  std::erase_if(paths, [](const std::string& path) { return !IsPictureFile(path); });
  if (paths.empty()) return;
  const AddPicturesOptions options = ReadAddPicturesOptions(Profile());
  HourglassCursor hourglass;
  Gallery& gallery = gallery_document_->gallery();
  {
    Reorganising reorganising(*this);
    std::vector<std::unique_ptr<Picture>> prepared;
    {
      WindowDisabled disabled(*this);
      SimpleProgressDialog progress(this);
      progress.show();
      // The pictures are made apart from the gallery, which the workers only read, and go into
      // it here at once: the grid sees one insertion and never a half-made picture.
      RunOnWorker([&] {
        prepared = PreparePictures(gallery, paths, options, [&](const std::string& path) {
          progress.Report(Q(path));
          return !progress.Cancelled();
        });
      });
    }
    row = std::clamp(row, 0, gallery.Count());
    const ListSelection added = InsertedSelection(row, gallery.InsertAll(row, std::move(prepared)));
    SelectRows(added.rows, added.current);
  }
  SyncPicture();
  SetModified(true);
  UpdateControlStates();
}

void MainWindow::ReadPictureFolder(const std::string& folder) {
  std::vector<std::string> paths;
  bool cancelled = false;
  {
    WindowDisabled disabled(*this);
    SimpleProgressDialog progress(this);
    progress.show();
    RunOnWorker([&] {
      paths = ScanPictureFolder(folder, {}, [&](const std::string& entered) {
        progress.Report(tr("Lese ") + Q(entered));
        return !progress.Cancelled();
      });
    });
    cancelled = progress.Cancelled();
  }
  if (cancelled) return;
  SortPicturePaths(paths);
  AddPictures(paths);
}

void MainWindow::ConnectPictureListCommands() {
  const std::pair<MainAction, void (MainWindow::*)()> commands[] = {
      {MainAction::ImgNew, &MainWindow::AddPicturesFromDialog},
      {MainAction::ReadDir, &MainWindow::ReadFolderFromDialog},
      {MainAction::ImgDelete, &MainWindow::RemoveSelectedPictures},
      {MainAction::ImgReload, &MainWindow::ReloadSelectedPictures},
      {MainAction::RefreshGrid, &MainWindow::ReloadGridRows},
      {MainAction::SortImages, &MainWindow::SortPicturesFromDialog}};
  for (const auto& [id, command] : commands) {
    connect(Action(id), &QAction::triggered, this,
            [this, command] { RunCommand([this, command] { (this->*command)(); }); });
  }
  const std::pair<MainAction, MoveCommand> moves[] = {
      {MainAction::ImgMoveUp, MoveCommand::Up},
      {MainAction::ImgMoveDown, MoveCommand::Down},
      {MainAction::ImgMoveTop, MoveCommand::Top},
      {MainAction::ImgMoveBottom, MoveCommand::Bottom}};
  for (const auto& [id, move] : moves) {
    connect(Action(id), &QAction::triggered, this,
            [this, move] { RunCommand([this, move] { MoveSelectedPictures(move); }); });
  }
  connect(Action(MainAction::ImgSelectAll), &QAction::triggered, this,
          [this] { RunCommand([this] { grid_->selectAll(); }); });
}

void MainWindow::AddPicturesFromDialog() {
  Gallery& gallery = gallery_document_->gallery();
  std::optional<std::vector<std::string>> paths = ChoosePictureFiles(gallery.PictureFolder());
  if (!paths || paths->empty()) return;
  SortPicturePaths(*paths);
  const std::string folder =
      WithTrailingSlash(QFileInfo(Q(paths->front())).absolutePath().toStdString());
  AddPictures(*paths);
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
  ReadPictureFolder(folder);
}

std::optional<std::string> MainWindow::ChoosePictureFolder(const std::string& folder) {
  std::string chosen = folder;
  if (!ExecuteFolderDialog(
          this, chosen, false,
          tr("Einzulesendes Verzeichnis: (mit Unterverzeichnissen)").toStdString())) {
    return std::nullopt;
  }
  return chosen;
}

void MainWindow::RemoveSelectedPictures() {
  const std::vector<int> selected = SelectedRows();
  if (!ConfirmRemovePictures(static_cast<int>(selected.size()))) return;
  {
    // The pending edits of a removed picture are dropped with it.
    Reorganising reorganising(*this);
    const ListSelection after = RemovePictures(gallery_document_->gallery(), selected);
    SelectRows(after.rows, after.current);
  }
  SetModified(true);
  SyncPicture();
  UpdateControlStates();
}

void MainWindow::MoveSelectedPictures(MoveCommand command) {
  const std::vector<int> selected = SelectedRows();
  if (selected.empty()) return;
  std::optional<ListSelection> after;
  {
    Reorganising reorganising(*this);
    after = MovePictures(gallery_document_->gallery(), command, selected);
    if (after) SelectRows(after->rows, after->current);
  }
  SyncPicture();
  if (after) SetModified(true);
  // The selection may have moved with its pictures without a change notification.
  UpdateControlStates();
}

void MainWindow::ReloadSelectedPictures() {
  StorePictureFields();
  HourglassCursor hourglass;
  if (ReloadPictures(gallery_document_->gallery(), SelectedRows())) {
    // A file that could not be read before is tried again.
    grid_model_->ForgetMiniThumbnails();
    SetModified(true);
  }
  ShowPictureFields();
}

void MainWindow::SortPicturesFromDialog() {
  if (const std::optional<SortChoice> choice = ChooseSortOrder()) {
    SortPictures(choice->mode, choice->ascending);
  }
}

std::optional<SortChoice> MainWindow::ChooseSortOrder() { return ExecuteSortImages(this); }

void MainWindow::SortPictures(SortMode mode, bool ascending) {
  StorePictureFields();
  if (!ConfirmSortPictures()) return;
  bool changed = false;
  {
    HourglassCursor hourglass;
    Reorganising reorganising(*this);
    changed = gallery_document_->gallery().SortImages(mode, ascending);
  }
  if (changed) SetModified(true);
  ReloadGridRows();
  ShowPictureFields();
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
  if (check.refusal) {
    AppMessageBox(BuildRefusalText(*check.refusal).toStdString(),
                  {MessageButtons::Ok, MessageIcon::Warning, 1});
    if (const std::optional<BuildField> field = FieldOfRefusal(*check.refusal)) FocusField(*field);
  }
  if (!check.ready) return;
  browser_after_build_ = start_browser;
  grid_model_->PauseMiniThumbnails();
  setEnabled(false);
  build_runner_->Start(this, gallery, mode, ReadBuildOptions(Profile()));
}

void MainWindow::BuildEnded(const BuildOutcome& outcome) {
  setEnabled(true);
  grid_model_->ResumeMiniThumbnails();
  grid_->viewport()->update();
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
  AddPictures(result->picture_files);
  SetModified(true);
}

void MainWindow::ShowError(const std::string& message) {
  ShowErrorBox(message.empty() ? tr("Unbekannter Fehler").toStdString() : message);
}

// BuildHost

void MainWindow::ShowPictureFields() {
  PickCurrentPicture();
  const bool was_updating = Updating();
  SetUpdating(true);
  try {
    picture_tabs_->ShowForm(PictureToForm(current_picture_, PictureHeadDefaults()));
    ShowPictureSource();
  } catch (...) {
    SetUpdating(was_updating);
    throw;
  }
  SetUpdating(was_updating);
  UpdatePictureControls();
  grid_->viewport()->update();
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

// The picture tabs

void MainWindow::MakePictureTabs() {
  picture_tabs_ = new PictureTabs(picture_area_);
  auto* layout = new QVBoxLayout(picture_area_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(picture_tabs_);
  PictureTabs& tabs = *picture_tabs_;
  tabs.FileSelectButton().setDefaultAction(Action(MainAction::ImgFileSelect));
  tabs.EditorButton().setDefaultAction(Action(MainAction::ImgEditor));
  tabs.ViewerButton().setDefaultAction(Action(MainAction::ImgViewer));
  // The picture list's tool bar may have given the editor and viewer their icons already.
  const std::pair<MainAction, QStyle::StandardPixmap> icons[] = {
      {MainAction::ImgFileSelect, QStyle::SP_DirOpenIcon},
      {MainAction::ImgEditor, QStyle::SP_FileDialogDetailedView},
      {MainAction::ImgViewer, QStyle::SP_FileDialogInfoView}};
  for (const auto& [id, icon] : icons) {
    if (Action(id)->icon().isNull()) Action(id)->setIcon(tabs.style()->standardIcon(icon));
  }
  connect(&tabs.NameConventionButton(), &QPushButton::clicked, Action(MainAction::NameConventions),
          &QAction::trigger);
  connect(&tabs.PathSettingsButton(), &QPushButton::clicked, Action(MainAction::PathSettings),
          &QAction::trigger);
  for (MainAction id :
       {MainAction::ImdCopyAll, MainAction::ImdCopyLine, MainAction::ImdCopyPlaceholder}) {
    tabs.MetadataTable().addAction(Action(id));
    connect(Action(id), &QAction::triggered, this,
            [this, id] { RunCommand([this, id] { CopyMetadata(id); }); });
  }
  connect(&tabs, &PictureTabs::storeRequested, this,
          [this] { RunCommand([this] { StorePictureFields(); }); });
  connect(&tabs, &PictureTabs::rotationClicked, this,
          [this] { RunCommand([this] { RotateCurrentPicture(); }); });
  connect(&tabs, &PictureTabs::guidRequested, this,
          [this] { RunCommand([this] { CreatePictureGuid(); }); });
  connect(&tabs, &PictureTabs::maxSizeEdited, this, [this] {
    if (!Updating()) ControlEdited();
  });
  connect(&tabs, &PictureTabs::pictureFailed, this,
          [this](const QString& message) { ShowError(message.toStdString()); });
  connect(grid_, &PictureGrid::characterTyped, this, &MainWindow::TypeIntoCaption);
  connect(Action(MainAction::ImgFileSelect), &QAction::triggered, this,
          [this] { RunCommand([this] { ChoosePictureFile(); }); });
  for (MainAction id : {MainAction::ImgEditor, MainAction::ImgViewer}) {
    connect(Action(id), &QAction::triggered, this,
            [this, id] { RunCommand([this, id] { OpenPictureWith(id); }); });
  }
  connect(Action(MainAction::NameConventions), &QAction::triggered, this,
          [this] { RunCommand([this] { EditNameConventions(); }); });
  connect(Action(MainAction::DestFilenames), &QAction::triggered, this,
          [this] { RunCommand([this] { GiveDestNames(); }); });
}

void MainWindow::StorePendingEdits() { StorePictureFields(); }

PictureHeadValues MainWindow::PictureHeadDefaults() const {
  return {head_tab_->MaxWidthEdit().AsInteger(), head_tab_->MaxHeightEdit().AsInteger(),
          head_tab_->ImageQuality().Quality()};
}

void MainWindow::ShowPictureSource() {
  if (current_picture_ == nullptr) {
    picture_tabs_->ShowSource(std::nullopt);
    return;
  }
  picture_tabs_->ShowSource(PictureSource{current_picture_->filename, current_picture_->rotate});
}

void MainWindow::UpdatePictureControls() {
  const bool has_picture = current_picture_ != nullptr;
  picture_tabs_->ApplyStates(ComputePictureControlStates(has_picture, picture_tabs_->SizeChoice(),
                                                         picture_tabs_->JpegChoice()));
  for (MainAction id : {MainAction::ImgFileSelect, MainAction::ImgEditor, MainAction::ImgViewer}) {
    Action(id)->setEnabled(has_picture);
  }
}

void MainWindow::RotateCurrentPicture() {
  Picture* picture = current_picture_;
  if (picture == nullptr || Updating()) return;
  if (!TurnPicture(*picture, picture_tabs_->Rotation())) return;
  SetModified(true);
  gallery_document_->gallery().NotifyChanged(gallery_document_->gallery().IndexOf(picture));
  ShowPictureSource();
}

void MainWindow::CreatePictureGuid() {
  if (current_picture_ == nullptr) return;
  bool created = false;
  const std::string& guid = current_picture_->GetGuid(created);
  picture_tabs_->GuidEdit().setText(Q(guid));
  if (created) SetModified(true);
}

void MainWindow::ChoosePictureFile() {
  if (current_picture_ == nullptr) return;
  Gallery& gallery = gallery_document_->gallery();
  const std::optional<std::string> path = ChoosePictureFileIn(
      gallery.PictureFolder(), picture_tabs_->ImageFileEdit().text().toStdString());
  if (!path) return;
  picture_tabs_->ImageFileEdit().setText(Q(*path));
  if (gallery.SetPictureFolder(QFileInfo(Q(*path)).absolutePath().toStdString())) {
    SetModified(true);
  }
  StorePictureFields();
}

std::optional<std::string> MainWindow::ChoosePictureFileIn(const std::string& folder,
                                                           const std::string& file) {
  return ExecuteOnePictureDialog(this, folder, file);
}

void MainWindow::OpenPictureWith(MainAction action) {
  const std::string_view address =
      action == MainAction::ImgEditor ? "Editors\rImages\r(Default)" : "Viewers\rImages\r(Default)";
  StartProgram(ProgramLaunch(Profile().GetText(address),
                             picture_tabs_->ImageFileEdit().text().toStdString()));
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
  const std::string text = action == MainAction::ImdCopyAll ? picture_tabs_->CopyAllText()
                           : action == MainAction::ImdCopyLine
                               ? picture_tabs_->CopyLineText()
                               : picture_tabs_->CopyPlaceholderText();
  QGuiApplication::clipboard()->setText(Q(text));
  if (Profile().GetBool("General\rBeep After Copy\r1")) QApplication::beep();
}

void MainWindow::TypeIntoCaption(const QString& text) {
  if (current_picture_ == nullptr) return;
  picture_tabs_->setCurrentWidget(&picture_tabs_->BasePage());
  QLineEdit& caption = picture_tabs_->CaptionEdit();
  caption.setFocus(Qt::OtherFocusReason);
  caption.setText(text);
  caption.setCursorPosition(static_cast<int>(text.size()));
}

}  // namespace lumivo
