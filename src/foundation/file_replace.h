#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace lumivo {

// A generated file that could not be written; the message names the file and the system's
// reason.
class FileReplaceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes `bytes` to a new temporary file in the folder of `path` and renames it over `path`, so
// that `path` holds either its old bytes or all of the new ones, also after a full disk or a
// killed process. The new file gets the permissions a newly created file gets (0666 less the
// umask). Throws FileReplaceError when the temporary file cannot be made or written, or when
// `path` exists and is not a regular file (a folder, a FIFO, a device): then `path` is as it
// was and no temporary file is left. A symbolic link at `path` is replaced by the file, never
// written through.
void ReplaceFile(std::span<const std::uint8_t> bytes, const std::string& path);
void ReplaceFile(const std::string& bytes, const std::string& path);

// ReplaceFile with the bytes of the regular file `source`. Throws FileReplaceError naming
// `source` when it cannot be read.
void ReplaceFileByCopy(const std::string& source, const std::string& path);

}  // namespace lumivo
