/*
 * Checks how pictures are scaled into boxes: ScaledSize keeps the aspect ratio, cuts fractions,
 * never enlarges, keeps at least 1 pixel per side, and treats a 0 limit as no bound on that side.
 * RenderScaled resamples with Lanczos3 and sharpens only when it reduces. The mini thumbnail uses
 * a 62-pixel box, and its draw position centres it in a cell.
 */
#include "imaging/render.h"

#include <gtest/gtest.h>

#include "imaging/jpeg_codec.h"
#include "imaging/mini_thumbnail.h"
#include "imaging/picture_decoder.h"
#include "imaging/resample.h"
#include "imaging/sharpen.h"
#include "test_support.h"

namespace lumivo {
namespace {

using testing::Noise;

TEST(Render, ScaledSizeFollowsTheBox) {
  const struct {
    int w, h, max_w, max_h;
    Size expected;
  } cases[] = {
      {4000, 3000, 62, 62, {62, 46}},  // 46.5 is cut to 46
      {50, 40, 62, 62, {50, 40}},      // fits: kept, never enlarged
      {3000, 2000, 700, 550, {700, 466}}, {2000, 3000, 700, 550, {366, 550}},
      {600, 400, 700, 550, {600, 400}},   {1000, 500, 700, 550, {700, 350}},
      {3000, 2000, 150, 150, {150, 100}}, {700, 600, 700, 550, {641, 550}},
      {10000, 10, 150, 150, {150, 1}},  // the dependent side would be 0
      {10, 10000, 150, 150, {1, 150}},    {5000, 4000, 0, 0, {5000, 4000}},
      {1400, 100, 700, 0, {700, 50}},     {100, 1400, 0, 700, {50, 700}},
      {1400, 100, 0, 700, {1400, 100}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScaledSize(c.w, c.h, c.max_w, c.max_h), c.expected)
        << c.w << "x" << c.h << " in " << c.max_w << "x" << c.max_h;
    // NeedsReduction must be true exactly when ScaledSize changes the size.
    EXPECT_EQ(NeedsReduction(c.w, c.h, c.max_w, c.max_h), !(c.expected == Size{c.w, c.h}));
  }
}

TEST(Render, SharpensOnlyWhatItReduces) {
  const Bitmap small = Noise(50, 40);
  EXPECT_EQ(RenderScaled(small, true, {62, 62}), small);
  EXPECT_EQ(RenderMiniThumbnail(small), small);

  const Bitmap large = Noise(300, 200, 7);
  const Bitmap plain = RenderScaled(large, false, {62, 62});
  const Bitmap sharp = RenderScaled(large, true, {62, 62});
  // 300 x 200 reduced into 62 x 62 is 62 x 200 * 62 / 300 = 41.33, so 62 x 41. The sharpened
  // result is Sharpen applied to that plain result, and the mini thumbnail equals it.
  EXPECT_EQ(plain, ResampleLanczos3(large, 62, 41));
  EXPECT_EQ(sharp, Sharpen(plain, 5, 4));
  EXPECT_NE(sharp, plain);
  EXPECT_EQ(RenderMiniThumbnail(large), sharp);
}

TEST(Render, MiniThumbnailOfATurnedCameraPicture) {
  testing::TempDir dir;
  const std::string path = dir.File("camera.jpg");
  WriteJpegFile(Bitmap(4000, 3000, {90, 120, 150}), path, 85);
  const std::optional<Bitmap> turned = LoadPicture(path, 90);
  ASSERT_TRUE(turned);
  EXPECT_EQ(turned->width(), 3000);
  EXPECT_EQ(turned->height(), 4000);
  const Bitmap mini = RenderMiniThumbnail(*turned);
  // The 3000 x 4000 turned picture is height-bound: 3000 * 62 / 4000 = 46.5, cut to 46.
  EXPECT_EQ(mini.width(), 46);
  EXPECT_EQ(mini.height(), 62);
  EXPECT_EQ(RenderMiniThumbnail(*LoadPicture(path, 0)).width(), 62);
}

TEST(Render, MiniThumbnailIsCentredInItsCell) {
  // The first four arguments bound the cell. Here the cell is 110 - 10 = 100 wide, giving 10 +
  // (100 - 62) / 2 = 29, and 86 - 20 = 66 high, giving 20 + (66 - 46) / 2 = 30.
  EXPECT_EQ(MiniThumbnailPosition(10, 20, 110, 86, 62, 46), (DrawPosition{29, 30}));
  EXPECT_EQ(MiniThumbnailPosition(0, 0, 68, 64, 62, 62), (DrawPosition{3, 1}));
  // Larger than the cell: the division is cut toward zero, not rounded down.
  EXPECT_EQ(MiniThumbnailPosition(0, 0, 10, 10, 13, 15), (DrawPosition{-1, -2}));
}

}  // namespace
}  // namespace lumivo
