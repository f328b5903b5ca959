#pragma once

#include <QAbstractTableModel>
#include <QCache>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gallery/picture_list_observer.h"
#include "generator/picture_state.h"
#include "imaging/imaging_options.h"
#include "window/picture_state_checker.h"

namespace lumivo {

class Bitmap;
class Gallery;
class GalleryDocument;
class MiniThumbnailLoader;
class Picture;
struct LoadedMiniThumbnail;

// The gallery's picture list as a table: row N is the picture at list index N, in the columns
// "Pos", "Thumb", "Caption" and "Ident". Every answer comes from the document in constant time
// per row. The model hears the list's changes as they happen (it is the list's observer) and
// forwards them as Qt's begin/end pairs, so views and their selections follow inserts, removals,
// block moves and sorts; it starts over when the document replaces the gallery.
//
// It also owns the mini-thumbnails' way to the screen: MiniThumbnail answers a pixmap from a
// bounded cache, or asks the worker threads for a missing one and answers none until it has
// arrived (then the row's dataChanged). The pictures' own Bitmaps stay document data.
//
// And the pictures' build states: CheckBuildStates has them checked on the thread pool (a
// burst of requests makes one check); the "Pos" column gives a row's state as BuildStateRole
// and its words as the tool tip and the accessible description. A state stays with its picture when
// rows move; new rows have none until the next check.
//
// The list may be changed on the GUI thread only, except between Detach and Attach.
class PictureListModel : public QAbstractTableModel, private PictureListObserver {
  Q_OBJECT

 public:
  enum Column { Pos, Thumb, Caption, Ident, ColumnCount };
  // The "Pos" column's data in this role: the row's BuildState as an int, or nothing while its
  // picture has not been checked.
  static constexpr int BuildStateRole = Qt::UserRole + 1;
  // How long requests for a check are collected before it starts.
  static constexpr int kStateCheckDelayMs = 200;
  // How many converted pixmaps are kept.
  static constexpr int kPixmapCacheSize = 1000;

  explicit PictureListModel(GalleryDocument& document, QObject* parent = nullptr);
  ~PictureListModel() override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The picture of the row; null outside the list and while detached.
  Picture* PictureAt(int row) const;

  // The row's mini-thumbnail for painting, or a null pixmap while there is none. A missing one
  // is asked for on the worker threads when the gallery handles mini-thumbnails and the picture
  // did not fail to load with its present file name and rotation.
  QPixmap MiniThumbnail(int row);
  // Options of the mini-thumbnails asked for from now on (read on the GUI thread).
  void SetImagingOptions(const ImagingOptions& options);
  // Blocks until no decode runs (tests, benchmarks).
  void WaitForMiniThumbnails();
  // Whether a mini-thumbnail of the row is being made.
  bool MiniThumbnailPending(int row) const;
  // Drops the converted pixmaps and what failed (after the mini-thumbnails were freed or remade
  // as a whole).
  void ForgetMiniThumbnails();

  // While paused (a build runs on a worker thread and writes the pictures' size records), no
  // mini-thumbnail is asked for and results that arrive are dropped; they are asked for again
  // when the rows are painted after Resume. Nested calls count.
  void PauseMiniThumbnails();
  void ResumeMiniThumbnails();

  // The build state of the row's picture as last checked; nullopt before its first check.
  std::optional<PictureState> BuildStateAt(int row) const;
  // Has the build states checked anew in kStateCheckDelayMs; until the check has ended they
  // count as pending.
  void CheckBuildStates();
  bool BuildStatesPending() const { return states_pending_; }
  // Pictures the last check found outdated and not built yet (of those still in the list).
  int OutdatedCount() const { return outdated_count_; }
  int NotBuiltCount() const { return not_built_count_; }
  // While paused (a build changes the pictures' records), no check starts and a running one is
  // dropped; Resume starts the one asked for meanwhile. Nested calls count.
  void PauseBuildStates();
  void ResumeBuildStates();

  // While detached, the model shows no rows and does not hear the list, so that a worker
  // thread may change it; Attach shows the list anew (a reset). Nested calls count.
  void Detach();
  void Attach();
  bool Detached() const { return detached_ > 0; }

 signals:
  // A mini-thumbnail made on a worker thread was stored in the picture of `row`.
  void miniThumbnailArrived(int row);
  // The build states became pending, or a check's result arrived.
  void buildStatesChanged();

 private:
  struct CachedPixmap {
    const Bitmap* bitmap;
    QPixmap pixmap;
  };

  Gallery& List() const;
  void GalleryReplaced();
  void ForgetRows(int first, int last);
  void ApplyLoaded(const void* key, LoadedMiniThumbnail&& loaded);
  void StartStateCheck();
  void ApplyStates(PictureStateChecker::Result&& result);
  void ForgetState(const Picture* picture);
  void ClearStates();

  // PictureListObserver
  void RowsAboutToBeInserted(int first, int last) override;
  void RowsInserted(int first, int last) override;
  void RowsAboutToBeRemoved(int first, int last) override;
  void RowsRemoved(int first, int last) override;
  void RowsAboutToBeMoved(int first, int last, int destination) override;
  void RowsMoved(int first, int last, int destination) override;
  void AboutToBeReordered() override;
  void Reordered() override;
  void RowChanged(int row) override;
  void AboutToBeReset() override;
  void Reset() override;

  QPointer<GalleryDocument> document_;
  int detached_ = 0;
  int paused_ = 0;
  MiniThumbnailLoader* loader_;
  QCache<const Picture*, CachedPixmap> pixmaps_{kPixmapCacheSize};
  // Pictures whose file could not be read, with the file name and rotation that failed.
  std::unordered_map<const Picture*, std::pair<std::string, int>> failed_;
  PictureStateChecker* state_checker_;
  QTimer state_timer_;
  std::unordered_map<const Picture*, PictureState> states_;
  bool states_pending_ = false;
  int states_paused_ = 0;
  int outdated_count_ = 0;
  int not_built_count_ = 0;
  // The pictures of the persistent indexes while the list is reordered.
  std::vector<Picture*> reordered_pictures_;
  QModelIndexList reordered_indexes_;
};

}  // namespace lumivo
