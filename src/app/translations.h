#pragma once

#include "foundation/ui_language.h"

class QCoreApplication;

namespace lumivo {

// What InstallTranslations found.
struct InstalledTranslations {
  bool program = false;  // the program's catalogue (English only: German is the source)
  bool qt = false;       // Qt's own texts (qtbase_de or qtbase_en): buttons, file dialogs
};

// Makes `application` speak `language`: for English the program's catalogue lumivo_en.qm (found
// with FindInProgramTree: beside the build or in <prefix>/share/lumivo/translations), and Qt's
// own catalogue for the language from Qt's translations folder, where present. The translators
// belong to `application`. A missing catalogue is no error: its texts stay German (Qt's English).
// Call it once, on the thread of `application`, before texts are made.
InstalledTranslations InstallTranslations(QCoreApplication& application, Language language);

}  // namespace lumivo
