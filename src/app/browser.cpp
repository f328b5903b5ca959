/*
 * Turns a gallery's index page into a program launch: the HTML viewer setting picks either
 * xdg-open or a named program, and the page path goes over as its only argument to a detached
 * process. IndexPagePath adds no separator, so "/out/" and "index.htm" give "/out/index.htm",
 * while "/out" would give "/outindex.htm".
 */
#include "app/browser.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include "foundation/settings_store.h"
#include "gallery/gallery.h"

namespace lumivo {

Launch ProgramLaunch(std::string_view setting_value, const std::string& file) {
  if (setting_value == kDefaultProgram) return {"xdg-open", {file}};
  return {std::string(setting_value), {file}};
}

bool StartDetached(const Launch& launch) {
  if (launch.program.empty()) return false;
  QStringList arguments;
  for (const std::string& argument : launch.arguments) {
    arguments << QString::fromStdString(argument);
  }
  return QProcess::startDetached(QString::fromStdString(launch.program), arguments);
}

std::string IndexPagePath(const Gallery& gallery) {
  return gallery.dest_dir + gallery.dest_index_filename;
}

void OpenIndexInBrowser(const Gallery& gallery) {
  const std::string viewer = Profile().GetText("Viewers\rHTML\r(Default)");
  StartDetached(ProgramLaunch(viewer, IndexPagePath(gallery)));
}

bool IndexPageExists(const Gallery& gallery) {
  const std::string path = IndexPagePath(gallery);
  const QFileInfo info(QString::fromStdString(path));
  // An empty path is refused outright rather than left to QFileInfo.
  return !path.empty() && info.exists() && !info.isDir();
}

}  // namespace lumivo
