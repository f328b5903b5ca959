/*
 * Implements a gallery picture's own behaviour: picking a destination name by kind, dropping stale
 * build records when the source changes, stepping to neighbours in its list with optional
 * wrap-around, creating a GUID on demand, and producing pixels through loading, scaling and
 * mini-thumbnails. original_width/height are shared state: RenderScaled and MakeMiniThumbnail
 * write them, and SetFileName, Reload and Turn zero them through ForgetPixelRecords. Neighbour
 * lookups depend on list_ and row_, which only PictureList maintains.
 */
#include "gallery/picture.h"

#include <QFileInfo>
#include <QString>
#include <QUuid>
#include <exception>
#include <optional>
#include <vector>

#include "foundation/text_helpers.h"
#include "gallery/gallery.h"
#include "imaging/mini_thumbnail.h"
#include "imaging/picture_decoder.h"
#include "imaging/render.h"
#include "imaging/source_picture.h"
#include "metadata/exif_orientation.h"
#include "metadata/exif_reader.h"

namespace lumivo {

Picture::Picture(Gallery* gallery) : gallery(gallery) {}

Picture::~Picture() = default;

std::string& Picture::DestName(NameKind kind) {
  // Any kind not named in the switch falls through to the page name, so a valid reference always
  // comes back and callers can assign through it.
  switch (kind) {
    case NameKind::Thumbnail:
      return dest_thumb_filename;
    case NameKind::Image:
      return dest_img_filename;
    case NameKind::ImagePage:
      break;
  }
  return dest_page_filename;
}

const std::string& Picture::DestName(NameKind kind) const {
  // Reuses the non-const switch; the reference is const again, so nothing is written through it.
  return const_cast<Picture*>(this)->DestName(kind);
}

void Picture::SetFileName(const std::string& name) {
  // The comparison is byte for byte, so an identical name keeps every record.
  if (name == filename) return;
  filename = name;
  ForgetPixelRecords();
  last_image_filename.clear();
  last_thumb_filename.clear();
  last_image_fingerprint = {};
  last_thumb_fingerprint = {};
}

void Picture::ForgetPixelRecords() {
  FreeMiniThumbnail();
  original_width = 0;
  original_height = 0;
  last_thumb_width = 0;
  last_thumb_height = 0;
  last_image_width = 0;
  last_image_height = 0;
}

void Picture::FreeMiniThumbnail() { MiniThumbnail.reset(); }

const std::string& Picture::AltTextOrCaption() const {
  // Answers a reference to a member, so it stays valid only while the picture lives and its texts
  // are unchanged.
  return alt_text.empty() ? caption : alt_text;
}

Picture* Picture::NextImage() const {
  // Wrapping is tried whenever NextInList is null: at the end of the list, and also when the
  // picture is in no list.
  if (Picture* next = NextInList()) return next;
  if (gallery != nullptr && gallery->afterlast == AfterLast::FirstImage) {
    return gallery->ImageAt(0);
  }
  return nullptr;
}

Picture* Picture::PrevImage() const {
  if (Picture* prev = PrevInList()) return prev;
  if (gallery != nullptr && gallery->afterlast == AfterLast::FirstImage) {
    return gallery->ImageAt(gallery->Count() - 1);
  }
  return nullptr;
}

Picture* Picture::NextInList() const {
  // At the last row, row_ + 1 equals Count and ImageAt answers null; at row 0, PrevInList asks for
  // -1 and also gets null.
  return list_ != nullptr ? list_->ImageAt(row_ + 1) : nullptr;
}

Picture* Picture::PrevInList() const {
  return list_ != nullptr ? list_->ImageAt(row_ - 1) : nullptr;
}

const std::string& Picture::GetGuid(bool& changed) {
  if (guid.empty()) {
    // The braced form is 38 characters, e.g. "{0F3C...}" upper-cased; `changed` is only ever set
    // to true, so the caller must start it at false.
    guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper().toStdString();
    changed = true;
  }
  return guid;
}

namespace {

bool FileExists(const std::string& path) {
  // A directory with the given path counts as missing.
  const QFileInfo info(QString::fromStdString(path));
  return info.exists() && !info.isDir();
}

}  // namespace

std::unique_ptr<Bitmap> Picture::LoadPicture() const {
  // Qualified with ::lumivo so that it calls the free function of that name, not this member
  // again.
  std::optional<Bitmap> picture = ::lumivo::LoadPicture(filename, rotate);
  if (!picture) return nullptr;
  return std::make_unique<Bitmap>(std::move(*picture));
}

void Picture::RenderScaled(const Bitmap* source, Bitmap& target, bool sharpen, Size box) {
  // Owns a bitmap loaded here until rendering is done; a caller's `source` is never freed.
  std::unique_ptr<Bitmap> loaded;
  if (source == nullptr) {
    loaded = LoadPicture();
    source = loaded.get();
  }
  // With no picture, `target` and the recorded original size stay as they were.
  if (source == nullptr) return;
  original_width = source->width();
  original_height = source->height();
  target = ::lumivo::RenderScaled(*source, sharpen, box);
}

void Picture::MakeMiniThumbnail(const ImagingOptions& options) {
  // Returns early when a mini-thumbnail already exists, so a caller who wants a new one must free
  // the old one first.
  if (MiniThumbnail || gallery == nullptr || !gallery->handle_gridthumbs) return;
  if (!FileExists(filename)) return;
  // Starts from the size already known and writes it back after the try block, whether or not
  // reading threw.
  Size original{original_width, original_height};
  try {
    SourcePicture source;
    // A camera's own small preview spares decoding the whole photo.
    const std::vector<std::vector<std::uint8_t>> previews =
        ReadExifPreviews(filename, kMiniThumbnailSize);
    std::optional<Bitmap> mini =
        LoadMiniThumbnail(source, filename, rotate, options, original, previews);
    if (mini) MiniThumbnail = std::make_unique<Bitmap>(std::move(*mini));
  } catch (const std::exception&) {
    // A picture that cannot be read simply shows no mini-thumbnail in the list.
  }
  original_width = original.width;
  original_height = original.height;
}

// Passes the current rotation in, which is what stays when the file has no orientation.
void Picture::ApplyExifOrientation() { rotate = ::lumivo::ApplyExifOrientation(filename, rotate); }

void Picture::Reload() {
  // Clears more than SetFileName does (the page name and the file size too), then rereads the EXIF
  // rotation; the mini-thumbnail is not remade here.
  ForgetPixelRecords();
  last_image_filename.clear();
  last_thumb_filename.clear();
  last_page_filename.clear();
  last_image_filesize = 0;
  last_image_fingerprint = {};
  last_thumb_fingerprint = {};
  ApplyExifOrientation();
}

void Picture::Turn(int degrees) {
  // Only the pixel records go; names, file size and fingerprints stay.
  rotate = degrees;
  ForgetPixelRecords();
}

}  // namespace lumivo
