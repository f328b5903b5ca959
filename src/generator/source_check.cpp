/*
 * Reads a source file's size and nanosecond modification time, compares them with a recorded
 * fingerprint, and hashes the content only when that stamp differs.
 */
#include "generator/source_check.h"

#include <sys/stat.h>

#include "foundation/content_hash.h"

namespace lumivo {

std::optional<SourceStamp> ReadSourceStamp(const std::string& path) {
  struct stat info {};
  // stat follows symbolic links, so a link to a regular file counts as that file.
  if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return std::nullopt;
  }
  // The time is seconds × 1e9 plus nanoseconds: 1 s and 500 ns give 1000000500.
  return SourceStamp{static_cast<std::int64_t>(info.st_size),
                     static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                         static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

SourceCheck CheckSource(const std::string& path, const FileFingerprint& recorded,
                        SourceStamp* now) {
  const std::optional<SourceStamp> stamp = ReadSourceStamp(path);
  if (!stamp) return SourceCheck::Missing;
  if (*stamp == SourceStamp{recorded.source_size, recorded.source_time}) return SourceCheck::Same;
  // Copied, restored from a backup or merely touched: the content decides.
  const std::string hash = FileContentHash(path);
  // An empty hash, from a file that cannot be read, also counts as Changed.
  if (hash.empty() || hash != recorded.source_hash) return SourceCheck::Changed;
  if (now != nullptr) *now = *stamp;
  return SourceCheck::Touched;
}

}  // namespace lumivo
