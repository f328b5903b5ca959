#pragma once

#include <optional>
#include <string>

namespace lumivo {

class Gallery;

// Where the thumbnails go: beside the HTML files or into a folder of their own.
enum class ThumbsPlace { LikeHtml, Own };
// Where the gallery pictures go: beside the HTML files, beside the thumbnails, or their own.
enum class ImagesPlace { LikeHtml, LikeThumbs, Own };

// The values of the "Pfade" dialog's controls (untrimmed text, as typed).
struct PathForm {
  std::string dest_dir;
  ThumbsPlace thumbs_place = ThumbsPlace::LikeHtml;
  std::string thumbs_dest_dir;
  std::string thumbs_path;  // the thumbnails' URL path
  ImagesPlace images_place = ImagesPlace::LikeHtml;
  std::string images_dest_dir;
  std::string images_path;  // the pictures' URL path

  friend bool operator==(const PathForm&, const PathForm&) = default;
};

// The controls' values for the gallery's five path fields: a thumbnail folder selects its own
// place; the pictures' folder selects "like the HTML files" when empty, "like the thumbnails"
// for the marker ":=THUMBS" (any letter case; the folder field then stays empty), else its own.
PathForm GalleryToPathForm(const Gallery& gallery);

// Writes the form into the five fields, each trimmed of blanks: folders empty for a place beside
// the HTML files, the marker ":=THUMBS" for pictures beside the thumbnails. The thumbnails' URL
// path gets a trailing "/" when not empty, the pictures' URL path does not; both are kept
// whatever place is chosen.
void PathFormToGallery(const PathForm& form, Gallery& gallery);

// Which of the dialog's folder and URL fields (with their labels, buttons and notes) take input.
struct PathControlStates {
  bool thumbs_fields_enabled = false;
  bool images_fields_enabled = false;
};
PathControlStates ComputePathStates(const PathForm& form);

// The fields the OK checks can refuse.
enum class PathField { ThumbsDestDir, ThumbsPath, ImagesDestDir, ImagesPath };

struct PathProblem {
  std::string message;
  PathField field;
};

// The checks of "OK" in their order; nothing when they pass. Whether folders exist is not
// checked here.
std::optional<PathProblem> CheckPathForm(const PathForm& form);

// True when `path` is not empty and names an existing folder.
bool IsExistingFolder(const std::string& path);

// The folder a folder chooser starts in: `text` when it names an existing folder, otherwise
// `fallback` when that does, otherwise HomeFolder().
std::string ChooserStartFolder(const std::string& text, const std::string& fallback = {});

}  // namespace lumivo
