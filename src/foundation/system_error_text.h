#pragma once

#include <string>

namespace lumivo {

// The user's words for an operating-system error number (errno): a sentence (Tr) for the
// errors a user meets with files (no space, quota, permission, read-only file system, not found,
// not a folder, is a folder, input/output error, name too long); any other number in the C
// library's words, which this program never translates itself.
std::string SystemErrorText(int error);

// The reason a new file at `path` could not be created or moved into place: when the folder
// refuses (no permission, read-only file system), the sentence names that folder, because the
// user has to fix the folder, not the file; otherwise SystemErrorText.
std::string FolderWriteErrorText(const std::string& path, int error);

}  // namespace lumivo
