#pragma once

#include <string_view>

#include "generator/placeholder.h"

namespace lumivo {

class BuildRun;
class Picture;

// The value of a picture placeholder for `picture`; any other name is looked up in the
// picture's metadata as the run read it. Metadata read from the picture file and values made
// of its path are finished text, escaped as plain text.
// Whether `name` (upper case) is a picture placeholder (metadata names are not).
bool IsPictureName(std::string_view name);

PlaceholderValue PictureValue(BuildRun& run, const Placeholder& placeholder,
                              const CommonParams& common, Picture& picture);

}  // namespace lumivo
