#pragma once

// Small text helpers shared by the XML scanner's source files; not part of its interface.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/xml_text.h"

namespace lumivo::xml_detail {

inline constexpr std::string_view kInvertedQuestion = "\xC2\xBF";  // "¿"

// What looking at one declared attribute of a tag costs against the expansion bound.
inline constexpr std::size_t kDeclCost = 16;

// `p` is NUL-terminated, so the comparison never reads past it.
inline bool StartsWith(const char* p, std::string_view s) {
  return std::strncmp(p, s.data(), s.size()) == 0;
}

// The last character of the NUL-terminated text that `p` (not the text's first character unless
// the text is non-empty there) lies in.
inline const char* LastOf(const char* p) { return p + std::strlen(p) - 1; }

// Where the next character after `p` is; `p` itself when it is the terminating NUL.
inline const char* After(const char* p) { return *p ? p + 1 : p; }

inline std::string AsciiUpper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  }
  return text;
}

// The ";" closing a reference whose name starts at `p`, or nullptr. A name never holds blanks,
// "<" or "&", so the search stops there: a lone "&" in text cannot swallow the markup after it.
// `end` bounds the text besides its NUL (nullptr: the NUL alone).
inline const char* ReferenceEnd(const char* p, const char* end) {
  for (; p != end && *p; ++p) {
    const char c = *p;
    if (c == ';') return p;
    if (c == '<' || c == '&' || IsXmlBlank(c)) return nullptr;
  }
  return nullptr;
}

// The code point of a character reference "#123" or "#x7B" (the text between "&" and ";"); nothing
// when the digits do not form a number. Values too large for Unicode come back as 0x110000.
inline std::optional<std::uint32_t> ParseCharRef(std::string_view ref) {
  if (ref.empty() || ref[0] != '#') return std::nullopt;
  std::string_view digits = ref.substr(1);
  const bool hex = !digits.empty() && digits[0] == 'x';
  if (hex) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : digits) {
    int d;
    if (c >= '0' && c <= '9') {
      d = c - '0';
    } else if (hex && c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (hex && c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value * (hex ? 16 : 10) + std::uint32_t(d);
    if (value > 0x10FFFF) value = 0x110000;
  }
  return value;
}

// "<", ">", "&", "'", "\"" for lt, gt, amp, apos, quot; nullptr otherwise.
inline const char* PredefinedEntity(std::string_view name) {
  if (name == "lt") return "<";
  if (name == "gt") return ">";
  if (name == "amp") return "&";
  if (name == "apos") return "'";
  if (name == "quot") return "\"";
  return nullptr;
}

inline std::string RemoveBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (!IsXmlBlank(c)) out.push_back(c);
  }
  return out;
}

}  // namespace lumivo::xml_detail
