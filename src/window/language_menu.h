#pragma once

class QMenu;

namespace lumivo {

// Adds "Sprache / Language" to `menu`: the system's language, "Deutsch" or "English" for the
// window and the command line from the next start on (the catalogues are loaded at start-up).
// The languages are named in themselves and the submenu in both, so a user who cannot read the
// window's present language still finds theirs.
void AddLanguageMenu(QMenu& menu);

}  // namespace lumivo
