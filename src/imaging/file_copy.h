#pragma once

#include <string>

#include "imaging/imaging_error.h"

namespace lumivo {

// Copies the file `source` byte for byte to `destination`, replacing an existing file there.
// Throws ImagingError (naming both files and the system's reason) when the source cannot be
// read or the destination cannot be written, including when both name the same file.
void CopyFileOver(const std::string& source, const std::string& destination);

}  // namespace lumivo
