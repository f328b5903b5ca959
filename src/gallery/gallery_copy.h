#pragma once

#include <memory>

namespace lumivo {

class Gallery;

// A copy of `gallery`: every head field and every picture with all its fields, in list order,
// but without the mini-thumbnails (they are display data, and the largest part of a picture).
// The copy belongs to no one else, so work on another thread can read it while the original
// goes on being edited. Reads `gallery` only.
std::unique_ptr<Gallery> CopyWithoutMiniThumbnails(const Gallery& gallery);

}  // namespace lumivo
