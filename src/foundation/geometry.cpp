/*
 * Scales a picture size into a box while keeping its aspect ratio.
 */
#include "foundation/geometry.h"

namespace lumivo {

Size FitInto(int w, int h, int max_w, int max_h) {
  if (w == 0 || h == 0) return {w, h};
  const double ratio = static_cast<double>(w) / h;
  if (max_w <= 0 && max_h <= 0) return {w, h};
  if (max_w > 0 && max_h <= 0) {
    if (max_w < w) return {max_w, static_cast<int>(max_w / ratio)};
    return {w, h};
  }
  if (max_w <= 0) {
    if (max_h < h) return {static_cast<int>(ratio * max_h), max_h};
    return {w, h};
  }
  Size result{max_w, static_cast<int>(max_w / ratio)};
  // E.g. 200x400 into 100x100: width-first gives 100x200, too tall, so height-first gives 50x100.
  if (result.height > max_h) result = {static_cast<int>(ratio * max_h), max_h};
  return result;
}

}  // namespace lumivo
