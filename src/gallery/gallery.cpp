/*
 * Implements the Gallery's path, URL and folder helpers. The head fields start as copies of the
 * given defaults. The destination folders are derived from dest_dir, thumbs_dest_dir and
 * img_dest_dir, where img_dest_dir may hold the thumbnails marker. Those folders feed both the URL
 * builders and the on-disk check of the last build's files. The picture folder to offer comes from
 * last_img_dir, else the last picture's file, else PicturesFolder.
 */
#include "gallery/gallery.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <memory>

#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "gallery/gallery_text.h"

namespace lumivo {

namespace {

// The path with "/" appended unless it already ends with one; an empty path becomes "/".
std::string WithTrailingDelimiter(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

bool IsFile(const std::string& path) {
  struct stat info {};
  // A failed stat counts as absent; any existing entry that is not a directory counts as a file.
  return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

}  // namespace

bool IsThumbsMarker(std::string_view dir) { return SameText(dir, kThumbsMarker); }

std::string NormalizedWebFormats(std::string_view text) {
  bool avif = false;
  bool webp = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Names are split at TAB, CR, LF and space and matched case-insensitively, so " WebP avif
    // AVIF" gives "avif webp".
    const std::size_t start = text.find_first_not_of(" \t\r\n", pos);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find_first_of(" \t\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view name = text.substr(start, end - start);
    avif = avif || SameText(name, "avif");
    webp = webp || SameText(name, "webp");
    pos = end;
  }
  // The output order is fixed, whatever order or repetition the input had.
  if (avif && webp) return "avif webp";
  return avif ? "avif" : webp ? "webp" : "";
}

Gallery::Gallery(const GalleryDefaults& defaults)
    : dest_index_filename(defaults.dest_index_filename),
      thumbs_horz(defaults.thumbs_horz),
      thumb_width(defaults.thumb_width),
      thumb_height(defaults.thumb_height),
      thumbs_per_page(defaults.thumbs_per_page),
      keepimagesize(defaults.keepimagesize),
      img_max_width(defaults.img_max_width),
      img_max_height(defaults.img_max_height),
      jpeg_quality(defaults.jpeg_quality),
      thumbs_jpeg_quality(defaults.thumbs_jpeg_quality),
      thumbtable_starttag(defaults.thumbtable_starttag),
      thumbtable_endtag(defaults.thumbtable_endtag),
      thumbrow_starttag(defaults.thumbrow_starttag),
      thumbrow_endtag(defaults.thumbrow_endtag),
      thumb_cell_html(defaults.thumb_cell_html),
      nc_indexpages(defaults.nc_indexpages),
      nc_thumbnails(defaults.nc_thumbnails),
      nc_imgpages(defaults.nc_imgpages),
      nc_images(defaults.nc_images),
      nc_leadingzeros(defaults.nc_leadingzeros),
      nc_alllowercase(defaults.nc_alllowercase),
      xhtml(defaults.xhtml) {}

Gallery::~Gallery() = default;

Picture* Gallery::AddImage() { return Append(std::make_unique<Picture>(this)); }

NameConvention Gallery::GetNameConvention(NameKind kind) const {
  switch (kind) {
    case NameKind::Thumbnail:
      return nc_thumbnails;
    case NameKind::Image:
      return nc_images;
    case NameKind::ImagePage:
      return nc_imgpages;
  }
  // Reached only for a value outside the three enumerators; the result is a default
  // NameConvention.
  return {};
}

void Gallery::SetHandleGridThumbs(bool on) {
  handle_gridthumbs = on;
  if (!on) {
    for (Picture* picture : Images()) picture->FreeMiniThumbnail();
  }
}

int Gallery::PageOfImage(const Picture* picture) const {
  // Zero thumbnails per page puts every picture on page 1. Otherwise an IndexOf of 25 with 12 per
  // page gives 25 / 12 + 1 = 3.
  if (thumbs_per_page == 0) return 1;
  return IndexOf(picture) / thumbs_per_page + 1;
}

std::string Gallery::DestDir() const { return WithTrailingDelimiter(dest_dir); }

std::string Gallery::ThumbsDir() const {
  return WithTrailingDelimiter(thumbs_dest_dir.empty() ? dest_dir : thumbs_dest_dir);
}

std::string Gallery::ImagesDir() const {
  std::string dir;
  // With the marker, pictures go to the thumbnails folder, which is itself dest_dir when
  // thumbs_dest_dir is empty.
  if (IsThumbsMarker(img_dest_dir)) {
    dir = thumbs_dest_dir.empty() ? dest_dir : thumbs_dest_dir;
  } else if (!img_dest_dir.empty()) {
    dir = img_dest_dir;
  }
  // An empty img_dest_dir also falls back to dest_dir.
  if (dir.empty()) dir = dest_dir;
  return WithTrailingDelimiter(dir);
}

std::string Gallery::ThumbsUrl() const {
  // An empty thumbs_dest_dir means the thumbnails lie beside the pages, so no prefix is used.
  return thumbs_dest_dir.empty() ? std::string() : WithTrailingSlash(thumbs_url_prefix);
}

std::string Gallery::ImagesUrl() const {
  if (img_dest_dir.empty()) return {};
  if (IsThumbsMarker(img_dest_dir)) return ThumbsUrl();
  return WithTrailingSlash(img_url_prefix);
}

std::string Gallery::MakeUrl(std::string_view prefix, std::string_view file_name,
                             char quote) const {
  while (prefix.starts_with("./")) prefix.remove_prefix(2);
  // Lowercasing applies only to the file name, never to the prefix.
  const std::string name = nc_alllowercase ? LowerCase(file_name) : std::string(file_name);
  const std::string plain = prefix.empty() ? name : WithTrailingSlash(prefix) + name;

  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url;
  url.reserve(plain.size());
  for (const char c : plain) {
    const auto byte = static_cast<unsigned char>(c);
    // The test works per byte, so a UTF-8 "é" becomes "%C3%A9" and a space becomes "%20".
    const bool escape = byte <= 32 || byte >= 127 || c == '"' || c == '#' || c == '&' ||
                        c == '\'' || c == '+' || c == '?';
    if (escape) {
      url += '%';
      url += kHex[byte >> 4];
      url += kHex[byte & 15];
    } else {
      url += c;
    }
  }
  // A quote of '\0' returns the encoded URL bare.
  if (quote == '\0') return url;

  std::string quoted(1, quote);
  for (const char c : url) {
    quoted += c;
    // '"' and '\'' are already percent-encoded, so doubling only affects other quote characters.
    if (c == quote) quoted += c;
  }
  quoted += quote;
  return quoted;
}

bool Gallery::HasBuildRecords() const {
  const std::string images_dir = ImagesDir();
  const std::string thumbs_dir = ThumbsDir();
  for (const Picture* p : Images()) {
    // One missing file or non-positive recorded size fails the whole gallery; an empty gallery
    // passes.
    if (!IsFile(images_dir + p->last_image_filename) ||
        !IsFile(thumbs_dir + p->last_thumb_filename) || p->last_thumb_width <= 0 ||
        p->last_thumb_height <= 0 || p->last_image_width <= 0 || p->last_image_height <= 0 ||
        p->last_image_filesize <= 0) {
      return false;
    }
  }
  return true;
}

std::string Gallery::PictureFolder() const {
  std::string folder = last_img_dir;
  // The last picture's folder is used only when last_img_dir is empty.
  if (const Picture* last = ImageAt(Count() - 1); folder.empty() && last != nullptr) {
    folder = std::string(gallery_text::FolderPart(last->filename));
  }
  // A remembered folder that no longer exists as a directory falls back to the user's pictures
  // folder.
  if (folder.empty() || !QFileInfo(QString::fromStdString(folder)).isDir()) return PicturesFolder();
  return folder;
}

bool Gallery::SetPictureFolder(const std::string& folder) {
  // Storing the same folder again reports no change.
  if (folder == last_img_dir) return false;
  last_img_dir = folder;
  return true;
}

}  // namespace lumivo
