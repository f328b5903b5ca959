#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "imaging/imaging_options.h"

namespace lumivo {

class Gallery;
class Picture;
class SettingsStore;

// The answers of the new-gallery wizard (or of the command that makes a gallery from a folder).
struct WizardAnswers {
  std::string gallery_name;
  std::string gallery_description;  // lines joined by CR LF
  int thumbs_horz = 0;
  bool paged_index = false;  // thumbnails spread over several index pages
  int thumbs_per_page = 0;   // only read when paged_index
  int img_max_width = 0;
  int img_max_height = 0;
  bool jpeg_onlycopy = false;
  int image_border = 0;  // border of thumbnails and pictures alike
  std::string dest_dir;
};

// The wizard's starting values from a new gallery's defaults: thumbs_per_page proposes
// 4 rows of thumbs_horz when the default is 0; one index page.
WizardAnswers WizardDefaults(const Gallery& defaults);

// The wizard's pages in their order.
enum class WizardPage { Welcome, GalleryName, Thumbnails, ImageSize, DestDir, Images, GoodBye };
inline constexpr int kWizardPageCount = 7;

// "1 / 5" ... "5 / 5" on the five pages between the welcome and the closing page; empty on those.
std::string WizardStepText(WizardPage page);

// The wizard's list of picture files and its selected line (-1: none).
struct WizardPictureList {
  std::vector<std::string> files;
  int selected = -1;
};

// Appends the chosen files sorted (SortPicturePaths), duplicates kept; selects the first line
// when none was selected.
void AppendPictureFiles(WizardPictureList& list, std::vector<std::string> chosen);
// Removes the selected line; the selection stays at its index, or moves to the new last line
// when the last line was removed. Nothing without a selection.
void RemoveSelectedPicture(WizardPictureList& list);
// Exchanges the selected line with the one above (`up`) or below; nothing at the first or last
// line. The selection index stays, so it then marks the other picture.
void MoveSelectedPicture(WizardPictureList& list, bool up);

// What the wizard's buttons show and allow on a page.
struct WizardControlStates {
  bool back_enabled = false;
  bool next_finishes = false;     // "&Fertigstellen" in place of "&Weiter >"
  bool per_page_enabled = false;  // "Thumbnails pro Seite" and its field
  bool delete_enabled = false;
  bool move_up_enabled = false;
  bool move_down_enabled = false;
};
WizardControlStates ComputeWizardStates(WizardPage page, bool paged_index,
                                        const WizardPictureList& pictures);

// The wizard's fields a check can refuse.
enum class WizardField { ThumbsHorz, ThumbsPerPage, DestDir };

struct WizardProblem {
  std::string message;
  WizardField field;
};

// The checks of the thumbnail page and of the destination page; nothing when they pass. The
// destination only has to be given: a missing folder is offered for creation by the wizard and
// made by the build.
std::optional<WizardProblem> CheckThumbnailAnswers(const WizardAnswers& answers);
std::optional<WizardProblem> CheckDestDirAnswers(const WizardAnswers& answers);

// Gives `gallery` (fresh, with the settings' defaults) the wizard's answers: texts, layout, the
// example templates found by FindInProgramTree (an empty field when one is not found), sizes,
// borders, destination, sharpened thumbnails, AVIF and 2x files beside the JPEGs (with the
// built-in thumbnail cell changed to offer them). All other fields keep their defaults.
void ApplyWizardAnswers(Gallery& gallery, const WizardAnswers& answers);

// Sorts paths as text without regard to letter case; paths that differ only in case keep a
// fixed order.
void SortPicturePaths(std::vector<std::string>& paths);

// Every picture file (by its extension) in `folder` and its subfolders, hidden ones included,
// in file-system order; symbolic links to folders are not followed. Files below `skip_folder`
// (when not empty) are left out, so a web folder inside the picture folder is not read back.
// `progress` gets each folder as it is entered and answers false to cancel; then the result
// is empty. A folder that cannot be read contributes nothing.
std::vector<std::string> ScanPictureFolder(
    const std::string& folder, const std::string& skip_folder,
    const std::function<bool(const std::string& folder)>& progress);

// How AddPictureFiles fills new pictures.
struct AddPicturesOptions {
  // "Defaults", "Preset Image Fields": caption, technical notes and date from the file.
  bool preset_image_fields = false;
  ImagingOptions imaging;
  // Threads preparing pictures at the same time ("Build", "Picture Workers"); the pictures come
  // out the same for any number.
  int workers = 1;
};
// Read on the front end's thread, so that adding can run on any thread; one read of the
// settings file, missing defaults written back with one write (may throw IniWriteError).
AddPicturesOptions ReadAddPicturesOptions(SettingsStore& store);

// One new picture of `gallery` per path, in the order of the paths, not yet in its list, as the
// picture list adds files: the path as the file system spells it, the rotation from its EXIF
// orientation, a mini-thumbnail (when the gallery handles them) and, with preset_image_fields,
// caption, technical notes and date from the file (the size from the mini-thumbnail, 0 x 0
// without one). The pictures are made on options.workers threads, which only read the gallery;
// nothing may change it meanwhile. `progress` (may be null) gets each path in order, on the
// calling thread, before its picture is kept, and answers false to stop: then the pictures
// before that path are answered. Reads no settings; a file that cannot be read gives a picture
// without a mini-thumbnail.
std::vector<std::unique_ptr<Picture>> PreparePictures(
    Gallery& gallery, const std::vector<std::string>& paths, const AddPicturesOptions& options,
    const std::function<bool(const std::string& path)>& progress);

// PreparePictures, then inserts the pictures at `row` (clamped to the list; Count() appends)
// with one notification of the list's observer. Answers how many were added.
int AddPictureFiles(Gallery& gallery, int row, const std::vector<std::string>& paths,
                    const AddPicturesOptions& options,
                    const std::function<bool(const std::string& path)>& progress);

}  // namespace lumivo
