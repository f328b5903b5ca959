#pragma once

#include <memory>
#include <string>

namespace lumivo {

class ImageInfo;

// What one build run knows of a picture besides what the gallery file stores: the names it
// builds under, whether the thumbnail and the gallery picture must be made, and the metadata
// read from the source.
struct PictureBuildRecord {
  std::string image_name;
  std::string thumb_name;
  std::string page_name;
  bool image_needs_build = false;
  bool thumb_needs_build = false;
  std::unique_ptr<ImageInfo> metadata;

  PictureBuildRecord();
  PictureBuildRecord(PictureBuildRecord&&) noexcept;
  PictureBuildRecord& operator=(PictureBuildRecord&&) noexcept;
  ~PictureBuildRecord();
};

}  // namespace lumivo
