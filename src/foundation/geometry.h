#pragma once

namespace lumivo {

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// The size a picture of w x h gets when fitted into a box of max_w x max_h, keeping its
// aspect ratio. A limit of 0 or less means "no limit in that direction"; with one limit only
// a larger picture is reduced, with both limits the picture is scaled to fill the box whether
// it is larger or smaller. A side of 0 comes back unchanged. Fractions are cut off.
Size FitInto(int w, int h, int max_w, int max_h);

}  // namespace lumivo
