#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/xml_lists.h"

// Finding and reading the placeholders of a template: a name and optional parameters between two
// "##" markers. Nothing here throws or keeps state.
namespace lumivo {

struct Placeholder {
  static constexpr std::size_t npos = std::string_view::npos;

  // Byte position of the opening "##"; npos when the text holds no "##" from the start position on.
  std::size_t Pos = npos;
  // Bytes from the opening "##" to the end of the closing "##"; 0 when the closing "##" is missing
  // (then Name and Params stay empty).
  std::size_t Length = 0;
  // The name in upper case ("##caption##" and "## CAPTION ##" both give "CAPTION").
  std::string Name;
  // The parameters, names in lower case, values verbatim. The list is ordered by name; when a
  // name occurs twice, the later one in the template comes first, so AttrValue finds the value
  // written last.
  AttributeList Params;
};

// The first placeholder that begins at or after byte `start`: the closing "##" is the next "##"
// after the opening one (it may not share a character with it). Between the markers, after
// trimming blanks and control characters at both ends, the name runs up to the first TAB, LF, CR
// or blank; the parameters are read after that character as quoted name="value" pairs (the
// attribute walk of AttributeList), stopping at a ">" outside quotes or at a character that cannot
// begin a name.
Placeholder FindPlaceholder(std::string_view text, std::size_t start);

// Name and parameters of the text between the markers of one placeholder (the markers excluded).
void ReadPlaceholder(std::string_view inner, std::string& name, AttributeList& params);

// Byte ranges (position, length) of a text, in ascending order.
using FinishedRanges = std::vector<std::pair<std::size_t, std::size_t>>;

// The value of a placeholder. Text that comes from outside the author's hands (a picture file's
// metadata, a file name) is finished: it goes onto the page as it is, and no marker is ever
// formed with its bytes, however often the text around it is scanned again. The author's own
// texts are not finished and are scanned for placeholders again.
struct PlaceholderValue {
  PlaceholderValue(std::string value = {}) : text(std::move(value)) {}  // NOLINT: implicit
  static PlaceholderValue Finished(std::string value) {
    PlaceholderValue finished_value(std::move(value));
    if (!finished_value.text.empty())
      finished_value.finished.emplace_back(0, finished_value.text.size());
    return finished_value;
  }

  std::string text;
  FinishedRanges finished;  // the parts of `text` that are finished
};

// The parameters every placeholder understands.
struct CommonParams {
  std::int32_t add = 0;  // `add`: a decimal integer; missing or invalid gives 0
  double mul = 1.0;      // `mul`: a decimal number with "." as decimal point; missing or invalid 1
  std::string decsep;    // first character of `decsep`; empty when missing or empty
};
CommonParams ReadCommonParams(const AttributeList& params);

// The parameter as a decimal integer (blanks around it, a sign allowed) that fits 32 bits;
// `fallback` when it is missing or anything else.
std::int32_t IntParam(const AttributeList& params, std::string_view name, std::int32_t fallback);

}  // namespace lumivo
