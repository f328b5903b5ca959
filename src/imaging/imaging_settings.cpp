#include "imaging/imaging_settings.h"

#include "foundation/settings_store.h"

namespace lumivo {

bool ShrinkOnLoadSetting() { return Profile().GetBool("Build\rShrink On Load\r1"); }

}  // namespace lumivo
