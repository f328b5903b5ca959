#pragma once

#include <string>

#include "generator/build_event.h"

namespace lumivo {

// How a front end words a build event in the user's language (Tr), as the progress display shows
// it: the action ("Lese Metadaten", "Erzeuge", "Erzeuge Index-Seite 2", "Fehler beim Lesen von",
// "Fehler") and the text beside it (the file, or the error's message; empty when there is none).
std::string BuildEventAction(const BuildEvent& event);
const std::string& BuildEventSubject(const BuildEvent& event);

// The lasting note for a warning (BuildEvent::IsWarning), naming the file and the problem:
// "Farbprofil nicht verwendet: /fotos/a.jpg (Farbprofil beschädigt ...)".
std::string BuildWarningText(const BuildEvent& event);

}  // namespace lumivo
