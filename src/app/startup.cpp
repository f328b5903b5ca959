#include "app/startup.h"

#include <QFileInfo>
#include <exception>

#include "app/command_line.h"
#include "foundation/settings_store.h"

namespace lumivo {

namespace {

bool FileExists(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  return !path.empty() && info.exists() && !info.isDir();
}

TStartupEnd RunStartup(const std::vector<std::string>& args, TStartupHost& host) {
  const TCommandLine line = ReadCommandLine(args);
  if (!args.empty() && FileExists(line.gallery_file)) host.OpenDocumentFile(line.gallery_file);
  host.SetModified(false);

  if (line.build_mode && host.PictureCount() > 0) host.RunBuild(*line.build_mode, false);

  if (line.quit) {
    host.Close();
    return TStartupEnd::Closed;
  }

  host.LayoutHeadTab();
  if (host.HasFileName()) return TStartupEnd::Open;

  if (Profile().GetBool("General\rLoad Last Gallery\r0")) {
    const std::string recent = host.FirstRecentFile();
    if (FileExists(recent)) {
      host.OpenDocumentFile(recent);
      return TStartupEnd::Open;
    }
  }

  const TWelcomeResult welcome = host.ExecuteWelcome();
  switch (welcome.choice) {
    case TWelcomeChoice::Wizard:
      host.RunWizard();
      break;
    case TWelcomeChoice::NewGallery:
      break;
    case TWelcomeChoice::OpenFile:
      host.OpenWithDialog();
      break;
    case TWelcomeChoice::OpenRecent:
      host.OpenDocumentFile(welcome.path);
      break;
  }
  return TStartupEnd::Open;
}

}  // namespace

TStartupEnd HandleStartup(const std::vector<std::string>& args, TStartupHost& host) {
  try {
    return RunStartup(args, host);
  } catch (const std::exception& error) {
    host.ShowError(error.what());
  } catch (...) {
    host.ShowError("Unbekannter Fehler");
  }
  return TStartupEnd::Failed;
}

}  // namespace lumivo
