#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gallery/damaged_gallery_error.h"
#include "gallery/gallery_defaults.h"
#include "gallery/gallery_types.h"
#include "gallery/picture.h"
#include "gallery/picture_list.h"

namespace lumivo {

// Raised while reading a gallery file when a mini-thumbnail's content is not a picture. The
// document itself is complete, so the pictures read up to then stay in the gallery.
class InvalidPictureError : public DamagedGalleryError {
 public:
  using DamagedGalleryError::DamagedGalleryError;
};

// The marker in img_dest_dir that puts the gallery pictures beside the thumbnails.
inline constexpr std::string_view kThumbsMarker = ":=THUMBS";

// One gallery: its head fields and the ordered list of its pictures, owned by the gallery. The
// document keeps no modified flag: operations that may change it answer whether they did.
class Gallery : public PictureList {
 public:
  // An empty gallery with the given head defaults (by default the built-in ones; a front end
  // passes the user's, ReadGalleryDefaults). Reads no settings and never throws.
  explicit Gallery(const GalleryDefaults& defaults = GalleryDefaults());
  ~Gallery();

  std::string gallery_name;
  std::string gallery_description;
  std::string html_template_index;
  std::string html_template_page;
  std::string dest_dir;
  std::string thumbs_dest_dir;
  std::string thumbs_url_prefix;
  std::string img_dest_dir;
  std::string img_url_prefix;
  std::string dest_index_filename;
  std::string calling_page;
  AfterLast afterlast = AfterLast::Overview;
  std::int32_t thumbs_horz = 0;
  std::int32_t thumb_width = 0;
  std::int32_t thumb_height = 0;
  std::int32_t thumb_border = 0;
  std::int32_t thumbs_per_page = 0;
  bool keepimagesize = false;
  std::int32_t img_max_width = 0;
  std::int32_t img_max_height = 0;
  std::int32_t img_border = 0;
  std::int32_t jpeg_quality = 0;
  std::int32_t thumbs_jpeg_quality = 0;
  bool jpeg_onlycopy = false;
  bool sharpen_thumbnails = false;
  bool sharpen_images = false;
  std::string thumbtable_starttag;
  std::string thumbtable_endtag;
  std::string thumbrow_starttag;
  std::string thumbrow_endtag;
  std::string thumb_cell_html;
  bool handle_gridthumbs = true;
  NameConvention nc_indexpages;
  NameConvention nc_thumbnails;
  NameConvention nc_imgpages;
  NameConvention nc_images;
  bool nc_leadingzeros = true;
  bool nc_alllowercase = true;
  std::string last_img_dir;
  bool xhtml = false;
  // Formats written beside each JPEG picture and thumbnail: "" (JPEG only) or the format names
  // "avif" and "webp" separated by blanks, in that order (see NormalizedWebFormats).
  std::string web_formats;
  // Also write every picture and thumbnail at twice its size ("name@2x.jpg") where the source
  // is large enough.
  bool hidpi = false;

  // A new picture of this gallery appended to the list.
  Picture* AddImage();

  // Reads a gallery file into this (freshly created) gallery, appending its pictures. False
  // when the file cannot be read, does not start with "<?xml" or its first element is not
  // `lumivo`; then nothing has been read. Throws DamagedGalleryError when the document ends
  // before its root element closes (a file cut off, empty, or with a NUL byte before the end of
  // its root); then nothing has been read either. Throws InvalidPictureError when a
  // mini-thumbnail is not a picture; what was read before stays. Never changes the file.
  bool LoadFromFile(const std::string& file_name);
  // The same for the bytes of a gallery file; messages name it "<buffer>".
  bool LoadFromBuffer(std::string_view bytes);
  // Writes the gallery file atomically: a temporary file in the same folder replaces the old
  // file only when it was written completely. Throws std::runtime_error when the file system
  // refuses; the old file is then untouched. The document is not changed.
  void SaveToFile(const std::string& file_name) const;
  // The exact bytes SaveToFile writes.
  std::string SaveToText() const;

  NameConvention GetNameConvention(NameKind kind) const;
  // Switching off frees every picture's mini-thumbnail; switching on makes none.
  void SetHandleGridThumbs(bool on);

  // Index page names: page 1 is dest_index_filename, later pages are numbered. Always a plain
  // file name: "/" becomes "_", and "." or ".." become "_" or "__".
  std::string IndexPageName(int page_no) const;
  // The index page (from 1) that shows the picture's thumbnail.
  int PageOfImage(const Picture* picture) const;
  // The largest running number in the destination names of the `posno` conventions.
  int HighestUsedNumber() const;
  bool HasDestNames() const;
  // Gives pictures missing destination names new ones (all pictures when reassign_all),
  // cleans unallowed characters and resolves duplicates. Every name is a plain file name inside
  // its folder ("/" becomes "_", also in a name just made). Answers whether a name changed.
  bool MakeDestNames(bool reassign_all);
  // Reorders the pictures by a sort mode 0..7; answers whether the order changed.
  bool SortImages(SortMode mode, bool ascending);

  // Destination folders, each with a trailing "/".
  std::string DestDir() const;
  std::string ThumbsDir() const;
  std::string ImagesDir() const;
  // URL prefixes of the thumbnail and picture folders as seen from the pages; empty when the
  // files lie beside the pages.
  std::string ThumbsUrl() const;
  std::string ImagesUrl() const;
  // The URL of a generated file for use inside a page: every byte of its UTF-8 form that is a
  // control character, a blank, one of "#&'+? or 127 or above is percent-encoded; enclosed in
  // `quote` (and inner quotes doubled) unless quote is '\0'.
  std::string MakeUrl(std::string_view prefix, std::string_view file_name, char quote) const;
  // Whether the last build left every picture's files and sizes for an HTML-only build.
  bool HasBuildRecords() const;
  // The folder to offer when pictures are picked: the last one used, else the last picture's,
  // else the user's pictures folder; always an existing folder.
  std::string PictureFolder() const;
  // Stores `folder` as last_img_dir; answers whether that changed it.
  bool SetPictureFolder(const std::string& folder);

 private:
  bool Read(class XmlParser& parser);
};

// `text` as web_formats stores it: the known names ("avif", "webp", any letter case) once each,
// in that order, separated by one blank; unknown names and extra blanks are dropped.
std::string NormalizedWebFormats(std::string_view text);

// True when `dir` is the thumbnails marker, in any letter case.
bool IsThumbsMarker(std::string_view dir);

}  // namespace lumivo
