#pragma once

#include <stdexcept>
#include <string>

namespace lumivo {

// Raised while reading a gallery file that is damaged. what() is a whole sentence for the user
// that names the file and says what is wrong; Line() is the line (from 1) where reading stopped.
// Thrown as itself when the document ends before its root element closes (the file is cut off or
// a NUL byte stands in it): then nothing of the file has been read into the gallery.
class DamagedGalleryError : public std::runtime_error {
 public:
  DamagedGalleryError(const std::string& message, int line)
      : std::runtime_error(message), line_(line) {}

  int Line() const { return line_; }

 private:
  int line_;
};

}  // namespace lumivo
