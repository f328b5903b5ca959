/*
 * Text and path helpers for the gallery code: trimming, cutting characters off both ends of a
 * UTF-8 string, strict decimal parsing with a range check, and splitting a slash-separated path
 * into folder, name and extension. Trim and the path functions return views into their argument,
 * so the caller's string must outlive the result.
 */
#include "gallery/gallery_text.h"

#include <QString>
#include <cstdint>
#include <limits>

namespace lumivo::gallery_text {

namespace {
// The size is passed because a string_view need not end in a NUL.
QString ToQ(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

std::string_view Trim(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

std::string DropChars(std::string_view text, int front, int back) {
  const QString q = ToQ(text);
  // Counted in QString (UTF-16) units, so a character outside the Basic Multilingual Plane takes
  // two. Example: "pre0007post" with front 3 and back 4 keeps 11 - 7 = 4 units, "0007".
  const qsizetype keep = q.size() - front - back;
  if (keep <= 0) return {};
  return q.mid(front, keep).toStdString();
}

std::optional<long long> DecimalNumber(std::string_view text, long long min, long long max) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  // Accumulated as a negative number so that the smallest 64-bit value fits.
  long long value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    const int digit = c - '0';
    // Checked before multiplying: value * 10 - digit must not fall below the minimum. Integer
    // division truncates toward zero, which for this negative quotient rounds the bound up, so the
    // test is exact.
    if (value < (std::numeric_limits<long long>::min() + digit) / 10) return std::nullopt;
    value = value * 10 - digit;
  }
  if (!negative) {
    // The magnitude 9223372036854775808 without a minus sign lands here: it fits only as a
    // negative number.
    if (value == std::numeric_limits<long long>::min()) return std::nullopt;
    value = -value;
  }
  if (value < min || value > max) return std::nullopt;
  return value;
}

int Int32Or(std::string_view text, int fallback) {
  const auto number = DecimalNumber(text, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max());
  return number ? static_cast<int>(*number) : fallback;
}

std::string_view FileNamePart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // Example: "a/b/c.jpg" gives "c.jpg"; a path ending in "/" gives an empty name.
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view FolderPart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

std::string_view ExtensionPart(std::string_view path) {
  const std::string_view name = FileNamePart(path);
  const std::size_t dot = name.rfind('.');
  // The dot is searched in the name only, so "a.b/c" has no extension, while ".hidden" counts
  // wholly as its extension.
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

}  // namespace lumivo::gallery_text
