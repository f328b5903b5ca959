#include "app/build_event_text.h"

namespace lumivo {

std::string BuildEventAction(const BuildEvent& event) {
  switch (event.step) {
    case BuildStep::ReadMetadata:
      return "Lese Metadaten";
    case BuildStep::WriteThumbnail:
    case BuildStep::WriteImage:
    case BuildStep::WritePage:
      return "Erzeuge";
    case BuildStep::WriteIndexPage:
      return "Erzeuge Index-Seite " + std::to_string(event.page);
    case BuildStep::ReadError:
      return "Fehler beim Lesen von";
    case BuildStep::WriteError:
    case BuildStep::PageError:
      return "Fehler";
    case BuildStep::ColourWarning:
      return "Farbprofil nicht verwendet";
  }
  return {};
}

std::string BuildWarningText(const BuildEvent& event) {
  return BuildEventAction(event) + ": " + event.file + " (" + event.error + ")";
}

const std::string& BuildEventSubject(const BuildEvent& event) {
  return event.step == BuildStep::WriteError || event.step == BuildStep::PageError ? event.error
                                                                                   : event.file;
}

}  // namespace lumivo
