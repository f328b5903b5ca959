/*
 * Formats exposure times and translates numeric codes through a code list. FormatExposure reads
 * the attribute's float and passes it to FormatNumber, turning a value between 0 and 1 into a
 * reciprocal; FormatExposureSeconds appends the unit. FormatCodeList splits the list into pieces
 * and checks every even piece through ReadCode, which uses Trimmed and accepts only an optional
 * sign and decimal digits within 32 bits.
 */
#include "metadata/value_formatters.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "metadata/image_attribute.h"
#include "metadata/number_pattern.h"

namespace lumivo {

namespace {

// Every byte at or below space counts as blank, control characters included; the unsigned cast
// keeps bytes above 127, as in UTF-8, from counting.
std::string_view Trimmed(std::string_view s) {
  size_t begin = 0;
  size_t end = s.size();
  while (begin < end && static_cast<unsigned char>(s[begin]) <= ' ') ++begin;
  while (end > begin && static_cast<unsigned char>(s[end - 1]) <= ' ') --end;
  return s.substr(begin, end - begin);
}

// The piece as a 32-bit decimal integer (optional sign, blanks around it ignored).
std::optional<std::int32_t> ReadCode(std::string_view piece) {
  const std::string text(Trimmed(piece));
  if (text.empty()) return std::nullopt;
  size_t digits_from = text[0] == '-' || text[0] == '+' ? 1 : 0;
  // A lone "+" or "-" has no digits and is rejected.
  if (digits_from == text.size()) return std::nullopt;
  for (size_t i = digits_from; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  // errno is cleared first so that an ERANGE left by an earlier call is not read as this one's.
  errno = 0;
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  // "3000000000" fits a long long but exceeds INT32_MAX, so it is rejected here.
  if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::string FormatExposure(const ImageAttribute& attribute, int index, const std::string& pattern) {
  const double v = attribute.GetAsFloat(index);
  // !(v > 0) also catches NaN, which fails every comparison; v = 0.004 instead goes on to give
  // "1/" and 250 in the pattern.
  if (v >= 1 || !(v > 0) || std::isinf(v)) return FormatNumber(pattern, v);
  return "1/" + FormatNumber(pattern, 1 / v);
}

std::string FormatExposureSeconds(const ImageAttribute& attribute, int index,
                                  const std::string& pattern) {
  return FormatExposure(attribute, index, pattern) + " s";
}

std::string FormatCodeList(const std::string& list, std::int32_t code,
                           const std::string& fallback) {
  if (Trimmed(list).empty()) return fallback;
  std::vector<std::string_view> pieces;
  const std::string_view text(list);
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    // Both separators split alike, so "1:a,2:b" gives the pieces 1, a, 2, b; a text can therefore
    // hold neither "," nor ":".
    if (i == text.size() || text[i] == ',' || text[i] == ':') {
      pieces.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  for (size_t i = 0; i < pieces.size(); i += 2) {
    // An unreadable code is nullopt, which never equals an integer.
    if (ReadCode(pieces[i]) != code) continue;
    // A last code with no text piece after it also gives the fallback.
    if (i + 1 >= pieces.size() || Trimmed(pieces[i + 1]).empty()) return fallback;
    return std::string(pieces[i + 1]);
  }
  return fallback;
}

}  // namespace lumivo
