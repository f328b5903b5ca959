/*
 * Checks ResampleLanczos3 against a slow double-precision Lanczos-3 written out here, and checks
 * the properties it must keep. ReferenceTaps builds, for each output index, normalised weights
 * over a run of source samples. ReferenceResample applies the vertical taps first and the
 * horizontal taps second, rounding to bytes after each pass. RandomScalings supplies seeded source
 * pictures and target sizes to the first two tests. The remaining tests use hand-made pictures:
 * flat colours, ramps, stripes and degenerate sizes.
 */
#include "imaging/resample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "test_support.h"

namespace lumivo {
namespace {

// Lanczos-3 as the resampler's contract defines it, in double precision: rows first, each pass
// rounded to bytes.
struct Taps {
  // Source index of the first weighted sample; weights[k] applies to source sample first + k.
  int first = 0;
  std::vector<double> weights;
};

// Maps output pixel centres into source coordinates and weighs every source sample within three
// kernel widths. For example, src 10 to dst 5 gives scale 2 and widen 2. Output 0 then has centre
// 1.0, lo = max(0, floor(1 - 6)) = 0 and hi = min(9, ceil(7)) = 7, so eight taps.
std::vector<Taps> ReferenceTaps(int src_size, int dst_size) {
  const double scale = static_cast<double>(src_size) / dst_size;
  // Enlarging keeps the kernel one source pixel wide. Reducing stretches it by the scale, so every
  // output averages all the source pixels it covers.
  const double widen = std::max(scale, 1.0);
  std::vector<Taps> taps(dst_size);
  for (int j = 0; j < dst_size; ++j) {
    const double centre = (j + 0.5) * scale;
    // Taps past either border are dropped, not padded. The renormalisation below makes up for the
    // lost weight.
    const int lo = std::max(0, static_cast<int>(std::floor(centre - 3 * widen)));
    const int hi = std::min(src_size - 1, static_cast<int>(std::ceil(centre + 3 * widen)));
    double sum = 0;
    for (int i = lo; i <= hi; ++i) {
      const double x = std::abs((i + 0.5 - centre) / widen);
      const double px = std::numbers::pi * x;
      // At x = 0 the formula would be 0/0, so the limit 1 is used. At 3 and beyond, x lies outside
      // the Lanczos-3 support.
      const double w = x < 1e-9 ? 1.0
                       : x >= 3 ? 0.0
                                : 3 * std::sin(px) * std::sin(px / 3) / (px * px);
      taps[j].weights.push_back(w);
      sum += w;
    }
    taps[j].first = lo;
    // Makes the weights sum to one, so a flat picture stays flat even where the kernel is cut at a
    // border.
    for (double& w : taps[j].weights) w /= sum;
  }
  return taps;
}

std::uint8_t RoundToByte(double v) {
  // lround rounds halves away from zero. The clamp catches the overshoot of the negative lobes,
  // e.g. -3.2 gives 0 and 255.6 gives 255.
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

Bitmap ReferenceResample(const Bitmap& src, int width, int height) {
  // The intermediate keeps the source width and takes the target height, because the vertical pass
  // comes first.
  Bitmap rows = Bitmap::Uninitialized(src.width(), height);
  const std::vector<Taps> vertical = ReferenceTaps(src.height(), height);
  for (int y = 0; y < height; ++y) {
    // The vertical pass treats every byte of a row alike, since each channel byte filters on its
    // own.
    for (std::size_t i = 0; i < src.row_bytes(); ++i) {
      double v = 0;
      for (std::size_t k = 0; k < vertical[y].weights.size(); ++k)
        v += vertical[y].weights[k] * src.row(vertical[y].first + static_cast<int>(k))[i];
      // Rounding here, between the passes, is part of what the resampler is compared against.
      rows.row(y)[i] = RoundToByte(v);
    }
  }
  Bitmap out = Bitmap::Uninitialized(width, height);
  const std::vector<Taps> horizontal = ReferenceTaps(src.width(), width);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Pixels are three interleaved channel bytes, so source pixel i, channel c, sits at byte 3 *
      // i + c.
      for (int c = 0; c < 3; ++c) {
        double v = 0;
        for (std::size_t k = 0; k < horizontal[x].weights.size(); ++k)
          v += horizontal[x].weights[k] * rows.row(y)[3 * (horizontal[x].first + k) + c];
        out.row(y)[3 * x + c] = RoundToByte(v);
      }
    }
  }
  return out;
}

// Pictures of every kind of size change, small enough for the double-precision reference:
// reductions by up to 9, enlargements by up to 4, one side kept, pictures 1 to 80 wide.
struct Scaling {
  // Picture to scale; width and height are the target size.
  Bitmap source;
  int width;
  int height;
};

// Seed 16 makes every run see the same cases. Each side independently either stays the same,
// shrinks to any smaller size, is divided by 2 to 9, or grows up to fourfold. For example, side 5
// divided by 9 gives 0, which is raised to 1.
std::vector<Scaling> RandomScalings(int count) {
  std::mt19937 gen(16);
  const auto between = [&](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(gen); };
  std::vector<Scaling> scalings;
  for (int n = 0; n < count; ++n) {
    const int w = between(1, 240);
    const int h = between(1, 160);
    const auto side = [&](int s) {
      switch (between(0, 3)) {
        case 0:
          return s;
        case 1:
          // The upper bound may be drawn, so this case can also keep the side.
          return between(1, std::max(1, s));
        case 2:
          return std::max(1, s / between(2, 9));
        default:
          // The draw may also return s itself.
          return between(s, 4 * s);
      }
    };
    // Smooth areas with noise on top, as photos have: a uniform noise picture would weigh
    // every tap's rounding alike.
    Bitmap source = testing::Noise(w, h, static_cast<unsigned>(n));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Rgb p = source.pixel(x, y);
        // Red is a horizontal ramp plus up to 31 of noise, wrapped by & 255. Green is a vertical
        // ramp, except every third picture keeps pure noise. Blue is 255 minus up to 15 of noise.
        source.set_pixel(x, y,
                         {static_cast<std::uint8_t>((x * 255 / w + p.r / 8) & 255),
                          static_cast<std::uint8_t>(n % 3 == 0 ? p.g : y * 255 / h),
                          static_cast<std::uint8_t>(255 - p.b / 16)});
      }
    // A braced list evaluates left to right, so side(w) draws before side(h) and the cases are the
    // same on every compiler.
    scalings.push_back({std::move(source), side(w), side(h)});
  }
  return scalings;
}

// Takes the worst channel difference over every pixel of every case and allows at most two levels.
TEST(Resample, StaysWithinTwoOfLanczosInDoublePrecision) {
  int worst = 0;
  for (const Scaling& s : RandomScalings(300)) {
    const Bitmap out = ResampleLanczos3(s.source, s.width, s.height);
    // Same-size cases are still run through the resampler, but only real size changes are compared
    // with the reference.
    if (s.width == s.source.width() && s.height == s.source.height()) continue;
    const Bitmap reference = ReferenceResample(s.source, s.width, s.height);
    ASSERT_EQ(out.width(), s.width);
    ASSERT_EQ(out.height(), s.height);
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x)
        worst =
            std::max(worst, testing::MaxChannelDifference(out.pixel(x, y), reference.pixel(x, y)));
  }
  EXPECT_LE(worst, 2);
}

// The vector and portable loops must give identical bytes. One scratch bitmap is shared across all
// calls, so leftovers from a larger earlier call must not show in a later result.
TEST(Resample, FastAndPortableLoopsGiveTheSameBytes) {
  std::vector<Scaling> scalings = RandomScalings(200);
  // Rows wide enough for the vector loops' full chunks and their overlapping last one.
  scalings.push_back({testing::Noise(1000, 300, 7), 333, 97});
  // An enlargement from 45 to 300 wide, so the horizontal pass runs over long output rows.
  scalings.push_back({testing::Noise(45, 90, 8), 300, 91});
  Bitmap scratch;
  for (const Scaling& s : scalings) {
    const Bitmap fast = ResampleLanczos3(s.source, s.width, s.height, scratch);
    const Bitmap portable =
        ResampleLanczos3(s.source, s.width, s.height, scratch, ResampleLoops::kPortable);
    // On failure, reports the source and target sizes of the case.
    ASSERT_EQ(fast, portable) << s.source.width() << "x" << s.source.height() << " -> " << s.width
                              << "x" << s.height;
  }
}

// Because the weights sum to one, any flat colour must come out exactly. The sizes cover a
// reduction by more than 8, shrinking to 1 x 1, enlargement, a one-pixel-wide picture and a
// one-pixel reduction.
TEST(Resample, FlatColourStaysExactlyFlat) {
  const struct {
    int w, h, to_w, to_h;
  } sizes[] = {{6000, 40, 700, 5}, {300, 200, 62, 41}, {97, 61, 13, 60}, {5, 5, 1, 1},
               {10, 10, 25, 17},   {1, 300, 1, 7},     {64, 64, 63, 64}};
  // Black and white sit at the clamp limits, where any overshoot would show.
  for (const Rgb colour : {Rgb{0, 0, 0}, Rgb{255, 255, 255}, Rgb{17, 128, 254}}) {
    for (const auto& s : sizes) {
      const Bitmap out = ResampleLanczos3(Bitmap(s.w, s.h, colour), s.to_w, s.to_h);
      ASSERT_EQ(out.width(), s.to_w);
      ASSERT_EQ(out.height(), s.to_h);
      for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
          ASSERT_EQ(out.pixel(x, y), colour) << s.w << "x" << s.h << " -> " << x << "," << y;
    }
  }
}

// Red rises and blue falls to the right, and green rises downwards. After a strong reduction each
// must stay monotonic along its direction, including the border columns and rows.
TEST(Resample, GradientStaysMonotonicUpToTheBorders) {
  Bitmap ramp(1000, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 1000; ++x) {
      ramp.set_pixel(
          x, y,
          {static_cast<std::uint8_t>(x * 255 / 999), static_cast<std::uint8_t>(y * 255 / 599),
           static_cast<std::uint8_t>(255 - x * 255 / 999)});
    }
  // 1000 x 600 reduced to 70 x 43, about 14 times in each direction.
  const Bitmap out = ResampleLanczos3(ramp, 70, 43);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 1; x < out.width(); ++x) {
      EXPECT_GE(out.pixel(x, y).r, out.pixel(x - 1, y).r) << x << "," << y;
      EXPECT_LE(out.pixel(x, y).b, out.pixel(x - 1, y).b) << x << "," << y;
    }
  for (int x = 0; x < out.width(); ++x)
    for (int y = 1; y < out.height(); ++y) EXPECT_GE(out.pixel(x, y).g, out.pixel(x, y - 1).g);
  // The ends of the ramp are kept, not pulled towards the middle or black.
  EXPECT_LE(out.pixel(0, 0).r, 4);
  // Column 69 is the last of 70. Dropping taps there instead of reading black keeps red near 255.
  EXPECT_GE(out.pixel(69, 0).r, 251);
}

// A 6000 to 700 reduction stretches the kernel to about ±25.7 source pixels. Each output then
// averages some 51 alternating 0 and 255 stripes, giving 127.5, which rounds to 128.
TEST(Resample, WidenedKernelAveragesFineDetailInsteadOfAliasing) {
  // One-pixel stripes reduced by 8.6: a narrow kernel would pick stripes and produce bands;
  // the widened one gives the mean grey everywhere.
  Bitmap stripes(6000, 60);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 6000; ++x)
      stripes.set_pixel(x, y, x % 2 ? Rgb{255, 255, 255} : Rgb{0, 0, 0});
  // Row 3 is the middle of the seven output rows.
  const Bitmap out = ResampleLanczos3(stripes, 700, 7);
  // The outermost columns see a cut kernel, where the stripes no longer balance exactly.
  for (int x = 0; x < 700; ++x)
    EXPECT_NEAR(out.pixel(x, 3).r, 128, x == 0 || x == 699 ? 6 : 2) << x;
}

// A same-size request returns an equal bitmap, a side at or below zero becomes 1, and an empty
// source gives an empty result.
TEST(Resample, SameSizeIsACopyAndSidesStayPositive) {
  const Bitmap b = testing::Noise(31, 17);
  EXPECT_EQ(ResampleLanczos3(b, 31, 17), b);
  const Bitmap tiny = ResampleLanczos3(b, 0, -3);
  EXPECT_EQ(tiny.width(), 1);
  EXPECT_EQ(tiny.height(), 1);
  EXPECT_TRUE(ResampleLanczos3(Bitmap(), 10, 10).empty());
}

}  // namespace
}  // namespace lumivo
