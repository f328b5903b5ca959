#include "gallery/sorting.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <numeric>
#include <vector>

#include "foundation/file_helpers.h"
#include "foundation/number_text.h"
#include "foundation/text_helpers.h"
#include "foundation/translation.h"
#include "gallery/gallery.h"
#include "gallery/gallery_text.h"

namespace lumivo {

void FillSortModes(NamedValueList& list) {
  list = {{Tr("Sorting", "Dateiname"), static_cast<int>(SortMode::FileName)},
          {Tr("Sorting", "Datei-Pfad und -Name"), static_cast<int>(SortMode::FilePath)},
          {Tr("Sorting", "Caption"), static_cast<int>(SortMode::Caption)},
          {Tr("Sorting", "Breite"), static_cast<int>(SortMode::Width)},
          {Tr("Sorting", "Höhe"), static_cast<int>(SortMode::Height)},
          {Tr("Sorting", "Breite : Höhe"), static_cast<int>(SortMode::WidthToHeight)},
          {Tr("Sorting", "Höhe : Breite"), static_cast<int>(SortMode::HeightToWidth)},
          {Tr("Sorting", "Datei-Datum"), static_cast<int>(SortMode::FileDate)}};
}

namespace {

struct KnownSize {
  int w = 0;
  int h = 0;
};

KnownSize SizeOf(const Picture& picture) {
  if (picture.original_width > 0) return {picture.original_width, picture.original_height};
  if (picture.MiniThumbnail)
    return {picture.MiniThumbnail->width(), picture.MiniThumbnail->height()};
  return {};
}

std::string RatioKey(int numerator, int denominator) {
  if (denominator <= 0) return {};
  return PadLeft(FloatText(10, ".", static_cast<double>(numerator) / denominator), 25);
}

// The file's modification time as YYYYMMDDHHNNSS; a missing file counts as the date value 0 of
// the day-count calendar the key stems from, 30 December 1899 at midnight.
std::string FileDateTimeKey(const std::string& path) {
  const QDateTime stamp = FileDateTime(path);
  if (!stamp.isValid()) return "18991230000000";
  return stamp.toString(QStringLiteral("yyyyMMddHHmmss")).toStdString();
}

}  // namespace

std::string Picture::SortKey(SortMode mode) const {
  const KnownSize size = SizeOf(*this);
  switch (mode) {
    case SortMode::FileName:
      return std::string(gallery_text::FileNamePart(filename));
    case SortMode::FilePath:
      return PadRight(std::string(gallery_text::FolderPart(filename)), 255) +
             std::string(gallery_text::FileNamePart(filename));
    case SortMode::Caption:
      return caption;
    case SortMode::Width:
      return ZeroPadded(size.w, 10) + ZeroPadded(size.h, 10);
    case SortMode::Height:
      return ZeroPadded(size.h, 10) + ZeroPadded(size.w, 10);
    case SortMode::WidthToHeight:
      return RatioKey(size.w, size.h);
    case SortMode::HeightToWidth:
      return RatioKey(size.h, size.w);
    case SortMode::FileDate:
      return FileDateTimeKey(filename);
    default:
      return {};
  }
}

namespace {

// Each key's rank among the distinct keys in collation order, equal keys sharing one. Collation
// is a total preorder, so comparing ranks answers as comparing the keys would, and the exchange
// sort below compares integers instead of collating texts n² / 2 times.
std::vector<int> CollationRanks(const std::vector<QString>& keys, const QCollator& collator) {
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return collator.compare(keys[a], keys[b]) < 0;
  });
  std::vector<int> ranks(keys.size());
  int rank = 0;
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (k > 0 && collator.compare(keys[order[k - 1]], keys[order[k]]) != 0) ++rank;
    ranks[order[k]] = rank;
  }
  return ranks;
}

}  // namespace

bool Gallery::SortImages(SortMode mode, bool ascending) {
  std::vector<Picture*> pictures(Images().begin(), Images().end());

  // A picture's key cannot change while the list is sorted, so each is computed once; the file
  // date key would otherwise ask the file system for every comparison. (Collation keys would be
  // quicker, but in the C locale Qt builds them case-sensitively.)
  std::vector<QString> keys;
  keys.reserve(pictures.size());
  for (const Picture* picture : pictures) {
    keys.push_back(QString::fromStdString(picture->SortKey(mode)));
  }

  QCollator collator{QLocale()};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::vector<int> ranks = CollationRanks(keys, collator);
  bool changed = false;
  const std::size_t n = pictures.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      const int result = ascending ? ranks[i] - ranks[j] : ranks[j] - ranks[i];
      if (result > 0) {
        std::swap(pictures[i], pictures[j]);
        std::swap(ranks[i], ranks[j]);
        changed = true;
      }
    }
  }

  Reorder(pictures);
  return changed;
}

}  // namespace lumivo
