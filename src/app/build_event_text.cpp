/*
 * Words build events for the progress display. BuildEventAction names the step, BuildEventSubject
 * picks the text shown beside it, and BuildWarningText joins both with the event's error into one
 * line.
 */
#include "app/build_event_text.h"

#include "foundation/translation.h"

namespace lumivo {

std::string BuildEventAction(const BuildEvent& event) {
  switch (event.step) {
    case BuildStep::ReadMetadata:
      return Tr("BuildProgress", "Lese Metadaten");
    case BuildStep::WriteThumbnail:
    case BuildStep::WriteImage:
    case BuildStep::WritePage:
      return Tr("BuildProgress", "Erzeuge");
    case BuildStep::WriteIndexPage:
      // Only the index-page step carries a number: the event's page, put in at %1.
      return WithArgs(Tr("BuildProgress", "Erzeuge Index-Seite %1"), {std::to_string(event.page)});
    case BuildStep::ReadError:
      return Tr("BuildProgress", "Fehler beim Lesen von");
    case BuildStep::WriteError:
    case BuildStep::PageError:
      return Tr("BuildProgress", "Fehler");
    case BuildStep::ColourWarning:
      return Tr("BuildProgress", "Farbprofil nicht verwendet");
  }
  return {};
}

std::string BuildWarningText(const BuildEvent& event) {
  return BuildEventAction(event) + ": " + event.file + " (" + event.error + ")";
}

const std::string& BuildEventSubject(const BuildEvent& event) {
  // Returns a reference into the event itself, so the result must not be kept longer than the
  // event lives.
  return event.step == BuildStep::WriteError || event.step == BuildStep::PageError ? event.error
                                                                                   : event.file;
}

}  // namespace lumivo
