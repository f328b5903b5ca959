// Decoding JPEG data from memory (the preview path, and every JPEG file) must give a bitmap
// or an ImagingError for any input: no crash, no hang, no unbounded allocation.
#include <cstddef>
#include <cstdint>

#include "imaging/jpeg_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lumivo::DecodeOptions options;
  options.max_pixels = 4'000'000;  // keeps each run fast; the real limit is tested elsewhere
  try {
    const lumivo::Bitmap bitmap = lumivo::DecodeJpeg({data, size}, options);
    if (bitmap.empty()) __builtin_trap();
  } catch (const lumivo::ImagingError&) {
  }
  return 0;
}
