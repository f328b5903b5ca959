#pragma once

#include "gallery/gallery_types.h"

namespace lumivo {

// The sort modes in the order the sort dialog lists them; the value is the position.
enum TSortMode : int {
  smFileName = 0,
  smFilePath = 1,
  smCaption = 2,
  smWidth = 3,
  smHeight = 4,
  smWidthToHeight = 5,
  smHeightToWidth = 6,
  smFileDate = 7,
};

// Replaces the list's content with the eight display names and their values 0..7.
void FillSortModes(TNamedValueList& list);

}  // namespace lumivo
