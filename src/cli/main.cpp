#include <QFileInfo>
#include <charconv>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/build_command.h"
#include "cli/exit_status.h"
#include "cli/new_command.h"
#include "cli/status_command.h"
#include "foundation/foundation_init.h"
#include "foundation/version.h"

namespace {

using namespace lumivo::cli;

// Follows the line with the name and version.
constexpr std::string_view kHelp = R"(
Aufruf:
  lumivo-cli [--yes] GALERIE.gdf /B|/M|/H|/U
  lumivo-cli --status GALERIE.gdf
  lumivo-cli --new GALERIE.gdf BILDER-VERZEICHNIS ZIEL-VERZEICHNIS
             [--name TEXT] [--per-row N] [--per-page N]
  lumivo-cli --help | --version

Galerie erzeugen (Schalter genau so, in Großbuchstaben, an zweiter Stelle):
  /B   Galerie erzeugen: alle Thumbnails, Bilder und Seiten neu
  /M   Galerie vervollständigen: nur fehlende oder veraltete Thumbnails und
       Bilder, alle Seiten
  /H   HTML neu erzeugen: nur die Seiten (braucht die Aufzeichnungen eines
       früheren Laufs)
  /U   Galerie aktualisieren: wie /M, und dazu Thumbnails und Bilder, deren
       Quelldatei oder Einstellungen (Größe, Qualität, Schärfen, Drehung, ...)
       sich seit dem Schreiben geändert haben; alle Seiten
  Ein drittes Argument /Q (wie beim Fensterprogramm) ist erlaubt und ändert
  nichts.
  --yes, -y   jede Frage mit "ja" beantworten (fehlende Verzeichnisse anlegen,
              "Änderungen speichern?"). Ohne Terminal und ohne --yes wird jede
              Frage mit "nein" beantwortet.
  Strg+C bricht den Lauf ab wie der Knopf "Abbrechen".

Stand der Bilder (nur lesen, schreibt nichts):
  --status     je Bild eine Zeile: Nummer, "aktuell", "veraltet: " mit dem
               Grund oder "noch nicht erzeugt", Quelldatei (durch Tabulatoren
               getrennt); Rückgabewert 0, wenn alle Bilder aktuell sind, sonst 1

Neue Galerie-Datei aus einem Verzeichnis voller Bilder (mit Unterverzeichnissen,
nach Pfad sortiert, mit den Beispiel-Templates):
  --new        GALERIE.gdf wird neu angelegt (eine vorhandene Datei bleibt,
               wie sie ist); die Galerie wird später in ZIEL-VERZEICHNIS erzeugt
  --name TEXT  Name der Galerie (sonst der Name des Bilder-Verzeichnisses)
  --per-row N  Thumbnails nebeneinander (sonst die Voreinstellung)
  --per-page N Thumbnails je Index-Seite, ein Vielfaches von --per-row
               (sonst alle auf einer Index-Seite)
  Danach: lumivo-cli --yes GALERIE.gdf /B

Meldungen, Fragen und Fortschritt erscheinen auf der Standard-Fehlerausgabe.

Rückgabewerte:
  0  Erfolg (--status: alle Bilder sind aktuell)
  1  Fehler beim Erzeugen: ein Bild war nicht lesbar oder nicht schreibbar, eine
     Seite nicht schreibbar, oder die Galerie-Datei konnte nicht gespeichert
     werden (--status: ein Bild ist veraltet oder noch nicht erzeugt)
  2  eine Prüfung hat abgelehnt oder eine Frage wurde mit "nein" beantwortet
     (nichts erzeugt)
  3  abgebrochen (Strg+C oder SIGTERM)
  4  falscher Aufruf, eine Datei fehlt, ist nicht lesbar oder beschädigt (dann
     bleibt sie unverändert), oder (--new) die Galerie-Datei gibt es schon
)";

ExitStatus Usage(std::string_view problem) {
  std::cerr << problem << "\nAufruf: lumivo-cli [--yes] GALERIE.gdf /B|/M|/H|/U   (mehr: --help)\n";
  return ExitStatus::Usage;
}

bool ReadCount(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && rest == end && value >= 0;
}

ExitStatus Run(const std::vector<std::string>& args) {
  bool assume_yes = false;
  bool make_new = false;
  bool status = false;
  NewGalleryRequest request;
  std::vector<std::string> positional;
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (options_ended || arg.size() < 2 || arg[0] != '-') {
      positional.push_back(arg);
    } else if (arg == "--") {
      options_ended = true;
    } else if (arg == "--help" || arg == "-h") {
      std::cout << lumivo::kNameAndVersion << " - Fotogalerien ohne Fenster erzeugen\n" << kHelp;
      return ExitStatus::Success;
    } else if (arg == "--version") {
      std::cout << lumivo::kNameAndVersion << '\n';
      return ExitStatus::Success;
    } else if (arg == "--yes" || arg == "-y") {
      assume_yes = true;
    } else if (arg == "--new") {
      make_new = true;
    } else if (arg == "--status") {
      status = true;
    } else if (arg == "--name" || arg == "--per-row" || arg == "--per-page") {
      if (i + 1 >= args.size()) return Usage("Nach " + arg + " fehlt der Wert.");
      const std::string& value = args[++i];
      if (arg == "--name") {
        request.name = value;
      } else if (!ReadCount(value, arg == "--per-row" ? request.per_row : request.per_page)) {
        return Usage("Für " + arg + " wird eine Zahl ab 0 erwartet, nicht \"" + value + "\".");
      }
    } else {
      return Usage("Unbekannte Option \"" + arg + "\".");
    }
  }

  lumivo::StartFoundation();

  if (make_new && status) return Usage("--new und --status schließen einander aus.");
  if (status) {
    if (positional.size() != 1) return Usage("--status braucht genau die Galerie-Datei.");
    const QFileInfo gallery(QString::fromStdString(positional[0]));
    if (!gallery.exists() || gallery.isDir()) {
      std::cerr << "Die Datei \"" << positional[0] << "\" existiert nicht.\n";
      return ExitStatus::Usage;
    }
    return RunStatusCommand(positional[0]);
  }

  if (make_new) {
    if (positional.size() != 3) {
      return Usage(
          "--new braucht die Galerie-Datei, das Bilder-Verzeichnis und das "
          "Ziel-Verzeichnis.");
    }
    request.gallery_file = positional[0];
    request.picture_folder = positional[1];
    request.dest_folder = positional[2];
    return RunNewCommand(request);
  }

  if (positional.size() < 2 || positional.size() > 3) {
    return Usage("Erwartet werden die Galerie-Datei und einer der Schalter /B, /M, /H oder /U.");
  }
  const std::string& mode = positional[1];
  if (mode != "/B" && mode != "/M" && mode != "/H" && mode != "/U") {
    return Usage("Unbekannter Schalter \"" + mode +
                 "\": erlaubt sind /B, /M, /H und /U, in Großbuchstaben.");
  }
  if (positional.size() == 3 && positional[2] != "/Q") {
    return Usage("An dritter Stelle ist nur /Q erlaubt, nicht \"" + positional[2] + "\".");
  }
  const QFileInfo gallery(QString::fromStdString(positional[0]));
  if (!gallery.exists() || gallery.isDir()) {
    std::cerr << "Die Datei \"" << positional[0] << "\" existiert nicht.\n";
    return ExitStatus::Usage;
  }
  return RunBuildCommand(positional, assume_yes);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return static_cast<int>(Run(std::vector<std::string>(argv + 1, argv + argc)));
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
  } catch (...) {
    std::cerr << "Unbekannter Fehler\n";
  }
  return static_cast<int>(ExitStatus::BuildErrors);
}
