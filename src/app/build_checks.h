#pragma once

#include <optional>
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
// The field's element in the gallery file ("html-template-index", ...).
std::string_view ElementOfField(BuildField field);

// Why a build cannot start; each front end words it.
enum class BuildRefusal {
  HtmlOnlyImpossible,  // HTML only, but the last build left no records of the pictures
  NoIndexTemplate,
  NoPageTemplate,
  TemplatesNotFound,  // neither template file exists
  NoDestDir,
  NoDestIndex,
  BadThumbsHorz,  // thumbnails across not above 0
};

// The field whose control gets the focus after the refusal; none for HtmlOnlyImpossible.
std::optional<BuildField> FieldOfRefusal(BuildRefusal refusal);

// The folders a build may need to create.
enum class BuildFolder { Dest, Thumbnails, Pictures };

// The question before a missing folder is created (with its parents): "Yes" creates it, any other
// answer ends the build before it starts.
struct CreateFolderQuestion {
  BuildFolder kind = BuildFolder::Dest;
  std::string folder;
};

// The main window as the checks before a build need it; the window and the console each
// implement it.
class BuildHost {
 public:
  virtual ~BuildHost() = default;
  // Copies the edit controls into the gallery before it is checked.
  virtual void ControlsToGallery() = 0;
  virtual void SetModified(bool modified) = 0;
  // Shows the current picture's fields again (new destination names).
  virtual void ShowPictureFields() = 0;
  // True when the user answers "Yes".
  virtual bool AskCreateFolder(const CreateFolderQuestion& question) = 0;
};

// What the checks decided.
struct BuildCheck {
  bool ready = false;                   // the build may start
  std::optional<BuildRefusal> refusal;  // set when a check refused
};

// Checks the gallery before a build in `mode`, stopping at the first failing check. Missing
// destination names are assigned first (the document is then marked modified, even when a later
// check refuses). Missing folders are created with their parents when the user answers "Yes";
// a creation that fails is not reported here, the build then reports the files it cannot
// write. Not ready without a refusal: a folder question was not answered "Yes".
BuildCheck CheckBuild(Gallery& gallery, BuildMode mode, BuildHost& host);

}  // namespace lumivo
