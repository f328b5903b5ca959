#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "generator/placeholder.h"

namespace lumivo {

class BuildRun;
class Picture;

// Expands the templates of one build run. It keeps the state of the page being expanded that
// the expansions nested in it share: how deep they are nested, how much replacement text the
// page may still receive, and whether a thumbnail table is being made.
class TemplateEngine {
 public:
  explicit TemplateEngine(BuildRun& run) : run_(run) {}
  TemplateEngine(const TemplateEngine&) = delete;
  TemplateEngine& operator=(const TemplateEngine&) = delete;

  // Replaces every placeholder of `text` by its value: picture placeholders and metadata names
  // when `picture` is given (it must belong to the run's gallery), gallery and page placeholders
  // always. `page_no` is the index page (1, 2, ...) or 0 on a picture page. Values that hold
  // placeholders are expanded in turn, within BuildRun::kMaxValueDepth and the run's
  // MaxReplacementBytes. THUMBS gives no value inside a thumbnail table: in its start tag, its
  // cells, or text that came out of a table and is scanned again. Values from outside the
  // author's hands (metadata, file names) are finished text: never scanned. Never throws for
  // any text.
  void Expand(std::string& text, Picture* picture, int page_no);

  // Whether the last outermost Expand stopped because a value would have exceeded the run's
  // MaxReplacementBytes, leaving the rest of its text unexpanded.
  bool BudgetExceeded() const { return budget_exceeded_; }

 private:
  // Expand, telling which parts of the result are finished text.
  PlaceholderValue ExpandFinished(std::string_view text, Picture* picture, int page_no);

  // The thumbnail table of index page `page_no`: the expanded start tag, the rows of expanded
  // cells (row tags on lines of their own, indented by two blanks) and the end tag, each line
  // ending in CR LF. Empty while a table is already being made, so THUMBS inside the start tag or
  // a cell cannot recurse.
  PlaceholderValue ThumbnailTable(int page_no);

  // The value of one placeholder: the thumbnail table for THUMBS, a gallery or page placeholder
  // when the name is one, else a picture placeholder or metadata name when a picture is given,
  // else the empty text. The placeholder's `decsep` is the decimal separator while the value is
  // made.
  PlaceholderValue Value(const Placeholder& placeholder, Picture* picture, int page_no);

  BuildRun& run_;
  int nesting_ = 0;               // Expand calls in progress
  std::size_t budget_ = 0;        // replacement bytes the page may still receive
  bool budget_exceeded_ = false;  // the page ran out of budget
  bool building_table_ = false;   // a THUMBS value is being made
};

// What a placeholder name stands for, in the order the engine looks names up.
enum class PlaceholderKind {
  Table,     // THUMBS, the thumbnail table (no value inside a table)
  Page,      // a gallery or page placeholder: a value everywhere
  Picture,   // a picture placeholder: a value only where a picture is expanded
  Metadata,  // a metadata attribute's name: a value (or its default) where a picture is expanded
  Unknown,   // nothing: the empty text, or the `default` parameter where a picture is expanded
};
// The kind of an upper-case placeholder name (Placeholder::Name).
PlaceholderKind KindOfPlaceholder(std::string_view name);

// round(value × mul) + add with ties to even (187.5 gives 188, 62.5 gives 62), summed in 64 bits.
// A product beyond ±9.2e18 is held at that bound.
std::int64_t ScaledSize(std::int64_t value, double mul, std::int32_t add);

}  // namespace lumivo
