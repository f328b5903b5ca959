// Decoding WebP data (still pictures and the first frame of animations) must give a bitmap or an
// ImagingError for any input: no crash, no hang, no unbounded allocation. The profile reader sees
// the same bytes and must never throw.
#include <cstddef>
#include <cstdint>

#include "imaging/webp_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lumivo::DecodeOptions options;
  options.max_pixels = 4'000'000;  // keeps each run fast; the real limit is tested elsewhere
  lumivo::WebpEmbeddedProfile({data, size});
  try {
    const lumivo::Bitmap bitmap = lumivo::DecodeWebp({data, size}, options);
    if (bitmap.empty()) __builtin_trap();
  } catch (const lumivo::ImagingError&) {
  }
  return 0;
}
