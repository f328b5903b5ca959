#pragma once

#include "imaging/bitmap.h"

namespace lumivo {

// Sharpens every channel of every pixel with integer arithmetic: u becomes
// u + (u - m) * intensity / 10 (truncated toward zero, clamped to 0..255), where m is the
// truncated integer mean of that channel over the square of half-width neighbourhood / 2
// around the pixel, clipped at the borders and leaving out the pixels in the centre's row and
// column. All pixels are computed from the unsharpened input. A pixel with no such neighbours
// (in a bitmap one pixel wide or high) keeps its value. For |intensity| <= 65535 and
// neighbourhood <= 255.
Bitmap Sharpen(const Bitmap& bitmap, int intensity = 5, int neighbourhood = 4);

}  // namespace lumivo
