// The BMP reader takes mini-thumbnails from gallery files, which anyone may have edited: any
// input gives a bitmap or nullopt with a reason, and a decoded bitmap survives a round trip.
#include <cstddef>
#include <cstdint>

#include "imaging/bmp_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const std::optional<lumivo::Bitmap> bitmap = lumivo::DecodeBmp({data, size}, &error);
  if (!bitmap) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  const std::optional<lumivo::Bitmap> again = lumivo::DecodeBmp(lumivo::EncodeBmp(*bitmap));
  if (!again || !(*again == *bitmap)) __builtin_trap();
  return 0;
}
