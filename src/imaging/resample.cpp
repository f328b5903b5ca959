#include "imaging/resample.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace lumivo {

namespace {

constexpr double kRadius = 3.0;
// Weights are fixed-point numbers with this many fraction bits; they sum to exactly
// 1 << kShift per output pixel, so a flat colour comes out unchanged.
constexpr int kShift = 16;
constexpr int kOne = 1 << kShift;

double Lanczos3(double x) {
  x = std::abs(x);
  if (x < 1e-9) return 1.0;
  if (x >= kRadius) return 0.0;
  const double px = std::numbers::pi * x;
  return kRadius * std::sin(px) * std::sin(px / kRadius) / (px * px);
}

// For each output position along one axis: the first source index and its weights.
struct Contributions {
  std::vector<int> first;
  std::vector<int> count;
  std::vector<int> offset;  // into weights
  std::vector<std::int32_t> weights;
};

Contributions ComputeContributions(int src_size, int dst_size) {
  Contributions c;
  c.first.resize(dst_size);
  c.count.resize(dst_size);
  c.offset.resize(dst_size);
  const double scale = static_cast<double>(src_size) / dst_size;
  // Reducing by a factor f widens the kernel by f: each output pixel then averages over all
  // the source pixels it covers instead of picking a few of them.
  const double filter_scale = std::max(scale, 1.0);
  const double support = kRadius * filter_scale;
  std::vector<double> w;
  for (int j = 0; j < dst_size; ++j) {
    const double centre = (j + 0.5) * scale;
    // Taps outside the picture are dropped and the rest renormalised, so borders keep their
    // brightness instead of fading towards black or mirroring.
    const int lo = std::max(0, static_cast<int>(std::floor(centre - support)));
    const int hi = std::min(src_size - 1, static_cast<int>(std::ceil(centre + support)));
    w.clear();
    double sum = 0;
    for (int i = lo; i <= hi; ++i) {
      const double v = Lanczos3((i + 0.5 - centre) / filter_scale);
      w.push_back(v);
      sum += v;
    }
    int first = lo;
    std::size_t begin = 0;
    std::size_t end = w.size();
    while (begin < end && w[begin] == 0.0) ++begin, ++first;
    while (end > begin && w[end - 1] == 0.0) --end;
    c.first[j] = first;
    c.offset[j] = static_cast<int>(c.weights.size());
    c.count[j] = static_cast<int>(end - begin);
    std::int32_t fixed_sum = 0;
    std::size_t largest = c.weights.size();
    for (std::size_t k = begin; k < end; ++k) {
      const auto f = static_cast<std::int32_t>(std::lround(w[k] / sum * kOne));
      if (largest == c.weights.size() || f > c.weights[largest]) largest = c.weights.size();
      c.weights.push_back(f);
      fixed_sum += f;
    }
    c.weights[largest] += kOne - fixed_sum;
  }
  return c;
}

std::uint8_t ToByte(std::int32_t acc) {
  const std::int32_t v = (acc + (kOne >> 1)) >> kShift;
  return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

// The inner loops multiply 32-bit integers, which plain x86-64 (SSE2) has no vector instruction
// for; an AVX2 copy, chosen at run time where the processor has it, runs them several times
// faster.
#define LUMIVO_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))

// Each output row is a weighted sum of whole source rows: a plain loop over contiguous bytes,
// which the compiler turns into vector code. It does the bulk of the work, so it runs first,
// on the full width.
LUMIVO_VECTOR_CLONES void ResampleRows(const Bitmap& src, int height, Bitmap& dst) {
  const Contributions c = ComputeContributions(src.height(), height);
  dst.Reshape(src.width(), height);
  const std::size_t n = src.row_bytes();
  std::vector<std::int32_t> acc(n);
  for (int j = 0; j < height; ++j) {
    std::fill(acc.begin(), acc.end(), 0);
    std::int32_t* a = acc.data();
    const std::int32_t* w = c.weights.data() + c.offset[j];
    int k = 0;
    // Four source rows per pass over the sums: a quarter of the memory traffic for them.
    for (; k + 4 <= c.count[j]; k += 4) {
      const std::uint8_t* s0 = src.row(c.first[j] + k);
      const std::uint8_t* s1 = src.row(c.first[j] + k + 1);
      const std::uint8_t* s2 = src.row(c.first[j] + k + 2);
      const std::uint8_t* s3 = src.row(c.first[j] + k + 3);
      for (std::size_t i = 0; i < n; ++i) {
        a[i] += w[k] * s0[i] + w[k + 1] * s1[i] + w[k + 2] * s2[i] + w[k + 3] * s3[i];
      }
    }
    for (; k < c.count[j]; ++k) {
      const std::uint8_t* s = src.row(c.first[j] + k);
      for (std::size_t i = 0; i < n; ++i) a[i] += w[k] * s[i];
    }
    std::uint8_t* d = dst.row(j);
    for (std::size_t i = 0; i < n; ++i) d[i] = ToByte(a[i]);
  }
}

LUMIVO_VECTOR_CLONES Bitmap ResampleColumns(const Bitmap& src, int width) {
  const Contributions c = ComputeContributions(src.width(), width);
  Bitmap dst = Bitmap::Uninitialized(width, src.height());
  for (int y = 0; y < src.height(); ++y) {
    const std::uint8_t* s = src.row(y);
    std::uint8_t* d = dst.row(y);
    for (int j = 0; j < width; ++j, d += 3) {
      const std::int32_t* weight = c.weights.data() + c.offset[j];
      const std::uint8_t* p = s + std::size_t{3} * c.first[j];
      std::int32_t r = 0;
      std::int32_t g = 0;
      std::int32_t b = 0;
      for (int k = 0; k < c.count[j]; ++k, p += 3) {
        r += weight[k] * p[0];
        g += weight[k] * p[1];
        b += weight[k] * p[2];
      }
      d[0] = ToByte(r);
      d[1] = ToByte(g);
      d[2] = ToByte(b);
    }
  }
  return dst;
}

}  // namespace

Bitmap ResampleLanczos3(const Bitmap& source, int width, int height) {
  Bitmap scratch;
  return ResampleLanczos3(source, width, height, scratch);
}

Bitmap ResampleLanczos3(const Bitmap& source, int width, int height, Bitmap& scratch) {
  if (source.empty()) return Bitmap();
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == source.width() && height == source.height()) return source;
  if (height == source.height()) return ResampleColumns(source, width);
  ResampleRows(source, height, scratch);
  if (width == source.width()) return scratch;
  return ResampleColumns(scratch, width);
}

}  // namespace lumivo
