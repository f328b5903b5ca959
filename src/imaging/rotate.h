#pragma once

#include "imaging/bitmap.h"

namespace lumivo {

// `bitmap` turned counter-clockwise by `degrees` (taken modulo 360, so -90 is 270).
// Multiples of 90 degrees move pixels exactly (90: a w x h bitmap becomes h x w and its right
// edge the top). Any other angle resamples bilinearly into the bounding box of the turned
// picture, with anti-aliased edges and the uncovered corners white. Throws std::length_error
// when the result would exceed kMaxBitmapPixels.
Bitmap Rotate(const Bitmap& bitmap, int degrees);

}  // namespace lumivo
