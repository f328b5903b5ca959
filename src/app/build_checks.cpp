/*
 * Runs the checks before a build in a fixed order and maps their results to the window's tabs and
 * to the gallery file's element names. CheckBuild first pulls the edit controls into the gallery
 * and lets it assign missing destination names. It then tests the templates, the destination names
 * and the thumbnail column count. Only when all of these pass does it ask the host about each
 * missing folder, in the order destination, thumbnails, pictures.
 */
#include "app/build_checks.h"

#include <QDir>
#include <QFileInfo>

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

// Asks before creating a missing folder; true when it may go on (the folder existed, or the
// user agreed and a creation was tried).
bool EnsureFolder(const std::string& folder, BuildFolder kind, BuildHost& host) {
  if (IsFolder(folder)) return true;
  if (!host.AskCreateFolder({kind, folder})) return false;
  QDir().mkpath(QString::fromStdString(folder));
  return true;
}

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
  // Reached only for a value outside the enum's named members; it falls back to the head tab.
  return MainTab::Head;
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

std::optional<BuildField> FieldOfRefusal(BuildRefusal refusal) {
  switch (refusal) {
    case BuildRefusal::HtmlOnlyImpossible:
      return std::nullopt;
    case BuildRefusal::NoIndexTemplate:
    case BuildRefusal::TemplatesNotFound:
      return BuildField::TemplateIndex;
    case BuildRefusal::NoPageTemplate:
      return BuildField::TemplateImage;
    case BuildRefusal::NoDestDir:
      return BuildField::DestDir;
    case BuildRefusal::NoDestIndex:
      return BuildField::DestIndex;
    case BuildRefusal::BadThumbsHorz:
      return BuildField::ThumbsHorz;
  }
  return std::nullopt;
}

BuildCheck CheckBuild(Gallery& gallery, BuildMode mode, BuildHost& host) {
  // The controls must reach the gallery before MakeDestNames runs, or the names would be made from
  // fields the user has since edited.
  host.ControlsToGallery();
  if (gallery.MakeDestNames(false)) host.SetModified(true);
  host.ShowPictureFields();

  // Every refusal gives ready false with the refusal set, which keeps it apart from the empty
  // result of a declined folder question.
  const auto refuse = [](BuildRefusal refusal) { return BuildCheck{false, refusal}; };
  if (mode == BuildMode::HtmlOnly && !gallery.HasBuildRecords()) {
    return refuse(BuildRefusal::HtmlOnlyImpossible);
  }
  if (gallery.html_template_index.empty()) return refuse(BuildRefusal::NoIndexTemplate);
  if (gallery.html_template_page.empty()) return refuse(BuildRefusal::NoPageTemplate);
  // A path that names a folder counts as missing here, because IsFile requires an existing entry
  // that is not a folder.
  if (!IsFile(gallery.html_template_index) && !IsFile(gallery.html_template_page)) {
    return refuse(BuildRefusal::TemplatesNotFound);
  }
  if (gallery.dest_dir.empty()) return refuse(BuildRefusal::NoDestDir);
  if (gallery.dest_index_filename.empty()) return refuse(BuildRefusal::NoDestIndex);
  if (gallery.thumbs_horz <= 0) return refuse(BuildRefusal::BadThumbsHorz);

  // The checks short-circuit, so a "No" for the destination folder ends them before the thumbnail
  // or picture folders are asked about.
  if (!EnsureFolder(gallery.dest_dir, BuildFolder::Dest, host) ||
      !EnsureFolder(gallery.ThumbsDir(), BuildFolder::Thumbnails, host) ||
      !EnsureFolder(gallery.ImagesDir(), BuildFolder::Pictures, host)) {
    return {};
  }
  return {true, std::nullopt};
}

}  // namespace lumivo
