#include "imaging/rotate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumivo {

namespace {

// Moves pixels in square blocks so that both the rows read and the rows written stay in cache.
constexpr int kBlock = 64;

// dst(map(x, y)) = src(x, y) for a quarter turn, given by where source pixel (x, y) lands.
template <typename Map>
Bitmap Permute(const Bitmap& src, int width, int height, Map map) {
  Bitmap dst = Bitmap::Uninitialized(width, height);
  for (int by = 0; by < src.height(); by += kBlock) {
    const int y_end = std::min(by + kBlock, src.height());
    for (int bx = 0; bx < src.width(); bx += kBlock) {
      const int x_end = std::min(bx + kBlock, src.width());
      for (int y = by; y < y_end; ++y) {
        const std::uint8_t* s = src.row(y) + std::size_t{3} * bx;
        for (int x = bx; x < x_end; ++x, s += 3) {
          const auto [dx, dy] = map(x, y);
          std::uint8_t* d = dst.row(dy) + std::size_t{3} * dx;
          d[0] = s[0];
          d[1] = s[1];
          d[2] = s[2];
        }
      }
    }
  }
  return dst;
}

Bitmap RotateFree(const Bitmap& src, int degrees) {
  const double angle = degrees * std::numbers::pi / 180.0;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double w = src.width();
  const double h = src.height();
  const int out_w =
      std::max(1, static_cast<int>(std::ceil(std::abs(w * c) + std::abs(h * s) - 1e-6)));
  const int out_h =
      std::max(1, static_cast<int>(std::ceil(std::abs(w * s) + std::abs(h * c) - 1e-6)));
  Bitmap dst = Bitmap::Uninitialized(out_w, out_h);
  const double src_cx = w / 2;
  const double src_cy = h / 2;
  const double dst_cx = out_w / 2.0;
  const double dst_cy = out_h / 2.0;
  // Samples outside the picture count as white; mixing them in bilinearly gives smooth edges.
  const auto sample = [&src](int x, int y, int channel) -> double {
    if (x < 0 || y < 0 || x >= src.width() || y >= src.height()) return 255.0;
    return src.row(y)[std::size_t{3} * x + channel];
  };
  for (int y = 0; y < out_h; ++y) {
    std::uint8_t* d = dst.row(y);
    for (int x = 0; x < out_w; ++x, d += 3) {
      // Inverse of the counter-clockwise turn (y grows downwards), into source pixel centres.
      const double rx = x + 0.5 - dst_cx;
      const double ry = y + 0.5 - dst_cy;
      const double sx = rx * c - ry * s + src_cx - 0.5;
      const double sy = rx * s + ry * c + src_cy - 0.5;
      const int x0 = static_cast<int>(std::floor(sx));
      const int y0 = static_cast<int>(std::floor(sy));
      const double fx = sx - x0;
      const double fy = sy - y0;
      for (int ch = 0; ch < 3; ++ch) {
        const double top = sample(x0, y0, ch) * (1 - fx) + sample(x0 + 1, y0, ch) * fx;
        const double bottom = sample(x0, y0 + 1, ch) * (1 - fx) + sample(x0 + 1, y0 + 1, ch) * fx;
        d[ch] =
            static_cast<std::uint8_t>(std::clamp(top * (1 - fy) + bottom * fy + 0.5, 0.0, 255.0));
      }
    }
  }
  return dst;
}

}  // namespace

Bitmap Rotate(const Bitmap& bitmap, int degrees) {
  const int angle = ((degrees % 360) + 360) % 360;
  const int w = bitmap.width();
  const int h = bitmap.height();
  if (angle == 0 || bitmap.empty()) return bitmap;
  struct Pos {
    int x;
    int y;
  };
  switch (angle) {
    case 90:  // the right edge becomes the top
      return Permute(bitmap, h, w, [w](int x, int y) { return Pos{y, w - 1 - x}; });
    case 180:
      return Permute(bitmap, w, h, [w, h](int x, int y) { return Pos{w - 1 - x, h - 1 - y}; });
    case 270:  // the left edge becomes the top
      return Permute(bitmap, h, w, [h](int x, int y) { return Pos{h - 1 - y, x}; });
    default:
      return RotateFree(bitmap, angle);
  }
}

}  // namespace lumivo
