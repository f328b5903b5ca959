#pragma once

#include <string>

#include "imaging/imaging_options.h"

namespace lumivo {

class SettingsSnapshot;
class SettingsStore;

// What a build takes from the settings besides the gallery. Read once on the front end's
// thread before the build starts, so that the build reads no settings and can run on any thread.
struct BuildOptions {
  // Threads making thumbnails and gallery pictures at the same time, 1..64; the output is the
  // same for any number.
  int picture_workers = 1;
  ImagingOptions imaging;
  // The file the gallery was read from (empty: none); no generated file replaces it.
  std::string gallery_file;
};

// "Build", "Picture Workers" (default 0: one per processor core), as a count of threads 1..64.
int ReadPictureWorkers(SettingsSnapshot& settings);

// "Build", "Picture Workers" and the imaging options, with
// one read of the settings file; missing defaults are written back with one write, which may
// throw IniWriteError.
BuildOptions ReadBuildOptions(SettingsStore& store);

}  // namespace lumivo
