#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "imaging/bitmap.h"
#include "imaging/decode_options.h"
#include "imaging/embedded_profile.h"
#include "imaging/imaging_error.h"

namespace lumivo {

// Decodes a WebP file held in memory (lossy, lossless, with or without transparency; of an
// animation its first frame) into 8-bit RGB, transparency laid onto white. The EXIF orientation
// is NOT applied. Throws ImagingError with libwebp's reason for anything that is not a complete,
// decodable WebP picture; pictures above options.max_pixels are refused before decoding.
Bitmap DecodeWebp(std::span<const std::uint8_t> data, const DecodeOptions& options = {});

// The ICC profile of a WebP file (its ICCP chunk). Never throws: data that is no WebP container
// gives no profile (decoding it reports the problem).
EmbeddedProfile WebpEmbeddedProfile(std::span<const std::uint8_t> data);

// The EXIF chunk of a WebP file as a TIFF structure (starting with "II" or "MM"), an "Exif\0\0"
// head that some writers put before it removed; empty when there is none or the data is no WebP
// container. A file cut short still gives a chunk that lies before the cut. Never throws.
std::vector<std::uint8_t> WebpExifBlock(std::span<const std::uint8_t> data);

struct WebpEncoding {
  int quality = 80;  // 0..100, clamped
  // The encoder's effort, 0 (fastest) to 6 (smallest files).
  int method = 4;
  std::vector<std::uint8_t> exif;  // stored as the file's EXIF chunk, or none
  std::vector<std::uint8_t> icc;   // stored as the file's ICCP chunk, or none
};

// A lossy WebP file of `bitmap` tuned for photographs. Throws ImagingError for an empty bitmap
// or when the encoder fails.
std::vector<std::uint8_t> EncodeWebp(const Bitmap& bitmap, const WebpEncoding& encoding = {});

// The version of the linked libwebp ("1.2.4").
std::string WebpLibraryVersion();

}  // namespace lumivo
