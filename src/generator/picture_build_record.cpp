#include "generator/picture_build_record.h"

#include "metadata/image_info.h"

namespace lumivo {

// Out of line, where ImageInfo is complete.
PictureBuildRecord::PictureBuildRecord() = default;
PictureBuildRecord::PictureBuildRecord(PictureBuildRecord&&) noexcept = default;
PictureBuildRecord& PictureBuildRecord::operator=(PictureBuildRecord&&) noexcept = default;
PictureBuildRecord::~PictureBuildRecord() = default;

}  // namespace lumivo
