#include "imaging/mini_thumbnail.h"

#include "imaging/render.h"

namespace lumivo {

Bitmap RenderMiniThumbnail(const Bitmap& picture) {
  return RenderScaled(picture, true, {kMiniThumbnailSize, kMiniThumbnailSize});
}

DrawPosition MiniThumbnailPosition(int left, int top, int right, int bottom, int bitmap_width,
                                   int bitmap_height) {
  return {left + (right - left - bitmap_width) / 2, top + (bottom - top - bitmap_height) / 2};
}

}  // namespace lumivo
