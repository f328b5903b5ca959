#pragma once

namespace lumivo {

// The setting "Build", "Shrink On Load" (default 1): a JPEG of which only reduced copies are
// made is decoded at a reduced scale, and a thumbnail is made from the gallery picture when
// that is large enough. 0 decodes every picture whole and makes every copy from it: slower, and
// the reference the faster path is measured against.
bool ShrinkOnLoadSetting();

}  // namespace lumivo
