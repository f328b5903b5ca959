#include "generator/build_options.h"

#include <algorithm>
#include <thread>

#include "foundation/settings_snapshot.h"
#include "generator/picture_step.h"

namespace lumivo {

BuildOptions ReadBuildOptions(SettingsStore& store) {
  SettingsSnapshot settings(store);
  BuildOptions options;
  int workers = settings.GetInt("Build\rPicture Workers\r0");
  if (workers <= 0) workers = static_cast<int>(std::thread::hardware_concurrency());
  options.picture_workers = std::clamp(workers, 1, kMaxPictureWorkers);
  options.imaging = ReadImagingOptions(settings);
  settings.Commit();
  return options;
}

}  // namespace lumivo
