#include "window/picture_list_model.h"

#include <QFileInfo>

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
          this)) {
  List().SetObserver(this);
  connect(&document, &GalleryDocument::galleryReplaced, this, &PictureListModel::GalleryReplaced);
}

PictureListModel::~PictureListModel() {
  delete loader_;
  if (document_) List().SetObserver(nullptr);
}

Gallery& PictureListModel::List() const { return document_->gallery(); }

int PictureListModel::rowCount(const QModelIndex& parent) const {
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
  if (picture == nullptr || role != Qt::DisplayRole) return {};
  // "Pos" is the row number, which the delegate paints: as data it would change on every insert
  // above the row, which item views take for a change of the row's content.
  switch (index.column()) {
    case Caption:
      return ToQString(picture->caption);
    case Ident:
      return QFileInfo(ToQString(picture->filename)).fileName() + QLatin1Char('\n') +
             ToQString(picture->image_id);
    default:
      return {};
  }
}

QVariant PictureListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  static const char* const kTitles[] = {"Pos", "Thumb", "Caption", "Ident"};
  return section >= 0 && section < ColumnCount ? QString::fromLatin1(kTitles[section]) : QVariant();
}

Qt::ItemFlags PictureListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QPixmap PictureListModel::MiniThumbnail(int row) {
  const Picture* picture = PictureAt(row);
  if (picture == nullptr || !List().handle_gridthumbs) return {};
  if (const Bitmap* bitmap = picture->MiniThumbnail.get()) {
    const CachedPixmap* cached = pixmaps_.object(picture);
    if (cached != nullptr && cached->bitmap == bitmap) return cached->pixmap;
    QPixmap pixmap = QPixmap::fromImage(BitmapImage(*bitmap));
    pixmaps_.insert(picture, new CachedPixmap{bitmap, pixmap});
    return pixmap;
  }
  if (paused_ > 0) return {};
  const auto failed = failed_.find(picture);
  if (failed != failed_.end() && failed->second.first == picture->filename &&
      failed->second.second == picture->rotate) {
    return {};
  }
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
  if (Detached() || paused_ > 0 || !document_) return;
  Gallery& gallery = List();
  // The key was not forgotten, so the picture is still in the list.
  Picture* picture = gallery.ImageAt(gallery.IndexOf(static_cast<const Picture*>(key)));
  if (picture == nullptr || picture->filename != loaded.path || picture->rotate != loaded.rotate ||
      picture->MiniThumbnail || !gallery.handle_gridthumbs) {
    return;
  }
  if (loaded.original.width > 0 || loaded.original.height > 0) {
    picture->original_width = loaded.original.width;
    picture->original_height = loaded.original.height;
  }
  const int row = gallery.IndexOf(picture);
  if (!loaded.bitmap) {
    failed_[picture] = {loaded.path, loaded.rotate};
    return;
  }
  picture->MiniThumbnail = std::make_unique<Bitmap>(std::move(*loaded.bitmap));
  gallery.NotifyChanged(row);
  emit miniThumbnailArrived(row);
}

void PictureListModel::ForgetRows(int first, int last) {
  for (int row = first; row <= last; ++row) {
    const Picture* picture = List().ImageAt(row);
    loader_->Forget(picture);
    pixmaps_.remove(picture);
    failed_.erase(picture);
  }
}

void PictureListModel::PauseMiniThumbnails() {
  if (paused_++ == 0) loader_->ForgetAll();
}

void PictureListModel::ResumeMiniThumbnails() {
  if (paused_ > 0) --paused_;
}

void PictureListModel::Detach() {
  if (detached_++ > 0) return;
  beginResetModel();
  if (document_) List().SetObserver(nullptr);
  ForgetMiniThumbnails();
  endResetModel();
}

void PictureListModel::Attach() {
  if (detached_ == 0 || --detached_ > 0) return;
  beginResetModel();
  if (document_) List().SetObserver(this);
  endResetModel();
}

void PictureListModel::GalleryReplaced() {
  beginResetModel();
  ForgetMiniThumbnails();
  if (!Detached()) List().SetObserver(this);
  endResetModel();
}

void PictureListModel::RowsAboutToBeInserted(int first, int last) {
  beginInsertRows(QModelIndex(), first, last);
}

void PictureListModel::RowsInserted(int, int) { endInsertRows(); }

void PictureListModel::RowsAboutToBeRemoved(int first, int last) {
  ForgetRows(first, last);
  beginRemoveRows(QModelIndex(), first, last);
}

void PictureListModel::RowsRemoved(int, int) { endRemoveRows(); }

void PictureListModel::RowsAboutToBeMoved(int first, int last, int destination) {
  beginMoveRows(QModelIndex(), first, last, QModelIndex(), destination);
}

void PictureListModel::RowsMoved(int, int, int) { endMoveRows(); }

void PictureListModel::AboutToBeReordered() {
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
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
    moved.push_back(row < 0 ? QModelIndex() : index(row, reordered_indexes_[i].column()));
  }
  changePersistentIndexList(reordered_indexes_, moved);
  reordered_indexes_.clear();
  reordered_pictures_.clear();
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void PictureListModel::RowChanged(int row) {
  pixmaps_.remove(List().ImageAt(row));
  emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void PictureListModel::AboutToBeReset() {
  beginResetModel();
  ForgetMiniThumbnails();
}

void PictureListModel::Reset() { endResetModel(); }

}  // namespace lumivo
