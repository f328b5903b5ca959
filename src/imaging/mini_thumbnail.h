#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/geometry.h"
#include "imaging/bitmap.h"
#include "imaging/imaging_options.h"

namespace lumivo {

class SourcePicture;

// Largest side of the mini-thumbnails in the picture list.
inline constexpr int kMiniThumbnailSize = 62;

// The mini-thumbnail of a picture already loaded and turned: RenderScaled into a 62 x 62 box,
// sharpened when reduced.
Bitmap RenderMiniThumbnail(const Bitmap& picture);

// The mini-thumbnail of the picture file `path` turned by `rotate` degrees, read through
// `source` (whose buffers and colour transforms are reused from one call to the next) at the
// reduced scale the build uses: fitted into 62 x 62 and sharpened when reduced. `original`
// becomes the turned picture's whole size as soon as the file is opened. Nullopt when the file
// does not exist; throws ImagingError when it cannot be read. Safe on any thread with a
// SourcePicture of that thread.
std::optional<Bitmap> LoadMiniThumbnail(SourcePicture& source, const std::string& path, int rotate,
                                        const ImagingOptions& options, Size& original);
// The same, made from the first of `previews` (the camera's embedded JPEG previews of the
// picture, smallest first) that can stand in for the picture (SourcePicture::ScaledFromPreview):
// the same size, orientation and sharpening, without decoding the picture itself. Decodes the
// picture as above when none can.
std::optional<Bitmap> LoadMiniThumbnail(SourcePicture& source, const std::string& path, int rotate,
                                        const ImagingOptions& options, Size& original,
                                        std::span<const std::vector<std::uint8_t>> previews);

// The picture file `path` turned by `rotate` degrees and fitted into `box` as LoadMiniThumbnail
// fits it into 62 x 62 (a picture dialog's preview); the same errors.
std::optional<Bitmap> LoadPictureInBox(SourcePicture& source, const std::string& path, int rotate,
                                       const ImagingOptions& options, Size box, Size& original);

struct DrawPosition {
  int x = 0;
  int y = 0;
  friend bool operator==(const DrawPosition&, const DrawPosition&) = default;
};

// Where a bitmap of bitmap_width x bitmap_height is drawn to be centred in the cell from
// (left, top) to (right, bottom): x = left + (right - left - bitmap_width) / 2 and
// y = top + (bottom - top - bitmap_height) / 2, divisions truncated toward zero (a bitmap
// larger than the cell thus sticks out on both sides).
DrawPosition MiniThumbnailPosition(int left, int top, int right, int bottom, int bitmap_width,
                                   int bitmap_height);

}  // namespace lumivo
