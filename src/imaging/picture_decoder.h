#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/geometry.h"
#include "imaging/bitmap.h"
#include "imaging/decode_options.h"
#include "imaging/embedded_profile.h"
#include "imaging/imaging_error.h"

namespace lumivo {

// Decodes the picture file `path` into 24-bit RGB, choosing the decoder by the file's
// extension (see picture_formats.h); an extension that no decoder claims, or none, is read
// as JPEG. JPEG goes through libjpeg, PNG through libpng, TIFF through libtiff, HEIC, HEIF and
// AVIF through libheif, WebP through libwebp, the other registered formats through ImageMagick.
// Every source becomes 8-bit RGB: palettes, greyscale and 16-bit samples are converted,
// transparency is composited onto white, a multi-page file gives its first page, a Photoshop file
// its merged image. The EXIF or TIFF orientation is NOT applied (the caller turns the picture by
// the picture's rotation); a HEIF file's own turning boxes are, as libheif applies them, and its
// EXIF orientation is ignored. Throws ImagingError with a message naming the file for: a missing
// file, a directory or other non-regular file, an empty file, damaged or truncated data, a picture
// above options.max_pixels (refused before allocating), EPS (PostScript is a program, and the
// system's ImageMagick security policy forbids running it), and EMF and PSP files, for which
// no decoder exists here.
Bitmap DecodePictureFile(const std::string& path, const DecodeOptions& options = {});

// The bytes of the picture file `path`, read whole into `bytes` (resized; its memory is kept
// when large enough, so a caller reading picture after picture reuses it). Throws ImagingError
// naming the file for the file problems DecodePictureFile names.
void ReadPictureBytes(const std::string& path, std::vector<std::uint8_t>& bytes);

// Whether DecodePictureFile reads `path` with the JPEG decoder (decided by its extension).
bool DecodesAsJpeg(const std::string& path);

// DecodePictureFile for the bytes `data` of the file `path` (whose extension chooses the
// decoder). Same errors.
Bitmap DecodePictureBytes(const std::string& path, std::span<const std::uint8_t> data,
                          const DecodeOptions& options = {});

// The colour profile embedded in the picture file `path` whose bytes are `data`, as the reader
// of its format finds it: JPEG's APP2 chunks, PNG's iCCP chunk, TIFF's tag 34675 (also in a fax
// file that is a TIFF), and what ImageMagick finds in a Photoshop file, a HEIF file's ICC profile
// or colour codes, a WebP file's ICCP chunk. Other formats carry
// none. Never throws: a file that cannot be read gives no profile, decoding it reports that.
EmbeddedProfile ReadEmbeddedProfile(const std::string& path, std::span<const std::uint8_t> data);

// JpegStoredSize and the scaled DecodeJpeg (jpeg_codec.h) for the bytes `data` of the file
// `path`, their errors naming the file as DecodePictureFile's do.
Size JpegPictureSize(const std::string& path, std::span<const std::uint8_t> data);
void DecodeJpegPicture(const std::string& path, std::span<const std::uint8_t> data, int eighths,
                       Bitmap& into, const DecodeOptions& options = {});

// `bitmap`, loaded from the file `path`, turned counter-clockwise by `rotate` degrees when
// `rotate` is greater than 0 (see Rotate). Throws ImagingError naming the file when the turned
// picture would be too large.
Bitmap TurnPicture(const std::string& path, Bitmap bitmap, int rotate);

// The source picture of a gallery entry as the program works with it: nullopt when `path`
// does not exist; otherwise DecodePictureFile (whose errors pass through), then turned
// counter-clockwise by `rotate` degrees when `rotate` is greater than 0 (see Rotate).
std::optional<Bitmap> LoadPicture(const std::string& path, int rotate,
                                  const DecodeOptions& options = {});

}  // namespace lumivo
