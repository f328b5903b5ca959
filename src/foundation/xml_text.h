#pragma once

#include <string>
#include <string_view>

namespace lumivo {

// XML white space: TAB, LF, CR and space.
constexpr bool IsXmlBlank(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

// Bytes that may begin a name: ":", "A".."Z", "_", "a".."z" and 0xC0..0xFF except 0xD7 and 0xF7.
// On UTF-8 text the high range covers the lead bytes of every non-ASCII letter.
constexpr bool IsXmlNameStart(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b == ':' || b == '_' || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
         (b >= 0xC0 && b != 0xD7 && b != 0xF7);
}

// Removes TAB, LF, CR and space at both ends.
std::string TrimXmlSpace(std::string_view text);

// Every TAB, LF and CR becomes a space; with `pack`, each run of blanks (spaces included) becomes
// one space.
std::string FoldWhitespace(std::string_view text, bool pack);

// Removes spaces (only the space character) at both ends and replaces each run of spaces by one.
std::string PackSpaces(std::string_view text);

}  // namespace lumivo
