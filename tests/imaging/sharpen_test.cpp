/*
 * Tests Sharpen, which moves each channel value p by (p - mean) * intensity / 10 and clamps to
 * 0..255. The mean is the truncated integer mean of the neighbours within the neighbourhood square
 * that share neither the pixel's row nor its column. A hand-worked 3 x 3 case and a 5 x 5 case fix
 * the exact arithmetic. Another test covers clamping, flat areas and one-pixel-thin pictures.
 * SharpenByDefinition then recomputes the rule pixel by pixel for many sizes, strengths and
 * neighbourhoods and must match byte for byte.
 */
#include "imaging/sharpen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "test_support.h"

namespace lumivo {
namespace {

// Builds a bitmap with equal r, g and b from a row-major list of w * h values.
Bitmap Grey(int w, int h, const std::vector<int>& values) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const auto v = static_cast<std::uint8_t>(values[y * w + x]);
      b.set_pixel(x, y, {v, v, v});
    }
  return b;
}

// C++ division truncates toward zero, so -9 * 5 / 10 is -4, not -5. The expected bytes depend on
// that.
TEST(Sharpen, MatchesAHandComputedExample) {
  // 100 110 130     (0,0): mean of 101 140 70 125 = 436 / 4 = 109; 100 + (-9 * 5 / 10 = -4) = 96
  //  90 101 140     (1,0): mean of 90 140 80 125 = 435 / 4 = 108; 110 + (2 * 5 / 10 = 1) = 111
  //  80  70 125     (2,0): mean of 90 101 80 70 = 341 / 4 = 85; 130 + (45 * 5 / 10 = 22) = 152
  //                 (0,1): mean of 110 130 70 125 = 435 / 4 = 108; 90 + (-18 * 5 / 10 = -9) = 81
  //                 (1,1): corners 435 / 4 = 108 (108.75 cut); 101 + (-7 * 5 / 10 = -3) = 98
  //                 (2,1): mean of 100 110 80 70 = 360 / 4 = 90; 140 + (50 * 5 / 10 = 25) = 165
  //                 (0,2): mean of 110 130 101 140 = 481 / 4 = 120; 80 + (-40 * 5 / 10 = -20) = 60
  //                 (1,2): mean of 100 130 90 140 = 460 / 4 = 115; 70 + (-45 * 5 / 10 = -22) = 48
  //                 (2,2): mean of 100 110 90 101 = 401 / 4 = 100; 125 + (25 * 5 / 10 = 12) = 137
  const Bitmap in = Grey(3, 3, {100, 110, 130, 90, 101, 140, 80, 70, 125});
  EXPECT_EQ(Sharpen(in), Grey(3, 3, {96, 111, 152, 81, 98, 165, 60, 48, 137}));
}

// Blue is 77 everywhere, so its mean equals the pixel and it stays 77. Red and green show the
// channels are sharpened separately.
TEST(Sharpen, UsesSixteenNeighboursInsideAndWorksPerChannel) {
  // Inside a 5 x 5 picture the centre's mean runs over the 16 pixels off its row and column.
  Bitmap in(5, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) {
      const int v = 10 * x + 3 * y + (x == 2 && y == 2 ? 50 : 0);
      in.set_pixel(x, y, {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(255 - v), 77});
    }
  // Neighbours sum to 4 * 10 * (0 + 1 + 3 + 4) + 4 * 3 * (0 + 1 + 3 + 4) = 416, mean 26; the
  // centre is 76: 76 + 50 * 5 / 10 = 101. Green is 255 - value: 179 + (-50 * 5 / 10) = 154.
  const Bitmap out = Sharpen(in);
  EXPECT_EQ(out.pixel(2, 2), (Rgb{101, 154, 77}));
}

TEST(Sharpen, ClampsAndLeavesFlatAreasAndThinBitmapsAlone) {
  const Bitmap spike = Grey(3, 3, {0, 0, 0, 0, 250, 0, 0, 0, 0});
  // 250 + 250 * 5 / 10 = 375 clamps to 255.
  EXPECT_EQ(Sharpen(spike).pixel(1, 1), (Rgb{255, 255, 255}));
  const Bitmap hole = Grey(3, 3, {250, 250, 250, 250, 10, 250, 250, 250, 250});
  // 10 + (10 - 250) * 5 / 10 = -110 clamps to 0.
  EXPECT_EQ(Sharpen(hole).pixel(1, 1), (Rgb{0, 0, 0}));
  const Bitmap flat(40, 30, {12, 200, 99});
  EXPECT_EQ(Sharpen(flat), flat);
  const Bitmap line = testing::Noise(1, 9);  // no pixel has neighbours off its row and column
  EXPECT_EQ(Sharpen(line), line);
  // Noise with the same default seed gives the same bitmap twice, so this compares against the
  // input.
  EXPECT_EQ(Sharpen(testing::Noise(9, 1)), testing::Noise(9, 1));
}

// The definition in the header, pixel by pixel.
Bitmap SharpenByDefinition(const Bitmap& in, int intensity, int neighbourhood) {
  // Neighbourhood 4 reaches 2 pixels each way; 3 and 2 both reach 1. 254 reaches 127, which covers
  // all of a 12 x 12 picture.
  const int half = neighbourhood / 2;
  Bitmap out = in;
  for (int y = 0; y < in.height(); ++y)
    for (int x = 0; x < in.width(); ++x)
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        int count = 0;
        for (int v = std::max(0, y - half); v <= std::min(in.height() - 1, y + half); ++v)
          for (int u = std::max(0, x - half); u <= std::min(in.width() - 1, x + half); ++u)
            if (u != x && v != y) {
              sum += in.row(v)[3 * u + c];
              ++count;
            }
        // A pixel without such neighbours keeps the value copied into out.
        if (count == 0) continue;
        const int p = in.row(y)[3 * x + c];
        out.row(y)[3 * x + c] =
            static_cast<std::uint8_t>(std::clamp(p + (p - sum / count) * intensity / 10, 0, 255));
      }
  return out;
}

// Negative intensities pull values toward the mean. The ±65535 cases clamp nearly everything.
// Neighbourhoods larger than the picture reach every pixel.
TEST(Sharpen, GivesTheDefinitionsBytesForEverySizeAndStrength) {
  const struct {
    int w, h, intensity, neighbourhood;
  } cases[] = {{2, 2, 5, 4},    {3, 7, 5, 4},    {17, 5, 5, 4},      {64, 48, 5, 4},
               {33, 40, -7, 4}, {40, 33, 13, 2}, {25, 19, 5, 6},     {9, 30, 100, 8},
               {70, 11, 1, 3},  {5, 5, 5, 12},   {300, 4, 65535, 4}, {12, 12, -65535, 254}};
  for (const auto& c : cases) {
    // Seeds derived from the size give each case different noise.
    const Bitmap in = testing::Noise(c.w, c.h, static_cast<unsigned>(c.w * 31 + c.h));
    EXPECT_EQ(Sharpen(in, c.intensity, c.neighbourhood),
              SharpenByDefinition(in, c.intensity, c.neighbourhood))
        << c.w << "x" << c.h << " intensity " << c.intensity << " neighbourhood "
        << c.neighbourhood;
  }
}

}  // namespace
}  // namespace lumivo
