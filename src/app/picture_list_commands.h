#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumivo {

class Gallery;
class PictureList;

// The picture list's selection: rows counted from 0.
struct ListSelection {
  std::vector<int> rows;  // ascending, each once
  int current = -1;       // the row that becomes current and is scrolled into view; -1: none

  friend bool operator==(const ListSelection&, const ListSelection&) = default;
};

// Where added pictures go: behind the last selected row, or behind the last picture when
// nothing is selected. Rows outside the list are ignored.
int InsertionRow(const PictureList& list, const std::vector<int>& selected);
// The selection after `count` pictures were inserted from `row` on: exactly the new rows, the
// first of them current. Nothing when none was inserted.
ListSelection InsertedSelection(int row, int count);

// Frees the pictures of the selected rows in one pass. Afterwards the first selected row is
// selected again, or the row before it when it was at the end; nothing when the list is empty.
ListSelection RemovePictures(Gallery& gallery, const std::vector<int>& selected);

enum class MoveCommand { Up, Down, Top, Bottom };
// Moves the pictures of the selected rows, keeping their relative order: up or down by one
// (each selected row's selection moves with it; current: the first moved picture, the top one
// for Up and the bottom one for Down), to the top (rows 0..k-1, current 0) or to the bottom
// (the last k rows, current the last row). nullopt when nothing moved.
std::optional<ListSelection> MovePictures(Gallery& gallery, MoveCommand command,
                                          const std::vector<int>& selected);

// Rows dragged within the list: the pictures of the selected rows go, in their order, in front
// of the picture at `row` (at the end when `row` is past the last one); the moved rows are
// selected afterwards, the first of them current. nullopt when the order did not change.
std::optional<ListSelection> MovePicturesTo(Gallery& gallery, const std::vector<int>& selected,
                                            int row);

// The picture list's "Aktualisieren" for each selected row: the mini-thumbnail, the original
// size and every record of the last build are forgotten (so the next build writes the picture
// again) and the rotation comes from the EXIF orientation. The mini-thumbnail is not remade
// here: the list's view remakes it off the user-interface thread when the row is shown. The
// observer hears of every changed row. Answers whether any picture was reloaded.
bool ReloadPictures(Gallery& gallery, const std::vector<int>& selected);

// The folder "&Verzeichnis einlesen..." reads and remembers: as the file system spells it,
// with a trailing "/".
std::string ChosenPictureFolder(const std::string& folder);

}  // namespace lumivo
