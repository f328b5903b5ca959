#pragma once

#include <stdexcept>
#include <string>

namespace lumivo {

// A template or page that could not be read or written; the message names the file and the
// system's reason.
class TextFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of the file `name`, unconverted. Empty when the file does not exist, or when fewer
// bytes could be read than its size said (it shrank while being read). Throws TextFileError
// when an existing file cannot be opened or read.
std::string LoadTextFile(const std::string& name);

// Writes `text` unconverted to the file `name` through a temporary file renamed over it
// (ReplaceFile). Throws TextFileError when that fails or `name` is no regular file; `name` then
// keeps its old bytes and no temporary file is left.
void SaveTextFile(const std::string& text, const std::string& name);

}  // namespace lumivo
