#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace lumivo {

class Picture;
class PictureListObserver;

// The ordered pictures of a gallery, owned by the list. A view reads it by row: ImageAt, Count
// and IndexOf take constant time, because every picture in a list carries its row, renumbered
// from the first changed row by each change. Operations that change the list tell the observer
// (SetObserver) before and after, in the pairs a Qt item model needs. Every operation given a
// null picture or one that is not in this list does nothing (and answers null, -1 or false).
// Readers may share the list between threads; a change needs it to themselves.
class PictureList {
 public:
  // Hands out the pictures in list order as Picture*. The list must not change during a walk.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Picture*;
    using difference_type = std::ptrdiff_t;
    using pointer = Picture**;
    using reference = Picture*;

    Iterator() = default;
    explicit Iterator(std::vector<std::unique_ptr<Picture>>::const_iterator at) : at_(at) {}
    Picture* operator*() const { return at_->get(); }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator old = *this;
      ++at_;
      return old;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }

   private:
    std::vector<std::unique_ptr<Picture>>::const_iterator at_;
  };

  struct Range {
    Iterator first;
    Iterator last;
    Iterator begin() const { return first; }
    Iterator end() const { return last; }
  };

  PictureList();
  // Frees the pictures without telling the observer.
  ~PictureList();
  PictureList(const PictureList&) = delete;
  PictureList& operator=(const PictureList&) = delete;

  // Not owned; null for none. It must stay alive while it is set.
  void SetObserver(PictureListObserver* observer) { observer_ = observer; }

  int Count() const { return static_cast<int>(pictures_.size()); }
  bool IsEmpty() const { return pictures_.empty(); }
  // Null for a row below 0 or not below Count.
  Picture* ImageAt(int row) const;
  // The picture's row, -1 when it is not in this list.
  int IndexOf(const Picture* picture) const;
  Range Images() const { return {Iterator(pictures_.begin()), Iterator(pictures_.end())}; }

  // Take ownership and answer the picture, which must not be in any list. Insert clamps the row
  // to 0..Count. InsertAfter puts the picture directly behind `after`, or at the front when
  // `after` is null; when `after` is not in this list nothing is inserted, the picture is freed
  // and the answer is null.
  Picture* Append(std::unique_ptr<Picture> picture);
  Picture* Insert(int row, std::unique_ptr<Picture> picture);
  Picture* InsertAfter(const Picture* after, std::unique_ptr<Picture> picture);
  // Takes ownership of the pictures (null ones are skipped; the others must not be in any list)
  // and puts them, in their order, at `row`, clamped to 0..Count. The observer sees one
  // insertion of all of them. Answers how many were inserted.
  int InsertAll(int row, std::vector<std::unique_ptr<Picture>> pictures);
  // Takes the picture out of the list and hands ownership back to the caller.
  std::unique_ptr<Picture> Extract(Picture* picture);
  // Takes the picture out and frees it once the observer has been told.
  void Delete(Picture* picture);
  // Takes the given pictures (those of this list, each once) out in one pass and frees them
  // once the observer has been told: one removal per run of adjacent rows, from the last run to
  // the first, or a reset when there are more than kMaxRemovalRuns runs (every run's removal
  // renumbers the rows behind it, in the list and in a view, so many runs would take quadratic
  // time). Answers how many pictures were removed.
  int DeleteAll(const std::vector<Picture*>& pictures);
  static constexpr int kMaxRemovalRuns = 32;
  // Frees every picture; the observer sees a reset unless the list was empty.
  void Clear();

  // Moves the editing commands are made of; each answers whether the order changed. MoveToTop
  // and MoveToBottom put the selected pictures (those of this list, each once) at the front or
  // the end, keeping their relative order; the observer sees one block move per run of pictures
  // that were next to each other and not yet in place.
  bool MoveUp(Picture* picture);
  bool MoveDown(Picture* picture);
  // MoveUp and MoveDown of several pictures: each run of adjacent selected pictures changes
  // place with the picture before (after) it, as one block move; a run at the front (end) stays.
  bool MoveUp(const std::vector<Picture*>& selected);
  bool MoveDown(const std::vector<Picture*>& selected);
  bool MoveToTop(const std::vector<Picture*>& selected);
  bool MoveToBottom(const std::vector<Picture*>& selected);
  // Puts the pictures into the given order, which must hold each picture of the list exactly
  // once; otherwise nothing happens. Answers whether the order changed; only then is the
  // observer told.
  bool Reorder(const std::vector<Picture*>& order);

  // For whoever edited the fields of the picture in `row`: tells the observer. Rows outside the
  // list are ignored.
  void NotifyChanged(int row) const;

 private:
  // Moves the block first..last before `destination` (counted before the move) and tells the
  // observer.
  void MoveBlock(int first, int last, int destination);
  // Gives the pictures in rows first..end-1 their rows and this list as theirs.
  void Renumber(int first, int end);
  // The selected pictures of this list as sorted rows, each once.
  std::vector<int> SelectedRows(const std::vector<Picture*>& selected) const;

  std::vector<std::unique_ptr<Picture>> pictures_;
  PictureListObserver* observer_ = nullptr;
};

}  // namespace lumivo
