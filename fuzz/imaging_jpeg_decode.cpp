// Decoding JPEG data from memory (the preview path, and every JPEG file, whole or at a reduced
// DCT scale) must give a bitmap or an ImagingError for any input: no crash, no hang, no
// unbounded allocation. The input's length picks the scale, so every seed meets all eight.
#include <cstddef>
#include <cstdint>

#include "imaging/jpeg_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lumivo::DecodeOptions options;
  options.max_pixels = 4'000'000;  // keeps each run fast; the real limit is tested elsewhere
  const int eighths = static_cast<int>(size % lumivo::kJpegFullScale) + 1;
  try {
    lumivo::Bitmap bitmap;
    lumivo::DecodeJpeg({data, size}, eighths, bitmap, options);
    const lumivo::Size stored = lumivo::JpegStoredSize({data, size});
    if (bitmap.empty() ||
        lumivo::JpegScaledSize(stored, eighths) != lumivo::Size{bitmap.width(), bitmap.height()}) {
      __builtin_trap();
    }
  } catch (const lumivo::ImagingError&) {
  }
  return 0;
}
