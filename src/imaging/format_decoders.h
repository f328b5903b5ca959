#pragma once

// Decoders for single formats, each in the one file that owns its library. Used by
// DecodePictureFile; they work on the complete file contents in memory, throw ImagingError
// (without the file name, which the caller adds) and follow the contract of
// DecodePictureFile: 8-bit RGB out, transparency on white, first page only, no orientation.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "imaging/bitmap.h"
#include "imaging/decode_options.h"
#include "imaging/embedded_profile.h"

namespace lumivo {

Bitmap DecodePng(std::span<const std::uint8_t> data, const DecodeOptions& options);

// nullopt when the file is a sound TIFF whose sample layout libtiff's RGBA reader does not
// handle (16-bit CMYK, for instance); ImageMagick reads those.
std::optional<Bitmap> DecodeTiff(std::span<const std::uint8_t> data, const DecodeOptions& options);

// `coder` is ImageMagick's format name ("BMP", "ICO", "PSD", ...); the data is read with
// that coder only, never by guessing from its contents.
Bitmap DecodeWithMagick(std::span<const std::uint8_t> data, const std::string& coder,
                        const DecodeOptions& options);

// The ICC profile the file carries (PNG's iCCP chunk, TIFF's tag 34675, what ImageMagick finds
// in the file with the coder `coder`) and the colour model of its pixels. Never throw: data the
// reader cannot make sense of gives no profile, and decoding it reports the problem.
EmbeddedProfile PngEmbeddedProfile(std::span<const std::uint8_t> data);
EmbeddedProfile TiffEmbeddedProfile(std::span<const std::uint8_t> data);
EmbeddedProfile MagickEmbeddedProfile(std::span<const std::uint8_t> data, const std::string& coder);

// Mixes `alpha`-weighted `colour` over white, as the picture is shown on a white page.
inline std::uint8_t OverWhite(unsigned colour, unsigned alpha) {
  return static_cast<std::uint8_t>((colour * alpha + 255u * (255u - alpha) + 127u) / 255u);
}

// The versions the linked libraries report at run time: "1.6.39", "4.5.0", "6.9.11-60 Q16".
std::string PngLibraryVersion();
std::string TiffLibraryVersion();
std::string MagickLibraryVersion();

}  // namespace lumivo
