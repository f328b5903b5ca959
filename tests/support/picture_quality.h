#pragma once

#include <cmath>
#include <cstddef>
#include <limits>

#include "imaging/bitmap.h"

namespace lumivo::testing {

// Peak signal-to-noise ratio of `picture` against `reference` (same size) in decibels over all
// channels; infinity for identical pixels. 40 dB and more is no difference anybody sees.
inline double PsnrDb(const Bitmap& picture, const Bitmap& reference) {
  double squares = 0;
  for (std::size_t i = 0; i < picture.size_bytes(); ++i) {
    const int d = int{picture.data()[i]} - int{reference.data()[i]};
    squares += d * d;
  }
  if (squares == 0) return std::numeric_limits<double>::infinity();
  const double mean = squares / static_cast<double>(picture.size_bytes());
  return 10 * std::log10(255.0 * 255.0 / mean);
}

}  // namespace lumivo::testing
