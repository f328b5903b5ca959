#pragma once

// The synthetic photograph the benchmarks decode, scale and encode.

#include <cmath>
#include <cstdint>

#include "imaging/bitmap.h"

namespace lumivo {

// Sky, a few soft shapes, fine texture and sensor noise: something that compresses like a
// photograph rather than like a flat test card.
inline Bitmap CameraLikePicture(int width, int height) {
  Bitmap b = Bitmap::Uninitialized(width, height);
  std::uint32_t noise = 12345;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* p = b.row(y);
    const double fy = static_cast<double>(y) / height;
    for (int x = 0; x < width; ++x, p += 3) {
      const double fx = static_cast<double>(x) / width;
      double r = 90 + 110 * fy, g = 140 + 60 * fy, bl = 230 - 120 * fy;
      const double dx = fx - 0.35, dy = fy - 0.55;
      if (dx * dx + dy * dy < 0.04) r = 200 + 40 * std::sin(fx * 40), g = 90, bl = 40;
      if (fy > 0.7) {
        const double grass = std::sin(x * 0.9 + std::sin(y * 0.3) * 3) * 30;
        r = 60 + grass, g = 120 + grass, bl = 40;
      }
      const double texture = 10 * std::sin(x * 0.05) * std::cos(y * 0.07);
      noise = noise * 1664525u + 1013904223u;
      const double grain = static_cast<int>(noise >> 28) - 8;
      const auto clamp = [](double v) {
        return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
      };
      p[0] = clamp(r + texture + grain);
      p[1] = clamp(g + texture + grain);
      p[2] = clamp(bl + texture + grain);
    }
  }
  return b;
}

}  // namespace lumivo
