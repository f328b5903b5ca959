#pragma once

#include <string>

namespace lumivo {

class BuildRun;
class Picture;
struct CommonParams;
struct Placeholder;

// The value of a picture placeholder for `picture`; any other name is looked up in the
// picture's metadata as the run read it.
std::string PictureValue(BuildRun& run, const Placeholder& placeholder, const CommonParams& common,
                         Picture& picture);

}  // namespace lumivo
