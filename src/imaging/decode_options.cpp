/*
 * Refuses picture sizes before pixel memory is allocated: sides of zero or less, or too many
 * pixels, throw a translated ImagingError.
 */
#include "imaging/decode_options.h"

#include <algorithm>
#include <string>

#include "foundation/translation.h"
#include "imaging/imaging_error.h"

namespace lumivo {

void CheckDecodedSize(std::int64_t width, std::int64_t height, const DecodeOptions& options) {
  if (width <= 0 || height <= 0) {
    throw ImagingError(WithArgs(Tr("Imaging", "Ungültige Bildgröße: %1 x %2 Pixel"),
                                {std::to_string(width), std::to_string(height)}));
  }
  // std::min keeps options from raising the cap above kMaxBitmapPixels.
  const std::int64_t limit = std::min(options.max_pixels, kMaxBitmapPixels);
  // Compared by division so that absurd sides cannot overflow the product.
  if (width > limit / height) {
    // With limit 100 and height 30, 100 / 30 = 3, so width 4 (120 pixels) throws and width 3
    // passes.
    throw ImagingError(
        WithArgs(Tr("Imaging", "Bild zu groß: %1 x %2 Pixel (erlaubt sind höchstens %3 Pixel)"),
                 {std::to_string(width), std::to_string(height), std::to_string(limit)}));
  }
}

}  // namespace lumivo
