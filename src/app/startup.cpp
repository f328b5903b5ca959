/*
 * Runs the main window's start-up: open the gallery named on the command line, optionally build,
 * quit on request, then offer the last gallery or the welcome dialog. All of it goes through
 * StartupHost, so the window and the console share the sequence. HandleStartup turns any exception
 * into an error display and the Failed result.
 */
#include "app/startup.h"

#include <QFileInfo>
#include <exception>

#include "app/command_line.h"
#include "foundation/settings_store.h"

namespace lumivo {

namespace {

// An empty path or a folder does not count as a file.
bool FileExists(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  return !path.empty() && info.exists() && !info.isDir();
}

StartupEnd RunStartup(const std::vector<std::string>& args, StartupHost& host) {
  const CommandLine line = ReadCommandLine(args);
  // The document is opened before SetModified(false), so a freshly loaded gallery starts
  // unmodified.
  if (!args.empty() && FileExists(line.gallery_file)) host.OpenDocumentFile(line.gallery_file);
  host.SetModified(false);

  // A build needs pictures. The false keeps the browser closed.
  if (line.build_mode && host.PictureCount() > 0) host.RunBuild(*line.build_mode, false);

  if (line.quit) {
    host.Close();
    return StartupEnd::Closed;
  }

  // A gallery from the command line skips both the last gallery and the welcome dialog.
  if (host.HasFileName()) return StartupEnd::Open;

  // The key holds the section and name, with 0 as the default, separated by "\r".
  if (Profile().GetBool("General\rLoad Last Gallery\r0")) {
    const std::string recent = host.FirstRecentFile();
    if (FileExists(recent)) {
      host.OpenDocumentFile(recent);
      return StartupEnd::Open;
    }
  }

  const WelcomeResult welcome = host.ExecuteWelcome();
  switch (welcome.choice) {
    case WelcomeChoice::Wizard:
      host.RunWizard();
      break;
    case WelcomeChoice::NewGallery:
      break;
    case WelcomeChoice::OpenFile:
      host.OpenWithDialog();
      break;
    case WelcomeChoice::OpenRecent:
      host.OpenDocumentFile(welcome.path);
      break;
  }
  return StartupEnd::Open;
}

}  // namespace

StartupEnd HandleStartup(const std::vector<std::string>& args, StartupHost& host) {
  try {
    return RunStartup(args, host);
  } catch (const std::exception& error) {
    host.ShowError(error.what());
  } catch (...) {
    // An exception that is not a std::exception gives an empty message, which the front end words.
    host.ShowError({});
  }
  return StartupEnd::Failed;
}

}  // namespace lumivo
