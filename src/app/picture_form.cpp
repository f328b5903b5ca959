/*
 * Moves one picture's values between the picture and the picture tabs' controls, and derives what
 * those controls show and allow. PictureToForm fills the form. StorePictureForm writes back only
 * what differs and reports whether the document, the list row or the form must be refreshed. The
 * small helpers map the rotation, size and JPEG radio buttons to and from the picture's values.
 * The metadata part turns an ImageInfo's attributes into table rows, then into a placeholder a
 * template can use or into tab-separated text.
 */
#include "app/picture_form.h"

#include <algorithm>
#include <memory>

#include "app/form_text.h"
#include "foundation/text_helpers.h"
#include "gallery/picture.h"
#include "metadata/image_attribute.h"
#include "metadata/image_info.h"

namespace lumivo {

namespace {

// The quality shown when no picture is current (PictureToForm with null).
constexpr int kQualityWithoutPicture = 80;

// A multi-line field as a text edit shows it.
std::string EditText(const std::string& text) {
  // TakeCrLf fills `out` with the text as the edit shows it; its answer, whether the text used CR
  // LF, is not needed here.
  std::string out;
  TakeCrLf(text, out);
  return out;
}

// Takes a control's text into a field when they differ (with regard to case). Multi-line fields
// compare as the edit shows them and keep the field's "\r\n" line ends, so that a gallery made
// on Windows is not changed by merely being shown.
bool TakeText(const std::string& control, std::string& field) {
  if (control == field) return false;
  field = control;
  return true;
}

bool TakeMultiLine(const std::string& control, std::string& field) {
  std::string shown;
  // crlf records the field's own line-end style, so that the new text gets the same style back.
  // Line-end differences alone never count as a change, because the comparison is made against the
  // shown text.
  const bool crlf = TakeCrLf(field, shown);
  if (control == shown) return false;
  field = WithLineEnds(control, crlf);
  return true;
}

}  // namespace

int RotationFromButtons(RotationButton button) {
  switch (button) {
    case RotationButton::Right90:
      return 270;
    case RotationButton::Rotate180:
      return 180;
    case RotationButton::Left90:
      return 90;
    // None falls back to 0, like Rotate0.
    default:
      return 0;
  }
}

// Angles other than 90, 180 and 270 show as Rotate0. Example: a stored 45 shows "0°", and
// TurnPicture would then turn the picture to 0 on the next store.
RotationButton RotationButtonFor(int rotate) {
  switch (rotate) {
    case 270:
      return RotationButton::Right90;
    case 180:
      return RotationButton::Rotate180;
    case 90:
      return RotationButton::Left90;
    default:
      return RotationButton::Rotate0;
  }
}

ImageSizeType PictureSizeChoice(bool unchanged_checked, bool reduce_checked) {
  // The "unchanged" radio wins even if the other is also reported as checked; with neither
  // checked, the choice is "like the head data".
  if (unchanged_checked) return ImageSizeType::Unchanged;
  return reduce_checked ? ImageSizeType::Specify : ImageSizeType::LikeHeader;
}

ImageJpegType PictureJpegChoice(bool only_copy_checked, bool quality_checked) {
  if (only_copy_checked) return ImageJpegType::OnlyCopy;
  return quality_checked ? ImageJpegType::Specify : ImageJpegType::LikeHeader;
}

PictureForm PictureToForm(const Picture* picture, const PictureHeadValues& head) {
  PictureForm form;
  // Without a picture, only the size and the quality get values; the texts stay empty and the
  // rotation stays None.
  if (picture == nullptr) {
    form.max_width = head.max_width;
    form.max_height = head.max_height;
    form.jpeg_quality = kQualityWithoutPicture;
    return form;
  }
  form.image_file = picture->filename;
  form.caption = picture->caption;
  // Multi-line texts are converted to the edit's line ends; the other fields are copied exactly as
  // stored.
  form.description = EditText(picture->description);
  form.date = picture->date;
  form.image_id = picture->image_id;
  form.technicals = EditText(picture->technicals);
  form.rotation = RotationButtonFor(picture->rotate);
  form.alt_text = picture->alt_text;
  form.size_choice = picture->img_size_type;
  form.max_width = picture->img_size_maxwidth;
  form.max_height = picture->img_size_maxheight;
  form.jpeg_choice = picture->img_jpeg_type;
  form.jpeg_quality = picture->img_jpeg_quality;
  form.guid = picture->guid;
  form.dest_thumb_filename = picture->dest_thumb_filename;
  form.dest_img_filename = picture->dest_img_filename;
  form.dest_page_filename = picture->dest_page_filename;
  return form;
}

bool TurnPicture(Picture& picture, RotationButton button) {
  const int degrees = RotationFromButtons(button);
  // When the angle is equal, Turn is not called, so the mini-thumbnail and the sizes are kept.
  if (degrees == picture.rotate) return false;
  picture.Turn(degrees);
  return true;
}

PictureStoreResult StorePictureForm(PictureForm& form, Picture& picture,
                                    const PictureHeadValues& head) {
  PictureStoreResult result;
  bool& changed = result.changed;
  // Two names that differ in letter case only are two files on this file system.
  if (form.image_file != picture.filename) {
    // A new source file makes the mini-thumbnail invalid, so the list must draw the row anew.
    picture.SetFileName(form.image_file);
    changed = true;
    result.thumbnail_forgotten = true;
  }

  // `|=` is used rather than `||`, so that every TakeText still runs once an earlier field has
  // changed; with short-circuiting, the later fields would be skipped.
  changed |= TakeText(form.caption, picture.caption);
  changed |= TakeMultiLine(form.description, picture.description);
  changed |= TakeText(form.date, picture.date);
  changed |= TakeText(form.image_id, picture.image_id);
  changed |= TakeMultiLine(form.technicals, picture.technicals);
  changed |= TakeText(form.alt_text, picture.alt_text);
  changed |= TakeText(form.dest_thumb_filename, picture.dest_thumb_filename);
  changed |= TakeText(form.dest_img_filename, picture.dest_img_filename);
  changed |= TakeText(form.dest_page_filename, picture.dest_page_filename);

  if (TurnPicture(picture, form.rotation)) {
    changed = true;
    result.thumbnail_forgotten = true;
  }

  if (form.size_choice != picture.img_size_type) {
    picture.img_size_type = form.size_choice;
    changed = true;
    // Example: with the head at 800 x 600 and the picture at 0 x 0, both picture and form get 800
    // x 600, and form_changed makes the dialog show those values again.
    if (form.size_choice == ImageSizeType::Specify && picture.img_size_maxwidth == 0 &&
        picture.img_size_maxheight == 0) {
      picture.img_size_maxwidth = head.max_width;
      picture.img_size_maxheight = head.max_height;
      form.max_width = head.max_width;
      form.max_height = head.max_height;
      result.form_changed = true;
    }
  }
  if (form.jpeg_choice != picture.img_jpeg_type) {
    picture.img_jpeg_type = form.jpeg_choice;
    changed = true;
    if (form.jpeg_choice == ImageJpegType::Specify && picture.img_jpeg_quality == 0) {
      picture.img_jpeg_quality = head.jpeg_quality;
      form.jpeg_quality = head.jpeg_quality;
      result.form_changed = true;
    }
  }

  // Runs after the type switch, so that the head values just copied compare equal. Sizes typed
  // while the type is not "specify" are not stored.
  if (picture.img_size_type == ImageSizeType::Specify &&
      (picture.img_size_maxwidth != form.max_width ||
       picture.img_size_maxheight != form.max_height)) {
    picture.img_size_maxwidth = form.max_width;
    picture.img_size_maxheight = form.max_height;
    changed = true;
  }
  if (picture.img_jpeg_type == ImageJpegType::Specify &&
      picture.img_jpeg_quality != form.jpeg_quality) {
    picture.img_jpeg_quality = form.jpeg_quality;
    changed = true;
  }
  return result;
}

PictureControlStates ComputePictureControlStates(bool has_picture, ImageSizeType size_choice,
                                                 ImageJpegType jpeg_choice) {
  PictureControlStates states;
  states.texts_writable = has_picture;
  states.commands_enabled = has_picture;
  states.max_size_writable = has_picture && size_choice == ImageSizeType::Specify;
  // The colour depends only on the picture, so the size edits can keep the window colour while
  // they are not writable.
  states.max_size_window_colour = has_picture;
  states.quality_enabled = has_picture && jpeg_choice == ImageJpegType::Specify;
  return states;
}

int FitColumnWidth(int heading_width, const std::vector<int>& cell_widths, int margin,
                   int table_width) {
  // Example: heading 50, margin 4, table 300 starts at 60; a cell of 100 gives 110, and a cell of
  // 400 gives min(410, 260) = 260.
  int width = heading_width + margin + 6;
  for (int cell : cell_widths)
    width = std::min(std::max(width, cell + margin + 6), table_width - 40);
  return width;
}

Size FitWithoutEnlarging(Size picture, Size box) {
  // Non-positive sides answer {0, 0} before FitInto is ever called with them.
  if (picture.width <= 0 || picture.height <= 0) return {};
  const Size fitted = FitInto(picture.width, picture.height, box.width, box.height);
  // Clamping each side keeps small pictures at their own size: a 200 x 100 picture in an 800 x 800
  // box is shown at 200 x 100.
  return {std::min(fitted.width, picture.width), std::min(fitted.height, picture.height)};
}

std::vector<MetadataRow> MetadataRows(const ImageInfo& info) {
  std::vector<MetadataRow> rows;
  for (int i = 0; i < info.AttributeCount(); ++i) {
    const ImageAttribute& attribute = *info.AttributeAt(i);
    const int count = attribute.Count();
    // An attribute with count 0 adds no row; one with three values adds "NAME [0]", "NAME [1]" and
    // "NAME [2]".
    for (int n = 0; n < count; ++n) {
      MetadataRow row;
      row.placeholder = attribute.Name();
      if (count > 1) row.placeholder += " [" + std::to_string(n) + "]";
      row.content = attribute.FormatValues("", n);
      row.tag_id = std::to_string(attribute.TagId());
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

std::vector<MetadataRow> ReadMetadataRows(const std::string& path) {
  ImageInfo info;
  info.ReadFromFile(path);
  return MetadataRows(info);
}

IndexSplit SplitIndexSuffix(std::string_view text) {
  // Only the first "[" is searched for, and the last character is dropped as the closing bracket.
  // Example: "NAME [12]" has its bracket at 5 and size 9, so the index is substr(6, 2) = "12" and
  // the name is "NAME". "NAME []" gives an empty index.
  const std::size_t bracket = text.find('[');
  // Without a bracket the text is kept untrimmed.
  if (bracket == std::string_view::npos) return {std::string(text), {}};
  IndexSplit split;
  split.name = TrimBlanks(text.substr(0, bracket));
  const std::size_t index_end = text.size() - 1;
  if (index_end > bracket + 1) split.index = text.substr(bracket + 1, index_end - bracket - 1);
  return split;
}

std::string PlaceholderCopyText(const std::vector<MetadataRow>& rows, int row) {
  if (row < 0 || row >= static_cast<int>(rows.size())) return {};
  const MetadataRow& current = rows[static_cast<std::size_t>(row)];
  const IndexSplit split = SplitIndexSuffix(current.placeholder);
  std::string tag_id;
  // A tag id is added only to an unindexed placeholder whose name another row shares. Each other
  // row's name part is compared, so "Make [0]" also matches "Make".
  if (split.index.empty()) {
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
      if (i != row && SameText(SplitIndexSuffix(rows[static_cast<std::size_t>(i)].placeholder).name,
                               split.name)) {
        tag_id = current.tag_id;
        break;
      }
    }
  }
  // Example: a row "Make" with tag id "5" and a second "Make" row gives ##Make tagid="5"##.
  std::string text = "##" + split.name;
  if (!split.index.empty()) text += " index=\"" + split.index + "\"";
  if (!tag_id.empty()) text += " tagid=\"" + tag_id + "\"";
  return text + "##";
}

std::string MetadataCopyText(const std::vector<MetadataRow>& rows) {
  std::string text;
  // Every row ends with CR LF, the last one included.
  for (const MetadataRow& row : rows) text += row.placeholder + "\t" + row.content + "\r\n";
  return text;
}

}  // namespace lumivo
