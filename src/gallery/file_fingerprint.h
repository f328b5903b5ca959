#pragma once

#include <cstdint>
#include <string>

namespace lumivo {

// What a build knew when it wrote one thumbnail or gallery picture: the source file as it was
// read (size, modification time, content hash) and the digest of the settings the file was made
// with. Empty (no settings digest) for a file written by an older version, or never.
struct FileFingerprint {
  std::int64_t source_size = 0;
  std::int64_t source_time = 0;  // modification time, nanoseconds since 1970-01-01 UTC
  std::string source_hash;       // ContentHash of the source file
  std::string settings;          // see settings_digest.h of the generator

  bool IsSet() const { return !settings.empty(); }
  friend bool operator==(const FileFingerprint&, const FileFingerprint&) = default;
};

}  // namespace lumivo
