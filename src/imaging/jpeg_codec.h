#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "imaging/bitmap.h"
#include "imaging/decode_options.h"
#include "imaging/imaging_error.h"

namespace lumivo {

// The quality factor the encoder uses for `quality`: below 1 counts as 1, above 100 as 100.
int ClampJpegQuality(int quality);

// A baseline JPEG of `bitmap` with the library's default settings (4:2:0 subsampling,
// standard Huffman tables, JFIF header) at ClampJpegQuality(quality). Throws ImagingError
// for an empty bitmap or when the library fails.
std::vector<std::uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality);

// EncodeJpeg written to `path`, replacing an existing file. Throws ImagingError when the
// file cannot be written; a partly written file may then remain.
void WriteJpegFile(const Bitmap& bitmap, const std::string& path, int quality);

// Decodes a JPEG held in memory into 8-bit RGB: greyscale, YCbCr, RGB, CMYK and YCCK (also
// the inverted CMYK that Photoshop writes) are converted; the EXIF orientation is NOT applied.
// Throws ImagingError for anything that is not a complete, decodable JPEG: a truncated file
// is an error rather than a picture with a grey lower part. Pictures above
// options.max_pixels are refused before decoding; progressive files with more than 500 scans
// are refused, as no encoder writes them and they would take unbounded time. The library
// never prints to the terminal.
Bitmap DecodeJpeg(std::span<const std::uint8_t> data, const DecodeOptions& options = {});

}  // namespace lumivo
