#include "foundation/xml_text.h"

#include <cstdint>
#include <cstring>

namespace lumivo {
namespace {

// The first blank at or after text[i], or the end. Eight bytes are passed at a time while none
// of them is a space or a control character: a mini-thumbnail's Base64 text alone is kilobytes
// between line ends.
std::size_t NextBlank(std::string_view text, std::size_t i) {
  for (std::uint64_t word; i + 8 <= text.size(); i += 8) {
    std::memcpy(&word, text.data() + i, 8);
    if (((word - 0x2121212121212121u) & ~word & 0x8080808080808080u) != 0) break;
  }
  while (i < text.size() && !IsXmlBlank(text[i])) ++i;
  return i;
}

}  // namespace

std::string TrimXmlSpace(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsXmlBlank(text[b])) ++b;
  while (e > b && IsXmlBlank(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}

std::string FoldWhitespace(std::string_view text, bool pack) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t blank = NextBlank(text, i);
    out.append(text.data() + i, blank - i);
    std::size_t next = blank;
    while (next < text.size() && IsXmlBlank(text[next])) ++next;
    if (next > blank) out.append(pack ? 1 : next - blank, ' ');
    i = next;
  }
  return out;
}

std::string PackSpaces(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  std::string out;
  out.reserve(e - b);
  for (std::size_t i = b; i < e; ++i) {
    if (text[i] == ' ' && !out.empty() && out.back() == ' ') continue;
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace lumivo
