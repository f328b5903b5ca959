#pragma once

#include <string>

#include "generator/picture_state.h"

namespace lumivo {

// "aktuell", "noch nicht erzeugt", or "veraltet: " with the reasons ("Quelldatei geändert"),
// each named with its file when only the thumbnail or only the gallery picture has it; in the
// user's language.
std::string PictureStateText(const PictureState& state);

}  // namespace lumivo
