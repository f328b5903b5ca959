#pragma once

namespace lumivo {

class Gallery;

// "Übernehmen von...": the HTML of the index pages' thumbnail table (its start and end tags,
// the rows' start and end tags and the cell) of `from` into `to`. Answers whether `to` changed.
bool CopyTableHtml(const Gallery& from, Gallery& to);

}  // namespace lumivo
