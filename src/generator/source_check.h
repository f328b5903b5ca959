#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gallery/file_fingerprint.h"

namespace lumivo {

// The size and modification time of a source file as the file system tells them.
struct SourceStamp {
  std::int64_t size = 0;
  std::int64_t time = 0;  // nanoseconds since 1970-01-01 UTC
  friend bool operator==(const SourceStamp&, const SourceStamp&) = default;
};

// Nullopt when `path` is no regular file (missing, a folder) or cannot be looked at.
std::optional<SourceStamp> ReadSourceStamp(const std::string& path);

// How a source file stands against the fingerprint of a file made from it.
enum class SourceCheck : std::uint8_t {
  Same,     // size and time as recorded; the file was not read
  Touched,  // size or time differ, but the content (read and hashed) is what was recorded
  Changed,  // the content differs, or cannot be read
  Missing,  // there is no such file
};

// Reads the file only when its size or time differ from `recorded`. For Touched, `now` (when
// given) receives the stamp to record instead.
SourceCheck CheckSource(const std::string& path, const FileFingerprint& recorded,
                        SourceStamp* now = nullptr);

}  // namespace lumivo
