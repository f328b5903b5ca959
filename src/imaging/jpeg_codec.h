#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/geometry.h"
#include "imaging/bitmap.h"
#include "imaging/decode_options.h"
#include "imaging/embedded_profile.h"
#include "imaging/imaging_error.h"

namespace lumivo {

// The quality factor the encoder uses for `quality`: below 1 counts as 1, above 100 as 100.
int ClampJpegQuality(int quality);

// The Huffman tables of an encoded JPEG: the standard ones, or ones made for the picture from a
// first pass over its coefficients, which make the file a few per cent smaller, cost that pass,
// and are read by every decoder alike (the file stays baseline).
enum class JpegTables : std::uint8_t { kStandard, kOptimized };

// A baseline JPEG of `bitmap` with the library's default settings (4:2:0 subsampling, JFIF
// header) at ClampJpegQuality(quality), with `tables`. Throws ImagingError for an empty bitmap
// or when the library fails.
std::vector<std::uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality,
                                     JpegTables tables = JpegTables::kStandard);

// EncodeJpeg written to `path`, replacing an existing file. Throws ImagingError when the
// file cannot be written; a partly written file may then remain.
void WriteJpegFile(const Bitmap& bitmap, const std::string& path, int quality);

// Encoded JPEG data written to `path`, replacing an existing file. Same errors as WriteJpegFile.
void WriteJpegBytes(std::span<const std::uint8_t> bytes, const std::string& path);

// Decodes a JPEG held in memory into 8-bit RGB: greyscale, YCbCr, RGB, CMYK and YCCK (also
// the inverted CMYK that Photoshop writes) are converted; the EXIF orientation is NOT applied.
// Throws ImagingError for anything that is not a complete, decodable JPEG: a truncated file
// is an error rather than a picture with a grey lower part. Pictures above
// options.max_pixels are refused before decoding; progressive files with more than 500 scans
// are refused, as no encoder writes them and they would take unbounded time. The library
// never prints to the terminal.
Bitmap DecodeJpeg(std::span<const std::uint8_t> data, const DecodeOptions& options = {});

// The decoder scales by M/8 for M = 1 to 8 (8: full size): the finest scales are given in
// eighths.
inline constexpr int kJpegFullScale = 8;

// The width and height a JPEG's header gives, read without decoding any pixel. Throws
// ImagingError when the data holds no readable JPEG header.
Size JpegStoredSize(std::span<const std::uint8_t> data);

// The size DecodeJpeg gives a stored width x height picture decoded at eighths/8: each side
// times eighths / 8, rounded up.
Size JpegScaledSize(Size stored, int eighths);

// DecodeJpeg at eighths/8 (1 to kJpegFullScale) into `into`, which is reshaped to
// JpegScaledSize and keeps its pixel memory when large enough. The reduction happens inside the
// inverse DCT, so a picture decoded at 1/8 costs a fraction of the full decode and its memory.
// options.max_pixels applies to the stored size, so a picture is refused or accepted the same
// way at every scale. Same errors as DecodeJpeg; on an error `into` holds no useful picture.
void DecodeJpeg(std::span<const std::uint8_t> data, int eighths, Bitmap& into,
                const DecodeOptions& options = {});

// The version of libjpeg-turbo this program was built with ("2.1.5"); the library's libjpeg API
// has no call that reports it at run time.
std::string JpegLibraryVersion();

// The ICC profile of a JPEG held in memory: its APP2 "ICC_PROFILE" chunks put together in their
// sequence order, also when the profile is split over several markers, and the colour model of
// the stored pixels (grey, YCbCr or RGB, CMYK or YCCK). A file that announces a profile whose
// chunks are missing, repeated or out of order gives no profile and a problem. Never throws:
// data without a readable header gives no profile (decoding it reports the problem).
EmbeddedProfile JpegEmbeddedProfile(std::span<const std::uint8_t> data);

}  // namespace lumivo
