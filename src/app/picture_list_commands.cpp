/*
 * Turns the picture list's row commands (where to insert, remove, move, drag, reload, choose a
 * folder) into calls on the gallery and works out which rows the list selects afterwards. Selected
 * rows are first turned into picture pointers by PicturesOf, so the gallery is changed picture by
 * picture. After a move, RowsOf turns the pointers back into rows to find where they went.
 * RowRange builds the contiguous selections used after inserts, moves to the top or bottom, and
 * drags.
 */
#include "app/picture_list_commands.h"

#include <algorithm>

#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "gallery/gallery.h"

namespace lumivo {

namespace {

// The pictures of the selected rows in row order; rows outside the list are left out.
std::vector<Picture*> PicturesOf(const PictureList& list, const std::vector<int>& rows) {
  std::vector<Picture*> pictures;
  pictures.reserve(rows.size());
  for (const int row : rows) {
    if (Picture* picture = list.ImageAt(row)) pictures.push_back(picture);
  }
  return pictures;
}

// Sorted and stripped of duplicates, so the result keeps ListSelection's rule of ascending rows,
// each once.
std::vector<int> RowsOf(const PictureList& list, const std::vector<Picture*>& pictures) {
  std::vector<int> rows;
  rows.reserve(pictures.size());
  for (const Picture* picture : pictures) rows.push_back(list.IndexOf(picture));
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

// For example, RowRange(3, 2, 3) gives rows {3, 4} with current 3; a count of 0 or less gives no
// rows and current -1.
ListSelection RowRange(int first, int count, int current) {
  ListSelection selection;
  selection.rows.resize(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) selection.rows[static_cast<std::size_t>(i)] = first + i;
  selection.current = count > 0 ? current : -1;
  return selection;
}

}  // namespace

int InsertionRow(const PictureList& list, const std::vector<int>& selected) {
  int last = -1;
  for (const int row : selected) {
    if (row >= 0 && row < list.Count()) last = std::max(last, row);
  }
  // For example, with 5 pictures and selected {1, 7, 3}, row 7 is ignored, last is 3 and the
  // answer is 4; with nothing valid selected the answer is 5.
  return last >= 0 ? last + 1 : list.Count();
}

ListSelection InsertedSelection(int row, int count) { return RowRange(row, count, row); }

ListSelection RemovePictures(Gallery& gallery, const std::vector<int>& selected) {
  const std::vector<Picture*> pictures = PicturesOf(gallery, selected);
  if (pictures.empty()) return {};
  // Starts at Count so the minimum finds the lowest row of the selected pictures, taken before the
  // deletion shifts rows.
  int first = gallery.Count();
  for (const Picture* picture : pictures) first = std::min(first, gallery.IndexOf(picture));
  gallery.DeleteAll(pictures);
  // After deleting, the row at `first` holds the picture that followed. For example, deleting rows
  // 3 and 4 of 5 leaves Count 3, so first becomes 2.
  if (first >= gallery.Count()) first = gallery.Count() - 1;
  // Everything was deleted: Count is 0 and first is -1.
  if (first < 0) return {};
  return {{first}, first};
}

std::optional<ListSelection> MovePictures(Gallery& gallery, MoveCommand command,
                                          const std::vector<int>& selected) {
  const std::vector<Picture*> pictures = PicturesOf(gallery, selected);
  if (pictures.empty()) return std::nullopt;
  // The rows before the move, sorted. They are compared index by index with the rows after the
  // move, which works because the move keeps the pictures' relative order.
  const std::vector<int> before = RowsOf(gallery, pictures);
  bool moved = false;
  switch (command) {
    case MoveCommand::Up:
      moved = gallery.MoveUp(pictures);
      break;
    case MoveCommand::Down:
      moved = gallery.MoveDown(pictures);
      break;
    case MoveCommand::Top:
      moved = gallery.MoveToTop(pictures);
      break;
    case MoveCommand::Bottom:
      moved = gallery.MoveToBottom(pictures);
      break;
  }
  // The gallery reports no move, for example Up when the pictures already fill the first rows.
  if (!moved) return std::nullopt;
  const int k = static_cast<int>(before.size());
  // k counts distinct pictures, because RowsOf removed duplicate rows.
  if (command == MoveCommand::Top) return RowRange(0, k, 0);
  if (command == MoveCommand::Bottom) {
    // For example, with 10 pictures and 3 moved to the bottom, the rows are 7..9 and the current
    // row is 9.
    return RowRange(gallery.Count() - k, k, gallery.Count() - 1);
  }
  ListSelection selection;
  selection.rows = RowsOf(gallery, pictures);
  // A run held at the front (Up) or the end (Down) stays; the first moved picture is the top
  // one for Up, which works from the top, and the bottom one for Down.
  std::vector<int> moved_rows;
  // For example, Up with rows {0, 1, 4} gives {0, 1, 3}. Only the last row differs, so moved_rows
  // is {3} and 3 becomes current.
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (selection.rows[i] != before[i]) moved_rows.push_back(selection.rows[i]);
  }
  selection.current = command == MoveCommand::Up ? moved_rows.front() : moved_rows.back();
  return selection;
}

std::optional<ListSelection> MovePicturesTo(Gallery& gallery, const std::vector<int>& selected,
                                            int row) {
  const std::vector<Picture*> moved = PicturesOf(gallery, selected);
  if (moved.empty()) return std::nullopt;
  // A drop past the end is clamped to Count, which puts the block after the last picture.
  row = std::clamp(row, 0, gallery.Count());
  // Marks the old rows of the moved pictures so the rebuild below skips them.
  std::vector<bool> is_moved(static_cast<std::size_t>(gallery.Count()), false);
  for (const Picture* picture : moved)
    is_moved[static_cast<std::size_t>(gallery.IndexOf(picture))] = true;
  std::vector<Picture*> order;
  order.reserve(static_cast<std::size_t>(gallery.Count()));
  int moved_to = 0;
  // The loop runs through Count inclusive so that a drop at the end still inserts the block before
  // the break. moved_to counts the unmoved pictures in front of the drop row, which becomes the
  // block's new first row. For example, with 5 pictures, moving rows {0, 1} to row 4 gives the
  // order 2, 3, 0, 1, 4 and selects rows 2 and 3, with 2 current.
  for (int i = 0; i <= gallery.Count(); ++i) {
    if (i == row) {
      moved_to = static_cast<int>(order.size());
      order.insert(order.end(), moved.begin(), moved.end());
    }
    if (i == gallery.Count()) break;
    if (!is_moved[static_cast<std::size_t>(i)]) order.push_back(gallery.ImageAt(i));
  }
  // nullopt when Reorder answers false.
  if (!gallery.Reorder(order)) return std::nullopt;
  return RowRange(moved_to, static_cast<int>(moved.size()), moved_to);
}

// Rows outside the list are skipped. Each reloaded row is reported to the gallery's observers on
// its own.
bool ReloadPictures(Gallery& gallery, const std::vector<int>& selected) {
  bool reloaded = false;
  for (const int row : selected) {
    Picture* picture = gallery.ImageAt(row);
    if (picture == nullptr) continue;
    picture->Reload();
    gallery.NotifyChanged(row);
    reloaded = true;
  }
  return reloaded;
}

std::string ChosenPictureFolder(const std::string& folder) {
  return WithTrailingSlash(TrueCasePath(folder));
}

}  // namespace lumivo
