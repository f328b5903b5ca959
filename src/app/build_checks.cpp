#include "app/build_checks.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/ui_services.h"
#include "gallery/gallery.h"

namespace lumivo {

namespace {

bool IsFile(const std::string& path) {
  if (path.empty()) return false;
  const QFileInfo info(QString::fromStdString(path));
  return info.exists() && !info.isDir();
}

bool IsFolder(const std::string& path) {
  return !path.empty() && QFileInfo(QString::fromStdString(path)).isDir();
}

void Warn(std::string_view message) {
  AppMessageBox(message, {MessageButtons::Ok, MessageIcon::Warning, 1});
}

// Asks before creating a missing folder; true when it may go on (the folder existed, or the
// user agreed and a creation was tried).
bool EnsureFolder(const std::string& folder, std::string_view kind) {
  if (IsFolder(folder)) return true;
  const ButtonCode answer = AppMessageBox(CreateFolderQuestion(kind, folder),
                                          {MessageButtons::YesNoCancel, MessageIcon::Warning, 1});
  if (answer != ButtonCode::Yes) return false;
  QDir().mkpath(QString::fromStdString(folder));
  return true;
}

// Re-enables the main window on every way out of the build.
class DisabledWindow {
 public:
  explicit DisabledWindow(BuildHost& host) : host_(host) { host_.SetMainWindowEnabled(false); }
  ~DisabledWindow() { host_.SetMainWindowEnabled(true); }
  DisabledWindow(const DisabledWindow&) = delete;
  DisabledWindow& operator=(const DisabledWindow&) = delete;

 private:
  BuildHost& host_;
};

}  // namespace

MainTab TabOfField(BuildField field) {
  switch (field) {
    case BuildField::TemplateIndex:
    case BuildField::TemplateImage:
      return MainTab::Templates;
    case BuildField::DestDir:
    case BuildField::DestIndex:
    case BuildField::ThumbsHorz:
      return MainTab::Head;
  }
  return MainTab::Head;
}

std::string_view TabCaption(MainTab tab) {
  return tab == MainTab::Templates ? "H&TML-Templates" : "&Kopfdaten";
}

std::string_view ControlOfField(BuildField field) {
  switch (field) {
    case BuildField::TemplateIndex:
      return "EdtTemplateIndex";
    case BuildField::TemplateImage:
      return "EdtTemplateImage";
    case BuildField::DestDir:
      return "EdtDestDir";
    case BuildField::DestIndex:
      return "EdtDestIndex";
    case BuildField::ThumbsHorz:
      return "EdtThumbsHorz";
  }
  return {};
}

std::string_view ElementOfField(BuildField field) {
  switch (field) {
    case BuildField::TemplateIndex:
      return "html-template-index";
    case BuildField::TemplateImage:
      return "html-template-page";
    case BuildField::DestDir:
      return "dest-dir";
    case BuildField::DestIndex:
      return "dest-index-filename";
    case BuildField::ThumbsHorz:
      return "thumbs-horz";
  }
  return {};
}

std::string CreateFolderQuestion(std::string_view kind, std::string_view folder) {
  std::string text = "Das Ziel-Verzeichnis";
  text += kind;
  text += " \"";
  text += folder;
  text += "\" existiert nicht.\r\n\r\nSoll es angelegt werden?";
  return text;
}

RunBuildResult RunBuild(Gallery& gallery, BuildMode mode, bool start_browser, BuildHost& host) {
  RunBuildResult result;
  host.ControlsToGallery();
  if (gallery.MakeDestNames(false)) host.SetModified(true);
  host.ShowPictureFields();

  auto refuse = [&](std::string_view message, BuildField field) {
    Warn(message);
    host.FocusField(field);
    return result;
  };

  if (mode == BuildMode::HtmlOnly && !gallery.HasBuildRecords()) {
    Warn(kMsgHtmlOnlyImpossible);
    return result;
  }
  if (gallery.html_template_index.empty()) {
    return refuse(kMsgNoIndexTemplate, BuildField::TemplateIndex);
  }
  if (gallery.html_template_page.empty()) {
    return refuse(kMsgNoPageTemplate, BuildField::TemplateImage);
  }
  if (!IsFile(gallery.html_template_index) && !IsFile(gallery.html_template_page)) {
    return refuse(kMsgTemplatesNotFound, BuildField::TemplateIndex);
  }
  if (gallery.dest_dir.empty()) return refuse(kMsgNoDestDir, BuildField::DestDir);
  if (gallery.dest_index_filename.empty()) {
    return refuse(kMsgNoDestIndex, BuildField::DestIndex);
  }
  if (gallery.thumbs_horz <= 0) return refuse(kMsgBadThumbsHorz, BuildField::ThumbsHorz);

  if (!EnsureFolder(gallery.dest_dir, "")) return result;
  if (!EnsureFolder(gallery.ThumbsDir(), " für die Thumbnails")) return result;
  if (!EnsureFolder(gallery.ImagesDir(), " für die Bilder")) return result;

  {
    DisabledWindow disabled(host);
    result.outcome = host.BuildWithProgress(gallery, mode);
  }
  result.status = RunBuildStatus::Built;
  if (!result.outcome.cancelled && start_browser) host.OpenIndexInBrowser();
  if (result.outcome.changed) host.SetModified(true);
  return result;
}

}  // namespace lumivo
