#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lumivo {

// The XXH128 hash of `bytes` as 32 lower-case hexadecimal digits, as `xxhsum -H2` prints it: a
// fingerprint that tells one content from another at the speed of reading memory. It guards
// against accidents (an edited photo saved under the same name), not against forgery.
std::string ContentHash(std::span<const std::uint8_t> bytes);
std::string ContentHash(std::string_view text);

// ContentHash of the content of the file `path`, read piece by piece; empty when the file cannot
// be opened or read to its end.
std::string FileContentHash(const std::string& path);

}  // namespace lumivo
