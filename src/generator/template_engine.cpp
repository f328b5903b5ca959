#include "generator/template_engine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "gallery/gallery.h"
#include "generator/build_run.h"
#include "generator/page_values.h"
#include "generator/picture_values.h"
#include "generator/placeholder.h"
#include "metadata/image_info.h"
#include "metadata/number_pattern.h"

namespace lumivo {
namespace {

// Where a byte of the text came from: the number of nested replacements (0 for the template
// itself), whether it is finished text from outside (it never forms a marker), and whether a
// thumbnail table's value holds it.
constexpr std::uint8_t kDepthMask = 0x3F;
constexpr std::uint8_t kFinished = 0x40;
constexpr std::uint8_t kFromTable = 0x80;
constexpr std::string_view kMarker = "##";
constexpr std::string_view kTableName = "THUMBS";

// The text still to be scanned, each byte tagged with its origin. Values are put in front of it;
// the free room before the unscanned part grows as scanning goes on, so most values cost no move
// of the rest.
class PendingText {
 public:
  explicit PendingText(std::string_view text) : text_(text), origin_(text.size(), 0) {}

  const std::string& Buffer() const { return text_; }
  std::size_t Start() const { return start_; }
  void SkipTo(std::size_t pos) { start_ = pos; }
  std::uint8_t OriginAt(std::size_t pos) const { return origin_[pos]; }
  // The deepest nesting among the bytes, with kFromTable when any of them came from a table.
  std::uint8_t Origin(std::size_t pos, std::size_t length) const {
    std::uint8_t depth = 0;
    std::uint8_t table = 0;
    for (std::size_t i = pos; i < pos + length; ++i) {
      depth = std::max<std::uint8_t>(depth, origin_[i] & kDepthMask);
      table |= origin_[i] & kFromTable;
    }
    return depth | table;
  }

  // The first "##" at or after `from` whose bytes are no finished text; npos when there is none.
  std::size_t FindMarker(std::size_t from) const {
    for (;;) {
      const std::size_t pos = text_.find(kMarker, from);
      if (pos == std::string::npos) return pos;
      if (((origin_[pos] | origin_[pos + 1]) & kFinished) == 0) return pos;
      from = pos + 1;
    }
  }

  // Placed in front with `origin`; the bytes that `finished` lists get kFinished as well.
  void Prepend(std::string_view value, std::uint8_t origin, const FinishedRanges& finished = {}) {
    if (value.empty()) return;
    if (value.size() > start_) {
      // Room for this value and as much again as the text holds, so the next values fit.
      const std::size_t rest = text_.size() - start_;
      const std::size_t room = value.size() + rest;
      std::string text(room, '\0');
      text.append(text_, start_);
      std::vector<std::uint8_t> origins(room, 0);
      origins.insert(origins.end(), origin_.begin() + std::ptrdiff_t(start_), origin_.end());
      text_ = std::move(text);
      origin_ = std::move(origins);
      start_ = room;
    }
    start_ -= value.size();
    std::copy(value.begin(), value.end(), text_.begin() + std::ptrdiff_t(start_));
    std::fill_n(origin_.begin() + std::ptrdiff_t(start_), value.size(), origin);
    for (const auto& [pos, length] : finished) {
      for (std::size_t i = start_ + pos; i < start_ + pos + length; ++i) origin_[i] |= kFinished;
    }
  }

  // The first placeholder whose markers are no finished text, as FindPlaceholder finds it.
  Placeholder FindPlaceholder() const {
    Placeholder found;
    found.Pos = FindMarker(start_);
    if (found.Pos == Placeholder::npos) return found;
    const std::size_t inner = found.Pos + kMarker.size();
    const std::size_t close = FindMarker(inner);
    if (close == Placeholder::npos) return found;
    found.Length = close + kMarker.size() - found.Pos;
    ReadPlaceholder(std::string_view(text_).substr(inner, close - inner), found.Name, found.Params);
    return found;
  }

 private:
  std::string text_;
  std::vector<std::uint8_t> origin_;
  std::size_t start_ = 0;
};

// Sets a flag for its lifetime and restores the previous value.
class FlagGuard {
 public:
  FlagGuard(bool& flag, bool value) : flag_(flag), previous_(flag) { flag_ = value; }
  ~FlagGuard() { flag_ = previous_; }
  FlagGuard(const FlagGuard&) = delete;
  FlagGuard& operator=(const FlagGuard&) = delete;

 private:
  bool& flag_;
  bool previous_;
};

class NestingGuard {
 public:
  explicit NestingGuard(int& nesting) : nesting_(nesting) { ++nesting_; }
  ~NestingGuard() { --nesting_; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  int& nesting_;
};

constexpr std::string_view kLineEnd = "\r\n";

bool IsWhollyFinished(const PlaceholderValue& value) {
  return value.finished.size() == 1 && value.finished[0].first == 0 &&
         value.finished[0].second == value.text.size();
}

void AppendRowTag(std::string& table, const std::string& tag) {
  table += "  ";
  table += tag;
  table += kLineEnd;
}

}  // namespace

std::int64_t ScaledSize(std::int64_t value, double mul, std::int32_t add) {
  constexpr double kBound = 9.2e18;
  const double product = double(value) * mul;
  double rounded = std::floor(product);
  const double fraction = product - rounded;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) rounded += 1.0;
  if (!(rounded > -kBound)) rounded = -kBound;  // also catches NaN
  if (rounded > kBound) rounded = kBound;
  return std::int64_t(rounded) + add;
}

PlaceholderKind KindOfPlaceholder(std::string_view name) {
  if (name == kTableName) return PlaceholderKind::Table;
  if (IsPageName(name)) return PlaceholderKind::Page;
  if (IsPictureName(name)) return PlaceholderKind::Picture;
  if (ImageInfo::IsAttributeName(name)) return PlaceholderKind::Metadata;
  return PlaceholderKind::Unknown;
}

PlaceholderValue TemplateEngine::Value(const Placeholder& placeholder, Picture* picture,
                                       int page_no) {
  const CommonParams common = ReadCommonParams(placeholder.Params);
  const DecimalSeparatorOverride decimal_separator(common.decsep);
  if (placeholder.Name == kTableName) return ThumbnailTable(page_no);
  if (auto value = PageValue(run_, placeholder, common, page_no)) return std::move(*value);
  if (picture) return PictureValue(run_, placeholder, common, *picture);
  return {};
}

void TemplateEngine::Expand(std::string& text, Picture* picture, int page_no) {
  PlaceholderValue expanded = ExpandFinished(text, picture, page_no);
  text = std::move(expanded.text);
}

// Each round replaces the first placeholder of the text and scans again from where the value
// begins; the text before it holds no "##" and stays as it is, so this is the same as scanning
// the whole text again, only without the quadratic cost. One byte of that text is handed back
// when it is a "#" that could begin a marker with the value's first byte. A finished value goes
// straight to the output: nothing in it is scanned.
PlaceholderValue TemplateEngine::ExpandFinished(std::string_view text, Picture* picture,
                                                int page_no) {
  if (nesting_ == 0) {
    budget_ = run_.MaxReplacementBytes;
    budget_exceeded_ = false;
  }
  const NestingGuard guard(nesting_);

  PendingText pending(text);
  PlaceholderValue out;
  out.text.reserve(text.size());
  std::uint8_t out_tail_origin = 0;  // origin of out's last byte
  bool out_tail_settled = true;      // out's last byte may not begin a marker
  for (;;) {
    const Placeholder found = pending.FindPlaceholder();
    if (found.Pos == Placeholder::npos || found.Length == 0) break;
    if (found.Pos > pending.Start()) {
      out.text.append(pending.Buffer(), pending.Start(), found.Pos - pending.Start());
      out_tail_origin = pending.OriginAt(found.Pos - 1);
      out_tail_settled = (out_tail_origin & kFinished) != 0;
    }
    const std::uint8_t origin = pending.Origin(found.Pos, found.Length);
    const int depth = origin & kDepthMask;
    if (depth >= BuildRun::kMaxValueDepth) {
      out.text.append(pending.Buffer(), found.Pos, found.Length);
      out_tail_settled = true;
      pending.SkipTo(found.Pos + found.Length);
      continue;
    }
    PlaceholderValue value;
    {
      const FlagGuard in_table(building_table_, building_table_ || (origin & kFromTable) != 0);
      value = Value(found, picture, page_no);
    }
    if (value.text.size() > budget_) {
      budget_ = 0;
      budget_exceeded_ = true;
      break;
    }
    budget_ -= value.text.size();
    pending.SkipTo(found.Pos + found.Length);
    if (IsWhollyFinished(value)) {
      if (!value.text.empty()) {
        out.finished.emplace_back(out.text.size(), value.text.size());
        out.text += value.text;
        out_tail_settled = true;
      }
      continue;
    }
    const std::uint8_t table = (origin & kFromTable) | (found.Name == kTableName ? kFromTable : 0);
    pending.Prepend(value.text, std::uint8_t(depth + 1) | table, value.finished);
    if (!out_tail_settled && !out.text.empty() && out.text.back() == '#') {
      out.text.pop_back();
      pending.Prepend("#", out_tail_origin);
      out_tail_settled = true;
    }
  }
  out.text.append(pending.Buffer(), pending.Start());
  return out;
}

PlaceholderValue TemplateEngine::ThumbnailTable(int page_no) {
  if (building_table_) return {};
  const FlagGuard guard(building_table_, true);
  const Gallery& gallery = run_.gallery;

  PlaceholderValue table = ExpandFinished(gallery.thumbtable_starttag, nullptr, page_no);
  table.text += kLineEnd;

  // Pictures shown on this page, as list positions [first, end).
  std::int64_t first = 0;
  std::int64_t end = gallery.Count();
  if (gallery.thumbs_per_page >= 1) {
    first = (std::int64_t(page_no) - 1) * gallery.thumbs_per_page;
    end = std::min(end, first + gallery.thumbs_per_page);
    first = std::max<std::int64_t>(first, 0);
  }
  // Without a sensible row length all cells share one row.
  const std::int64_t per_row = gallery.thumbs_horz >= 1 ? gallery.thumbs_horz : INT64_MAX;
  std::int64_t i = 0;
  for (; first + i < end; ++i) {
    if (i % per_row == 0) {
      if (i > 0) AppendRowTag(table.text, gallery.thumbrow_endtag);
      AppendRowTag(table.text, gallery.thumbrow_starttag);
    }
    const PlaceholderValue cell =
        ExpandFinished(gallery.thumb_cell_html, gallery.ImageAt(int(first + i)), page_no);
    for (const auto& [pos, length] : cell.finished) {
      table.finished.emplace_back(table.text.size() + pos, length);
    }
    table.text += cell.text;
  }
  if (i > 0) AppendRowTag(table.text, gallery.thumbrow_endtag);
  table.text += gallery.thumbtable_endtag;
  table.text += kLineEnd;
  return table;
}

}  // namespace lumivo
