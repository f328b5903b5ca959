#pragma once

#include <string>
#include <vector>

#include "generator/build_run.h"

namespace lumivo {

// What the welcome dialog offers after a start without a gallery.
enum class WelcomeChoice {
  Wizard = 0,      // start the new-gallery wizard
  NewGallery = 1,  // keep the empty gallery (also: dialog closed or switched off)
  OpenFile = 2,    // open a file with the open dialog
  OpenRecent = 3,  // open the recent file the dialog returns
};

struct WelcomeResult {
  WelcomeChoice choice = WelcomeChoice::NewGallery;
  std::string path;  // for OpenRecent
};

// The main window as the start-up needs it; the window and the console each implement it.
// Any operation may throw: the start-up then shows the error and stops (see HandleStartup).
class StartupHost {
 public:
  virtual ~StartupHost() = default;
  // Replaces the document by the file's content without a save question and remembers the
  // path as the most recent file.
  virtual void OpenDocumentFile(const std::string& path) = 0;
  // Save question, open dialog, open the chosen file.
  virtual void OpenWithDialog() = 0;
  virtual void SetModified(bool modified) = 0;
  virtual int PictureCount() const = 0;
  // All build checks, then the build with its progress display. The window returns while its
  // build runs on as a job; the console when its build has ended.
  virtual void RunBuild(BuildMode mode, bool start_browser) = 0;
  // The normal close, including the save question for a modified document; while a build of
  // the window runs, the close comes when it has ended.
  virtual void Close() = 0;
  virtual bool HasFileName() const = 0;
  // The most recent file, or empty when the list is empty.
  virtual std::string FirstRecentFile() const = 0;
  // The welcome dialog; it answers NewGallery itself when switched off by its setting.
  virtual WelcomeResult ExecuteWelcome() = 0;
  virtual void RunWizard() = 0;
  // The standard error display; `message` is empty for an error that said nothing about itself,
  // which the front end words.
  virtual void ShowError(const std::string& message) = 0;
};

enum class StartupEnd {
  Closed,  // "/Q" closed the window
  Open,    // the window stays open
  Failed,  // an error was shown; the remaining steps, "/Q" included, were skipped
};

// Runs once after the main window is shown, with the process arguments after the program path:
// opens the gallery of argument 1 when that file exists (a name of no existing file is ignored),
// marks the document unmodified, builds when argument 2 selects a mode and the gallery holds
// pictures (never opening the browser), closes on "/Q", and otherwise offers the last gallery
// ("General", "Load Last Gallery") or the welcome dialog. An exception from any step is shown
// through ShowError and ends the start-up there.
StartupEnd HandleStartup(const std::vector<std::string>& args, StartupHost& host);

}  // namespace lumivo
