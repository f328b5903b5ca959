#pragma once

#include <stdexcept>
#include <string>

namespace lumivo {

// Raised by the imaging functions that read or write files or decode picture data. The
// message is complete and meant for the user (file name, what went wrong, the library's
// own words where it gave any).
class ImagingError : public std::runtime_error {
 public:
  explicit ImagingError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace lumivo
