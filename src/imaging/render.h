#pragma once

#include "foundation/geometry.h"
#include "imaging/bitmap.h"

namespace lumivo {

// True when a w x h picture exceeds the box: max_width > 0 and w > max_width, or
// max_height > 0 and h > max_height. A limit of 0 or less means none on that side.
bool NeedsReduction(int w, int h, int max_width, int max_height);

// The size RenderScaled gives a w x h picture: FitInto(w, h, max_width, max_height) when the
// picture needs reduction, each side kept at 1 or more (a 10000 x 10 picture in a 150 x 150
// box becomes 150 x 1); otherwise w x h unchanged.
Size ScaledSize(int w, int h, int max_width, int max_height);

// A copy of `picture` fitted into the box: when it needs reduction, resampled to
// ScaledSize with ResampleLanczos3 and, when `sharpen` is set, then sharpened (Sharpen with
// intensity 5 and neighbourhood 4); a picture that fits is copied unchanged, neither
// resampled nor sharpened, so pictures are never enlarged. A side of the box of 0 or less is no
// limit.
Bitmap RenderScaled(const Bitmap& picture, bool sharpen, Size box);

}  // namespace lumivo
