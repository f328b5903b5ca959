#include "app/new_gallery.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QString>
#include <algorithm>

#include "foundation/file_helpers.h"
#include "foundation/foundation_init.h"
#include "foundation/number_text.h"
#include "foundation/settings_snapshot.h"
#include "foundation/settings_store.h"
#include "gallery/gallery.h"
#include "imaging/picture_formats.h"
#include "metadata/datetime_pattern.h"

namespace lumivo {

WizardAnswers WizardDefaults(const Gallery& defaults) {
  WizardAnswers answers;
  answers.thumbs_horz = defaults.thumbs_horz;
  answers.thumbs_per_page =
      defaults.thumbs_per_page == 0 ? defaults.thumbs_horz * 4 : defaults.thumbs_per_page;
  answers.img_max_width = defaults.img_max_width;
  answers.img_max_height = defaults.img_max_height;
  answers.image_border = defaults.img_border;
  answers.jpeg_onlycopy = defaults.jpeg_onlycopy;
  answers.paged_index = false;
  return answers;
}

std::optional<WizardProblem> CheckThumbnailAnswers(const WizardAnswers& answers) {
  if (answers.thumbs_horz <= 0) {
    return WizardProblem{
        "Bitte geben Sie an, wieviele Thumbnails sich in der Übersichtstabelle jeweils "
        "nebeneinander befinden sollen.",
        WizardField::ThumbsHorz};
  }
  if (!answers.paged_index) return std::nullopt;
  if (answers.thumbs_per_page <= 0) {
    return WizardProblem{
        "Bitte geben Sie an, wieviele Thumbnails sich auf jeder Index-Seite befinden sollen.",
        WizardField::ThumbsPerPage};
  }
  if (answers.thumbs_per_page % answers.thumbs_horz != 0) {
    return WizardProblem{
        "Die Anzahl \"Thumbnails pro Seite\" muss ein Vielfaches der \"Anzahl horizontal\" sein.",
        WizardField::ThumbsPerPage};
  }
  return std::nullopt;
}

std::optional<WizardProblem> CheckDestDirAnswers(const WizardAnswers& answers,
                                                 bool require_existing_dest) {
  static constexpr std::string_view kWhat =
      "In dieses werden alle HTML- und JPEG-Dateien der Galerie geschrieben.";
  if (answers.dest_dir.empty()) {
    return WizardProblem{"Bitte geben Sie ein Ziel-Verzeichnis an. " + std::string(kWhat),
                         WizardField::DestDir};
  }
  if (require_existing_dest && !QFileInfo(QString::fromStdString(answers.dest_dir)).isDir()) {
    return WizardProblem{"Das angegebene Verzeichnis \"" + answers.dest_dir +
                             "\" existiert nicht. Bitte geben Sie ein vorhandenes "
                             "Ziel-Verzeichnis an. " +
                             std::string(kWhat),
                         WizardField::DestDir};
  }
  return std::nullopt;
}

void ApplyWizardAnswers(Gallery& gallery, const WizardAnswers& answers) {
  gallery.gallery_name = answers.gallery_name;
  gallery.gallery_description = answers.gallery_description;
  gallery.thumbs_horz = answers.thumbs_horz;
  if (answers.paged_index) {
    gallery.thumbs_per_page = answers.thumbs_per_page;
    gallery.html_template_index = FindInProgramTree("template_index_pages.htm");
  } else {
    gallery.thumbs_per_page = 0;
    gallery.html_template_index = FindInProgramTree("template_index.htm");
  }
  gallery.thumb_border = answers.image_border;
  gallery.html_template_page = FindInProgramTree("template_image.htm");
  gallery.keepimagesize = answers.img_max_width == 0 && answers.img_max_height == 0;
  gallery.img_max_width = answers.img_max_width;
  gallery.img_max_height = answers.img_max_height;
  gallery.img_border = answers.image_border;
  gallery.jpeg_onlycopy = answers.jpeg_onlycopy;
  gallery.dest_dir = answers.dest_dir;
  gallery.sharpen_thumbnails = true;
}

void SortPicturePaths(std::vector<std::string>& paths) {
  std::stable_sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) {
    const QString qa = QString::fromStdString(a);
    const QString qb = QString::fromStdString(b);
    const int folded = qa.compare(qb, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : qa < qb;
  });
}

namespace {

bool IsBelow(const QString& path, const QString& folder) {
  return !folder.isEmpty() && (path == folder || path.startsWith(folder + '/'));
}

QString CleanAbsolute(const std::string& path) {
  return QDir::cleanPath(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
}

}  // namespace

std::vector<std::string> ScanPictureFolder(
    const std::string& folder, const std::string& skip_folder,
    const std::function<bool(const std::string& folder)>& progress) {
  std::vector<std::string> found;
  const QString root = CleanAbsolute(folder);
  const QString skip = skip_folder.empty() ? QString() : CleanAbsolute(skip_folder);
  if (progress && !progress(root.toStdString() + "/")) return {};
  QDirIterator it(root,
                  QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info = it.fileInfo();
    if (info.isDir()) {
      if (progress && !IsBelow(path, skip) && !progress(path.toStdString() + "/")) return {};
      continue;
    }
    if (IsBelow(path, skip)) continue;
    const std::string utf8 = path.toStdString();
    if (IsPictureFile(utf8)) found.push_back(TrueCasePath(utf8));
  }
  return found;
}

AddPicturesOptions ReadAddPicturesOptions(SettingsStore& store) {
  SettingsSnapshot settings(store);
  AddPicturesOptions options;
  options.preset_image_fields = settings.GetBool("Defaults\rPreset Image Fields\r0");
  options.imaging = ReadImagingOptions(settings);
  settings.Commit();
  return options;
}

int AddPictureFiles(Gallery& gallery, const std::vector<std::string>& paths,
                    const AddPicturesOptions& options,
                    const std::function<bool(const std::string& path)>& progress) {
  int added = 0;
  for (const std::string& path : paths) {
    if (progress && !progress(path)) break;
    Picture* picture = gallery.AddImage();
    picture->SetFileName(TrueCasePath(path));
    picture->ApplyExifOrientation();
    picture->MakeMiniThumbnail(options.imaging);
    if (options.preset_image_fields) {
      const std::string& file = picture->filename;
      picture->caption = BareFileName(file);
      picture->technicals = file + "\r\n" + std::to_string(picture->original_width) + " x " +
                            std::to_string(picture->original_height) + " - " +
                            FileSizeText(1, FileSize64(file)) + "\r\n";
      picture->date = FormatDateTime(DateTimeFormat(), FileDateTime(file));
    }
    ++added;
  }
  return added;
}

}  // namespace lumivo
