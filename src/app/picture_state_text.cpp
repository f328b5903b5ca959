/*
 * Words a picture's build state for the picture list. A build state of current or not built gets
 * fixed words. An outdated state lists the reasons of the thumbnail and of the gallery picture.
 * ReasonText picks the words for one file and reports whether they already name that file.
 * PictureStateText shows a reason shared by both files once, tags the other reasons with
 * "(Thumbnail)" or "(Bild)" unless they name their file, and joins them with ", ".
 */
#include "app/picture_state_text.h"

#include <vector>

#include "foundation/translation.h"

namespace lumivo {

namespace {

// The reason's words; `names_file` is set when they say which file they are about.
std::string ReasonText(const OutputState& file, bool thumbnail, bool& names_file) {
  // Reset first so every return path below leaves it defined.
  names_file = false;
  // A file that was never built is described by that state, whatever its reason says.
  if (file.state == BuildState::NotBuilt) {
    names_file = true;
    return thumbnail ? Tr("PictureState", "Thumbnail noch nicht erzeugt")
                     : Tr("PictureState", "Bild noch nicht erzeugt");
  }
  switch (file.reason) {
    case OutdatedReason::None:
      // No reason gives empty words, through the return after the switch.
      break;
    case OutdatedReason::FileMissing:
      names_file = true;
      return thumbnail ? Tr("PictureState", "Thumbnail fehlt")
                       : Tr("PictureState", "Bilddatei fehlt");
    case OutdatedReason::FileRenamed:
      return Tr("PictureState", "Dateiname geändert");
    case OutdatedReason::FileChanged:
      names_file = true;
      return Tr("PictureState", "Bilddatei verändert");
    case OutdatedReason::SizeUnknown:
      return Tr("PictureState", "Aufzeichnung zurückgesetzt");
    case OutdatedReason::SourceChanged:
      return Tr("PictureState", "Quelldatei geändert");
    case OutdatedReason::SourceMissing:
      return Tr("PictureState", "Quelldatei fehlt");
    case OutdatedReason::Rotation:
      return Tr("PictureState", "Drehung geändert");
    case OutdatedReason::Size:
      return Tr("PictureState", "Größe geändert");
    case OutdatedReason::Quality:
      return Tr("PictureState", "Qualität geändert");
    case OutdatedReason::Sharpening:
      return Tr("PictureState", "Schärfen geändert");
    case OutdatedReason::CopyRule:
      return Tr("PictureState", "Kopierregel geändert");
    case OutdatedReason::ColourManagement:
      return Tr("PictureState", "Farbmanagement geändert");
    case OutdatedReason::Formats:
      return Tr("PictureState", "Formate geändert");
    case OutdatedReason::Imaging:
      return Tr("PictureState", "Bildverarbeitung geändert");
  }
  return {};
}

}  // namespace

std::string PictureStateText(const PictureState& state) {
  switch (state.Overall()) {
    case BuildState::Current:
      return Tr("PictureState", "aktuell");
    case BuildState::NotBuilt:
      return Tr("PictureState", "noch nicht erzeugt");
    case BuildState::Outdated:
      break;
  }
  bool thumb_named = false;
  bool image_named = false;
  // Any state other than Current counts here, so a file that was never built also adds its words.
  const bool thumb_outdated = state.thumbnail.state != BuildState::Current;
  const bool image_outdated = state.image.state != BuildState::Current;
  const std::string thumb = ReasonText(state.thumbnail, true, thumb_named);
  const std::string image = ReasonText(state.image, false, image_named);
  std::vector<std::string> reasons;
  // For example, "Größe geändert" for both files gives "veraltet: Größe geändert"; otherwise the
  // result could read "veraltet: Größe geändert (Thumbnail), Bilddatei fehlt".
  if (thumb_outdated && image_outdated && thumb == image) {
    reasons.push_back(thumb);
  } else {
    if (thumb_outdated)
      reasons.push_back(thumb_named ? thumb
                                    : WithArgs(Tr("PictureState", "%1 (Thumbnail)"), {thumb}));
    if (image_outdated)
      reasons.push_back(image_named ? image : WithArgs(Tr("PictureState", "%1 (Bild)"), {image}));
  }
  std::string joined;
  // A ", " goes only between reasons, not in front of the first.
  for (std::size_t i = 0; i < reasons.size(); ++i) joined += (i > 0 ? ", " : "") + reasons[i];
  return WithArgs(Tr("PictureState", "veraltet: %1"), {joined});
}

}  // namespace lumivo
