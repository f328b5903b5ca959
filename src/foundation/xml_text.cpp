#include "foundation/xml_text.h"

namespace lumivo {

std::string TrimXmlSpace(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsXmlBlank(text[b])) ++b;
  while (e > b && IsXmlBlank(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}

std::string FoldWhitespace(std::string_view text, bool pack) {
  std::string out;
  out.reserve(text.size());
  bool in_run = false;
  for (char c : text) {
    if (IsXmlBlank(c)) {
      if (!pack || !in_run) out.push_back(' ');
      in_run = true;
    } else {
      out.push_back(c);
      in_run = false;
    }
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
