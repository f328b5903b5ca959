#pragma once

#include <cstdint>

#include "imaging/bitmap.h"

namespace lumivo {

// `source` resampled to width x height (both at least 1) with a separable Lanczos filter of
// radius 3. When reducing, the kernel is widened by the reduction factor so that every source
// pixel contributes and fine detail does not alias; at the borders the weights of the taps
// that fall inside the picture are renormalised to sum 1, so a flat colour stays exactly that
// colour up to the edge. An empty source gives an empty bitmap.
Bitmap ResampleLanczos3(const Bitmap& source, int width, int height);

// Which inner loops do the work: the AVX2 ones where the processor has them, or the portable
// ones, which every processor runs. Both give the same bytes; tests and benchmarks compare them.
enum class ResampleLoops : std::uint8_t { kFastest, kPortable };

// The same, with the intermediate picture of the two passes kept in `scratch` (reshaped), whose
// memory a caller resampling picture after picture reuses.
Bitmap ResampleLanczos3(const Bitmap& source, int width, int height, Bitmap& scratch,
                        ResampleLoops loops = ResampleLoops::kFastest);

}  // namespace lumivo
