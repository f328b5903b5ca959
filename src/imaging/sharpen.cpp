#include "imaging/sharpen.h"

#include <algorithm>
#include <vector>

namespace lumivo {

namespace {

// Sum of each channel over the columns x - half .. x + half of one row, clipped at the
// borders, without column x itself: differences of running sums, which leave the inner columns
// a plain loop over bytes. `prefix` is scratch memory of 3 * (width + 1) values.
void RowSums(const std::uint8_t* row, int width, int half, std::int32_t* prefix,
             std::int32_t* out) {
  const std::size_t n = std::size_t{3} * width;
  prefix[0] = prefix[1] = prefix[2] = 0;
  for (std::size_t i = 0; i < n; ++i) prefix[i + 3] = prefix[i] + row[i];
  const auto sum = [&](int x, int c) {
    const int lo = std::max(x - half, 0);
    const int hi = std::min(x + half + 1, width);
    return prefix[3 * hi + c] - prefix[3 * lo + c] - row[3 * x + c];
  };
  const int inner_begin = std::min(half, width);
  const int inner_end = std::max(inner_begin, width - half);
  for (int x = 0; x < inner_begin; ++x)
    for (int c = 0; c < 3; ++c) out[3 * x + c] = sum(x, c);
  const std::size_t ahead = std::size_t{3} * (half + 1);
  const std::size_t behind = std::size_t{3} * half;
  for (std::size_t i = std::size_t{3} * inner_begin; i < std::size_t{3} * inner_end; ++i)
    out[i] = prefix[i + ahead] - prefix[i - behind] - row[i];
  for (int x = inner_end; x < width; ++x)
    for (int c = 0; c < 3; ++c) out[3 * x + c] = sum(x, c);
}

// One output row. The divisions are done in single precision and truncated, which gives the
// integer quotient exactly as long as the dividend's magnitude stays below 2^24 (the limits in
// the header): a quotient that is not whole then lies at least 1 / divisor from a whole number,
// more than a float's rounding moves it. In that form they vectorise, and an AVX2 copy, chosen
// at run time where the processor has it, does eight bytes at a time.
__attribute__((target_clones("avx2", "default"))) void SharpenRow(
    const std::uint8_t* src, const std::int32_t* window, const std::int32_t* own,
    const std::int32_t* columns, std::int32_t rows, std::int32_t intensity, std::size_t n,
    std::uint8_t* dst) {
  for (std::size_t i = 0; i < n; ++i) {
    const std::int32_t u = src[i];
    const auto count = static_cast<float>(rows * columns[i]);
    const auto mean = static_cast<std::int32_t>(static_cast<float>(window[i] - own[i]) / count);
    const auto change =
        static_cast<std::int32_t>(static_cast<float>((u - mean) * intensity) / 10.0f);
    dst[i] = static_cast<std::uint8_t>(std::clamp(u + change, 0, 255));
  }
}

}  // namespace

Bitmap Sharpen(const Bitmap& bitmap, int intensity, int neighbourhood) {
  const int w = bitmap.width();
  const int h = bitmap.height();
  const int half = std::max(0, neighbourhood / 2);
  // No pixel has neighbours off its own row and column.
  if (bitmap.empty() || half == 0 || w == 1 || h == 1) return bitmap;
  const std::size_t n = bitmap.row_bytes();
  // Row sums of the rows y - half .. y + half + 1, in a ring of 2 * half + 1 rows.
  const int ring = 2 * half + 1;
  std::vector<std::int32_t> sums(n * ring);
  std::vector<std::int32_t> prefix(n + 3);
  const auto sums_of = [&](int y) { return sums.data() + n * (y % ring); };
  // Column sums over the rows y - half .. y + half of the row sums.
  std::vector<std::int32_t> window(n, 0);
  for (int y = 0; y <= std::min(half, h - 1); ++y) {
    RowSums(bitmap.row(y), w, half, prefix.data(), sums_of(y));
    for (std::size_t i = 0; i < n; ++i) window[i] += sums_of(y)[i];
  }
  // For each byte of a row: the number of columns around it, without its own.
  std::vector<std::int32_t> columns(n);
  for (int x = 0; x < w; ++x)
    for (int c = 0; c < 3; ++c)
      columns[std::size_t{3} * x + c] = std::min(x + half, w - 1) - std::max(x - half, 0);
  Bitmap out = Bitmap::Uninitialized(w, h);
  for (int y = 0; y < h; ++y) {
    const int rows = std::min(y + half, h - 1) - std::max(y - half, 0);  // without row y
    SharpenRow(bitmap.row(y), window.data(), sums_of(y), columns.data(), rows, intensity, n,
               out.row(y));
    if (y - half >= 0) {
      const std::int32_t* leaving = sums_of(y - half);
      for (std::size_t i = 0; i < n; ++i) window[i] -= leaving[i];
    }
    if (y + half + 1 < h) {
      std::int32_t* entering = sums_of(y + half + 1);
      RowSums(bitmap.row(y + half + 1), w, half, prefix.data(), entering);
      for (std::size_t i = 0; i < n; ++i) window[i] += entering[i];
    }
  }
  return out;
}

}  // namespace lumivo
