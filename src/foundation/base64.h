#pragma once

#include <string>
#include <string_view>

// Base64 by RFC 2045 (alphabet A-Z a-z 0-9 + /, "=" padding).
namespace lumivo {

// Encodes the bytes with CR LF after every 76 output characters (57 input bytes), except after
// the last line.
std::string Base64Encode(std::string_view bytes);

// Decodes, skipping every character outside the alphabet (line ends, blanks, "="). A final group
// of 2 or 3 characters gives 1 or 2 bytes; a single leftover character is ignored. Never fails.
std::string Base64Decode(std::string_view text);

}  // namespace lumivo
