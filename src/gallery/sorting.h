#pragma once

#include "gallery/gallery_types.h"

namespace lumivo {

// The sort modes in the order the sort dialog lists them; the value is the position.
enum class SortMode : int {
  FileName = 0,
  FilePath = 1,
  Caption = 2,
  Width = 3,
  Height = 4,
  WidthToHeight = 5,
  HeightToWidth = 6,
  FileDate = 7,
};

// Replaces the list's content with the eight display names and their values 0..7.
void FillSortModes(NamedValueList& list);

}  // namespace lumivo
