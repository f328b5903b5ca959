#include "metadata/exif_orientation.h"

#include "metadata/image_info.h"

namespace lumivo {

int ApplyExifOrientation(const std::string& path, int rotate) {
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
