#include "imaging/resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#define LUMIVO_AVX2_LOOPS 1
#endif

namespace lumivo {

namespace {

constexpr double kRadius = 3.0;
// Weights are fixed-point numbers with this many fraction bits; they sum to exactly
// 1 << kShift per output pixel, so a flat colour comes out unchanged. 14 bits leave room in a
// signed 16-bit weight for the values above 1 that renormalised border taps reach, which is
// what the 16-bit multiply-add instructions take; the rounding of a weight then moves a pixel
// by far less than one step.
constexpr int kShift = 14;
constexpr int kOne = 1 << kShift;
constexpr int kHalf = kOne >> 1;

double Lanczos3(double x) {
  x = std::abs(x);
  if (x < 1e-9) return 1.0;
  if (x >= kRadius) return 0.0;
  const double px = std::numbers::pi * x;
  return kRadius * std::sin(px) * std::sin(px / kRadius) / (px * px);
}

// For each output position along one axis: the first source index and its weights. The
// weights of each output start at offset and are followed by zeros up to a multiple of four,
// so that loops taking four taps at a time need no remainder.
struct Contributions {
  std::vector<int> first;
  std::vector<int> count;
  std::vector<int> offset;  // into weights
  std::vector<std::int16_t> weights;
};

constexpr int kTapGroup = 4;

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
      c.weights.push_back(static_cast<std::int16_t>(f));
      fixed_sum += f;
    }
    c.weights[largest] = static_cast<std::int16_t>(c.weights[largest] + kOne - fixed_sum);
    c.weights.resize(c.weights.size() + (kTapGroup - c.count[j] % kTapGroup) % kTapGroup, 0);
  }
  return c;
}

std::uint8_t ToByte(std::int32_t acc) {
  const std::int32_t v = (acc + kHalf) >> kShift;
  return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

// The portable loops. Both kinds of loops add the same integer products and round them the
// same way, so they give the same bytes.

// Output row j of the row pass, bytes [begin, end): a weighted sum of whole source rows.
void RowPassRow(const Bitmap& src, const Contributions& c, int j, std::size_t begin,
                std::size_t end, std::vector<std::int32_t>& acc, std::uint8_t* d) {
  acc.assign(end - begin, 0);
  std::int32_t* a = acc.data() - begin;
  const std::int16_t* w = c.weights.data() + c.offset[j];
  int k = 0;
  // Four source rows per pass over the sums: a quarter of the memory traffic for them.
  for (; k + 4 <= c.count[j]; k += 4) {
    const std::uint8_t* s0 = src.row(c.first[j] + k);
    const std::uint8_t* s1 = src.row(c.first[j] + k + 1);
    const std::uint8_t* s2 = src.row(c.first[j] + k + 2);
    const std::uint8_t* s3 = src.row(c.first[j] + k + 3);
    for (std::size_t i = begin; i < end; ++i) {
      a[i] += w[k] * s0[i] + w[k + 1] * s1[i] + w[k + 2] * s2[i] + w[k + 3] * s3[i];
    }
  }
  for (; k < c.count[j]; ++k) {
    const std::uint8_t* s = src.row(c.first[j] + k);
    for (std::size_t i = begin; i < end; ++i) a[i] += w[k] * s[i];
  }
  for (std::size_t i = begin; i < end; ++i) d[i] = ToByte(a[i]);
}

void RowPassPortable(const Bitmap& src, const Contributions& c, Bitmap& dst) {
  std::vector<std::int32_t> acc;
  for (int j = 0; j < dst.height(); ++j) RowPassRow(src, c, j, 0, src.row_bytes(), acc, dst.row(j));
}

void ColumnPassPortable(const Bitmap& src, const Contributions& c, Bitmap& dst) {
  for (int y = 0; y < src.height(); ++y) {
    const std::uint8_t* s = src.row(y);
    std::uint8_t* d = dst.row(y);
    for (int j = 0; j < dst.width(); ++j, d += 3) {
      const std::int16_t* weight = c.weights.data() + c.offset[j];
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
}

#ifdef LUMIVO_AVX2_LOOPS

// The AVX2 loops multiply pairs of 16-bit pixels by pairs of 16-bit weights and add each pair
// in one instruction (vpmaddwd), sixteen pairs at a time.

#define LUMIVO_AVX2 __attribute__((target("avx2")))

// Source rows [k_begin, k_end) of output row j, weighed into 32 bytes from byte i on: `pairs`
// holds the row's weights two by two (the first in the low half), a last odd one with 0. The
// sums carry over in `sums` from the previous rows when `resume`; with `d` they are finished
// into bytes there, else kept in `sums` for the next rows.
struct RowChunk {
  const std::uint8_t* rows;  // the source's first row of this output row's taps
  std::size_t stride;
  int count;  // taps of this output row
  const std::int32_t* pairs;
};

LUMIVO_AVX2 inline void RowPassChunk(const RowChunk& r, int k_begin, int k_end, std::size_t i,
                                     bool resume, std::int32_t* sums, std::uint8_t* d) {
  const __m256i zero = _mm256_setzero_si256();
  auto* kept = reinterpret_cast<__m256i*>(sums);
  __m256i a0 = resume ? _mm256_loadu_si256(kept) : zero;
  __m256i a1 = resume ? _mm256_loadu_si256(kept + 1) : zero;
  __m256i a2 = resume ? _mm256_loadu_si256(kept + 2) : zero;
  __m256i a3 = resume ? _mm256_loadu_si256(kept + 3) : zero;
  for (int k = k_begin; k < k_end; k += 2) {
    const std::uint8_t* s = r.rows + r.stride * k + i;
    const __m256i w = _mm256_set1_epi32(r.pairs[k / 2]);
    const __m256i s0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
    const __m256i s1 =
        k + 1 < r.count ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + r.stride)) : zero;
    // Bytes of both rows interleaved, then widened: 16-bit (row k, row k + 1) pairs.
    const __m256i lo = _mm256_unpacklo_epi8(s0, s1);
    const __m256i hi = _mm256_unpackhi_epi8(s0, s1);
    a0 = _mm256_add_epi32(a0, _mm256_madd_epi16(_mm256_unpacklo_epi8(lo, zero), w));
    a1 = _mm256_add_epi32(a1, _mm256_madd_epi16(_mm256_unpackhi_epi8(lo, zero), w));
    a2 = _mm256_add_epi32(a2, _mm256_madd_epi16(_mm256_unpacklo_epi8(hi, zero), w));
    a3 = _mm256_add_epi32(a3, _mm256_madd_epi16(_mm256_unpackhi_epi8(hi, zero), w));
  }
  if (d == nullptr) {
    _mm256_storeu_si256(kept, a0);
    _mm256_storeu_si256(kept + 1, a1);
    _mm256_storeu_si256(kept + 2, a2);
    _mm256_storeu_si256(kept + 3, a3);
    return;
  }
  const __m256i half = _mm256_set1_epi32(kHalf);
  a0 = _mm256_srai_epi32(_mm256_add_epi32(a0, half), kShift);
  a1 = _mm256_srai_epi32(_mm256_add_epi32(a1, half), kShift);
  a2 = _mm256_srai_epi32(_mm256_add_epi32(a2, half), kShift);
  a3 = _mm256_srai_epi32(_mm256_add_epi32(a3, half), kShift);
  // The packs work within each 128-bit lane as the unpacks did, which puts the bytes back in
  // order; they clamp to 0..255 on the way.
  const __m256i packed =
      _mm256_packus_epi16(_mm256_packs_epi32(a0, a1), _mm256_packs_epi32(a2, a3));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), packed);
}

LUMIVO_AVX2 void RowPassAvx2(const Bitmap& src, const Contributions& c, Bitmap& dst) {
  const std::size_t n = src.row_bytes();
  // A large reduction weighs hundreds of rows into each output row; read all at once, column by
  // column, they are more streams than the processor prefetches. So at most this many rows are
  // read per pass along the row, the sums kept in memory between passes; the reductions of a
  // build after the decoder's scaling (up to about 4, some 25 rows) take one pass.
  constexpr int kRowsPerPass = 24;
  // Chunks of 32 bytes; the last ends at the row's end, overlapping bytes made before with the
  // same values.
  const std::size_t chunks = (n + 31) / 32;
  std::vector<std::int32_t> pairs;
  std::vector<std::int32_t> sums;  // 32 per chunk
  std::vector<std::int32_t> acc;
  for (int j = 0; j < dst.height(); ++j) {
    const std::int16_t* w = c.weights.data() + c.offset[j];
    const int count = c.count[j];
    pairs.clear();
    for (int k = 0; k < count; k += 2) {
      const std::uint16_t second = k + 1 < count ? static_cast<std::uint16_t>(w[k + 1]) : 0;
      pairs.push_back(static_cast<std::int32_t>(static_cast<std::uint16_t>(w[k]) |
                                                (std::uint32_t{second} << 16)));
    }
    std::uint8_t* d = dst.row(j);
    if (n < 32) {
      RowPassRow(src, c, j, 0, n, acc, d);
      continue;
    }
    if (count > kRowsPerPass) sums.resize(32 * chunks);
    const RowChunk r{src.row(c.first[j]), src.row_bytes(), count, pairs.data()};
    for (int k = 0; k < count; k += kRowsPerPass) {
      const int k_end = std::min(count, k + kRowsPerPass);
      for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
        const std::size_t i = std::min(32 * chunk, n - 32);
        RowPassChunk(r, k, k_end, i, k > 0, sums.data() + 32 * chunk,
                     k_end == count ? d + i : nullptr);
      }
    }
  }
}

LUMIVO_AVX2 void ColumnPassAvx2(const Bitmap& src, const Contributions& c, Bitmap& dst) {
  // Four taps at a time: pixels 0 and 1 of the four in the low lane, 2 and 3 in the high one,
  // each as 16-bit (R0, R1, G0, G1, B0, B1, 0, 0) against (w0, w1, w0, w1, w0, w1, 0, 0).
  constexpr char z = -1;
  const __m256i pixel_order = _mm256_setr_epi8(        //
      0, z, 3, z, 1, z, 4, z, 2, z, 5, z, z, z, z, z,  //
      6, z, 9, z, 7, z, 10, z, 8, z, 11, z, z, z, z, z);
  const __m256i weight_order = _mm256_setr_epi8(       //
      0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, z, z, z, z,  //
      4, 5, 6, 7, 4, 5, 6, 7, 4, 5, 6, 7, z, z, z, z);
  const __m128i half = _mm_set1_epi32(kHalf);
  // A group's 16-byte load reaches up to 13 bytes past the row's last pixel (at zero weights):
  // each row is read from a copy with room behind it.
  const std::size_t n = src.row_bytes();
  std::vector<std::uint8_t> padded(n + 16, 0);
  for (int y = 0; y < src.height(); ++y) {
    std::memcpy(padded.data(), src.row(y), n);
    std::uint8_t* d = dst.row(y);
    for (int j = 0; j < dst.width(); ++j, d += 3) {
      const std::int16_t* w = c.weights.data() + c.offset[j];
      const std::uint8_t* p = padded.data() + std::size_t{3} * c.first[j];
      __m256i acc = _mm256_setzero_si256();
      for (int k = 0; k < c.count[j]; k += kTapGroup, p += 3 * kTapGroup, w += kTapGroup) {
        const __m256i pixels = _mm256_shuffle_epi8(
            _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
            pixel_order);
        std::int64_t four;
        std::memcpy(&four, w, sizeof four);
        const __m256i weights = _mm256_shuffle_epi8(_mm256_set1_epi64x(four), weight_order);
        acc = _mm256_add_epi32(acc, _mm256_madd_epi16(pixels, weights));
      }
      __m128i sum = _mm_add_epi32(_mm256_castsi256_si128(acc), _mm256_extracti128_si256(acc, 1));
      sum = _mm_srai_epi32(_mm_add_epi32(sum, half), kShift);
      sum = _mm_packus_epi16(_mm_packs_epi32(sum, sum), sum);
      const std::uint32_t rgb = static_cast<std::uint32_t>(_mm_cvtsi128_si32(sum));
      d[0] = static_cast<std::uint8_t>(rgb);
      d[1] = static_cast<std::uint8_t>(rgb >> 8);
      d[2] = static_cast<std::uint8_t>(rgb >> 16);
    }
  }
}

bool UseAvx2(ResampleLoops loops) {
  static const bool has_avx2 = __builtin_cpu_supports("avx2");
  return loops == ResampleLoops::kFastest && has_avx2;
}

#endif

// Each output row is a weighted sum of whole source rows: plain runs over contiguous bytes.
// It does the bulk of the work, so it runs first, on the full width.
void ResampleRows(const Bitmap& src, int height, Bitmap& dst, ResampleLoops loops) {
  const Contributions c = ComputeContributions(src.height(), height);
  dst.Reshape(src.width(), height);
#ifdef LUMIVO_AVX2_LOOPS
  if (UseAvx2(loops)) return RowPassAvx2(src, c, dst);
#else
  (void)loops;
#endif
  RowPassPortable(src, c, dst);
}

Bitmap ResampleColumns(const Bitmap& src, int width, ResampleLoops loops) {
  const Contributions c = ComputeContributions(src.width(), width);
  Bitmap dst = Bitmap::Uninitialized(width, src.height());
#ifdef LUMIVO_AVX2_LOOPS
  if (UseAvx2(loops)) {
    ColumnPassAvx2(src, c, dst);
    return dst;
  }
#else
  (void)loops;
#endif
  ColumnPassPortable(src, c, dst);
  return dst;
}

}  // namespace

Bitmap ResampleLanczos3(const Bitmap& source, int width, int height) {
  Bitmap scratch;
  return ResampleLanczos3(source, width, height, scratch);
}

Bitmap ResampleLanczos3(const Bitmap& source, int width, int height, Bitmap& scratch,
                        ResampleLoops loops) {
  if (source.empty()) return Bitmap();
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == source.width() && height == source.height()) return source;
  if (height == source.height()) return ResampleColumns(source, width, loops);
  ResampleRows(source, height, scratch, loops);
  if (width == source.width()) return scratch;
  return ResampleColumns(scratch, width, loops);
}

}  // namespace lumivo
