/*
 * Loads or renders pictures fitted into a box, either the 62 x 62 mini-thumbnail or a caller's
 * box. All three loaders end in LoadInBox. It opens the file through the caller's SourcePicture
 * and tries the embedded previews in order. It decodes the picture itself only when no preview can
 * be used, and sharpens the result whenever its size differs from the turned original.
 * MiniThumbnailPosition then centres a finished bitmap in its list cell.
 */
#include "imaging/mini_thumbnail.h"

#include "imaging/render.h"
#include "imaging/sharpen.h"
#include "imaging/source_picture.h"

namespace lumivo {

Bitmap RenderMiniThumbnail(const Bitmap& picture) {
  return RenderScaled(picture, true, {kMiniThumbnailSize, kMiniThumbnailSize});
}

namespace {

std::optional<Bitmap> LoadInBox(SourcePicture& source, const std::string& path, int rotate,
                                const ImagingOptions& options, Size box, Size& original,
                                std::span<const std::vector<std::uint8_t>> previews) {
  // A failed Open gives nullopt and leaves `original` untouched; on success `original` is set
  // before any decoding, so a caller sees the size even if a later step throws.
  if (!source.Open(path, rotate, options.colour_management)) return std::nullopt;
  original = source.original();
  // This one fitted size is both the target for every preview and decode and the test for
  // sharpening below.
  const Size size = ScaledSize(original.width, original.height, box.width, box.height);
  std::optional<Bitmap> scaled;
  // Previews are tried in the order given, and the first that yields a bitmap wins; an empty span
  // goes straight to decoding.
  for (const std::vector<std::uint8_t>& preview : previews) {
    scaled = source.ScaledFromPreview(preview, size);
    if (scaled) break;
  }
  if (!scaled) {
    // A single target is passed, so Decode works toward exactly the size Scaled is asked for next.
    const Size targets[] = {size};
    source.Decode(targets, options.shrink_on_load);
    scaled = source.Scaled(size);
  }
  // Equal sizes mean nothing was reduced, so the bitmap is returned as it is; any other size is
  // sharpened.
  return size == original ? std::move(*scaled) : Sharpen(*scaled);
}

}  // namespace

std::optional<Bitmap> LoadMiniThumbnail(SourcePicture& source, const std::string& path, int rotate,
                                        const ImagingOptions& options, Size& original) {
  return LoadMiniThumbnail(source, path, rotate, options, original, {});
}

std::optional<Bitmap> LoadMiniThumbnail(SourcePicture& source, const std::string& path, int rotate,
                                        const ImagingOptions& options, Size& original,
                                        std::span<const std::vector<std::uint8_t>> previews) {
  return LoadInBox(source, path, rotate, options, {kMiniThumbnailSize, kMiniThumbnailSize},
                   original, previews);
}

std::optional<Bitmap> LoadPictureInBox(SourcePicture& source, const std::string& path, int rotate,
                                       const ImagingOptions& options, Size box, Size& original) {
  return LoadInBox(source, path, rotate, options, box, original, {});
}

DrawPosition MiniThumbnailPosition(int left, int top, int right, int bottom, int bitmap_width,
                                   int bitmap_height) {
  // Example: for a cell from 0 to 100 and a 62-pixel bitmap, x = 0 + (100 - 62) / 2 = 19.
  return {left + (right - left - bitmap_width) / 2, top + (bottom - top - bitmap_height) / 2};
}

}  // namespace lumivo
