/*
 * Builds the HTML table of thumbnail cells for one page. The start tag, and each cell together
 * with its picture, go through the run's template expansion, and row tags are placed around every
 * thumbs_horz cells. A flag on the BuildRun, held set by TableGuard for the whole call, makes any
 * call made while the table is being built return empty text instead of recursing.
 */
#include <algorithm>
#include <cstdint>

#include "gallery/gallery.h"
#include "generator/maker.h"
#include "generator/template_engine.h"

namespace lumivo {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

class TableGuard {
 public:
  // Sets the flag on entry and clears it on every exit, including an exception from template
  // expansion.
  explicit TableGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~TableGuard() { flag_ = false; }
  TableGuard(const TableGuard&) = delete;
  TableGuard& operator=(const TableGuard&) = delete;

 private:
  bool& flag_;
};

void AppendRowTag(std::string& table, const std::string& tag) {
  table += "  ";
  table += tag;
  table += kLineEnd;
}

}  // namespace

std::string TemplateEngine::ThumbnailTable(BuildRun& run, int page_no) {
  if (run.building_thumbnail_table_) return {};
  const TableGuard guard(run.building_thumbnail_table_);
  const Gallery& gallery = run.gallery;

  std::string table = gallery.thumbtable_starttag;
  run.ExpandTemplate(table, nullptr, page_no);
  table += kLineEnd;

  // Pictures shown on this page, as list positions [first, end).
  std::int64_t first = 0;
  std::int64_t end = gallery.Count();
  if (gallery.thumbs_per_page >= 1) {
    // Pages count from 1: with 12 per page, page 3 covers positions 24 to 35, cut at the picture
    // count. Page 0 gives first -12 and end 0, so after first is raised to 0 the range is empty.
    first = (std::int64_t(page_no) - 1) * gallery.thumbs_per_page;
    end = std::min(end, first + gallery.thumbs_per_page);
    first = std::max<std::int64_t>(first, 0);
  }
  // Without a sensible row length all cells share one row.
  const std::int64_t per_row = gallery.thumbs_horz >= 1 ? gallery.thumbs_horz : INT64_MAX;
  std::int64_t i = 0;
  for (; first + i < end; ++i) {
    // A new row opens at each multiple of per_row and closes the previous row first: with 4 per
    // row, 10 cells give rows of 4, 4 and 2.
    if (i % per_row == 0) {
      if (i > 0) AppendRowTag(table, gallery.thumbrow_endtag);
      AppendRowTag(table, gallery.thumbrow_starttag);
    }
    std::string cell = gallery.thumb_cell_html;
    run.ExpandTemplate(cell, gallery.ImageAt(int(first + i)), page_no);
    table += cell;
  }
  // An empty page gets no row tags at all, only the table tags.
  if (i > 0) AppendRowTag(table, gallery.thumbrow_endtag);
  table += gallery.thumbtable_endtag;
  table += kLineEnd;
  return table;
}

}  // namespace lumivo
