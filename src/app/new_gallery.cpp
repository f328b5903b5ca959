/*
 * Holds the new-gallery wizard's logic apart from its window, and the adding of picture files to a
 * gallery. The wizard starts from WizardDefaults and keeps its picture list with the append,
 * remove and move helpers. It checks its pages with the Check functions and finally writes the
 * answers into the gallery with ApplyWizardAnswers. Picture files are found by ScanPictureFolder
 * and sorted by SortPicturePaths. PreparePictures builds them on worker threads, and
 * AddPictureFiles inserts them at one row.
 */
#include "app/new_gallery.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QString>
#include <algorithm>

#include "foundation/file_helpers.h"
#include "foundation/foundation_init.h"
#include "foundation/number_text.h"
#include "foundation/ordered_work.h"
#include "foundation/settings_snapshot.h"
#include "foundation/settings_store.h"
#include "foundation/translation.h"
#include "gallery/gallery.h"
#include "generator/build_options.h"
#include "imaging/picture_formats.h"
#include "metadata/datetime_pattern.h"

namespace lumivo {

WizardAnswers WizardDefaults(const Gallery& defaults) {
  WizardAnswers answers;
  answers.thumbs_horz = defaults.thumbs_horz;
  // 0 is what an unpaged index stores (see ApplyWizardAnswers); the wizard then proposes four
  // table rows per page, so 5 across gives 20.
  answers.thumbs_per_page =
      defaults.thumbs_per_page == 0 ? defaults.thumbs_horz * 4 : defaults.thumbs_per_page;
  answers.img_max_width = defaults.img_max_width;
  answers.img_max_height = defaults.img_max_height;
  answers.image_border = defaults.img_border;
  answers.jpeg_onlycopy = defaults.jpeg_onlycopy;
  // The wizard always starts with a single index page, whatever the defaults' count.
  answers.paged_index = false;
  return answers;
}

std::string WizardStepText(WizardPage page) {
  const int step = static_cast<int>(page);
  // Welcome and GoodBye get no text. Every other page shows its enum value over the page count
  // less those two.
  if (page == WizardPage::Welcome || page == WizardPage::GoodBye) return {};
  return std::to_string(step) + " / " + std::to_string(kWizardPageCount - 2);
}

void AppendPictureFiles(WizardPictureList& list, std::vector<std::string> chosen) {
  if (chosen.empty()) return;
  // Only the chosen batch is sorted, then appended after the files already in the list.
  SortPicturePaths(chosen);
  list.files.insert(list.files.end(), chosen.begin(), chosen.end());
  // A list without a selection selects its first entry, so -1 becomes 0.
  if (list.selected < 0) list.selected = 0;
}

void RemoveSelectedPicture(WizardPictureList& list) {
  const int count = static_cast<int>(list.files.size());
  if (list.selected < 0 || list.selected >= count) return;
  list.files.erase(list.files.begin() + list.selected);
  // The selection keeps its index or falls back to the new last entry. Example: 3 files with 2
  // selected give min(2, 1) = 1; removing the only file gives -1, meaning no selection.
  list.selected = std::min(list.selected, count - 2);
}

void MoveSelectedPicture(WizardPictureList& list, bool up) {
  const int other = up ? list.selected - 1 : list.selected + 1;
  const int count = static_cast<int>(list.files.size());
  // Does nothing without a valid selection or at either end of the list; otherwise swaps the
  // selected file with its neighbour.
  if (list.selected < 0 || list.selected >= count || other < 0 || other >= count) return;
  std::swap(list.files[static_cast<std::size_t>(list.selected)],
            list.files[static_cast<std::size_t>(other)]);
}

WizardControlStates ComputeWizardStates(WizardPage page, bool paged_index,
                                        const WizardPictureList& pictures) {
  const int count = static_cast<int>(pictures.files.size());
  // A selection index out of range counts as none, which turns off delete and both moves.
  const bool selected = pictures.selected >= 0 && pictures.selected < count;
  WizardControlStates states;
  states.back_enabled = page != WizardPage::Welcome;
  states.next_finishes = page == WizardPage::GoodBye;
  states.per_page_enabled = paged_index;
  states.delete_enabled = selected;
  states.move_up_enabled = selected && pictures.selected > 0;
  states.move_down_enabled = selected && pictures.selected < count - 1;
  return states;
}

std::optional<WizardProblem> CheckThumbnailAnswers(const WizardAnswers& answers) {
  // The across count is checked first, so the multiple test below never divides by zero. The
  // per-page checks run only for a paged index.
  if (answers.thumbs_horz <= 0) {
    return WizardProblem{Tr("NewGallery",
                            "Bitte geben Sie an, wieviele Thumbnails sich in der "
                            "Übersichtstabelle jeweils nebeneinander befinden sollen."),
                         WizardField::ThumbsHorz};
  }
  if (!answers.paged_index) return std::nullopt;
  if (answers.thumbs_per_page <= 0) {
    return WizardProblem{
        Tr("NewGallery",
           "Bitte geben Sie an, wieviele Thumbnails sich auf jeder Index-Seite befinden sollen."),
        WizardField::ThumbsPerPage};
  }
  // Example: 4 across with 18 per page fails, since 18 % 4 = 2; 20 per page passes.
  if (answers.thumbs_per_page % answers.thumbs_horz != 0) {
    return WizardProblem{Tr("NewGallery",
                            "Die Anzahl \"Thumbnails pro Seite\" muss ein Vielfaches der "
                            "Anzahl \"Thumbnails pro Tabellen-Zeile\" sein."),
                         WizardField::ThumbsPerPage};
  }
  return std::nullopt;
}

std::optional<WizardProblem> CheckDestDirAnswers(const WizardAnswers& answers) {
  if (answers.dest_dir.empty()) {
    // Two sentences, each translated on its own and joined by a space.
    return WizardProblem{
        Tr("NewGallery", "Bitte geben Sie ein Ziel-Verzeichnis an.") + " " +
            Tr("NewGallery",
               "In dieses werden alle HTML- und JPEG-Dateien der Galerie geschrieben."),
        WizardField::DestDir};
  }
  return std::nullopt;
}

namespace {

// The built-in thumbnail cell with the thumbnail in a <picture> that offers its AVIF, WebP and 2x
// files, the JPEG staying the fallback.
constexpr char kVariantThumbCellHtml[] =
    "<td align=\"left\" valign=\"top\">\r\n"
    "  <a href=\"##IMGURL##\" title=\"Bild ##IMGINDEX##\">\r\n"
    "    <picture>##THUMBSOURCES##<img src=\"##THUMBURL##\" srcset=\"##THUMBSRCSET##\"\r\n"
    "     alt=\"##IMGALTTEXT##\" border=\"##THUMBBORDER##\"\r\n"
    "     width=\"##THUMBWIDTH##\" height=\"##THUMBHEIGHT##\"></picture></a>\r\n"
    "</td>\r\n";

}  // namespace

// Overwrites the listed fields of an existing gallery; the index template follows the paged
// choice, and fields not named here keep their values.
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
  // The wizard's single border answer sets both the thumbnail border and the image border.
  gallery.thumb_border = answers.image_border;
  gallery.html_template_page = FindInProgramTree("template_image.htm");
  // Both maxima 0 means keeping the original size; the maxima are stored all the same.
  gallery.keepimagesize = answers.img_max_width == 0 && answers.img_max_height == 0;
  gallery.img_max_width = answers.img_max_width;
  gallery.img_max_height = answers.img_max_height;
  gallery.img_border = answers.image_border;
  gallery.jpeg_onlycopy = answers.jpeg_onlycopy;
  gallery.dest_dir = answers.dest_dir;
  gallery.sharpen_thumbnails = true;
  // Measured on the benchmark corpus (bench/tools/web_formats.cpp): AVIF gives the pages the
  // smallest files at the JPEG's quality, and 2x files make pictures sharp on phones; browsers
  // without AVIF keep the JPEG.
  gallery.web_formats = "avif";
  gallery.hidpi = true;
  // The built-in thumbnail cell offers the new files too; a cell of the user's own stays.
  if (gallery.thumb_cell_html == GalleryDefaults::DefaultThumbCellHtml()) {
    gallery.thumb_cell_html = kVariantThumbCellHtml;
  }
}

void SortPicturePaths(std::vector<std::string>& paths) {
  std::stable_sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) {
    const QString qa = QString::fromStdString(a);
    const QString qb = QString::fromStdString(b);
    const int folded = qa.compare(qb, Qt::CaseInsensitive);
    // Orders case-insensitively first, then breaks ties case-sensitively so the order is strict.
    // Example: "a.jpg" and "A.jpg" are equal when folded, and "A.jpg" goes first because 'A' <
    // 'a'.
    return folded != 0 ? folded < 0 : qa < qb;
  });
}

namespace {

bool IsBelow(const QString& path, const QString& folder) {
  // Matches the folder itself or anything under it at a '/' boundary, so "/p/a" does not take in
  // "/p/ab"; an empty folder matches nothing.
  return !folder.isEmpty() && (path == folder || path.startsWith(folder + '/'));
}

QString CleanAbsolute(const std::string& path) {
  // Both sides of IsBelow are made absolute and cleaned, so they compare in one form.
  return QDir::cleanPath(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
}

}  // namespace

std::vector<std::string> ScanPictureFolder(
    const std::string& folder, const std::string& skip_folder,
    const std::function<bool(const std::string& folder)>& progress) {
  std::vector<std::string> found;
  const QString root = CleanAbsolute(folder);
  const QString skip = skip_folder.empty() ? QString() : CleanAbsolute(skip_folder);
  // Progress is told each folder with a trailing '/', starting with the root. A false answer
  // cancels the scan and discards everything found.
  if (progress && !progress(root.toStdString() + "/")) return {};
  QDirIterator it(root,
                  QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info = it.fileInfo();
    if (info.isDir()) {
      // Folders inside the skipped tree are not reported and their files are left out below,
      // although the iterator still walks through them.
      if (progress && !IsBelow(path, skip) && !progress(path.toStdString() + "/")) return {};
      continue;
    }
    if (IsBelow(path, skip)) continue;
    const std::string utf8 = path.toStdString();
    // Only paths that IsPictureFile accepts are kept, each stored through TrueCasePath.
    if (IsPictureFile(utf8)) found.push_back(TrueCasePath(utf8));
  }
  return found;
}

AddPicturesOptions ReadAddPicturesOptions(SettingsStore& store) {
  SettingsSnapshot settings(store);
  AddPicturesOptions options;
  // All the options are read through one snapshot, which is committed once at the end.
  options.preset_image_fields = settings.GetBool("Defaults\rPreset Image Fields\r0");
  options.imaging = ReadImagingOptions(settings);
  options.workers = ReadPictureWorkers(settings);
  settings.Commit();
  return options;
}

namespace {

// The process-wide texts the preset fields are formatted with, read once on the calling thread:
// their first reads initialise them, which must not happen on several threads at once.
struct PresetFormats {
  std::string date_time;
  std::string decimal_separator;
};

std::unique_ptr<Picture> PreparePicture(Gallery& gallery, const std::string& path,
                                        const AddPicturesOptions& options,
                                        const PresetFormats& formats) {
  auto picture = std::make_unique<Picture>(&gallery);
  picture->SetFileName(TrueCasePath(path));
  picture->ApplyExifOrientation();
  picture->MakeMiniThumbnail(options.imaging);
  if (options.preset_image_fields) {
    const std::string& file = picture->filename;
    picture->caption = BareFileName(file);
    // The technicals hold two lines, each ending in "\r\n": the file, then "width x height -
    // size". The size text uses one decimal place and the separator read earlier.
    picture->technicals = file + "\r\n" + std::to_string(picture->original_width) + " x " +
                          std::to_string(picture->original_height) + " - " +
                          FileSizeText(formats.decimal_separator, 1, FileSize64(file)) + "\r\n";
    picture->date = FormatDateTime(formats.date_time, FileDateTime(file));
  }
  return picture;
}

// Each worker makes its pictures with fresh objects; there is no scratch memory to keep.
struct NoScratch {};

}  // namespace

std::vector<std::unique_ptr<Picture>> PreparePictures(
    Gallery& gallery, const std::vector<std::string>& paths, const AddPicturesOptions& options,
    const std::function<bool(const std::string& path)>& progress) {
  std::vector<std::unique_ptr<Picture>> prepared;
  prepared.reserve(paths.size());
  // Read here on the calling thread before any worker runs, as PresetFormats requires.
  const PresetFormats formats{DateTimeFormat(), DecimalSeparator()};
  RunOrdered<std::unique_ptr<Picture>, NoScratch>(
      static_cast<int>(paths.size()), options.workers,
      [&](int index, NoScratch&) -> std::unique_ptr<Picture> {
        const std::string& path = paths[static_cast<std::size_t>(index)];
        try {
          return PreparePicture(gallery, path, options, formats);
        } catch (...) {
          // Nothing may escape a worker thread; the picture keeps only its file.
          auto bare = std::make_unique<Picture>(&gallery);
          bare->filename = path;
          return bare;
        }
      },
      [&](int index, std::unique_ptr<Picture>&& picture) {
        // A false answer from progress stops the collection; pictures already collected are still
        // returned.
        if (progress && !progress(paths[static_cast<std::size_t>(index)])) return false;
        prepared.push_back(std::move(picture));
        return true;
      });
  return prepared;
}

int AddPictureFiles(Gallery& gallery, int row, const std::vector<std::string>& paths,
                    const AddPicturesOptions& options,
                    const std::function<bool(const std::string& path)>& progress) {
  // Answers whatever InsertAll returns for the prepared pictures, which after a cancel may be
  // fewer than the paths given.
  return gallery.InsertAll(row, PreparePictures(gallery, paths, options, progress));
}

}  // namespace lumivo
