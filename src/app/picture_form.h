#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/geometry.h"
#include "gallery/gallery_types.h"

namespace lumivo {

class ImageInfo;
class Picture;

// The checked one of the four rotation buttons; None while there is no current picture.
enum class RotationButton { None, Rotate0, Right90, Left90, Rotate180 };

// "90° rechts" 270, "180°" 180, "90° links" 90, anything else 0.
int RotationFromButtons(RotationButton button);
// The button a `rotate` value checks: 270, 180 and 90 their buttons, any other value "0°".
RotationButton RotationButtonFor(int rotate);
// "Unverändert lassen" before "Ggf. verkleinern auf:", otherwise "like the head data".
ImageSizeType PictureSizeChoice(bool unchanged_checked, bool reduce_checked);
// "Nur kopieren, nicht umrechnen" before "Mit JPEG-Qualität:", otherwise "like the head data".
ImageJpegType PictureJpegChoice(bool only_copy_checked, bool quality_checked);

// The values of the picture tabs' controls, as the controls hold them (untrimmed text, the
// integer edits read as numbers: an empty edit is 0).
struct PictureForm {
  // "B&asis-Daten"
  std::string image_file;
  std::string caption;
  std::string description;
  std::string date;
  std::string image_id;
  std::string technicals;
  RotationButton rotation = RotationButton::None;
  // "&Weitere Daten"
  std::string alt_text;
  ImageSizeType size_choice = ImageSizeType::LikeHeader;
  int max_width = 0;
  int max_height = 0;
  ImageJpegType jpeg_choice = ImageJpegType::LikeHeader;
  int jpeg_quality = 0;
  std::string guid;
  std::string dest_thumb_filename;
  std::string dest_img_filename;
  std::string dest_page_filename;

  friend bool operator==(const PictureForm&, const PictureForm&) = default;
};

// What the head-data tab's controls hold for the pictures: its two maximum-size edits and its
// pictures' JPEG quality frame.
struct PictureHeadValues {
  int max_width = 0;
  int max_height = 0;
  int jpeg_quality = 0;
};

// The controls' values for `picture`. Without a picture (null) every text is empty, no rotation
// button is checked, both groups are "like the head data", the maximum size shows the head's
// values and the quality 80.
PictureForm PictureToForm(const Picture* picture, const PictureHeadValues& head);

// What storing the form changed.
struct PictureStoreResult {
  // Some field of the picture changed: the document is modified.
  bool changed = false;
  // The source file or the rotation changed: the mini-thumbnail is gone and the list must show
  // the row anew.
  bool thumbnail_forgotten = false;
  // The form's maximum size or quality took the head's values; the controls show them again.
  bool form_changed = false;
};

// Copies the form into the picture, in this order: the source file (SetFileName) when the text
// differs from `filename` (letter case counts); the texts that differ (the GUID excepted: it
// changes only through GetGuid); the rotation (TurnPicture); the size type, and on a switch to
// "specify" with a 0 x 0 size the head's size into picture and form; the JPEG type, and on a
// switch to "specify" with quality 0 the head's quality into picture and form; then the size
// and quality of the form when their type is "specify".
PictureStoreResult StorePictureForm(PictureForm& form, Picture& picture,
                                    const PictureHeadValues& head);

// Turns the picture to the button's rotation when that differs from `rotate`: the
// mini-thumbnail, the original size and the last build's pixel sizes are forgotten, so that the
// list remakes the thumbnail and the next build takes the new sizes. Answers whether it changed.
bool TurnPicture(Picture& picture, RotationButton button);

// Which of the picture tabs' controls are usable.
struct PictureControlStates {
  bool texts_writable = false;     // the ten text fields and the GUID edit (window colour)
  bool commands_enabled = false;   // rotation, size and JPEG buttons, "Erzeugen", file commands
  bool max_size_writable = false;  // the two maximum-size edits
  bool max_size_window_colour = false;
  bool quality_enabled = false;  // the picture's JPEG quality frame

  friend bool operator==(const PictureControlStates&, const PictureControlStates&) = default;
};

PictureControlStates ComputePictureControlStates(bool has_picture, ImageSizeType size_choice,
                                                 ImageJpegType jpeg_choice);

// The width of a table column fitted to its texts: the heading's width plus margin plus 6, widened
// to each cell's width plus margin plus 6 but, once a cell is looked at, never beyond the table's
// width minus 40.
int FitColumnWidth(int heading_width, const std::vector<int>& cell_widths, int margin,
                   int table_width);

// The size a picture of `picture` is shown at in a `box`: fitted into it keeping its aspect
// ratio, never larger than the picture itself. {0, 0} for a picture without pixels.
Size FitWithoutEnlarging(Size picture, Size box);

// One row of the metadata table.
struct MetadataRow {
  std::string placeholder;  // "Platzhalter": the name, " [n]" for attributes of several values
  std::string content;      // "Inhalt": value n in the attribute's default format
  std::string tag_id;       // "Tag-ID" in decimal, -1 for no EXIF tag

  friend bool operator==(const MetadataRow&, const MetadataRow&) = default;
};

// One row per value of every attribute, in the list's order.
std::vector<MetadataRow> MetadataRows(const ImageInfo& info);
// MetadataRows of the file's attributes (ImageInfo::ReadFromFile: never throws). Reads the file:
// a window calls it off its user-interface thread.
std::vector<MetadataRow> ReadMetadataRows(const std::string& path);

struct IndexSplit {
  std::string name;
  std::string index;  // empty when the text has no "["
};

// "EXIF-NAME [2]" -> ("EXIF-NAME", "2"): without "[" the whole text and no index; otherwise
// the index is what follows the first "[" up to the last character (exclusive), the name what
// precedes it, trimmed of blanks.
IndexSplit SplitIndexSuffix(std::string_view text);

// The placeholder of row `row` as a template writes it: "##NAME##", with index="n" for a value
// of a multi-valued attribute and tagid="t" when another row has the same name (without regard
// to case). Empty for a row outside the table.
std::string PlaceholderCopyText(const std::vector<MetadataRow>& rows, int row);
// "Platzhalter", TAB, "Inhalt", CR LF for every row; empty for no rows.
std::string MetadataCopyText(const std::vector<MetadataRow>& rows);

}  // namespace lumivo
