#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/translations.h"
#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "foundation/translation.h"
#include "foundation/ui_language.h"
#include "foundation/version.h"
#include "window/application.h"
#include "window/main_window.h"
#include "window/qt_ui_services.h"

namespace {

// Follows the line with the name and version.
constexpr char kHelp[] = QT_TRANSLATE_NOOP("Window", R"(
Aufruf:
  lumivo [GALERIE.gdf [/B|/M|/H|/U [/Q]]]
  lumivo --help | --version

  GALERIE.gdf  die Galerie-Datei, die geöffnet wird
  /B   danach die Galerie erzeugen: alle Thumbnails, Bilder und Seiten neu
  /M   danach die Galerie vervollständigen: nur fehlende oder veraltete
       Thumbnails und Bilder, alle Seiten
  /H   danach nur die HTML-Seiten neu erzeugen
  /U   danach die Galerie aktualisieren: wie /M, und dazu Thumbnails und
       Bilder, deren Quelldatei oder Einstellungen sich geändert haben
  /Q   (an dritter Stelle) danach das Programm beenden

Die Schalter gelten nur genau so geschrieben, in Großbuchstaben, und nur an
ihrer Stelle. Ohne Galerie-Datei bietet das Programm je nach Einstellung die
zuletzt bearbeitete Galerie oder den Willkommensdialog an.

Das Fenster braucht eine grafische Anzeige (X11 oder Wayland). Ohne Anzeige
erzeugt lumivo-cli Galerien (lumivo-cli --help).
)");

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Qt ends the process with an abort when it finds no display to connect to. A platform chosen
// explicitly (QT_QPA_PLATFORM, -platform; tests use "offscreen") is left to Qt; otherwise an X11
// or Wayland display must be named in the environment.
bool HasDisplay(int argc, char** argv) {
  if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0) return true;
  }
  return false;
}

// Loads the catalogues of the language the user chose (the setting, else the locale) into the
// application object that exists now. The settings are only read.
void SpeakTheUsersLanguage() {
  lumivo::InstallTranslations(
      *QCoreApplication::instance(),
      lumivo::UserLanguage(lumivo::SettingsStore(lumivo::SettingsFilePath())));
}

}  // namespace

int main(int argc, char** argv) {
  // Only in the first position, where the command line otherwise names the gallery file.
  if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
    const QCoreApplication console(argc, argv);
    SpeakTheUsersLanguage();
    std::cout << lumivo::kNameAndVersion << lumivo::Tr("Window", " - Fotogalerien für das Web")
              << '\n'
              << lumivo::Tr("Window", kHelp);
    return EXIT_SUCCESS;
  }
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << lumivo::kNameAndVersion << '\n';
    return EXIT_SUCCESS;
  }
  if (!HasDisplay(argc, argv)) {
    const QCoreApplication console(argc, argv);
    SpeakTheUsersLanguage();
    std::cerr << lumivo::Tr("Window",
                            "lumivo: Das Fenster braucht eine grafische Anzeige (X11 oder "
                            "Wayland), aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt; ohne "
                            "Anzeige erzeugt lumivo-cli Galerien.")
              << '\n';
    return EXIT_FAILURE;
  }

  lumivo::Application application(argc, argv);
  lumivo::StartFoundation();
  SpeakTheUsersLanguage();
  lumivo::QtUiServices ui_services;
  lumivo::MainWindow window;
  window.show();
  const int status = application.exec();
  lumivo::StopFoundation();
  return status;
}
