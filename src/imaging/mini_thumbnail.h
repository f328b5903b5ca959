#pragma once

#include "imaging/bitmap.h"

namespace lumivo {

// Largest side of the mini-thumbnails in the picture list.
inline constexpr int kMiniThumbnailSize = 62;

// The mini-thumbnail of a picture already loaded and turned: RenderScaled into a 62 x 62 box,
// sharpened when reduced.
Bitmap RenderMiniThumbnail(const Bitmap& picture);

struct DrawPosition {
  int x = 0;
  int y = 0;
  friend bool operator==(const DrawPosition&, const DrawPosition&) = default;
};

// Where a bitmap of bitmap_width x bitmap_height is drawn to be centred in the cell from
// (left, top) to (right, bottom): x = left + (right - left - bitmap_width) / 2 and
// y = top + (bottom - top - bitmap_height) / 2, divisions truncated toward zero (a bitmap
// larger than the cell thus sticks out on both sides).
DrawPosition MiniThumbnailPosition(int left, int top, int right, int bottom, int bitmap_width,
                                   int bitmap_height);

}  // namespace lumivo
