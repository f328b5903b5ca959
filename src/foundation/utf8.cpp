#include "foundation/utf8.h"

#include <cstdint>
#include <cstring>

namespace lumivo {
namespace {

// The end of the ASCII run starting at s[i], eight bytes at a time: gallery files hold megabytes
// of it (picture descriptions, mini-thumbnails in Base64).
std::size_t AsciiRunEnd(std::string_view s, std::size_t i) {
  for (std::uint64_t word; i + 8 <= s.size(); i += 8) {
    std::memcpy(&word, s.data() + i, 8);
    if ((word & 0x8080808080808080u) != 0) break;
  }
  while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i;
}

// Length of the well-formed sequence starting at s[i], or 0 with `bad` set to the length of the
// maximal ill-formed subpart to replace (at least 1).
std::size_t SequenceLength(std::string_view s, std::size_t i, std::size_t& bad) {
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = at(i);
  std::size_t len;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3;
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else {
    bad = 1;
    return 0;
  }
  std::size_t k = 1;
  for (; k < len && i + k < s.size(); ++k) {
    const unsigned char c = at(i + k);
    const bool ok = k == 1 ? (c >= lo && c <= hi) : (c >= 0x80 && c <= 0xBF);
    if (!ok) break;
  }
  if (k == len) return len;
  bad = k;
  return 0;
}

}  // namespace

bool AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    if (cp >= 0xD800 && cp <= 0xDFFF) return false;
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp <= 0x10FFFF) {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    return false;
  }
  return true;
}

void AppendDecodedUtf8(std::string& out, std::string_view text, std::string_view replacement) {
  const std::size_t n = text.size();
  std::size_t start = 0;  // well-formed text not yet copied begins here
  std::size_t i = 0;
  for (;;) {
    i = AsciiRunEnd(text, i);
    if (i == n) break;
    std::size_t bad = 0;
    const std::size_t len = SequenceLength(text, i, bad);
    if (len != 0) {
      i += len;
      continue;
    }
    out.append(text.data() + start, i - start);
    out.append(replacement);
    i += bad;
    start = i;
  }
  out.append(text.data() + start, n - start);
}

std::string DecodeUtf8(std::string_view text, std::string_view replacement) {
  std::string out;
  out.reserve(text.size());
  AppendDecodedUtf8(out, text, replacement);
  return out;
}

std::string EncodeUtf8(std::string_view text) { return DecodeUtf8(text, "\xC2\xBF"); }

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = AsciiRunEnd(text, 0); i < text.size(); i = AsciiRunEnd(text, i)) {
    std::size_t bad = 0;
    const std::size_t len = SequenceLength(text, i, bad);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

}  // namespace lumivo
