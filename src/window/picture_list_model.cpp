/*
 * Turns the gallery's picture list into a Qt table model by acting as the list's observer. Each
 * list notification becomes the matching begin/end call, and the same hooks drop per-picture data
 * for removed rows and ask for a new build-state check. Per-picture data (converted pixmaps,
 * failed loads, build states) is kept in maps keyed by the Picture pointer, so it follows a
 * picture through moves and sorts. Mini-thumbnails come back through the loader's callback into
 * ApplyLoaded, and build states through the checker's callback into ApplyStates. A single-shot
 * timer gathers check requests, and Detach, the pause pairs and GalleryReplaced suspend or restart
 * this flow.
 */
#include "window/picture_list_model.h"

#include <QFileInfo>

#include "app/picture_state_text.h"
#include "foundation/settings_snapshot.h"
#include "foundation/settings_store.h"
#include "gallery/gallery.h"
#include "gallery/picture.h"
#include "window/gallery_document.h"
#include "window/image_view.h"
#include "window/mini_thumbnail_loader.h"
#include "window/qt_text.h"

namespace lumivo {

PictureListModel::PictureListModel(GalleryDocument& document, QObject* parent)
    : QAbstractTableModel(parent),
      document_(&document),
      loader_(new MiniThumbnailLoader(
          [this](const void* key, LoadedMiniThumbnail&& loaded) {
            ApplyLoaded(key, std::move(loaded));
          },
          this)),
      state_checker_(new PictureStateChecker(
          [this](PictureStateChecker::Result&& result) { ApplyStates(std::move(result)); }, this)) {
  List().SetObserver(this);
  connect(&document, &GalleryDocument::galleryReplaced, this, &PictureListModel::GalleryReplaced);
  // Every CheckBuildStates restarts this single-shot timer, so a burst of requests starts one
  // check kStateCheckDelayMs after the last one.
  state_timer_.setSingleShot(true);
  state_timer_.setInterval(kStateCheckDelayMs);
  connect(&state_timer_, &QTimer::timeout, this, &PictureListModel::StartStateCheck);
  CheckBuildStates();
}

PictureListModel::~PictureListModel() {
  // Deleting the loader here rather than leaving it to QObject's child cleanup ends it before this
  // model's members are destroyed; its callback writes into those members.
  delete loader_;
  // document_ is a QPointer, so a document that was destroyed first is not touched.
  if (document_) List().SetObserver(nullptr);
}

Gallery& PictureListModel::List() const { return document_->gallery(); }

int PictureListModel::rowCount(const QModelIndex& parent) const {
  // No rows while detached or once the document is gone, so views do not read a list that may be
  // changing elsewhere.
  if (parent.isValid() || Detached() || !document_) return 0;
  return List().Count();
}

int PictureListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

Picture* PictureListModel::PictureAt(int row) const {
  if (Detached() || !document_) return nullptr;
  return List().ImageAt(row);
}

QVariant PictureListModel::data(const QModelIndex& index, int role) const {
  const Picture* picture = PictureAt(index.row());
  if (picture == nullptr) return {};
  const bool state_text = role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole;
  // Build states are answered on "Pos" only: the state role on other columns, and a picture not
  // checked yet, give nothing.
  if (role == BuildStateRole || (state_text && index.column() == Pos)) {
    const std::optional<PictureState> state = BuildStateAt(index.row());
    if (index.column() != Pos || !state) return {};
    if (role == BuildStateRole) return static_cast<int>(state->Overall());
    return ToQString(PictureStateText(*state));
  }
  if (role == Qt::ToolTipRole && index.column() == Ident) {
    // The whole path, which the cell shows only the end of, cut where it is too long.
    QString tip = ToQString(picture->filename);
    if (!picture->image_id.empty()) tip += QLatin1Char('\n') + ToQString(picture->image_id);
    return tip;
  }
  if (role != Qt::DisplayRole) return {};
  // "Pos" is the row number, which the delegate paints: as data it would change on every insert
  // above the row, which item views take for a change of the row's content.
  switch (index.column()) {
    case Caption:
      return ToQString(picture->caption);
    case Ident:
      // Two lines: the bare file name and the image id.
      return QFileInfo(ToQString(picture->filename)).fileName() + QLatin1Char('\n') +
             ToQString(picture->image_id);
    default:
      return {};
  }
}

QVariant PictureListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Row headers count from 1: section 0 shows 1.
  if (orientation == Qt::Vertical) return section + 1;
  static const char* const kTitles[] = {"Pos", "Thumb", "Caption", "Ident"};
  return section >= 0 && section < ColumnCount ? QString::fromLatin1(kTitles[section]) : QVariant();
}

Qt::ItemFlags PictureListModel::flags(const QModelIndex& index) const {
  // The invalid index stands for the space outside the rows, so drops there are accepted as well.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QPixmap PictureListModel::MiniThumbnail(int row) {
  const Picture* picture = PictureAt(row);
  if (picture == nullptr || !List().handle_gridthumbs) return {};
  if (const Bitmap* bitmap = picture->MiniThumbnail.get()) {
    // The cached pixmap is checked against the bitmap it was made from, so a picture whose bitmap
    // was replaced gets a fresh conversion.
    const CachedPixmap* cached = pixmaps_.object(picture);
    if (cached != nullptr && cached->bitmap == bitmap) return cached->pixmap;
    QPixmap pixmap = QPixmap::fromImage(BitmapImage(*bitmap));
    // The cache owns the entry and keeps at most kPixmapCacheSize of them.
    pixmaps_.insert(picture, new CachedPixmap{bitmap, pixmap});
    return pixmap;
  }
  // While paused nothing is requested; the row stays empty until it is painted again after Resume.
  if (paused_ > 0) return {};
  const auto failed = failed_.find(picture);
  // A failed load is retried only when the file name or rotation changed since, e.g. after the
  // picture was rotated.
  if (failed != failed_.end() && failed->second.first == picture->filename &&
      failed->second.second == picture->rotate) {
    return {};
  }
  // The pixmap comes later through ApplyLoaded and miniThumbnailArrived; until then the row is
  // painted without one.
  loader_->Request(picture, picture->filename, picture->rotate);
  return {};
}

void PictureListModel::SetImagingOptions(const ImagingOptions& options) {
  loader_->SetOptions(options);
}

void PictureListModel::WaitForMiniThumbnails() { loader_->WaitForIdle(); }

bool PictureListModel::MiniThumbnailPending(int row) const {
  const Picture* picture = PictureAt(row);
  return picture != nullptr && loader_->IsPending(picture);
}

void PictureListModel::ForgetMiniThumbnails() {
  loader_->ForgetAll();
  pixmaps_.clear();
  failed_.clear();
}

void PictureListModel::ApplyLoaded(const void* key, LoadedMiniThumbnail&& loaded) {
  // Results for a detached or paused model are dropped; painting asks for them again later.
  if (Detached() || paused_ > 0 || !document_) return;
  Gallery& gallery = List();
  // The key was not forgotten, so the picture is still in the list.
  Picture* picture = gallery.ImageAt(gallery.IndexOf(static_cast<const Picture*>(key)));
  // The result is stale when the picture's file or rotation changed after the request, when the
  // picture already has a bitmap, or when mini-thumbnails were turned off meanwhile.
  if (picture == nullptr || picture->filename != loaded.path || picture->rotate != loaded.rotate ||
      picture->MiniThumbnail || !gallery.handle_gridthumbs) {
    return;
  }
  // The original size is stored even when no bitmap came back, as long as the loader found a size.
  if (loaded.original.width > 0 || loaded.original.height > 0) {
    picture->original_width = loaded.original.width;
    picture->original_height = loaded.original.height;
  }
  const int row = gallery.IndexOf(picture);
  if (!loaded.bitmap) {
    // Remembered so that MiniThumbnail does not ask again for the same file and rotation.
    failed_[picture] = {loaded.path, loaded.rotate};
    return;
  }
  picture->MiniThumbnail = std::make_unique<Bitmap>(std::move(*loaded.bitmap));
  gallery.NotifyChanged(row);
  emit miniThumbnailArrived(row);
}

void PictureListModel::ForgetRows(int first, int last) {
  // The keys are raw picture pointers. Dropping the entries before the rows go stops a new picture
  // at a reused address from inheriting a stale pixmap, failure or state, and keeps the counts
  // right.
  for (int row = first; row <= last; ++row) {
    const Picture* picture = List().ImageAt(row);
    loader_->Forget(picture);
    pixmaps_.remove(picture);
    failed_.erase(picture);
    ForgetState(picture);
  }
}

std::optional<PictureState> PictureListModel::BuildStateAt(int row) const {
  const auto found = states_.find(PictureAt(row));
  if (found == states_.end()) return std::nullopt;
  return found->second;
}

void PictureListModel::CheckBuildStates() {
  // A running check is invalidated and the timer restarted on every call; buildStatesChanged is
  // sent only on the change to pending.
  state_checker_->Invalidate();
  state_timer_.start();
  if (states_pending_) return;
  states_pending_ = true;
  emit buildStatesChanged();
}

void PictureListModel::StartStateCheck() {
  // Pausing and detaching end with a check of their own.
  if (states_paused_ > 0 || Detached() || !document_) return;
  // The imaging options come from a fresh settings snapshot, so a check sees the options in effect
  // when it starts.
  SettingsSnapshot settings(Profile());
  state_checker_->Check(List(), ReadImagingOptions(settings));
}

void PictureListModel::ApplyStates(PictureStateChecker::Result&& result) {
  // Each result replaces all states. result.pictures and result.states run in parallel: entry i of
  // one belongs to entry i of the other.
  ClearStates();
  states_.reserve(result.states.size());
  for (std::size_t i = 0; i < result.states.size(); ++i) {
    const PictureState& state = result.states[i];
    outdated_count_ += state.Overall() == BuildState::Outdated ? 1 : 0;
    not_built_count_ += state.Overall() == BuildState::NotBuilt ? 1 : 0;
    states_.emplace(result.pictures[i], state);
  }
  states_pending_ = false;
  // Only "Pos" carries states, so only that column is announced; with no rows the range would be
  // invalid.
  if (rowCount() > 0) {
    emit dataChanged(index(0, Pos), index(rowCount() - 1, Pos), {BuildStateRole, Qt::ToolTipRole});
  }
  emit buildStatesChanged();
}

// Keeps both counts equal to what states_ still holds.
void PictureListModel::ForgetState(const Picture* picture) {
  const auto found = states_.find(picture);
  if (found == states_.end()) return;
  const BuildState overall = found->second.Overall();
  outdated_count_ -= overall == BuildState::Outdated ? 1 : 0;
  not_built_count_ -= overall == BuildState::NotBuilt ? 1 : 0;
  states_.erase(found);
}

void PictureListModel::ClearStates() {
  states_.clear();
  outdated_count_ = 0;
  not_built_count_ = 0;
}

void PictureListModel::PauseBuildStates() {
  // Only the outermost pause acts; nested ones just count.
  if (states_paused_++ > 0) return;
  state_timer_.stop();
  state_checker_->Invalidate();
  if (states_pending_) return;
  states_pending_ = true;
  emit buildStatesChanged();
}

void PictureListModel::ResumeBuildStates() {
  // Surplus resumes are ignored; the last one starts the check asked for while paused.
  if (states_paused_ > 0 && --states_paused_ == 0) CheckBuildStates();
}

void PictureListModel::PauseMiniThumbnails() {
  // The first pause forgets pending requests; Resume asks for nothing itself, painting does.
  if (paused_++ == 0) loader_->ForgetAll();
}

void PictureListModel::ResumeMiniThumbnails() {
  if (paused_ > 0) --paused_;
}

void PictureListModel::Detach() {
  // Only the first call detaches. The counter rises before the reset, so rowCount already answers
  // 0 when the views read after endResetModel.
  if (detached_++ > 0) return;
  state_timer_.stop();
  state_checker_->Invalidate();
  beginResetModel();
  // Unhooked so that changes made while detached do not reach Qt.
  if (document_) List().SetObserver(nullptr);
  ForgetMiniThumbnails();
  endResetModel();
}

void PictureListModel::Attach() {
  // Only the last Attach takes effect. The list may have changed meanwhile, so the views start
  // over and the states are checked anew.
  if (detached_ == 0 || --detached_ > 0) return;
  beginResetModel();
  if (document_) List().SetObserver(this);
  endResetModel();
  CheckBuildStates();
}

void PictureListModel::GalleryReplaced() {
  beginResetModel();
  ForgetMiniThumbnails();
  ClearStates();
  // The document now holds another gallery, so the observer moves to it; while detached, Attach
  // hooks it instead.
  if (!Detached()) List().SetObserver(this);
  endResetModel();
  CheckBuildStates();
}

void PictureListModel::RowsAboutToBeInserted(int first, int last) {
  beginInsertRows(QModelIndex(), first, last);
}

void PictureListModel::RowsInserted(int, int) {
  endInsertRows();
  // New pictures have no state yet, so a check is asked for.
  CheckBuildStates();
}

void PictureListModel::RowsAboutToBeRemoved(int first, int last) {
  // A check under way may hold the removed pictures: it starts over without them.
  if (states_pending_) CheckBuildStates();
  ForgetRows(first, last);
  beginRemoveRows(QModelIndex(), first, last);
}

void PictureListModel::RowsRemoved(int, int) {
  endRemoveRows();
  // The counts lost the removed pictures.
  emit buildStatesChanged();
}

void PictureListModel::RowsAboutToBeMoved(int first, int last, int destination) {
  // Moves keep the same pictures, so the maps keyed by them need no change.
  beginMoveRows(QModelIndex(), first, last, QModelIndex(), destination);
}

void PictureListModel::RowsMoved(int, int, int) { endMoveRows(); }

void PictureListModel::AboutToBeReordered() {
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // Remembers each persistent index with the picture under it, because the rows are about to
  // change beneath them.
  reordered_indexes_ = persistentIndexList();
  reordered_pictures_.clear();
  reordered_pictures_.reserve(static_cast<std::size_t>(reordered_indexes_.size()));
  for (const QModelIndex& index : reordered_indexes_) {
    reordered_pictures_.push_back(List().ImageAt(index.row()));
  }
}

void PictureListModel::Reordered() {
  QModelIndexList moved;
  moved.reserve(reordered_indexes_.size());
  for (qsizetype i = 0; i < reordered_indexes_.size(); ++i) {
    const int row = List().IndexOf(reordered_pictures_[static_cast<std::size_t>(i)]);
    // Each index follows its picture: one on row 2 whose picture is sorted to row 7 becomes (7,
    // same column); a picture no longer found gives an invalid index.
    moved.push_back(row < 0 ? QModelIndex() : index(row, reordered_indexes_[i].column()));
  }
  changePersistentIndexList(reordered_indexes_, moved);
  reordered_indexes_.clear();
  reordered_pictures_.clear();
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void PictureListModel::RowChanged(int row) {
  // The cached pixmap may be outdated, so it is dropped and every column of the row is announced.
  pixmaps_.remove(List().ImageAt(row));
  emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void PictureListModel::AboutToBeReset() {
  beginResetModel();
  // All per-picture data goes with the reset; Reset asks for a new check once the rows are back.
  ForgetMiniThumbnails();
  ClearStates();
}

void PictureListModel::Reset() {
  endResetModel();
  CheckBuildStates();
}

}  // namespace lumivo
