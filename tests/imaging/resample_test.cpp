#include "imaging/resample.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace lumivo {
namespace {

TEST(Resample, FlatColourStaysExactlyFlat) {
  const struct {
    int w, h, to_w, to_h;
  } sizes[] = {{6000, 40, 700, 5}, {300, 200, 62, 41}, {97, 61, 13, 60}, {5, 5, 1, 1},
               {10, 10, 25, 17},   {1, 300, 1, 7},     {64, 64, 63, 64}};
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

TEST(Resample, GradientStaysMonotonicUpToTheBorders) {
  Bitmap ramp(1000, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 1000; ++x) {
      ramp.set_pixel(
          x, y,
          {static_cast<std::uint8_t>(x * 255 / 999), static_cast<std::uint8_t>(y * 255 / 599),
           static_cast<std::uint8_t>(255 - x * 255 / 999)});
    }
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
  EXPECT_GE(out.pixel(69, 0).r, 251);
}

TEST(Resample, WidenedKernelAveragesFineDetailInsteadOfAliasing) {
  // One-pixel stripes reduced by 8.6: a narrow kernel would pick stripes and produce bands;
  // the widened one gives the mean grey everywhere.
  Bitmap stripes(6000, 60);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 6000; ++x)
      stripes.set_pixel(x, y, x % 2 ? Rgb{255, 255, 255} : Rgb{0, 0, 0});
  const Bitmap out = ResampleLanczos3(stripes, 700, 7);
  // The outermost columns see a cut kernel, where the stripes no longer balance exactly.
  for (int x = 0; x < 700; ++x)
    EXPECT_NEAR(out.pixel(x, 3).r, 128, x == 0 || x == 699 ? 6 : 2) << x;
}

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
