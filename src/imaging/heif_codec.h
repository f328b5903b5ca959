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

// Decodes the primary picture of a HEIF file held in memory (HEIC with HEVC, AVIF with AV1) into
// 8-bit RGB: deeper samples are reduced to 8 bits, transparency is laid onto white. The file's
// own turning, mirroring and cropping (its irot, imir and clap boxes) ARE applied, as the file
// demands; the orientation in its EXIF block is not. Throws ImagingError with libheif's reason
// for anything that is not a decodable HEIF picture; pictures above options.max_pixels are
// refused before decoding.
Bitmap DecodeHeif(std::span<const std::uint8_t> data, const DecodeOptions& options = {});

// The colour profile of a HEIF file's primary picture: its ICC profile, or when it carries only
// colour codes (nclx) a profile built from them; none when it says sRGB or nothing. Never throws:
// data libheif cannot read gives no profile (decoding it reports the problem).
EmbeddedProfile HeifEmbeddedProfile(std::span<const std::uint8_t> data);

// The EXIF block of a HEIF file's primary picture as a TIFF structure (starting with "II" or
// "MM"), the offset field that HEIF puts before it removed; empty when there is none or the data
// cannot be read. Never throws.
std::vector<std::uint8_t> HeifExifBlock(std::span<const std::uint8_t> data);

// How EncodeHeif compresses.
enum class HeifCompression : std::uint8_t { kAv1, kHevc };

struct HeifEncoding {
  HeifCompression compression = HeifCompression::kAv1;
  int quality = 60;  // 1..100, clamped
  // The AV1 encoder's speed, 0 (slowest, smallest) to 9; ignored for HEVC.
  int speed = 8;
  // Threads one encoding may use; a build already runs one picture per worker.
  int threads = 1;
  std::vector<std::uint8_t> exif;  // a TIFF structure stored as the file's EXIF block, or none
  std::vector<std::uint8_t> icc;   // stored as the picture's colour profile, or none
  // EXIF orientation code 1..8 stored as the file's irot/imir boxes (pixels stay as given).
  int orientation = 1;
};

// A HEIF file of `bitmap` (AVIF for kAv1, HEIC for kHevc), 4:2:0, 8 bits. Throws ImagingError
// for an empty bitmap or when the encoder fails or is missing.
std::vector<std::uint8_t> EncodeHeif(const Bitmap& bitmap, const HeifEncoding& encoding = {});

// The version of the linked libheif ("1.15.1").
std::string HeifLibraryVersion();

}  // namespace lumivo
