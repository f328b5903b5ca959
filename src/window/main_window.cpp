#include "window/main_window.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>

#include "app/browser.h"
#include "app/new_gallery.h"
#include "foundation/settings_store.h"
#include "foundation/ui_services.h"
#include "gallery/gallery.h"
#include "imaging/picture_formats.h"
#include "window/about_dialog.h"
#include "window/build_runner.h"
#include "window/gallery_document.h"
#include "window/qt_ui_services.h"
#include "window/simple_progress_dialog.h"
#include "window/welcome_dialog.h"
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

}  // namespace

MainWindow::MainWindow(QWidget* parent) : MainWindow(new GalleryDocument, parent) {}

MainWindow::MainWindow(GalleryDocument* document, QWidget* parent)
    : DocumentWindow(document, parent),
      gallery_document_(document),
      build_runner_(new BuildRunner(this)) {
  setObjectName(QStringLiteral("MainWindow"));
  const auto hint = [](QAction* action, const QString& text) {
    action->setToolTip(text);
    action->setStatusTip(text);
  };
  hint(NewAction(), tr("Neue Galerie beginnen"));
  hint(OpenAction(), tr("Galerie-Datei öffnen"));
  hint(SaveAction(), tr("Galerie-Datei speichern"));
  hint(SaveAsAction(), tr("Galerie unter einem neuen Datei-Namen speichern"));
  hint(ExitAction(), tr("Lumivo verlassen"));

  QMenu* gallery_menu = menuBar()->addMenu(tr("&Galerie"));
  FileToolBar()->addSeparator();
  const QKeySequence shortcuts[] = {QKeySequence(Qt::ALT | Qt::Key_F9), QKeySequence(Qt::Key_F9),
                                    QKeySequence(Qt::CTRL | Qt::Key_F9)};
  for (int i = 0; i < 3; ++i) {
    const BuildMode mode = kBuildModes[i];
    auto* action = new QAction(Q(BuildModeCaption(mode)), this);
    hint(action, Q(BuildModeHint(mode)));
    action->setShortcut(shortcuts[i]);
    connect(action, &QAction::triggered, this, [this, mode] { StartBuildCommand(mode); });
    gallery_menu->addAction(action);
    FileToolBar()->addAction(action);
    build_actions_[i] = action;
  }
  QMenu* help_menu = menuBar()->addMenu(tr("&?"));
  about_action_ = new QAction(tr("Info..."), this);
  connect(about_action_, &QAction::triggered, this,
          [this] { RunCommand([this] { ExecuteAbout(this); }); });
  help_menu->addAction(about_action_);

  summary_label_ = new QLabel(this);
  summary_label_->setAlignment(Qt::AlignCenter);
  summary_label_->setWordWrap(true);
  summary_label_->setMargin(12);
  setCentralWidget(summary_label_);
  setMinimumSize(320, 240);
  resize(800, 600);

  connect(gallery_document_, &GalleryDocument::galleryReplaced, this, &MainWindow::ShowGallery);
  connect(gallery_document_, &GalleryDocument::contentChanged, this, &MainWindow::ShowGallery);
  ShowGallery();
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::BuildAction(BuildMode mode) const {
  return build_actions_[static_cast<int>(mode)];
}

QString MainWindow::SummaryText() const {
  const Gallery& gallery = gallery_document_->gallery();
  const QString name = gallery.gallery_name.empty() ? tr("(ohne Namen)") : Q(gallery.gallery_name);
  return tr("Galerie: %1\nBilder: %2").arg(name).arg(gallery.Count());
}

void MainWindow::ShowGallery() { summary_label_->setText(SummaryText()); }

QStringList MainWindow::FileFilters() const {
  return {tr("Gallery Definition Files (*.gdf)"), tr("XML Files (*.xml)"), tr("All Files (*.*)")};
}

QString MainWindow::DefaultSuffix() const { return QStringLiteral("gdf"); }

void MainWindow::StartBuildCommand(BuildMode mode) {
  RunCommand(
      [&] { RunBuild(mode, Profile().GetBool("General\rStart Browser After Generator\r1")); });
  emit buildFinished();
}

void MainWindow::HandleStartup() { lumivo::HandleStartup(StartupArguments(), *this); }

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
  if (paths.empty()) return;
  const AddPicturesOptions options = ReadAddPicturesOptions(Profile());
  HourglassCursor hourglass;
  Gallery& gallery = gallery_document_->gallery();
  {
    WindowDisabled disabled(*this);
    SimpleProgressDialog progress(this);
    progress.show();
    RunOnWorker([&] {
      AddPictureFiles(gallery, paths, options, [&](const std::string& path) {
        progress.Report(Q(path));
        return !progress.Cancelled();
      });
    });
  }
  gallery_document_->NotifyContentChanged();
  SetModified(true);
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

// StartupHost

void MainWindow::OpenDocumentFile(const std::string& path) {
  DocumentWindow::OpenDocumentFile(path);
}

void MainWindow::OpenWithDialog() { DocumentWindow::OpenWithDialog(); }

void MainWindow::SetModified(bool modified) { DocumentWindow::SetModified(modified); }

int MainWindow::PictureCount() const { return gallery_document_->gallery().Count(); }

void MainWindow::RunBuild(BuildMode mode, bool start_browser) {
  lumivo::RunBuild(gallery_document_->gallery(), mode, start_browser, *this);
  gallery_document_->NotifyContentChanged();
}

void MainWindow::Close() { close(); }

// The head-data tab comes with the main window's tabs; until then there is nothing to lay out.
void MainWindow::LayoutHeadTab() {}

bool MainWindow::HasFileName() const { return !document().FileName().empty(); }

std::string MainWindow::FirstRecentFile() const {
  return RecentFiles().empty() ? std::string() : RecentFiles().front();
}

WelcomeResult MainWindow::ExecuteWelcome() { return lumivo::ExecuteWelcome(this); }

// The new-gallery wizard is not part of this window yet; its choice keeps the empty gallery.
void MainWindow::RunWizard() {}

void MainWindow::ShowError(const std::string& message) { ShowErrorBox(message); }

// BuildHost: the window has no edit controls of the gallery's fields yet, so there is nothing
// to copy, to show or to focus.

void MainWindow::ControlsToGallery() {}

void MainWindow::ShowPictureFields() { ShowGallery(); }

void MainWindow::FocusField(BuildField) {}

void MainWindow::SetMainWindowEnabled(bool enabled) { setEnabled(enabled); }

BuildOutcome MainWindow::BuildWithProgress(Gallery& gallery, BuildMode mode) {
  return build_runner_->Run(this, gallery, mode, ReadBuildOptions(Profile()));
}

void MainWindow::OpenIndexInBrowser() { lumivo::OpenIndexInBrowser(gallery_document_->gallery()); }

}  // namespace lumivo
