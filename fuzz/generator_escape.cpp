// Feeds arbitrary bytes to placeholder reading and HTML escaping and checks their invariants:
// escaped text is ASCII, escaping it again changes nothing, attribute values hold no double
// quote, and a found placeholder lies inside the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "generator/html_escape.h"
#include "generator/placeholder.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::string escaped = lumivo::HtmlEscape(text);
  Check(IsAscii(escaped));
  Check(lumivo::HtmlEscape(escaped) == escaped);
  Check(lumivo::HtmlAttributeValue(text).find('"') == std::string::npos);
  const std::string lines = lumivo::HtmlMultiline(text, size % 2 == 0);
  Check(IsAscii(lines));

  std::size_t start = 0;
  while (start < text.size()) {
    const lumivo::Placeholder found = lumivo::FindPlaceholder(text, start);
    if (found.Pos == lumivo::Placeholder::npos || found.Length == 0) break;
    Check(found.Pos >= start && found.Pos + found.Length <= text.size());
    Check(text.substr(found.Pos, 2) == "##" &&
          text.substr(found.Pos + found.Length - 2, 2) == "##");
    for (const auto& param : found.Params) Check(!param->Name.empty());
    start = found.Pos + found.Length;
  }
  return 0;
}
