#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/geometry.h"
#include "imaging/bitmap.h"
#include "imaging/source_picture.h"

namespace lumivo {

class Gallery;
class Picture;

// The file formats a gallery picture or thumbnail can be written in.
enum class WebFormat : std::uint8_t { kJpeg, kAvif, kWebp };

// One more file of a gallery picture or thumbnail beside its JPEG: another format, twice the
// size, or both.
struct PictureVariant {
  WebFormat format = WebFormat::kJpeg;
  bool double_size = false;
  friend bool operator==(const PictureVariant&, const PictureVariant&) = default;
};

// The variants the gallery's web_formats and hidpi ask for, the JPEG itself not among them:
// the 1x files of each format (AVIF before WebP), then the 2x JPEG and the 2x files of each
// format. Empty for a JPEG-only gallery.
std::vector<PictureVariant> GalleryVariants(const Gallery& gallery);

// The name of `variant` of the file `file_name`: "@2x" before the extension for twice the size,
// the format's extension in place of the file's ("bild-0001.jpg" gives "bild-0001@2x.avif").
// The JPEG at 1x keeps `file_name` unchanged.
std::string VariantName(std::string_view file_name, PictureVariant variant);

// "image/jpeg", "image/avif", "image/webp".
std::string_view WebFormatMimeType(WebFormat format);

// The quality each format is encoded with for the gallery's JPEG quality `jpeg_quality`: chosen
// so that the picture is at least as close to the exact pixels as the JPEG (bench/).
int VariantQuality(WebFormat format, int jpeg_quality);

// `pixels` encoded as `format` at VariantQuality(format, jpeg_quality). Throws ImagingError.
std::vector<std::uint8_t> EncodeVariant(const Bitmap& pixels, WebFormat format, int jpeg_quality,
                                        bool optimize_jpeg);

// Twice `one` when a source picture of `original` (turned) size holds that many pixels, else
// nothing (0 x 0): a 2x copy is never enlarged.
Size DoubleSize(Size one, Size original);

// The variants of one JPEG (a thumbnail or a gallery picture) that a build writes.
struct VariantCopy {
  std::string jpeg_path;  // the 1x JPEG as the last build wrote it
  Size one;               // its size
  bool sharpen = false;   // sharpened like the JPEG when reduced
  int jpeg_quality = 0;
  std::vector<PictureVariant> variants;  // to be written
};

// Everything one picture's variants are made from, copied out of the gallery.
struct VariantJob {
  int index = 0;  // in the picture list
  std::string source;
  int rotate = 0;
  bool shrink_on_load = true;
  bool colour_management = true;
  bool optimize_jpeg = true;
  VariantCopy thumbnail;
  VariantCopy image;
};

// The variants of `wanted` that must be written for the JPEG at `jpeg_path` of `one` size from a
// source of `original` size: every one in a full build, otherwise those missing or older than
// the JPEG. None when the JPEG does not exist or its size is unknown; no 2x variant when the
// source is too small for it.
std::vector<PictureVariant> VariantsToWrite(const std::vector<PictureVariant>& wanted,
                                            const std::string& jpeg_path, Size one, Size original,
                                            bool full);

// The job for `picture` of `gallery` after its JPEGs were made (its last-* records name them),
// with the variants VariantsToWrite chooses from `wanted`.
VariantJob MakeVariantJob(const Gallery& gallery, const Picture& picture, int index,
                          const std::vector<PictureVariant>& wanted, bool full);

// One encoded variant file, or why it could not be made.
struct EncodedVariant {
  bool thumbnail = false;  // of the thumbnail, else of the gallery picture
  std::string name;        // file name
  std::string path;
  std::vector<std::uint8_t> bytes;
  std::string error;
};

struct PreparedVariants {
  bool read_failed = false;
  std::string read_error;
  std::vector<EncodedVariant> files;
};

// Loads the job's source into `source` (whose memory is reused), scales it to every variant's
// size as the JPEGs were scaled and encodes them; nothing is written. Never throws.
PreparedVariants PrepareVariants(const VariantJob& job, SourcePicture& source);

}  // namespace lumivo
