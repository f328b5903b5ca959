#pragma once

#include <string>
#include <string_view>

namespace lumivo {

// Appends the UTF-8 form of `code_point`. Returns false and appends nothing when it is not a
// Unicode scalar value (a surrogate or above U+10FFFF).
bool AppendUtf8(std::string& out, char32_t code_point);

// Validates UTF-8 text: every well-formed character is copied unchanged, and every malformed
// sequence (a stray continuation byte, an invalid lead byte, a sequence cut short, an overlong
// form, a surrogate or a value above U+10FFFF) is replaced by `replacement` once per maximal
// ill-formed subpart, as Unicode recommends. The result is valid UTF-8 when `replacement` is.
std::string DecodeUtf8(std::string_view text, std::string_view replacement);

// Appending form of DecodeUtf8 for scanners that build one text from many runs.
void AppendDecodedUtf8(std::string& out, std::string_view text, std::string_view replacement);

// What the gallery writer puts into a file: the text made valid UTF-8, malformed sequences
// replaced by "¿". Text that is already valid comes back unchanged.
std::string EncodeUtf8(std::string_view text);

// True when `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

}  // namespace lumivo
