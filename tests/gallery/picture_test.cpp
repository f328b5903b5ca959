/*
 * Tests how Picture makes its mini-thumbnail, how rotation and EXIF orientation change it, what
 * each failure leaves behind and which recorded values Turn and Reload reset. Each test gets a
 * Gallery from NewGallery, adds pictures with Add or AddImage, and writes real JPEG files into
 * Folder() so that MakeMiniThumbnail and LoadPicture have something to decode. The 400 x 300 and
 * 120 x 60 sources give worked sizes for a 62-pixel box.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "gallery_fixture.h"
#include "imaging/imaging_error.h"
#include "imaging/jpeg_codec.h"
#include "imaging/mini_thumbnail.h"

namespace lumivo {
namespace {

using testing::GalleryTest;

class PictureTest : public GalleryTest {
 protected:
  // A real JPEG file of w x h, brighter to the right so that turning it shows.
  std::string Jpeg(const std::string& name, int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // The grey level rises from 0 at x = 0 to 255 at x = w - 1, e.g. 399 * 255 / 399 = 255 for
        // w = 400; std::max keeps the divisor at 1 when w is 1.
        const auto v = static_cast<std::uint8_t>(x * 255 / std::max(1, w - 1));
        b.set_pixel(x, y, {v, v, v});
      }
    }
    const std::string path = Folder() + "/" + name;
    WriteJpegFile(b, path, 90);
    return path;
  }
};

// 400 x 300 fits a 62-pixel box as 62 wide and 62 * 300 / 400 = 46.5 high; with rotate = 90 the
// source counts as 300 x 400, so both the original size and the thumbnail are swapped.
TEST_F(PictureTest, MiniThumbnailIsRenderedFromTheTurnedSource) {
  Gallery& g = NewGallery();
  Picture* p = Add(g, Jpeg("wide.jpg", 400, 300));
  p->MakeMiniThumbnail({});
  ASSERT_TRUE(p->MiniThumbnail);
  EXPECT_EQ(p->MiniThumbnail->width(), 62);
  EXPECT_EQ(p->MiniThumbnail->height(), 46) << "46.5 is cut to 46";
  EXPECT_EQ(p->original_width, 400);
  EXPECT_EQ(p->original_height, 300);

  Picture* turned = Add(g, Jpeg("turned.jpg", 400, 300));
  turned->rotate = 90;
  turned->MakeMiniThumbnail({});
  ASSERT_TRUE(turned->MiniThumbnail);
  EXPECT_EQ(turned->original_width, 300);
  EXPECT_EQ(turned->original_height, 400);
  EXPECT_EQ(turned->MiniThumbnail->width(), 46);
  EXPECT_EQ(turned->MiniThumbnail->height(), 62);
  // Turned to the left, the bright right edge is now at the top.
  EXPECT_GT(turned->MiniThumbnail->pixel(23, 0).r, 200);
  EXPECT_LT(turned->MiniThumbnail->pixel(23, 61).r, 50);

  // Centred in a 100 x 66 cell at (10, 20).
  const DrawPosition at =
      MiniThumbnailPosition(10, 20, 110, 86, p->MiniThumbnail->width(), p->MiniThumbnail->height());
  // The cell is 110 - 10 = 100 wide and 86 - 20 = 66 high, so x = 10 + (100 - 62) / 2 = 29 and y =
  // 20 + (66 - 46) / 2 = 30.
  EXPECT_EQ(at.x, 29);
  EXPECT_EQ(at.y, 30);
}

// 50 x 40 already fits 62 x 62; the single bright pixel would spread under any resampling or
// sharpening, so exact equality shows the source was copied as it was.
TEST_F(PictureTest, SmallPicturesAreCopiedUnchanged) {
  Gallery& g = NewGallery();
  Picture* p = g.AddImage();
  Bitmap source(50, 40, Rgb{10, 20, 30});
  source.set_pixel(25, 20, {250, 250, 250});
  Bitmap target;
  p->RenderScaled(&source, target, true, {62, 62});
  EXPECT_EQ(target, source) << "neither resampled nor sharpened";
  EXPECT_EQ(p->original_width, 50);
  EXPECT_EQ(p->original_height, 40);
}

TEST_F(PictureTest, FailuresLeaveNoMiniThumbnail) {
  Gallery& g = NewGallery();
  // A missing file gives no thumbnail and a null picture, and RenderScaled with no source leaves
  // the target bitmap as it was.
  Picture* missing = Add(g, Folder() + "/missing.jpg");
  missing->MakeMiniThumbnail({});
  EXPECT_FALSE(missing->MiniThumbnail);
  EXPECT_EQ(missing->LoadPicture(), nullptr);
  Bitmap untouched(3, 3, Rgb{1, 1, 1});
  missing->RenderScaled(nullptr, untouched, false, {62, 62});
  EXPECT_EQ(untouched, Bitmap(3, 3, Rgb{1, 1, 1}));

  const std::string junk = Folder() + "/junk.jpg";
  std::ofstream(junk) << "this is not a picture";
  Picture* bad = Add(g, junk);
  // Undecodable data: MakeMiniThumbnail keeps the error to itself, while LoadPicture lets the
  // ImagingError out.
  bad->MakeMiniThumbnail({});
  EXPECT_FALSE(bad->MiniThumbnail);
  EXPECT_THROW(bad->LoadPicture(), ImagingError) << "a read error reaches the caller";

  Picture* good = Add(g, Jpeg("ok.jpg", 80, 80));
  g.SetHandleGridThumbs(false);
  good->MakeMiniThumbnail({});
  EXPECT_FALSE(good->MiniThumbnail) << "mini-thumbnails are switched off";
}

TEST_F(PictureTest, ReloadAndRotationForgetWhatNoLongerHolds) {
  Gallery& g = NewGallery();
  Picture* p = Add(g, Jpeg("p.jpg", 120, 60));
  // Sets every recorded output value to something non-zero, so each check below shows which of
  // them a call resets.
  const auto records = [p] {
    p->last_image_filename = "i.jpg";
    p->last_thumb_filename = "t.jpg";
    p->last_page_filename = "p.htm";
    p->last_thumb_width = p->last_thumb_height = p->last_image_width = p->last_image_height = 9;
    p->last_image_filesize = 99;
  };
  records();
  // Turn keeps the recorded file names and file size but clears all recorded sizes and the
  // original size.
  p->Turn(90);
  EXPECT_EQ(p->rotate, 90);
  EXPECT_EQ(p->original_width, 0) << "known again after the next load";
  EXPECT_EQ(p->last_image_width + p->last_image_height + p->last_thumb_width + p->last_thumb_height,
            0);
  EXPECT_EQ(p->last_image_filename + p->last_thumb_filename + p->last_page_filename,
            "i.jpgt.jpgp.htm");
  EXPECT_EQ(p->last_image_filesize, 99);
  p->MakeMiniThumbnail({});
  ASSERT_TRUE(p->MiniThumbnail);
  // Turned, 120 x 60 counts as 60 x 120, so the thumbnail is 62 * 60 / 120 = 31 wide and 62 high.
  EXPECT_EQ(p->MiniThumbnail->width(), 31);
  EXPECT_EQ(p->MiniThumbnail->height(), 62);

  records();
  // Reload clears the file names and file size too, and drops the mini-thumbnail; rotate stays
  // because the file has nothing to override it.
  p->Reload();
  EXPECT_EQ(p->rotate, 90) << "no EXIF orientation in this file";
  EXPECT_FALSE(p->MiniThumbnail) << "remade by the view that shows it";
  EXPECT_EQ(p->original_width, 0);
  EXPECT_EQ(p->last_image_filename + p->last_thumb_filename + p->last_page_filename, "");
  EXPECT_EQ(p->last_image_filesize, 0);
  EXPECT_EQ(p->last_image_width + p->last_thumb_height, 0);
  p->MakeMiniThumbnail({});
  ASSERT_TRUE(p->MiniThumbnail);
  // The next decode gives the turned width again: 60.
  EXPECT_EQ(p->original_width, 60);
}

TEST_F(PictureTest, TurnForgetsThePixelsWithoutReadingTheFile) {
  Gallery& g = NewGallery();
  Picture* p = Add(g, Jpeg("p.jpg", 120, 60));
  p->MakeMiniThumbnail({});
  ASSERT_TRUE(p->MiniThumbnail);
  p->last_thumb_filename = "t.jpg";
  p->last_image_width = p->last_thumb_height = 9;
  // With the file gone, Turn can only succeed if it does not read the picture.
  std::filesystem::remove(p->filename);

  p->Turn(270);
  EXPECT_EQ(p->rotate, 270);
  EXPECT_FALSE(p->MiniThumbnail) << "the list remakes it";
  EXPECT_EQ(p->original_width + p->last_image_width + p->last_thumb_height, 0);
  EXPECT_EQ(p->last_thumb_filename, "t.jpg");
}

TEST_F(PictureTest, ExifOrientationSetsRotation) {
  const std::string samples =
      std::string(LUMIVO_SOURCE_DIR) + "/../shared/testdata/exif-samples/jpg/orientation/";
  // The sample files lie outside this tree, so the test is skipped where they are absent.
  if (!std::filesystem::exists(samples)) GTEST_SKIP() << "no EXIF samples at " << samples;
  const struct {
    const char* file;
    int expected;
  } cases[] = {{"landscape_1.jpg", 0},
               {"landscape_3.jpg", 180},
               {"landscape_6.jpg", 270},
               {"portrait_8.jpg", 90}};
  Gallery& g = NewGallery();
  for (const auto& c : cases) {
    Picture* p = Add(g, samples + c.file);
    // 45 matches no table entry, so each check shows that ApplyExifOrientation wrote rotate, even
    // for the file that expects 0.
    p->rotate = 45;
    p->ApplyExifOrientation();
    EXPECT_EQ(p->rotate, c.expected) << c.file;
  }
  Picture* plain = Add(g, Jpeg("no-exif.jpg", 8, 8));
  plain->rotate = 90;
  plain->ApplyExifOrientation();
  EXPECT_EQ(plain->rotate, 90) << "no EXIF data keeps the rotation";
}

}  // namespace
}  // namespace lumivo
