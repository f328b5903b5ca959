/*
 * Parses the command line of lumivo-cli and hands off to the status, new-gallery or build command.
 * main first creates the Qt application with its start-up messages muted, sets the C locale back
 * and installs translations for the user's language before any text is made. Run reads options
 * anywhere on the line and gathers positional arguments. It then starts the foundation and
 * validates the arguments for the chosen command. An exception escaping a command is printed and
 * gives exit status 1.
 */
#include <QCoreApplication>
#include <QFileInfo>
#include <charconv>
#include <clocale>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/translations.h"
#include "cli/build_command.h"
#include "cli/exit_status.h"
#include "cli/new_command.h"
#include "cli/status_command.h"
#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "foundation/translation.h"
#include "foundation/ui_language.h"
#include "foundation/version.h"

namespace {

using namespace lumivo::cli;

// Follows the line with the name and version.
constexpr char kHelp[] = QT_TRANSLATE_NOOP("Cli", R"(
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
)");

// Prints the problem and the short usage line to standard error and yields status 4, so callers
// can return it directly.
ExitStatus Usage(std::string_view problem) {
  std::cerr << problem << '\n'
            << lumivo::Tr("Cli",
                          "Aufruf: lumivo-cli [--yes] GALERIE.gdf /B|/M|/H|/U   (mehr: --help)")
            << '\n';
  return ExitStatus::Usage;
}

// Says so on the error stream when the gallery file named on the command line is missing.
bool GalleryFileExists(const std::string& path) {
  const QFileInfo gallery(QString::fromStdString(path));
  // A folder of that name counts as missing too.
  if (gallery.exists() && !gallery.isDir()) return true;
  std::cerr << lumivo::WithArgs(lumivo::Tr("Cli", "Die Datei \"%1\" existiert nicht."), {path})
            << '\n';
  return false;
}

bool ReadCount(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  // The whole text must be the number: "12" passes, while "12x", "" and "-3" fail, and so does a
  // value too large for int.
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
    // A lone "-", anything not starting with "-" and everything after "--" are positional, so file
    // names and switches such as /B arrive here in their order.
    if (options_ended || arg.size() < 2 || arg[0] != '-') {
      positional.push_back(arg);
    } else if (arg == "--") {
      options_ended = true;
    } else if (arg == "--help" || arg == "-h") {
      std::cout << lumivo::kNameAndVersion << " - "
                << lumivo::Tr("Cli", "Fotogalerien ohne Fenster erzeugen") << '\n'
                << lumivo::Tr("Cli", kHelp);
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
      if (i + 1 >= args.size()) {
        return Usage(lumivo::WithArgs(lumivo::Tr("Cli", "Nach %1 fehlt der Wert."), {arg}));
      }
      const std::string& value = args[++i];
      if (arg == "--name") {
        request.name = value;
      } else if (!ReadCount(value, arg == "--per-row" ? request.per_row : request.per_page)) {
        return Usage(lumivo::WithArgs(
            lumivo::Tr("Cli", "Für %1 wird eine Zahl ab 0 erwartet, nicht \"%2\"."), {arg, value}));
      }
    } else {
      return Usage(lumivo::WithArgs(lumivo::Tr("Cli", "Unbekannte Option \"%1\"."), {arg}));
    }
  }

  // Started only after parsing, so help, version and option errors return without it.
  lumivo::StartFoundation();

  // Checked after the loop, so the two options may come in any order.
  if (make_new && status) {
    return Usage(lumivo::Tr("Cli", "--new und --status schließen einander aus."));
  }
  if (status) {
    if (positional.size() != 1) {
      return Usage(lumivo::Tr("Cli", "--status braucht genau die Galerie-Datei."));
    }
    if (!GalleryFileExists(positional[0])) return ExitStatus::Usage;
    return RunStatusCommand(positional[0]);
  }

  if (make_new) {
    if (positional.size() != 3) {
      return Usage(lumivo::Tr("Cli",
                              "--new braucht die Galerie-Datei, das Bilder-Verzeichnis und das "
                              "Ziel-Verzeichnis."));
    }
    request.gallery_file = positional[0];
    request.picture_folder = positional[1];
    request.dest_folder = positional[2];
    // No existence check here, since the command creates the file; RunNewCommand deals with an
    // existing one.
    return RunNewCommand(request);
  }

  // The build form is the file and the switch, with an optional /Q; --yes only takes effect on
  // this path.
  if (positional.size() < 2 || positional.size() > 3) {
    return Usage(lumivo::Tr(
        "Cli", "Erwartet werden die Galerie-Datei und einer der Schalter /B, /M, /H oder /U."));
  }
  const std::string& mode = positional[1];
  // Compared exactly, so "/b" is refused.
  if (mode != "/B" && mode != "/M" && mode != "/H" && mode != "/U") {
    return Usage(lumivo::WithArgs(
        lumivo::Tr(
            "Cli",
            "Unbekannter Schalter \"%1\": erlaubt sind /B, /M, /H und /U, in Großbuchstaben."),
        {mode}));
  }
  if (positional.size() == 3 && positional[2] != "/Q") {
    return Usage(lumivo::WithArgs(
        lumivo::Tr("Cli", "An dritter Stelle ist nur /Q erlaubt, nicht \"%1\"."), {positional[2]}));
  }
  // Checked last, so a form error is reported even when the file is also missing.
  if (!GalleryFileExists(positional[0])) return ExitStatus::Usage;
  return RunBuildCommand(positional, assume_yes);
}

// Qt's translators belong to an application object. Its constructor sets the C library's
// locale from the environment and warns when that is no UTF-8 locale; the console's texts and
// numbers never follow the C library's locale (printf's decimal point would), so it is set back
// to "C" at once and the warning about it is not shown.
void MuteQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char** argv) {
  // Copied first, so Run sees the arguments exactly as given.
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The mute handler is in place only while the application is constructed; the previous handler
  // comes back right after, so later Qt warnings still show.
  const QtMessageHandler previous = qInstallMessageHandler(MuteQtMessages);
  QCoreApplication application(argc, argv);
  qInstallMessageHandler(previous);
  std::setlocale(LC_ALL, "C");
  // The language comes from the user's settings file, and must be installed before Run makes any
  // translated text.
  lumivo::InstallTranslations(
      application, lumivo::UserLanguage(lumivo::SettingsStore(lumivo::SettingsFilePath())));
  try {
    return static_cast<int>(Run(args));
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
  } catch (...) {
    std::cerr << lumivo::Tr("Cli", "Unbekannter Fehler") << '\n';
  }
  // Any exception escaping a command counts as a build error (1); an exception of unknown type
  // gets the generic text.
  return static_cast<int>(ExitStatus::BuildErrors);
}
