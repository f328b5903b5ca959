#pragma once

#include <string>
#include <vector>

#include "app/build_checks.h"
#include "app/startup.h"
#include "window/document_window.h"

class QLabel;

namespace lumivo {

class BuildRunner;
class GalleryDocument;

// The program's main window over a gallery: the document window with gallery files, the
// start-up of the command line (build switches and "/Q"), the build commands with their
// progress window, files dropped onto it, and the welcome and about dialogs. It binds the rules
// of HandleStartup and RunBuild to the window; it decides nothing itself. For now it shows the
// gallery's name and number of pictures.
class MainWindow : public DocumentWindow, public StartupHost, public BuildHost {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  GalleryDocument& galleryDocument() { return *gallery_document_; }
  BuildRunner& buildRunner() { return *build_runner_; }
  QString SummaryText() const;
  QAction* BuildAction(BuildMode mode) const;
  QAction* AboutAction() const { return about_action_; }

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
  void FocusField(BuildField field) override;
  void SetMainWindowEnabled(bool enabled) override;
  BuildOutcome BuildWithProgress(Gallery& gallery, BuildMode mode) override;
  void OpenIndexInBrowser() override;

 signals:
  // A build command ended (built, refused or failed).
  void buildFinished();

 protected:
  // The command line's part: HandleStartup of the start-up rules.
  void HandleStartup() override;
  // Pictures, a folder of pictures, or a gallery file.
  void HandleDroppedFiles(const std::vector<std::string>& paths) override;
  QStringList FileFilters() const override;
  QString DefaultSuffix() const override;

 private:
  MainWindow(GalleryDocument* document, QWidget* parent);
  void ShowGallery();
  void StartBuildCommand(BuildMode mode);
  // Appends the pictures on a worker thread with the small progress window.
  void AddPictures(const std::vector<std::string>& paths);
  // Every picture of the folder tree, sorted by path, then AddPictures; nothing on cancel.
  void ReadPictureFolder(const std::string& folder);

  GalleryDocument* gallery_document_;
  BuildRunner* build_runner_;
  QLabel* summary_label_;
  QAction* build_actions_[3];
  QAction* about_action_;
};

}  // namespace lumivo
