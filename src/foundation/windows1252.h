#pragma once

#include <string>
#include <string_view>

namespace lumivo {

// The Windows-1252 code page as a table of 256 Unicode values. Bytes 0x00-0x7F and 0xA0-0xFF map
// to the same value; the five positions the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the Unicode value of the same number, so every byte has a character.
char32_t Windows1252ToUnicode(unsigned char byte);

// The byte whose Windows-1252 character is `code_point`, or -1 when the code page lacks it.
int UnicodeToWindows1252(char32_t code_point);

// Converts 8-bit Windows-1252 (or ISO-8859-1) text to UTF-8. Never fails; the result is valid UTF-8
// and at most three times as long as the input.
std::string Windows1252ToUtf8(std::string_view text);

}  // namespace lumivo
