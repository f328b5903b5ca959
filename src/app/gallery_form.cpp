/*
 * Copies a gallery's head fields into a GalleryForm and back, using the same text helpers as
 * form_text and the same enabling rules as control_states. GalleryToForm turns "\r\n" into "\n"
 * for the text edits and records in flags which texts had it. FormToGallery uses those flags to
 * put "\r\n" back and trims the typed text. The gallery holds the thumbnail quality as one number,
 * where a value below 0 means "like the pictures"; the form holds it as a choice plus a number.
 * The line-end flags only match a gallery when the form came from GalleryToForm for that gallery.
 */
#include "app/gallery_form.h"

#include <algorithm>

#include "gallery/gallery.h"

namespace lumivo {

std::string TrimBlanks(std::string_view text) {
  // Bytes up to 0x20 (control characters and the space) count as blank; comparing unsigned keeps
  // UTF-8 lead and continuation bytes.
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

bool TakeCrLf(std::string_view text, std::string& out) {
  out.clear();
  // The output is never longer than the input, because each "\r\n" loses one byte.
  out.reserve(text.size());
  // Copied between line ends, not character by character: a description may be megabytes long.
  bool found = false;
  std::size_t from = 0;
  for (std::size_t cr = text.find("\r\n"); cr != std::string_view::npos;
       cr = text.find("\r\n", from)) {
    out.append(text.substr(from, cr - from));
    // Resuming at the LF keeps it in the next appended piece; "x\r\ny" appends "x", then "\ny".
    from = cr + 1;  // past the CR; the LF stays
    found = true;
  }
  out.append(text.substr(from));
  return found;
}

std::string WithLineEnds(std::string_view text, bool crlf) {
  if (!crlf) return std::string(text);
  std::string out;
  // The output grows by one byte for each "\n", so this reserve is only a lower bound.
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', from)) {
    out.append(text.substr(from, lf - from));
    out += "\r\n";
    from = lf + 1;
  }
  out.append(text.substr(from));
  return out;
}

GalleryForm GalleryToForm(const Gallery& gallery) {
  GalleryForm form;
  form.gallery_name = gallery.gallery_name;
  // Any single "\r\n" sets the flag, and FormToGallery then writes every line end of the
  // description as "\r\n".
  form.description_crlf = TakeCrLf(gallery.gallery_description, form.gallery_description);
  form.dest_dir = gallery.dest_dir;
  form.dest_index_filename = gallery.dest_index_filename;
  form.calling_page = gallery.calling_page;
  form.after_last = gallery.afterlast;
  form.keep_image_size = gallery.keepimagesize;
  form.img_max_width = gallery.img_max_width;
  form.img_max_height = gallery.img_max_height;
  form.img_border = gallery.img_border;
  form.jpeg_quality = gallery.jpeg_quality;
  form.jpeg_only_copy = gallery.jpeg_onlycopy;
  form.sharpen_images = gallery.sharpen_images;
  form.thumb_width = gallery.thumb_width;
  form.thumb_height = gallery.thumb_height;
  form.thumb_border = gallery.thumb_border;
  form.thumbs_horz = gallery.thumbs_horz;
  form.thumbs_per_page = gallery.thumbs_per_page;
  form.sharpen_thumbnails = gallery.sharpen_thumbnails;
  // Example: thumbs_jpeg_quality -1 and jpeg_quality 85 give the "like the pictures" choice
  // checked, with 85 shown in the thumbnail frame.
  form.thumb_quality_like_images = gallery.thumbs_jpeg_quality < 0;
  form.thumb_jpeg_quality =
      form.thumb_quality_like_images ? gallery.jpeg_quality : gallery.thumbs_jpeg_quality;
  form.html_template_index = gallery.html_template_index;
  form.html_template_page = gallery.html_template_page;
  form.xhtml = gallery.xhtml;
  form.thumbtable_starttag = gallery.thumbtable_starttag;
  form.thumbtable_endtag = gallery.thumbtable_endtag;
  form.thumbrow_starttag = gallery.thumbrow_starttag;
  form.thumbrow_endtag = gallery.thumbrow_endtag;
  form.cell_html_crlf = TakeCrLf(gallery.thumb_cell_html, form.thumb_cell_html);
  form.handle_grid_thumbs = gallery.handle_gridthumbs;
  return form;
}

// Assigns field by field in place, so gallery fields that the form does not hold keep their
// values.
void FormToGallery(const GalleryForm& form, Gallery& gallery) {
  gallery.gallery_name = TrimBlanks(form.gallery_name);
  gallery.gallery_description =
      TrimBlanks(WithLineEnds(form.gallery_description, form.description_crlf));
  gallery.dest_dir = TrimBlanks(form.dest_dir);
  gallery.dest_index_filename = TrimBlanks(form.dest_index_filename);
  gallery.calling_page = TrimBlanks(form.calling_page);
  gallery.afterlast = form.after_last;
  gallery.keepimagesize = form.keep_image_size;
  gallery.img_max_width = form.img_max_width;
  gallery.img_max_height = form.img_max_height;
  gallery.img_border = form.img_border;
  gallery.jpeg_quality = form.jpeg_quality;
  gallery.jpeg_onlycopy = form.jpeg_only_copy;
  gallery.sharpen_images = form.sharpen_images;
  gallery.thumb_width = form.thumb_width;
  gallery.thumb_height = form.thumb_height;
  gallery.thumb_border = form.thumb_border;
  gallery.thumbs_horz = form.thumbs_horz;
  gallery.thumbs_per_page = form.thumbs_per_page;
  gallery.sharpen_thumbnails = form.sharpen_thumbnails;
  // Back to the gallery's single number: -1 when "like the pictures" is chosen, whatever the
  // thumbnail edit holds.
  gallery.thumbs_jpeg_quality = form.thumb_quality_like_images ? -1 : form.thumb_jpeg_quality;
  gallery.html_template_index = TrimBlanks(form.html_template_index);
  gallery.html_template_page = TrimBlanks(form.html_template_page);
  gallery.xhtml = form.xhtml;
  gallery.thumbtable_starttag = TrimBlanks(form.thumbtable_starttag);
  gallery.thumbtable_endtag = TrimBlanks(form.thumbtable_endtag);
  gallery.thumbrow_starttag = TrimBlanks(form.thumbrow_starttag);
  gallery.thumbrow_endtag = TrimBlanks(form.thumbrow_endtag);
  gallery.thumb_cell_html = TrimBlanks(WithLineEnds(form.thumb_cell_html, form.cell_html_crlf));
  // Set through Gallery's own method rather than by assignment, after all other fields.
  gallery.SetHandleGridThumbs(form.handle_grid_thumbs);
}

ControlStates ComputeControlStates(bool reduce_size, const std::string& dest_dir_text,
                                   bool thumb_quality_special, const PictureSelection& selection) {
  ControlStates states;
  states.max_size_enabled = reduce_size;
  states.explore_enabled = !dest_dir_text.empty();
  states.thumb_quality_enabled = thumb_quality_special;
  const std::vector<int>& rows = selection.selected_rows;
  // With no pictures, last_row is -1, which no selected row can equal.
  const int last_row = selection.picture_count - 1;
  const bool any = !rows.empty();
  states.move_up = any && rows.front() != 0;
  states.move_down = any && rows.back() != last_row;
  // std::binary_search depends on the ascending order that PictureSelection promises. Example:
  // rows {1, 2} turn both top and up on.
  states.move_top = any && !std::binary_search(rows.begin(), rows.end(), 0);
  states.move_bottom = any && !std::binary_search(rows.begin(), rows.end(), last_row);
  states.delete_and_reload = any;
  states.preview = rows.size() == 1;
  states.sort_button = selection.picture_count >= 2;
  states.picture_count = selection.picture_count;
  states.selected_count = static_cast<int>(rows.size());
  return states;
}

}  // namespace lumivo
