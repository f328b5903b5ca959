#pragma once

namespace lumivo {

// Told by a PictureList what changed, in pairs that map one to one onto the begin/end calls of a
// Qt item model, so a model can forward them without comparing snapshots. Rows are list
// positions from 0; `last` is inclusive. Each "AboutTo" call comes while the list still shows
// the old state, its partner when the list shows the new one; between them the observer must not
// read or change the list. The default implementations do nothing.
class PictureListObserver {
 public:
  virtual ~PictureListObserver() = default;

  virtual void RowsAboutToBeInserted(int /*first*/, int /*last*/) {}
  virtual void RowsInserted(int /*first*/, int /*last*/) {}

  virtual void RowsAboutToBeRemoved(int /*first*/, int /*last*/) {}
  virtual void RowsRemoved(int /*first*/, int /*last*/) {}

  // The block first..last goes before the row `destination`, counted before the move (the
  // convention of QAbstractItemModel::beginMoveRows, so moving a row one down gives
  // destination = row + 2). destination never lies in first..last + 1.
  virtual void RowsAboutToBeMoved(int /*first*/, int /*last*/, int /*destination*/) {}
  virtual void RowsMoved(int /*first*/, int /*last*/, int /*destination*/) {}

  // Any permutation of the rows (a sort): the same pictures, another order.
  virtual void AboutToBeReordered() {}
  virtual void Reordered() {}

  // A picture's own fields changed; the order did not.
  virtual void RowChanged(int /*row*/) {}

  // Everything went at once.
  virtual void AboutToBeReset() {}
  virtual void Reset() {}
};

}  // namespace lumivo
