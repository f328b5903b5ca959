#pragma once

#include <cstdint>
#include <functional>

#include "imaging/bitmap.h"

namespace lumivo {

// How a decoder may treat a picture.
struct DecodeOptions {
  // Pictures with more pixels than this are refused before any pixel memory is allocated.
  // Never above kMaxBitmapPixels.
  std::int64_t max_pixels = kMaxBitmapPixels;
  // Turns `count` CMYK pixels (4 bytes each, 0 no ink, 255 full ink) into RGB pixels, for a CMYK
  // JPEG whose colour profile says how its inks look. Empty: the plain formula, which knows no
  // press and paper.
  std::function<void(const std::uint8_t* cmyk, std::uint8_t* rgb, int count)> cmyk_to_rgb;
};

}  // namespace lumivo

namespace lumivo {

// Throws ImagingError ("Bild zu groß", with the size and the limit) when a width x height
// picture exceeds options.max_pixels or kMaxBitmapPixels, or has a side of 0 or less.
void CheckDecodedSize(std::int64_t width, std::int64_t height, const DecodeOptions& options);

}  // namespace lumivo
