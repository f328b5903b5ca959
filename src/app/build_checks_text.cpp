/*
 * Gives the user-facing texts for build refusals and for the missing-folder question. Each German
 * source text passes through Tr under the "BuildChecks" context, so a translation can replace it.
 */
#include "app/build_checks_text.h"

#include "foundation/translation.h"

namespace lumivo {

std::string BuildRefusalText(BuildRefusal refusal) {
  switch (refusal) {
    case BuildRefusal::HtmlOnlyImpossible:
      return Tr("BuildChecks",
                "Die alleinige Erzeugung der HTML-Dateien ist nicht möglich, da hierzu "
                "Bild-Informationen fehlen.");
    case BuildRefusal::NoIndexTemplate:
      return Tr("BuildChecks", "Bitte geben Sie ein Template für die Index-Seiten-Datei an");
    case BuildRefusal::NoPageTemplate:
      return Tr("BuildChecks", "Bitte geben Sie ein Template für die Bild-Seiten-Datei an");
    case BuildRefusal::TemplatesNotFound:
      return Tr("BuildChecks", "Die Template-Dateien können nicht gefunden werden.");
    case BuildRefusal::NoDestDir:
      return Tr("BuildChecks", "Bitte geben Sie ein Ziel-Verzeichnis an");
    case BuildRefusal::NoDestIndex:
      return Tr("BuildChecks", "Bitte geben Sie einen Namen für die Ziel-Index-Datei an");
    // The wording states the same limit, above 0, that CheckBuild tests for thumbs_horz.
    case BuildRefusal::BadThumbsHorz:
      return Tr("BuildChecks",
                "Bitte geben Sie einen sinnvollen Wert (> 0) für die Anzahl Thumbnails "
                "horizontal an");
  }
  // Reached only for a value outside the named refusals, and gives an empty text.
  return {};
}

std::string CreateFolderText(const CreateFolderQuestion& question) {
  std::string text;
  switch (question.kind) {
    case BuildFolder::Thumbnails:
      text = Tr("BuildChecks", "Das Ziel-Verzeichnis für die Thumbnails \"%1\" existiert nicht.");
      break;
    case BuildFolder::Pictures:
      text = Tr("BuildChecks", "Das Ziel-Verzeichnis für die Bilder \"%1\" existiert nicht.");
      break;
    case BuildFolder::Dest:
      text = Tr("BuildChecks", "Das Ziel-Verzeichnis \"%1\" existiert nicht.");
      break;
  }
  // The folder is put in at "%1" after translation, so translated texts must keep that
  // placeholder. The question follows after a blank line written as CR LF pairs.
  return WithArgs(text, {question.folder}) + "\r\n\r\n" +
         Tr("BuildChecks", "Soll es angelegt werden?");
}

}  // namespace lumivo
