#include "imaging/imaging_options.h"

#include "foundation/settings_snapshot.h"

namespace lumivo {

ImagingOptions ReadImagingOptions(SettingsSnapshot& settings) {
  ImagingOptions options;
  options.shrink_on_load = settings.GetBool("Build\rShrink On Load\r1");
  options.colour_management = settings.GetBool("Build\rColour Management\r1");
  options.optimize_jpeg = settings.GetBool("Build\rOptimize JPEG\r1");
  return options;
}

}  // namespace lumivo
