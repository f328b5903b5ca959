#include "metadata/exif_orientation.h"

#include <filesystem>

#include "metadata/image_info.h"

namespace lumivo {

namespace {

// The decoder turns HEIF pictures by the file's own boxes, which say the same as the EXIF
// orientation; turning by that as well would turn them twice.
bool TurnedByDecoder(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  for (char& c : ext) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return ext == ".heic" || ext == ".heif" || ext == ".avif";
}

}  // namespace

int ApplyExifOrientation(const std::string& path, int rotate) {
  if (TurnedByDecoder(path)) return rotate;
  try {
    ImageInfo info;
    info.ReadFromFile(path);
    const ImageAttribute* orientation = info.FindAttribute("EXIF-ORIENTATION", -1);
    if (orientation == nullptr) return rotate;
    switch (orientation->GetAsInteger(0)) {
      case 1:
      case 2:
        return 0;
      case 3:
      case 4:
        return 180;
      case 5:
      case 6:
        return 270;
      case 7:
      case 8:
        return 90;
      default:
        return rotate;
    }
  } catch (...) {
    // An orientation that is no coded value, or memory running out: the rotation stays.
    return rotate;
  }
}

}  // namespace lumivo
