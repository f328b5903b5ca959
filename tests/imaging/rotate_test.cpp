#include "imaging/rotate.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace lumivo {
namespace {

using testing::Noise;

TEST(Rotate, QuarterTurnsMovePixelsExactly) {
  // 3 x 2:  a b c      90 ccw:  c f      180:  f e d      270 ccw:  d a
  //         d e f               b e            c b a                e b
  //                             a d                                 f c
  Bitmap b(3, 2);
  const Rgb a{1, 0, 0}, bb{2, 0, 0}, c{3, 0, 0}, d{4, 0, 0}, e{5, 0, 0}, f{6, 0, 0};
  b.set_pixel(0, 0, a), b.set_pixel(1, 0, bb), b.set_pixel(2, 0, c);
  b.set_pixel(0, 1, d), b.set_pixel(1, 1, e), b.set_pixel(2, 1, f);
  const auto expect = [](const Bitmap& got, int w, int h, std::vector<Rgb> pixels) {
    ASSERT_EQ(got.width(), w);
    ASSERT_EQ(got.height(), h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) EXPECT_EQ(got.pixel(x, y), pixels[y * w + x]) << x << "," << y;
  };
  expect(Rotate(b, 90), 2, 3, {c, f, bb, e, a, d});
  expect(Rotate(b, 180), 3, 2, {f, e, d, c, bb, a});
  expect(Rotate(b, 270), 2, 3, {d, a, e, bb, f, c});
  EXPECT_EQ(Rotate(b, 0), b);
  EXPECT_EQ(Rotate(b, 360), b);
  EXPECT_EQ(Rotate(b, 450), Rotate(b, 90));
  EXPECT_EQ(Rotate(b, -90), Rotate(b, 270));
}

TEST(Rotate, QuarterTurnsAreLossless) {
  const Bitmap b = Noise(401, 203);  // sizes that are not multiples of the copy blocks
  EXPECT_EQ(Rotate(Rotate(b, 90), 270), b);
  EXPECT_EQ(Rotate(Rotate(b, 180), 180), b);
  EXPECT_EQ(Rotate(Rotate(Rotate(Rotate(b, 90), 90), 90), 90), b);
  const Bitmap camera = Rotate(Bitmap(4000, 3000), 90);
  EXPECT_EQ(camera.width(), 3000);
  EXPECT_EQ(camera.height(), 4000);
}

TEST(Rotate, OtherAnglesTurnSmoothlyIntoTheBoundingBox) {
  const Bitmap b(40, 20, {200, 30, 60});
  const Bitmap turned = Rotate(b, 45);
  // 40 cos 45 + 20 sin 45 = 42.4 in both directions.
  EXPECT_EQ(turned.width(), 43);
  EXPECT_EQ(turned.height(), 43);
  EXPECT_EQ(turned.pixel(21, 21), (Rgb{200, 30, 60}));
  EXPECT_EQ(turned.pixel(0, 0), (Rgb{255, 255, 255}));
  EXPECT_EQ(turned.pixel(42, 42), (Rgb{255, 255, 255}));
  // Along the edge the colour blends into the white background instead of stepping.
  bool blended = false;
  for (int x = 0; x < turned.width(); ++x) {
    const Rgb p = turned.pixel(x, 21);
    blended |= p.g > 30 && p.g < 255;
  }
  EXPECT_TRUE(blended);
  const Bitmap small = Rotate(b, 10);
  EXPECT_EQ(small.width(), 43);   // 40 cos 10 + 20 sin 10 = 42.9
  EXPECT_EQ(small.height(), 27);  // 40 sin 10 + 20 cos 10 = 26.6
}

}  // namespace
}  // namespace lumivo
