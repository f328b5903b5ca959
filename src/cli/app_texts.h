#pragma once

#include <string>

#include "app/gallery_file.h"

namespace lumivo::cli {

// "Die Galerie-Datei "..." kann nicht gelesen werden.", with the reason on a line of its own
// where the system or the reader gave one.
std::string OpenFailureText(const OpenFailure& failure);

}  // namespace lumivo::cli
