#include "cli/app_texts.h"

#include "foundation/system_error_text.h"

namespace lumivo::cli {

std::string RefusalText(BuildRefusal refusal) {
  switch (refusal) {
    case BuildRefusal::HtmlOnlyImpossible:
      return "Die alleinige Erzeugung der HTML-Dateien ist nicht möglich, da hierzu "
             "Bild-Informationen fehlen.";
    case BuildRefusal::NoIndexTemplate:
      return "Bitte geben Sie ein Template für die Index-Seiten-Datei an";
    case BuildRefusal::NoPageTemplate:
      return "Bitte geben Sie ein Template für die Bild-Seiten-Datei an";
    case BuildRefusal::TemplatesNotFound:
      return "Die Template-Dateien können nicht gefunden werden.";
    case BuildRefusal::NoDestDir:
      return "Bitte geben Sie ein Ziel-Verzeichnis an";
    case BuildRefusal::NoDestIndex:
      return "Bitte geben Sie einen Namen für die Ziel-Index-Datei an";
    case BuildRefusal::BadThumbsHorz:
      return "Bitte geben Sie einen sinnvollen Wert (> 0) für die Anzahl Thumbnails horizontal "
             "an";
  }
  return {};
}

std::string CreateFolderText(const CreateFolderQuestion& question) {
  std::string text = "Das Ziel-Verzeichnis";
  if (question.kind == BuildFolder::Thumbnails) text += " für die Thumbnails";
  if (question.kind == BuildFolder::Pictures) text += " für die Bilder";
  return text + " \"" + question.folder + "\" existiert nicht.\r\n\r\nSoll es angelegt werden?";
}

std::string OpenFailureText(const OpenFailure& failure) {
  // The reader's sentence about a damaged file names the file and where it stops on its own.
  if (failure.problem == OpenProblem::Damaged && !failure.reason.empty()) return failure.reason;
  std::string text = "Die Galerie-Datei \"" + failure.path + "\" kann nicht gelesen werden.";
  switch (failure.problem) {
    case OpenProblem::NotFound:
    case OpenProblem::SystemError:
      text += "\n" + SystemErrorText(failure.system_error);
      break;
    case OpenProblem::Damaged:
    case OpenProblem::NotAGallery:
      break;
  }
  return text;
}

}  // namespace lumivo::cli
