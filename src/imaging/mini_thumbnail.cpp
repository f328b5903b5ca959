#include "imaging/mini_thumbnail.h"

#include "imaging/render.h"
#include "imaging/sharpen.h"
#include "imaging/source_picture.h"

namespace lumivo {

Bitmap RenderMiniThumbnail(const Bitmap& picture) {
  return RenderScaled(picture, true, {kMiniThumbnailSize, kMiniThumbnailSize});
}

std::optional<Bitmap> LoadMiniThumbnail(SourcePicture& source, const std::string& path, int rotate,
                                        const ImagingOptions& options, Size& original) {
  return LoadMiniThumbnail(source, path, rotate, options, original, {});
}

std::optional<Bitmap> LoadMiniThumbnail(SourcePicture& source, const std::string& path, int rotate,
                                        const ImagingOptions& options, Size& original,
                                        std::span<const std::vector<std::uint8_t>> previews) {
  if (!source.Open(path, rotate, options.colour_management)) return std::nullopt;
  original = source.original();
  const Size size =
      ScaledSize(original.width, original.height, kMiniThumbnailSize, kMiniThumbnailSize);
  std::optional<Bitmap> mini;
  for (const std::vector<std::uint8_t>& preview : previews) {
    mini = source.ScaledFromPreview(preview, size);
    if (mini) break;
  }
  if (!mini) {
    const Size targets[] = {size};
    source.Decode(targets, options.shrink_on_load);
    mini = source.Scaled(size);
  }
  return size == original ? std::move(*mini) : Sharpen(*mini);
}

DrawPosition MiniThumbnailPosition(int left, int top, int right, int bottom, int bitmap_width,
                                   int bitmap_height) {
  return {left + (right - left - bitmap_width) / 2, top + (bottom - top - bitmap_height) / 2};
}

}  // namespace lumivo
