/*
 * Implements the character-based text helpers over UTF-8 by walking the bytes with CharLength,
 * which decides how many bytes make one character. ByteOffset and CharCount build on it to turn
 * character counts into byte offsets, so the substr cuts never split a valid sequence. Case
 * mapping and case-insensitive comparison use a byte-wise ASCII path where possible and otherwise
 * go through QString. The field helpers split at a separator string by plain byte search.
 */
#include "foundation/text_helpers.h"

#include <QString>
#include <charconv>
#include <climits>

#include "foundation/utf8.h"

namespace lumivo {
namespace {

// Length in bytes of the character starting at text[i]; an invalid or truncated sequence counts
// as a single byte, so every byte belongs to exactly one character.
size_t CharLength(std::string_view text, size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  size_t length = 1;
  unsigned minimum = 0;
  // Lead bytes C0 and C1 are excluded because they could only start overlong two-byte forms; leads
  // above F4 would go beyond U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    minimum = 0x10000;
  } else {
    return 1;
  }
  if (i + length > text.size()) return 1;
  // The mask keeps the payload bits of the lead byte: 0x1F for length 2, 0x0F for length 3, 0x07
  // for length 4. For C3 A4 the code is (0x03 << 6) | 0x24 = 0xE4.
  unsigned code = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 1;
    code = (code << 6) | (next & 0x3F);
  }
  // This rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values above U+10FFFF and
  // UTF-16 surrogates. Each of these counts as one single-byte character.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 1;
  return length;
}

// Byte offset of the character with the 0-based index `chars`, or text.size() when the text is
// shorter.
size_t ByteOffset(std::string_view text, long long chars) {
  size_t i = 0;
  // Example: for "äb" and chars 1, i steps over the two bytes of "ä" and returns 2.
  while (chars > 0 && i < text.size()) {
    i += CharLength(text, i);
    --chars;
  }
  return i;
}

bool IsAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

int CharCount(std::string_view text) {
  long long count = 0;
  for (size_t i = 0; i < text.size(); i += CharLength(text, i)) ++count;
  // The count is clamped so that very long texts do not overflow int.
  return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}

std::string PadRight(std::string_view text, int width) {
  if (width <= 0) return {};
  const int count = CharCount(text);
  if (count < width) return std::string(text) + std::string(width - count, ' ');
  // A cut at a character boundary: PadRight("äbc", 2) gives ByteOffset 3, so the result is "äb".
  return std::string(text.substr(0, ByteOffset(text, width)));
}

std::string PadLeft(std::string_view text, int width) {
  if (width <= 0) return {};
  const int count = CharCount(text);
  if (count < width) return std::string(width - count, ' ') + std::string(text);
  // PadLeft("äbc", 2) skips count - width = 1 character, which is 2 bytes, and gives "bc".
  return std::string(text.substr(ByteOffset(text, count - width)));
}

std::string RepeatChar(char32_t character, int n) {
  std::string one;
  AppendUtf8(one, character);
  std::string out;
  if (n <= 0) return out;
  // The single encoded character is repeated so each copy has the same byte length as the first;
  // the reserve sizes the result exactly.
  out.reserve(one.size() * static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out += one;
  return out;
}

std::string Spaces(int n) { return n > 0 ? std::string(n, ' ') : std::string(); }

std::string TailFrom(std::string_view text, int index) {
  if (index < 1) index = 1;
  return std::string(text.substr(ByteOffset(text, index - 1)));
}

std::string KeepOnly(std::string_view text, std::string_view allowed) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const size_t length = CharLength(text, i);
    const std::string_view character = text.substr(i, length);
    // Characters are compared as byte sequences, each character of `allowed` in turn. An invalid
    // byte only matches the same invalid byte.
    for (size_t k = 0; k < allowed.size(); k += CharLength(allowed, k)) {
      if (allowed.substr(k, CharLength(allowed, k)) == character) {
        out += character;
        break;
      }
    }
    i += length;
  }
  return out;
}

std::string ZeroPadded(long long value, int width) {
  char digits[32];
  // Subtracting from 0ULL gives the magnitude of LLONG_MIN, which negating the signed value could
  // not. Thirty-two bytes hold the twenty digits of the largest magnitude.
  const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                 : static_cast<unsigned long long>(value);
  const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  std::string out = value < 0 ? "-" : "";
  // The length counts the "-". So ZeroPadded(-7, 3) gives "-07", and ZeroPadded(1234, 2) gives
  // "1234".
  const int length = static_cast<int>(end - digits) + (value < 0 ? 1 : 0);
  if (length < width) out.append(width - length, '0');
  out.append(digits, end);
  return out;
}

std::string WithTrailingSlash(std::string_view text) {
  std::string out(text);
  if (!out.empty() && out.back() != '/') out += '/';
  return out;
}

int PosFrom(std::string_view sought, std::string_view text, int start) {
  if (sought.empty()) return 0;
  if (start < 1) start = 1;
  // Example: PosFrom("b", "aäb", 1) finds byte 3. Walker steps 0→1 (position 2) and then 1→3
  // (position 3), so the result is 3.
  size_t walker = ByteOffset(text, start - 1);
  long long position = start;
  for (size_t found = text.find(sought, walker); found != std::string_view::npos;
       found = text.find(sought, found + 1)) {
    while (walker < found) {
      walker += CharLength(text, walker);
      ++position;
    }
    // A match that begins inside a multi-byte character is no occurrence of the sought text.
    if (walker == found) return position > INT_MAX ? 0 : static_cast<int>(position);
  }
  return 0;
}

int PickInt(bool condition, int when_false, int when_true) {
  return condition ? when_true : when_false;
}

std::string PickText(bool condition, std::string_view when_false, std::string_view when_true) {
  return std::string(condition ? when_true : when_false);
}

int IntMax(int a, int b) { return a > b ? a : b; }
int IntMin(int a, int b) { return a < b ? a : b; }

std::string FieldAt(std::string_view text, std::string_view separator, int n) {
  if (n < 1) return {};
  if (separator.empty()) return n == 1 ? std::string(text) : std::string();
  size_t begin = 0;
  // Each step skips one separator; when fewer than n - 1 separators exist the field is empty.
  // FieldAt("a,,b", ",", 2) gives "".
  for (int field = 1; field < n; ++field) {
    const size_t found = text.find(separator, begin);
    if (found == std::string_view::npos) return {};
    begin = found + separator.size();
  }
  const size_t end = text.find(separator, begin);
  return std::string(text.substr(begin, end == std::string_view::npos ? text.npos : end - begin));
}

int FieldCount(std::string_view text, std::string_view separator) {
  if (text.empty()) return 0;
  if (separator.empty()) return 1;
  int count = 1;
  for (size_t found = text.find(separator); found != std::string_view::npos;
       found = text.find(separator, found + separator.size())) {
    ++count;
  }
  return count;
}

int IntFieldAt(std::string_view text, std::string_view separator, int n) {
  const std::string field = FieldAt(text, separator, n);
  std::string_view number(field);
  while (!number.empty() && (number.front() == ' ' || number.front() == '\t'))
    number.remove_prefix(1);
  while (!number.empty() && (number.back() == ' ' || number.back() == '\t'))
    number.remove_suffix(1);
  // std::from_chars rejects a leading '+', so it is removed here. It is only removed when a digit
  // follows, which keeps "+" alone and "+-1" invalid.
  if (number.size() > 1 && number.front() == '+' && number[1] >= '0' && number[1] <= '9') {
    number.remove_prefix(1);
  }
  int value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // Out-of-range values ("99999999999") and trailing junk ("4x") both give 0, as does an empty or
  // blank field.
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) return 0;
  return value;
}

std::string JoinWithSeparator(std::string_view first, std::string_view separator,
                              std::string_view second) {
  if (first.empty()) return std::string(second);
  std::string out;
  out.reserve(first.size() + separator.size() + second.size());
  out.append(first).append(separator).append(second);
  return out;
}

std::string EscapeMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        // The unsigned cast keeps every byte 0x80 and above, so UTF-8 text passes through
        // unchanged.
        if (static_cast<unsigned char>(c) >= 32 || c == '\t' || c == '\n' || c == '\r') out += c;
    }
  }
  return out;
}

std::string UpperCase(std::string_view text) {
  if (IsAscii(text)) {
    std::string upper(text);
    for (char& c : upper) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
  }
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
      .toUpper()
      .toStdString();
}

std::string LowerCase(std::string_view text) {
  if (IsAscii(text)) {
    std::string lower(text);
    // The ASCII path maps only A–Z. Its length never changes, so the result has the same size as
    // the input.
    for (char& c : lower) c = AsciiLower(c);
    return lower;
  }
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
      .toLower()
      .toStdString();
}

bool SameText(std::string_view a, std::string_view b) {
  // Text that is not valid UTF-8 has no case mapping; comparing it through QString would make
  // different invalid bytes equal (all become U+FFFD), so it is compared with ASCII folding only.
  if ((IsAscii(a) && IsAscii(b)) || !IsValidUtf8(a) || !IsValidUtf8(b)) {
    // On this path, ASCII folding never changes the length, so texts of different byte sizes
    // cannot be equal.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
  }
  const QString qa = QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()));
  const QString qb = QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
  // Qt::CaseInsensitive compares by case folding, so "Ä" equals "ä" even when the byte lengths
  // differ.
  return qa.compare(qb, Qt::CaseInsensitive) == 0;
}

}  // namespace lumivo
