#pragma once

#include <string>

#include "app/build_checks.h"
#include "app/gallery_file.h"
#include "generator/picture_state.h"

namespace lumivo::cli {

// The console's words for the refusals and questions of src/app (German, as the window's).
std::string RefusalText(BuildRefusal refusal);
std::string CreateFolderText(const CreateFolderQuestion& question);
// "Die Galerie-Datei "..." kann nicht gelesen werden.", with the reason on a line of its own
// where the system or the reader gave one.
std::string OpenFailureText(const OpenFailure& failure);
// "aktuell", "noch nicht erzeugt", or "veraltet: " with the reasons ("Quelldatei geändert"),
// each named with its file when only the thumbnail or only the gallery picture has it.
std::string PictureStateText(const PictureState& state);

}  // namespace lumivo::cli
