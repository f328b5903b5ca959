#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lumivo {

// The fields of the thumbnail table's HTML, by what their placeholders can give: the start tag
// is expanded without a picture, the row and end tags on the index page (no picture either), the
// cell once per picture. THUMBS gives nothing in any of them.
enum class TableField { Tag, Cell };

enum class MarkKind {
  Known,     // a placeholder that gives a value in this field
  Unknown,   // a name the engine does not know (also the empty name of "####")
  NoValue,   // a known name that gives nothing in this field
  Unclosed,  // an opening "##" without a closing one: the engine leaves the rest as it is
};

struct PlaceholderMark {
  std::size_t pos = 0;     // byte position of the opening "##"
  std::size_t length = 0;  // through the closing "##"; 2 (the marker) when unclosed
  MarkKind kind = MarkKind::Known;
  std::string name;  // upper case, as the engine reads it
};

// The placeholders of a template text in order, as the engine finds them (FindPlaceholder), each
// classified with the engine's own names for `field`, so a typo is seen before a build.
std::vector<PlaceholderMark> MarkPlaceholders(std::string_view text, TableField field);

// What a template writer is told about a mark, in the user's language (Tr); empty for a known
// placeholder.
std::string PlaceholderMarkText(const PlaceholderMark& mark);

}  // namespace lumivo
