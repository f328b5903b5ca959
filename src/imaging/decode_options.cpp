#include "imaging/decode_options.h"

#include <algorithm>
#include <string>

#include "imaging/imaging_error.h"

namespace lumivo {

void CheckDecodedSize(std::int64_t width, std::int64_t height, const DecodeOptions& options) {
  if (width <= 0 || height <= 0) {
    throw ImagingError("Ungültige Bildgröße: " + std::to_string(width) + " x " +
                       std::to_string(height) + " Pixel");
  }
  const std::int64_t limit = std::min(options.max_pixels, kMaxBitmapPixels);
  // Compared by division so that absurd sides cannot overflow the product.
  if (width > limit / height) {
    throw ImagingError("Bild zu groß: " + std::to_string(width) + " x " + std::to_string(height) +
                       " Pixel (erlaubt sind höchstens " + std::to_string(limit) + " Pixel)");
  }
}

}  // namespace lumivo
