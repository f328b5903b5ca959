/*
 * Converts between Windows-1252 bytes and Unicode. Only bytes 0x80 to 0x9F differ from their own
 * number, and they live in a 32-entry table. Windows1252ToUtf8 copies ASCII bytes as they are and
 * encodes every other byte through AppendUtf8.
 */
#include "foundation/windows1252.h"

#include "foundation/utf8.h"

namespace lumivo {
namespace {

// 0x80..0x9F; the undefined positions keep their own number.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char32_t Windows1252ToUnicode(unsigned char byte) {
  // Example: 0x85 reads kHigh[5]. 0xE9 and 0x41 are returned as U+00E9 and U+0041.
  return byte >= 0x80 && byte <= 0x9F ? kHigh[byte - 0x80] : char32_t{byte};
}

int UnicodeToWindows1252(char32_t code_point) {
  if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) return int(code_point);
  // A linear search over the 32 entries. The undefined positions map back to themselves: U+008D
  // gives 0x8D.
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == code_point) return 0x80 + i;
  }
  return -1;
}

std::string Windows1252ToUtf8(std::string_view text) {
  std::string out;
  // Reserves half as much again as the input. The string still grows if more bytes are needed.
  out.reserve(text.size() + text.size() / 2);
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out.push_back(c);
    } else {
      // The return value can be ignored: every table entry and every byte value is below U+D800,
      // so AppendUtf8 always appends.
      AppendUtf8(out, Windows1252ToUnicode(b));
    }
  }
  return out;
}

}  // namespace lumivo
