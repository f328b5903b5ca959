/*
 * Decides whether a picture must shrink to fit a box and makes the shrunk copy; RenderScaled tests
 * NeedsReduction first, so only reductions reach ScaledSize, resampling and sharpening.
 */
#include "imaging/render.h"

#include <algorithm>

#include "imaging/resample.h"
#include "imaging/sharpen.h"

namespace lumivo {

bool NeedsReduction(int w, int h, int max_width, int max_height) {
  return (max_width > 0 && w > max_width) || (max_height > 0 && h > max_height);
}

Size ScaledSize(int w, int h, int max_width, int max_height) {
  if (!NeedsReduction(w, h, max_width, max_height)) return {w, h};
  const Size fitted = FitInto(w, h, max_width, max_height);
  // A very thin side can fit to 0, for example 10 of 10000 scaled to 150 wide; it is raised to 1.
  return {std::max(fitted.width, 1), std::max(fitted.height, 1)};
}

Bitmap RenderScaled(const Bitmap& picture, bool sharpen, Size box) {
  if (!NeedsReduction(picture.width(), picture.height(), box.width, box.height)) return picture;
  const Size size = ScaledSize(picture.width(), picture.height(), box.width, box.height);
  Bitmap scaled = ResampleLanczos3(picture, size.width, size.height);
  if (sharpen) scaled = Sharpen(scaled, 5, 4);
  return scaled;
}

}  // namespace lumivo
