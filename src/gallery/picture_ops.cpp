/*
 * Implements the pixel-related members of Picture. A mini-thumbnail is decoded straight from the
 * source file through SourcePicture at a size computed from the original and kMiniThumbnailSize,
 * and it is sharpened when that size differs from the original. Reload and SetRotation clear the
 * picture's records and remake the mini-thumbnail at once, so both read the file on the calling
 * thread.
 */
#include <QFileInfo>
#include <QString>
#include <exception>

#include "gallery/gallery.h"
#include "gallery/image_node.h"
#include "imaging/mini_thumbnail.h"
#include "imaging/picture_decoder.h"
#include "imaging/render.h"
#include "imaging/sharpen.h"
#include "imaging/source_picture.h"
#include "metadata/exif_orientation.h"

namespace lumivo {

namespace {

// A directory with the given path counts as missing.
bool FileExists(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  return info.exists() && !info.isDir();
}

}  // namespace

std::unique_ptr<Bitmap> Picture::LoadPicture() const {
  // Qualified with ::lumivo so that it calls the free function, not this member.
  std::optional<Bitmap> picture = ::lumivo::LoadPicture(filename, rotate);
  if (!picture) return nullptr;
  return std::make_unique<Bitmap>(std::move(*picture));
}

void Picture::RenderScaled(const Bitmap* source, Bitmap& target, bool sharpen, Size box) {
  std::unique_ptr<Bitmap> loaded;
  if (source == nullptr) {
    loaded = LoadPicture();
    source = loaded.get();
  }
  if (source == nullptr) return;
  original_width = source->width();
  original_height = source->height();
  target = ::lumivo::RenderScaled(*source, sharpen, box);
}

void Picture::MakeMiniThumbnail(const ImagingOptions& options) {
  if (MiniThumbnail || gallery == nullptr || !gallery->handle_gridthumbs) return;
  if (!FileExists(filename)) return;
  try {
    SourcePicture source;
    // If the file cannot be opened, the picture keeps no mini-thumbnail and its recorded size
    // stays as it was.
    if (!source.Open(filename, rotate)) return;
    const Size original = source.original();
    // The size is stored before decoding, so it survives even if decoding throws later.
    original_width = original.width;
    original_height = original.height;
    const Size size =
        ScaledSize(original.width, original.height, kMiniThumbnailSize, kMiniThumbnailSize);
    const Size targets[] = {size};
    source.Decode(targets, options.shrink_on_load);
    Bitmap mini = source.Scaled(size);
    // When the target size equals the original, nothing was reduced, so the bitmap is kept
    // unsharpened.
    MiniThumbnail = std::make_unique<Bitmap>(size == original ? std::move(mini) : Sharpen(mini));
  } catch (const std::exception&) {
    // A picture that cannot be read simply shows no mini-thumbnail in the list.
  }
}

void Picture::ApplyExifOrientation() { rotate = ::lumivo::ApplyExifOrientation(filename, rotate); }

void Picture::Reload(const ImagingOptions& options) {
  // The old mini-thumbnail must go first, because MakeMiniThumbnail does nothing while one exists;
  // the rotation is reread before the remake so the new one uses it.
  FreeMiniThumbnail();
  original_width = 0;
  original_height = 0;
  last_image_filename.clear();
  last_thumb_filename.clear();
  last_page_filename.clear();
  last_thumb_width = 0;
  last_thumb_height = 0;
  last_image_width = 0;
  last_image_height = 0;
  last_image_filesize = 0;
  ApplyExifOrientation();
  MakeMiniThumbnail(options);
}

void Picture::SetRotation(int degrees, const ImagingOptions& options) {
  // Freeing first lets MakeMiniThumbnail draw the picture again with the new rotation.
  rotate = degrees;
  FreeMiniThumbnail();
  MakeMiniThumbnail(options);
  original_width = 0;
  original_height = 0;
  last_thumb_width = 0;
  last_thumb_height = 0;
  last_image_width = 0;
  last_image_height = 0;
}

}  // namespace lumivo
