#include "imaging/sharpen.h"

#include <algorithm>
#include <vector>

namespace lumivo {

namespace {

// Sum of each channel over the columns x - half .. x + half of one row, clipped at the
// borders, without column x itself.
void RowSums(const std::uint8_t* row, int width, int half, std::int32_t* out) {
  for (int c = 0; c < 3; ++c) {
    std::int32_t window = 0;
    for (int x = 0; x <= std::min(half, width - 1); ++x) window += row[3 * x + c];
    for (int x = 0; x < width; ++x) {
      out[3 * x + c] = window - row[3 * x + c];
      if (x - half >= 0) window -= row[3 * (x - half) + c];
      if (x + half + 1 < width) window += row[3 * (x + half + 1) + c];
    }
  }
}

}  // namespace

Bitmap Sharpen(const Bitmap& bitmap, int intensity, int neighbourhood) {
  if (bitmap.empty()) return bitmap;
  const int w = bitmap.width();
  const int h = bitmap.height();
  const int half = std::max(0, neighbourhood / 2);
  const std::size_t n = bitmap.row_bytes();
  // Row sums of the rows y - half .. y + half + 1, in a ring of 2 * half + 1 rows.
  const int ring = 2 * half + 1;
  std::vector<std::int32_t> sums(n * ring);
  const auto sums_of = [&](int y) { return sums.data() + n * (y % ring); };
  // Column sums over the rows y - half .. y + half of the row sums.
  std::vector<std::int32_t> window(n, 0);
  for (int y = 0; y <= std::min(half, h - 1); ++y) {
    RowSums(bitmap.row(y), w, half, sums_of(y));
    for (std::size_t i = 0; i < n; ++i) window[i] += sums_of(y)[i];
  }
  Bitmap out = Bitmap::Uninitialized(w, h);
  for (int y = 0; y < h; ++y) {
    const int rows = std::min(y + half, h - 1) - std::max(y - half, 0);  // without row y
    const std::int32_t* own = sums_of(y);
    const std::uint8_t* src = bitmap.row(y);
    std::uint8_t* dst = out.row(y);
    for (int x = 0; x < w; ++x) {
      const int cols = std::min(x + half, w - 1) - std::max(x - half, 0);  // without column x
      const std::int32_t count = rows * cols;
      for (int c = 0; c < 3; ++c) {
        const std::size_t i = std::size_t{3} * x + c;
        const std::int32_t u = src[i];
        if (count == 0) {
          dst[i] = src[i];
          continue;
        }
        const std::int32_t mean = (window[i] - own[i]) / count;
        dst[i] = static_cast<std::uint8_t>(std::clamp(u + (u - mean) * intensity / 10, 0, 255));
      }
    }
    if (y - half >= 0) {
      const std::int32_t* leaving = sums_of(y - half);
      for (std::size_t i = 0; i < n; ++i) window[i] -= leaving[i];
    }
    if (y + half + 1 < h) {
      std::int32_t* entering = sums_of(y + half + 1);
      RowSums(bitmap.row(y + half + 1), w, half, entering);
      for (std::size_t i = 0; i < n; ++i) window[i] += entering[i];
    }
  }
  return out;
}

}  // namespace lumivo
