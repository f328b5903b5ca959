/*
 * Implements Base64 encoding and decoding. The decoder uses a 256-entry table built at compile
 * time, mapping each byte to its 6-bit value or -1. Encoding packs three bytes into 24 bits and
 * emits four characters through a helper that inserts the line breaks. Decoding takes whole groups
 * of four valid characters at once, and falls back to one character at a time wherever a character
 * is outside the alphabet.
 */
#include "foundation/base64.h"

#include <array>

namespace lumivo {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kLineLength = 76;

// Every byte outside the 64-letter alphabet maps to -1, including "=", CR and LF, which is how the
// decoder comes to skip them.
constexpr std::array<signed char, 256> MakeDecodeTable() {
  std::array<signed char, 256> table{};
  for (auto& entry : table) entry = -1;
  for (int i = 0; i < 64; ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
  return table;
}

constexpr std::array<signed char, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  // Each started group of three bytes gives four characters: 4 bytes give (4+2)/3*4 = 8. The
  // reserve adds two bytes for each CR LF.
  const size_t chars = (bytes.size() + 2) / 3 * 4;
  out.reserve(chars + chars / kLineLength * 2);
  size_t line = 0;
  auto put = [&](char c) {
    // The break is written before the character that would open a new line, so exactly 76
    // characters get no trailing CR LF.
    if (line == kLineLength) {
      out += "\r\n";
      line = 0;
    }
    out += c;
    ++line;
  };
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    put(kAlphabet[v >> 18]);
    put(kAlphabet[(v >> 12) & 63]);
    put(kAlphabet[(v >> 6) & 63]);
    put(kAlphabet[v & 63]);
  }
  // With one leftover byte only its top 12 bits are used: "M" (0x4D) gives v = 0x4D0000, which
  // encodes as 19 "T" and 16 "Q", then "==".
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    put(kAlphabet[v >> 18]);
    put(kAlphabet[(v >> 12) & 63]);
    put(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
    put('=');
  }
  return out;
}

std::string Base64Decode(std::string_view text) {
  // Each four characters give at most three bytes, and the +2 covers a final partial group; the
  // string is cut to its real length at the end.
  std::string out(text.size() / 4 * 3 + 2, '\0');
  char* at = out.data();
  const auto decode = [](char c) { return kDecode[static_cast<unsigned char>(c)]; };
  unsigned group = 0;
  int count = 0;
  for (std::size_t i = 0; i < text.size();) {
    // Whole groups of four at once; line ends and padding go the character-wise way below.
    while (count == 0 && i + 4 <= text.size()) {
      const int a = decode(text[i]), b = decode(text[i + 1]);
      const int c = decode(text[i + 2]), d = decode(text[i + 3]);
      // A -1 sets the sign bit of the OR, so any non-alphabet character in the four sends them to
      // the character-wise path.
      if ((a | b | c | d) < 0) break;
      const unsigned v = static_cast<unsigned>(a << 18 | b << 12 | c << 6 | d);
      *at++ = static_cast<char>(v >> 16);
      *at++ = static_cast<char>((v >> 8) & 0xFF);
      *at++ = static_cast<char>(v & 0xFF);
      i += 4;
    }
    if (i == text.size()) break;
    const int value = decode(text[i++]);
    // Characters outside the alphabet are skipped without touching group or count.
    if (value < 0) continue;
    group = group << 6 | static_cast<unsigned>(value);
    if (++count == 4) {
      *at++ = static_cast<char>(group >> 16);
      *at++ = static_cast<char>((group >> 8) & 0xFF);
      *at++ = static_cast<char>(group & 0xFF);
      group = 0;
      count = 0;
    }
  }
  // Leftover characters carry 12 or 18 bits, whose top 8 or 16 are whole bytes: "TQ" gives group
  // 19<<6|16 = 0x4D0, and 0x4D0>>4 = 0x4D. A single leftover character gives no byte.
  if (count == 2) {
    *at++ = static_cast<char>(group >> 4);
  } else if (count == 3) {
    *at++ = static_cast<char>(group >> 10);
    *at++ = static_cast<char>((group >> 2) & 0xFF);
  }
  out.resize(static_cast<std::size_t>(at - out.data()));
  return out;
}

}  // namespace lumivo
