/*
 * Copies the five HTML fields of the index pages' thumbnail table through member pointers. Only
 * the fields that differ are assigned, so the answer is true only when `to` really changed.
 */
#include "app/table_html_copy.h"

#include <string>

#include "gallery/gallery.h"

namespace lumivo {

bool CopyTableHtml(const Gallery& from, Gallery& to) {
  bool changed = false;
  for (std::string Gallery::*field :
       {&Gallery::thumbtable_starttag, &Gallery::thumbtable_endtag, &Gallery::thumbrow_starttag,
        &Gallery::thumbrow_endtag, &Gallery::thumb_cell_html}) {
    if (to.*field == from.*field) continue;
    to.*field = from.*field;
    changed = true;
  }
  return changed;
}

}  // namespace lumivo
