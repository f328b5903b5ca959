#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gallery/gallery_types.h"

namespace lumivo {

class Gallery;

// The values of the main window's head-data and templates controls, as the controls hold them
// (untrimmed text, integer edits already read as numbers: an empty edit is 0). The window copies
// its controls into this record and back; the rules of the copy live in the functions below.
// Multi-line text is held with "\n" line ends, as text edits hold it; the flags remember that
// the gallery's text used "\r\n" (galleries and templates made on Windows), so that copying
// the form back keeps the gallery's line ends and the pages built from it.
struct GalleryForm {
  // "&Kopfdaten"
  std::string gallery_name;
  std::string gallery_description;
  bool description_crlf = false;
  std::string dest_dir;
  std::string dest_index_filename;
  std::string calling_page;
  AfterLast after_last = AfterLast::Overview;
  bool keep_image_size = false;  // "Größe unverändert lassen" checked; otherwise "Ggf. verkleinern"
  int img_max_width = 0;
  int img_max_height = 0;
  int img_border = 0;
  int jpeg_quality = 0;
  bool jpeg_only_copy = false;
  bool sharpen_images = false;
  int thumb_width = 0;
  int thumb_height = 0;
  int thumb_border = 0;
  int thumbs_horz = 0;
  int thumbs_per_page = 0;
  bool sharpen_thumbnails = false;
  bool thumb_quality_like_images = true;  // otherwise thumb_jpeg_quality applies
  int thumb_jpeg_quality = 0;
  // "H&TML-Templates"
  std::string html_template_index;
  std::string html_template_page;
  bool xhtml = false;
  std::string thumbtable_starttag;
  std::string thumbtable_endtag;
  std::string thumbrow_starttag;
  std::string thumbrow_endtag;
  std::string thumb_cell_html;
  bool cell_html_crlf = false;
  // The picture list's "Thumbnails" check box.
  bool handle_grid_thumbs = true;

  friend bool operator==(const GalleryForm&, const GalleryForm&) = default;
};

// The controls' values for the gallery's head fields. A thumbnail quality below 0 ("like the
// pictures") checks that choice and shows the pictures' quality in the thumbnail frame.
GalleryForm GalleryToForm(const Gallery& gallery);

// Copies the form into the gallery's head fields: text trimmed of blanks (characters up to
// U+0020) at both ends, the thumbnail quality -1 when "like the pictures" is chosen. Switching
// the grid thumbnails off frees the pictures' mini-thumbnails (Gallery::SetHandleGridThumbs).
void FormToGallery(const GalleryForm& form, Gallery& gallery);

// The text without characters up to U+0020 at either end.
std::string TrimBlanks(std::string_view text);

// Multi-line text between a document and a text edit: `out` gets `text` with "\r\n" made
// "\n"; answers whether there was one. WithLineEnds puts "\r\n" back when `crlf` is set.
bool TakeCrLf(std::string_view text, std::string& out);
std::string WithLineEnds(std::string_view text, bool crlf);

// What the picture list contributes to the enabling rules.
struct PictureSelection {
  int picture_count = 0;
  std::vector<int> selected_rows;  // 0-based, ascending
};

// Enabled (or shown) states of the main window's controls and picture commands.
struct ControlStates {
  bool max_size_enabled = false;       // the two maximum-size edits
  bool explore_enabled = false;        // "Explore" beside the destination folder
  bool thumb_quality_enabled = false;  // the thumbnails' own JPEG quality frame
  bool move_up = false;
  bool move_down = false;
  bool move_top = false;
  bool move_bottom = false;
  bool delete_and_reload = false;
  bool preview = false;
  bool sort_button = false;
  int picture_count = 0;
  int selected_count = 0;

  friend bool operator==(const ControlStates&, const ControlStates&) = default;
};

// The enabling rules over the form's radio buttons and destination text and the list's
// selection. `reduce_size` is "Ggf. verkleinern auf:" checked, `thumb_quality_special` the
// thumbnails' own quality chosen.
ControlStates ComputeControlStates(bool reduce_size, const std::string& dest_dir_text,
                                   bool thumb_quality_special, const PictureSelection& selection);

}  // namespace lumivo
