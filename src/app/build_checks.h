#pragma once

#include <string>
#include <string_view>

#include "generator/build_run.h"

namespace lumivo {

class Gallery;

// The gallery fields a build check can refuse; the window shows the field's tab and focuses its
// control, the console names the field's element of the gallery file.
enum class BuildField { TemplateIndex, TemplateImage, DestDir, DestIndex, ThumbsHorz };

// The tabs of the main window that hold those fields.
enum class MainTab { Head, Templates };

MainTab TabOfField(BuildField field);
// "&Kopfdaten" or "H&TML-Templates".
std::string_view TabCaption(MainTab tab);
// The control that gets the focus ("EdtTemplateIndex", ...).
std::string_view ControlOfField(BuildField field);
// The field's element in the gallery file ("html-template-index", ...).
std::string_view ElementOfField(BuildField field);

inline constexpr std::string_view kMsgHtmlOnlyImpossible =
    "Die alleinige Erzeugung der HTML-Dateien ist nicht möglich, da hierzu Bild-Informationen "
    "fehlen.";
inline constexpr std::string_view kMsgNoIndexTemplate =
    "Bitte geben Sie ein Template für die Index-Seiten-Datei an";
inline constexpr std::string_view kMsgNoPageTemplate =
    "Bitte geben Sie ein Template für die Bild-Seiten-Datei an";
inline constexpr std::string_view kMsgTemplatesNotFound =
    "Die Template-Dateien können nicht gefunden werden.";
inline constexpr std::string_view kMsgNoDestDir = "Bitte geben Sie ein Ziel-Verzeichnis an";
inline constexpr std::string_view kMsgNoDestIndex =
    "Bitte geben Sie einen Namen für die Ziel-Index-Datei an";
inline constexpr std::string_view kMsgBadThumbsHorz =
    "Bitte geben Sie einen sinnvollen Wert (> 0) für die Anzahl Thumbnails horizontal an";

// The question before a missing folder is created: `kind` is "" for the destination folder,
// " für die Thumbnails" or " für die Bilder".
std::string CreateFolderQuestion(std::string_view kind, std::string_view folder);

// What the build itself reported.
struct BuildOutcome {
  bool cancelled = false;  // the user cancelled the run
  bool changed = false;    // the run changed stored fields of the document
};

// The main window as a build needs it; the window and the console each implement it. Messages
// and questions go through AppMessageBox (foundation/ui_services.h).
class BuildHost {
 public:
  virtual ~BuildHost() = default;
  // Copies the edit controls into the gallery before it is checked.
  virtual void ControlsToGallery() = 0;
  virtual void SetModified(bool modified) = 0;
  // Shows the current picture's fields again (new destination names).
  virtual void ShowPictureFields() = 0;
  // Called right after the warning about `field`.
  virtual void FocusField(BuildField field) = 0;
  virtual void SetMainWindowEnabled(bool enabled) = 0;
  // Runs MakeGallery with a progress display; may throw what MakeGallery throws.
  virtual BuildOutcome BuildWithProgress(Gallery& gallery, BuildMode mode) = 0;
  virtual void OpenIndexInBrowser() = 0;
};

enum class RunBuildStatus {
  Refused,  // a check refused, or a question about a missing folder was not answered "Yes"
  Built,    // the build ran (see the outcome for cancelled and changed)
};

struct RunBuildResult {
  RunBuildStatus status = RunBuildStatus::Refused;
  BuildOutcome outcome;
};

// Checks the gallery and builds it in `mode`, stopping at the first failing check with its
// warning. Missing destination names are assigned first (the document is then marked modified,
// even when a later check refuses). Missing folders are created with their parents when the
// user answers "Yes"; a creation that fails is not reported here, the build then reports the
// files it cannot write. The browser is opened after a build that was not cancelled when
// `start_browser` is set. An exception from the build propagates after the main window is
// enabled again.
RunBuildResult RunBuild(Gallery& gallery, BuildMode mode, bool start_browser, BuildHost& host);

}  // namespace lumivo
