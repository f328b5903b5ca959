/*
 * Keeps the pictures of a gallery in a vector of owning pointers, with each Picture's list_/row_
 * back-reference renumbered after every change from the first row that moved. That makes IndexOf
 * constant-time and lets it reject pictures that belong to another list. Every change is bracketed
 * by an observer "AboutTo" call and its partner, issued before and after the vector is touched.
 * Operations on several pictures turn them into sorted unique rows (SelectedRows), group those
 * into runs of adjacent rows (RunsOf), and move blocks with std::rotate (MoveBlock).
 */
#include "gallery/picture_list.h"

#include <algorithm>

#include "gallery/picture.h"
#include "gallery/picture_list_observer.h"

namespace lumivo {

namespace {

// Adjacent rows first..last.
struct Run {
  // Both ends are inclusive; a single row is {row, row}.
  int first;
  int last;
};

// The runs of the ascending rows, from the first to the last.
std::vector<Run> RunsOf(const std::vector<int>& rows) {
  // Rows {2,3,4,7,9,10} give runs 2..4, 7..7 and 9..10; the input must already be ascending and
  // free of duplicates.
  std::vector<Run> runs;
  for (const int row : rows) {
    if (!runs.empty() && runs.back().last + 1 == row) {
      runs.back().last = row;
    } else {
      runs.push_back({row, row});
    }
  }
  return runs;
}

}  // namespace

PictureList::PictureList() = default;

PictureList::~PictureList() = default;

Picture* PictureList::ImageAt(int row) const {
  if (row < 0 || row >= Count()) return nullptr;
  return pictures_[static_cast<std::size_t>(row)].get();
}

int PictureList::IndexOf(const Picture* picture) const {
  // Checking list_ rejects a picture of another list even when its row_ would be a valid row here.
  if (picture == nullptr || picture->list_ != this) return -1;
  return picture->row_;
}

Picture* PictureList::Append(std::unique_ptr<Picture> picture) {
  return Insert(Count(), std::move(picture));
}

Picture* PictureList::Insert(int row, std::unique_ptr<Picture> picture) {
  // A null picture changes nothing and the observer hears nothing.
  if (picture == nullptr) return nullptr;
  // In a list of 3, row 10 becomes 3 (an append) and row -5 becomes 0.
  row = std::clamp(row, 0, Count());
  if (observer_ != nullptr) observer_->RowsAboutToBeInserted(row, row);
  Picture* inserted = picture.get();
  pictures_.insert(pictures_.begin() + row, std::move(picture));
  // Every row from `row` on has shifted by one, so all of them are renumbered.
  Renumber(row, Count());
  if (observer_ != nullptr) observer_->RowsInserted(row, row);
  return inserted;
}

Picture* PictureList::InsertAfter(const Picture* after, std::unique_ptr<Picture> picture) {
  if (after == nullptr) return Insert(0, std::move(picture));
  const int row = IndexOf(after);
  // When `after` is not in this list, `picture` is destroyed on return, which frees the new
  // picture.
  if (row < 0) return nullptr;
  return Insert(row + 1, std::move(picture));
}

int PictureList::InsertAll(int row, std::vector<std::unique_ptr<Picture>> pictures) {
  // Nulls are dropped first so that `count` and the reported range are exact: 3 pictures with one
  // null, inserted at 5, report rows 5..6.
  std::erase(pictures, nullptr);
  if (pictures.empty()) return 0;
  const int count = static_cast<int>(pictures.size());
  row = std::clamp(row, 0, Count());
  if (observer_ != nullptr) observer_->RowsAboutToBeInserted(row, row + count - 1);
  pictures_.insert(pictures_.begin() + row, std::make_move_iterator(pictures.begin()),
                   std::make_move_iterator(pictures.end()));
  Renumber(row, Count());
  if (observer_ != nullptr) observer_->RowsInserted(row, row + count - 1);
  return count;
}

std::unique_ptr<Picture> PictureList::Extract(Picture* picture) {
  const int row = IndexOf(picture);
  if (row < 0) return nullptr;
  if (observer_ != nullptr) observer_->RowsAboutToBeRemoved(row, row);
  // Ownership is moved out before the erase, so erasing only removes an empty slot.
  std::unique_ptr<Picture> taken = std::move(pictures_[static_cast<std::size_t>(row)]);
  pictures_.erase(pictures_.begin() + row);
  // Clearing the back-reference makes IndexOf of this list reject the picture from now on.
  taken->list_ = nullptr;
  taken->row_ = -1;
  Renumber(row, Count());
  if (observer_ != nullptr) observer_->RowsRemoved(row, row);
  return taken;
}

// The picture is freed only after Extract has returned, i.e. after RowsRemoved.
void PictureList::Delete(Picture* picture) { Extract(picture).reset(); }

int PictureList::DeleteAll(const std::vector<Picture*>& pictures) {
  // Pictures of other lists and duplicates drop out here.
  const std::vector<int> rows = SelectedRows(pictures);
  if (rows.empty()) return 0;
  // Freed only after the observer has been told of the last change.
  std::vector<std::unique_ptr<Picture>> gone;
  gone.reserve(rows.size());
  // Leaves a null slot behind; the caller compacts or erases those slots afterwards.
  const auto take = [&](int row) {
    std::unique_ptr<Picture>& slot = pictures_[static_cast<std::size_t>(row)];
    slot->list_ = nullptr;
    slot->row_ = -1;
    gone.push_back(std::move(slot));
  };
  const std::vector<Run> runs = RunsOf(rows);
  // Deleting every other row of 100 gives 50 runs, more than 32, so the observer gets one reset
  // instead.
  if (static_cast<int>(runs.size()) > kMaxRemovalRuns) {
    if (observer_ != nullptr) observer_->AboutToBeReset();
    for (const int row : rows) take(row);
    // A single compaction pass removes every emptied slot; rows before the first removed row keep
    // their numbers.
    std::erase(pictures_, nullptr);
    Renumber(rows.front(), Count());
    if (observer_ != nullptr) observer_->Reset();
    return static_cast<int>(rows.size());
  }
  // Runs go from last to first so the rows of the runs still waiting do not shift: with runs 2..3
  // and 7..7, removing 2..3 first would move row 7 to 5.
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    if (observer_ != nullptr) observer_->RowsAboutToBeRemoved(run->first, run->last);
    for (int row = run->first; row <= run->last; ++row) take(row);
    pictures_.erase(pictures_.begin() + run->first, pictures_.begin() + run->last + 1);
    Renumber(run->first, Count());
    if (observer_ != nullptr) observer_->RowsRemoved(run->first, run->last);
  }
  return static_cast<int>(rows.size());
}

void PictureList::Clear() {
  if (pictures_.empty()) return;
  if (observer_ != nullptr) observer_->AboutToBeReset();
  // Freed only after the list is empty, so nothing can reach a half-destroyed picture through it.
  std::vector<std::unique_ptr<Picture>> gone;
  // The swap empties the list before any destructor runs.
  gone.swap(pictures_);
  gone.clear();
  if (observer_ != nullptr) observer_->Reset();
}

bool PictureList::MoveUp(Picture* picture) {
  const int row = IndexOf(picture);
  // Row -1 (not in this list) and row 0 (already at the top) both answer false.
  if (row <= 0) return false;
  MoveBlock(row, row, row - 1);
  return true;
}

bool PictureList::MoveDown(Picture* picture) {
  const int row = IndexOf(picture);
  if (row < 0 || row + 1 >= Count()) return false;
  // The destination is counted before the move: row 4 moving below row 5 gives destination 6.
  MoveBlock(row, row, row + 2);
  return true;
}

bool PictureList::MoveUp(const std::vector<Picture*>& selected) {
  bool changed = false;
  for (const Run& run : RunsOf(SelectedRows(selected))) {
    // Runs are at least one row apart, so moving one up never shifts the rows of the next run.
    if (run.first == 0) continue;
    MoveBlock(run.first, run.last, run.first - 1);
    changed = true;
  }
  return changed;
}

bool PictureList::MoveDown(const std::vector<Picture*>& selected) {
  const std::vector<Run> runs = RunsOf(SelectedRows(selected));
  bool changed = false;
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    // A run ending at the last row stays; every other run changes place with the row after it.
    if (run->last + 1 == Count()) continue;
    MoveBlock(run->first, run->last, run->last + 2);
    changed = true;
  }
  return changed;
}

bool PictureList::MoveToTop(const std::vector<Picture*>& selected) {
  // Moving a run to the front shifts only the rows before it, so the rows of the later runs
  // still hold when their turn comes.
  bool changed = false;
  // Counts the selected pictures already at the front: for rows {3,4,8}, run 3..4 goes to 0
  // (placed 2), then run 8..8 goes to 2 (placed 3).
  int placed = 0;
  for (const Run& run : RunsOf(SelectedRows(selected))) {
    if (run.first != placed) {
      MoveBlock(run.first, run.last, placed);
      changed = true;
    }
    placed += run.last - run.first + 1;
  }
  return changed;
}

bool PictureList::MoveToBottom(const std::vector<Picture*>& selected) {
  // The mirror of MoveToTop: runs from the back, each shifting only the rows behind it.
  const std::vector<Run> runs = RunsOf(SelectedRows(selected));
  bool changed = false;
  // The first row of the block already gathered at the end: for rows {1,5,6} of 10, run 5..6 goes
  // before 10 (ending at 8..9, free_end 8), then row 1 goes before 8 and lands at 7.
  int free_end = Count();
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    if (run->last + 1 != free_end) {
      MoveBlock(run->first, run->last, free_end);
      changed = true;
    }
    free_end -= run->last - run->first + 1;
  }
  return changed;
}

bool PictureList::Reorder(const std::vector<Picture*>& order) {
  if (order.size() != pictures_.size()) return false;
  std::vector<bool> seen(pictures_.size(), false);
  bool changed = false;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int row = IndexOf(order[i]);
    // IndexOf rejects null and foreign pictures and `seen` rejects duplicates; with equal sizes,
    // that means each picture appears exactly once.
    if (row < 0 || seen[static_cast<std::size_t>(row)]) return false;
    seen[static_cast<std::size_t>(row)] = true;
    if (static_cast<std::size_t>(row) != i) changed = true;
  }
  // The same order gives no observer calls.
  if (!changed) return false;

  if (observer_ != nullptr) observer_->AboutToBeReordered();
  std::vector<std::unique_ptr<Picture>> reordered(pictures_.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    // row_ still holds the old rows because nothing is renumbered until after the swap.
    reordered[i] = std::move(pictures_[static_cast<std::size_t>(order[i]->row_)]);
  }
  pictures_.swap(reordered);
  Renumber(0, Count());
  if (observer_ != nullptr) observer_->Reordered();
  return true;
}

void PictureList::NotifyChanged(int row) const {
  // Rows outside the list are dropped silently.
  if (observer_ != nullptr && row >= 0 && row < Count()) observer_->RowChanged(row);
}

void PictureList::MoveBlock(int first, int last, int destination) {
  if (observer_ != nullptr) observer_->RowsAboutToBeMoved(first, last, destination);
  const auto at = [this](int row) { return pictures_.begin() + row; };
  // Moving up rotates destination..last so the block comes first: first=5, last=6, destination=2
  // puts the block at 2..3 and rows 2..4 at 4..6.
  if (destination < first) {
    std::rotate(at(destination), at(first), at(last + 1));
    Renumber(destination, last + 1);
  } else {
    // Moving down rotates first..destination-1 so row last+1 comes first: first=4, last=4,
    // destination=6 swaps rows 4 and 5.
    std::rotate(at(first), at(last + 1), at(destination));
    Renumber(first, destination);
  }
  if (observer_ != nullptr) observer_->RowsMoved(first, last, destination);
}

void PictureList::Renumber(int first, int end) {
  // Also sets list_, which is how inserted pictures join this list.
  for (int row = first; row < end; ++row) {
    Picture& picture = *pictures_[static_cast<std::size_t>(row)];
    picture.list_ = this;
    picture.row_ = row;
  }
}

std::vector<int> PictureList::SelectedRows(const std::vector<Picture*>& selected) const {
  std::vector<int> rows;
  rows.reserve(selected.size());
  for (const Picture* picture : selected) {
    const int row = IndexOf(picture);
    if (row >= 0) rows.push_back(row);
  }
  // Sorting, then unique, gives each row once in ascending order, as RunsOf needs.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

}  // namespace lumivo
