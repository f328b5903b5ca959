#include "cli/app_texts.h"

#include "foundation/system_error_text.h"
#include "foundation/translation.h"

namespace lumivo::cli {

std::string RefusalText(BuildRefusal refusal) {
  switch (refusal) {
    case BuildRefusal::HtmlOnlyImpossible:
      return Tr("Cli",
                "Die alleinige Erzeugung der HTML-Dateien ist nicht möglich, da hierzu "
                "Bild-Informationen fehlen.");
    case BuildRefusal::NoIndexTemplate:
      return Tr("Cli", "Bitte geben Sie ein Template für die Index-Seiten-Datei an");
    case BuildRefusal::NoPageTemplate:
      return Tr("Cli", "Bitte geben Sie ein Template für die Bild-Seiten-Datei an");
    case BuildRefusal::TemplatesNotFound:
      return Tr("Cli", "Die Template-Dateien können nicht gefunden werden.");
    case BuildRefusal::NoDestDir:
      return Tr("Cli", "Bitte geben Sie ein Ziel-Verzeichnis an");
    case BuildRefusal::NoDestIndex:
      return Tr("Cli", "Bitte geben Sie einen Namen für die Ziel-Index-Datei an");
    case BuildRefusal::BadThumbsHorz:
      return Tr("Cli",
                "Bitte geben Sie einen sinnvollen Wert (> 0) für die Anzahl Thumbnails "
                "horizontal an");
  }
  return {};
}

std::string CreateFolderText(const CreateFolderQuestion& question) {
  std::string text;
  switch (question.kind) {
    case BuildFolder::Thumbnails:
      text = Tr("Cli", "Das Ziel-Verzeichnis für die Thumbnails \"%1\" existiert nicht.");
      break;
    case BuildFolder::Pictures:
      text = Tr("Cli", "Das Ziel-Verzeichnis für die Bilder \"%1\" existiert nicht.");
      break;
    case BuildFolder::Dest:
      text = Tr("Cli", "Das Ziel-Verzeichnis \"%1\" existiert nicht.");
      break;
  }
  return WithArgs(text, {question.folder}) + "\r\n\r\n" + Tr("Cli", "Soll es angelegt werden?");
}

std::string OpenFailureText(const OpenFailure& failure) {
  // The reader's sentence about a damaged file names the file and where it stops on its own.
  if (failure.problem == OpenProblem::Damaged && !failure.reason.empty()) return failure.reason;
  std::string text =
      WithArgs(Tr("Cli", "Die Galerie-Datei \"%1\" kann nicht gelesen werden."), {failure.path});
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
