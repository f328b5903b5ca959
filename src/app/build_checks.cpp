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
  explicit DisabledWindow(TBuildHost& host) : host_(host) { host_.SetMainWindowEnabled(false); }
  ~DisabledWindow() { host_.SetMainWindowEnabled(true); }
  DisabledWindow(const DisabledWindow&) = delete;
  DisabledWindow& operator=(const DisabledWindow&) = delete;

 private:
  TBuildHost& host_;
};

}  // namespace

TMainTab TabOfField(TBuildField field) {
  switch (field) {
    case TBuildField::TemplateIndex:
    case TBuildField::TemplateImage:
      return TMainTab::Templates;
    case TBuildField::DestDir:
    case TBuildField::DestIndex:
    case TBuildField::ThumbsHorz:
      return TMainTab::Head;
  }
  return TMainTab::Head;
}

std::string_view TabCaption(TMainTab tab) {
  return tab == TMainTab::Templates ? "H&TML-Templates" : "&Kopfdaten";
}

std::string_view ControlOfField(TBuildField field) {
  switch (field) {
    case TBuildField::TemplateIndex:
      return "EdtTemplateIndex";
    case TBuildField::TemplateImage:
      return "EdtTemplateImage";
    case TBuildField::DestDir:
      return "EdtDestDir";
    case TBuildField::DestIndex:
      return "EdtDestIndex";
    case TBuildField::ThumbsHorz:
      return "EdtThumbsHorz";
  }
  return {};
}

std::string_view ElementOfField(TBuildField field) {
  switch (field) {
    case TBuildField::TemplateIndex:
      return "html-template-index";
    case TBuildField::TemplateImage:
      return "html-template-page";
    case TBuildField::DestDir:
      return "dest-dir";
    case TBuildField::DestIndex:
      return "dest-index-filename";
    case TBuildField::ThumbsHorz:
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

TRunBuildResult RunBuild(TGallery& gallery, TBuildMode mode, bool start_browser,
                         TBuildHost& host) {
  TRunBuildResult result;
  host.ControlsToGallery();
  if (gallery.MakeDestNames(false)) host.SetModified(true);
  host.ShowPictureFields();

  auto refuse = [&](std::string_view message, TBuildField field) {
    Warn(message);
    host.FocusField(field);
    return result;
  };

  if (mode == TBuildMode::bmHtmlOnly && !gallery.HasBuildRecords()) {
    Warn(kMsgHtmlOnlyImpossible);
    return result;
  }
  if (gallery.html_template_index.empty()) {
    return refuse(kMsgNoIndexTemplate, TBuildField::TemplateIndex);
  }
  if (gallery.html_template_page.empty()) {
    return refuse(kMsgNoPageTemplate, TBuildField::TemplateImage);
  }
  if (!IsFile(gallery.html_template_index) && !IsFile(gallery.html_template_page)) {
    return refuse(kMsgTemplatesNotFound, TBuildField::TemplateIndex);
  }
  if (gallery.dest_dir.empty()) return refuse(kMsgNoDestDir, TBuildField::DestDir);
  if (gallery.dest_index_filename.empty()) {
    return refuse(kMsgNoDestIndex, TBuildField::DestIndex);
  }
  if (gallery.thumbs_horz <= 0) return refuse(kMsgBadThumbsHorz, TBuildField::ThumbsHorz);

  if (!EnsureFolder(gallery.dest_dir, "")) return result;
  if (!EnsureFolder(gallery.ThumbsDir(), " für die Thumbnails")) return result;
  if (!EnsureFolder(gallery.ImagesDir(), " für die Bilder")) return result;

  {
    DisabledWindow disabled(host);
    result.outcome = host.BuildWithProgress(gallery, mode);
  }
  result.status = TRunBuildStatus::Built;
  if (!result.outcome.cancelled && start_browser) host.OpenIndexInBrowser();
  if (result.outcome.changed) host.SetModified(true);
  return result;
}

}  // namespace lumivo
