#pragma once

#include <cstdint>
#include <optional>

#include "generator/build_run.h"
#include "generator/settings_digest.h"
#include "generator/source_check.h"
#include "imaging/imaging_options.h"

namespace lumivo {

class Gallery;
class Picture;

// How a thumbnail or gallery picture stands against what a build would write now.
enum class BuildState : std::uint8_t {
  Current,   // a build keeps it
  Outdated,  // a build makes it anew; the reason says why
  NotBuilt,  // no build has written it yet
};

// Why a thumbnail or gallery picture is outdated.
enum class OutdatedReason : std::uint8_t {
  None,
  FileMissing,    // the file the last build wrote is gone
  FileRenamed,    // its destination name is not the name the last build wrote
  FileChanged,    // (gallery picture) its size is not what the last build wrote
  SizeUnknown,    // its recorded size is 0: a failed write, or reset by hand
  SourceChanged,  // the source file's content is not what the file was made from
  SourceMissing,  // the source file is gone
  Rotation,       // the parts of the settings digest (SettingsPart), in the same order
  Size,
  Quality,
  Sharpening,
  CopyRule,
  ColourManagement,
  Formats,
  Imaging,
};

// The reason a changed part of the settings gives.
OutdatedReason ReasonOf(SettingsPart part);

struct OutputState {
  BuildState state = BuildState::NotBuilt;
  OutdatedReason reason = OutdatedReason::None;
  // For a current file whose source was touched (another time or size, the same content): the
  // stamp a build records in place of the fingerprint's.
  std::optional<SourceStamp> restamp;
};

struct PictureState {
  OutputState thumbnail;
  OutputState image;

  // NotBuilt or Current when both files are; otherwise Outdated.
  BuildState Overall() const;
};

// The state of the thumbnail and gallery picture of `picture` (which belongs to `gallery`) as a
// build of `mode` decides it, under their destination names. Complete looks at what
// "Galerie vervollständigen" looks at: a file missing, renamed, of another file size (gallery
// pictures) or with a recorded size of 0. Update (also the state to show) looks as well at the
// fingerprints of files that have one: the settings digest against `options` and the gallery as
// they are now, then the source file, which is read only when its size or time changed. A file
// without a fingerprint (written by an older version) is current when Complete finds it so.
// Only looks at the gallery and the file system and changes nothing, so it may run on any
// thread while nothing else changes the gallery. `mode` is Complete or Update.
PictureState CheckPicture(const Gallery& gallery, const Picture& picture,
                          const ImagingOptions& options, BuildMode mode);

}  // namespace lumivo
