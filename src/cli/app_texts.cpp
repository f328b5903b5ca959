#include "cli/app_texts.h"

#include <vector>

#include "foundation/system_error_text.h"

namespace lumivo::cli {

namespace {

// The reason's words; `names_file` is set when they say which file they are about.
std::string ReasonText(const OutputState& file, bool thumbnail, bool& names_file) {
  names_file = false;
  if (file.state == BuildState::NotBuilt) {
    names_file = true;
    return thumbnail ? "Thumbnail noch nicht erzeugt" : "Bild noch nicht erzeugt";
  }
  switch (file.reason) {
    case OutdatedReason::None:
      break;
    case OutdatedReason::FileMissing:
      names_file = true;
      return thumbnail ? "Thumbnail fehlt" : "Bilddatei fehlt";
    case OutdatedReason::FileRenamed:
      return "Dateiname geändert";
    case OutdatedReason::FileChanged:
      names_file = true;
      return "Bilddatei verändert";
    case OutdatedReason::SizeUnknown:
      return "Aufzeichnung zurückgesetzt";
    case OutdatedReason::SourceChanged:
      return "Quelldatei geändert";
    case OutdatedReason::SourceMissing:
      return "Quelldatei fehlt";
    case OutdatedReason::Rotation:
      return "Drehung geändert";
    case OutdatedReason::Size:
      return "Größe geändert";
    case OutdatedReason::Quality:
      return "Qualität geändert";
    case OutdatedReason::Sharpening:
      return "Schärfen geändert";
    case OutdatedReason::CopyRule:
      return "Kopierregel geändert";
    case OutdatedReason::ColourManagement:
      return "Farbmanagement geändert";
    case OutdatedReason::Formats:
      return "Formate geändert";
    case OutdatedReason::Imaging:
      return "Bildverarbeitung geändert";
  }
  return {};
}

}  // namespace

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

std::string PictureStateText(const PictureState& state) {
  switch (state.Overall()) {
    case BuildState::Current:
      return "aktuell";
    case BuildState::NotBuilt:
      return "noch nicht erzeugt";
    case BuildState::Outdated:
      break;
  }
  bool thumb_named = false;
  bool image_named = false;
  const bool thumb_outdated = state.thumbnail.state != BuildState::Current;
  const bool image_outdated = state.image.state != BuildState::Current;
  const std::string thumb = ReasonText(state.thumbnail, true, thumb_named);
  const std::string image = ReasonText(state.image, false, image_named);
  std::vector<std::string> reasons;
  if (thumb_outdated && image_outdated && thumb == image) {
    reasons.push_back(thumb);
  } else {
    if (thumb_outdated) reasons.push_back(thumb_named ? thumb : thumb + " (Thumbnail)");
    if (image_outdated) reasons.push_back(image_named ? image : image + " (Bild)");
  }
  std::string text = "veraltet: ";
  for (std::size_t i = 0; i < reasons.size(); ++i) text += (i > 0 ? ", " : "") + reasons[i];
  return text;
}

}  // namespace lumivo::cli
