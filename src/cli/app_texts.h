#pragma once

#include <string>

#include "app/build_checks.h"
#include "app/gallery_file.h"

namespace lumivo::cli {

// The console's words for the refusals and questions of src/app, in the user's language (Tr).
std::string RefusalText(BuildRefusal refusal);
std::string CreateFolderText(const CreateFolderQuestion& question);
// "Die Galerie-Datei "..." kann nicht gelesen werden.", with the reason on a line of its own
// where the system or the reader gave one.
std::string OpenFailureText(const OpenFailure& failure);

}  // namespace lumivo::cli
