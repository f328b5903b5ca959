/*
 * Reads the build's worker count and imaging options from one settings snapshot; its Commit at the
 * end writes back any missing defaults.
 */
#include "generator/build_options.h"

#include <algorithm>
#include <thread>

#include "foundation/settings_snapshot.h"
#include "generator/picture_step.h"

namespace lumivo {

int ReadPictureWorkers(SettingsSnapshot& settings) {
  int workers = settings.GetInt("Build\rPicture Workers\r0");
  // hardware_concurrency may answer 0 when the core count is unknown; the clamp then still gives
  // one worker.
  if (workers <= 0) workers = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(workers, 1, kMaxPictureWorkers);
}

BuildOptions ReadBuildOptions(SettingsStore& store) {
  SettingsSnapshot settings(store);
  BuildOptions options;
  options.picture_workers = ReadPictureWorkers(settings);
  options.imaging = ReadImagingOptions(settings);
  settings.Commit();
  return options;
}

}  // namespace lumivo
