#pragma once

#include <string>

namespace lumivo {

// The rotation (counter-clockwise degrees: 0, 90, 180 or 270) a picture needs to stand upright,
// from the EXIF orientation of the file at `path`: 1 and 2 give 0, 3 and 4 give 180, 5 and 6 give
// 270, 7 and 8 give 90. Without an orientation, for any other value and on every failure while
// reading, `rotate` comes back unchanged; so it does for HEIC, HEIF and AVIF files, which the
// decoder already shows upright. Never throws.
int ApplyExifOrientation(const std::string& path, int rotate);

}  // namespace lumivo
