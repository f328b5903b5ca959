/*
 * Tests the picture writer. It checks how ImageBox, ImageQuality and ThumbnailQuality pick
 * settings from a picture and its gallery, when CopiesSource allows a source to be copied
 * unchanged, and what WritePictureFiles writes for a PictureJob. The writer tests create gradient
 * JPEG sources in a temporary folder. They compare the written files byte for byte with EncodeJpeg
 * of RenderScaled on the decoded source, so any change in scaling, sharpening or encoding shows.
 * WritePictureFiles takes an optional callback that is told of each file before it is written and
 * can stop the run by returning false.
 */
#include "generator/picture_writer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/foundation_init.h"
#include "foundation/settings_store.h"
#include "gallery/gallery.h"
#include "imaging/bmp_codec.h"
#include "imaging/jpeg_codec.h"
#include "imaging/render.h"

namespace lumivo {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each channel varies differently with x and y, so scaling and sharpening change most pixels. x *
// 255 / w stays below 255 because x < w.
Bitmap Gradient(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      b.set_pixel(x, y,
                  {static_cast<std::uint8_t>(x * 255 / w), static_cast<std::uint8_t>(y * 255 / h),
                   static_cast<std::uint8_t>((x * 7 + y * 13) % 256)});
    }
  }
  return b;
}

Bitmap Decode(const std::string& path) { return DecodeJpeg(ReadBytes(path)); }

class PictureSettingsTest : public ::testing::Test {
 protected:
  // One temporary profile serves the whole suite and is deleted when the suite ends.
  static void SetUpTestSuite() {
    profile_ = new TemporaryProfile;
    Profile().WriteDefaults = false;
  }
  static void TearDownTestSuite() {
    delete profile_;
    profile_ = nullptr;
  }
  static inline TemporaryProfile* profile_ = nullptr;
};

TEST_F(PictureSettingsTest, BoxAndQualityFollowThePictureOrTheGallery) {
  struct Case {
    ImageSizeType size_type;
    bool keepimagesize;
    ImageJpegType jpeg_type;
    Size box;
    int quality;
  };
  // LikeHeader follows the gallery: the 700 x 550 box at quality 80, or an open 0 x 0 box with
  // keepimagesize. Unchanged gives an open box. Specify gives the picture's own 320 x 240 box even
  // with keepimagesize. OnlyCopy gives quality -1.
  const Case cases[] = {
      {ImageSizeType::LikeHeader, false, ImageJpegType::LikeHeader, {700, 550}, 80},
      {ImageSizeType::LikeHeader, true, ImageJpegType::OnlyCopy, {0, 0}, -1},
      {ImageSizeType::Unchanged, false, ImageJpegType::Specify, {0, 0}, 95},
      {ImageSizeType::Specify, true, ImageJpegType::Specify, {320, 240}, 95},
  };
  for (const Case& c : cases) {
    Gallery gallery;
    gallery.img_max_width = 700;
    gallery.img_max_height = 550;
    gallery.jpeg_quality = 80;
    gallery.keepimagesize = c.keepimagesize;
    Picture* picture = gallery.AddImage();
    picture->img_size_type = c.size_type;
    picture->img_size_maxwidth = 320;
    picture->img_size_maxheight = 240;
    picture->img_jpeg_type = c.jpeg_type;
    picture->img_jpeg_quality = 95;
    EXPECT_EQ(ImageBox(gallery, *picture), c.box);
    EXPECT_EQ(ImageQuality(gallery, *picture), c.quality);
  }
  Gallery gallery;
  gallery.jpeg_quality = 80;
  // A thumbnail quality of -1 falls back to the gallery's image quality.
  gallery.thumbs_jpeg_quality = -1;
  EXPECT_EQ(ThumbnailQuality(gallery), 80);
  gallery.thumbs_jpeg_quality = 60;
  EXPECT_EQ(ThumbnailQuality(gallery), 60);
}

TEST(CopiesSourceTest, OnlyJpgSourcesThatNeedNoChange) {
  struct Case {
    const char* source;
    int rotate;
    bool only_copy;
    Size box;
    int quality;
    int width;
    int height;
    bool copies;
  };
  // A .jpg in any letter case is copied when it fits a box with both sides set, when the box is
  // open and quality is 100, when quality is -1, or when the gallery copies only. A turn rules the
  // copy out.
  const Case cases[] = {
      {"/q/a.jpg", 0, false, {700, 550}, 80, 640, 480, true},    // fits the box
      {"/q/A.JPG", 0, false, {700, 550}, 80, 640, 480, true},    // letter case of the extension
      {"/q/a.jpeg", 0, false, {700, 550}, 80, 640, 480, false},  // only ".jpg" is copied
      {"/q/a.jpe", 0, false, {700, 550}, 80, 640, 480, false},
      {"/q/a.jpg", 0, false, {700, 550}, 80, 701, 480, false},  // too wide
      {"/q/a.jpg", 0, false, {0, 0}, 100, 3000, 2000, true},    // unchanged at 100
      {"/q/a.jpg", 0, false, {0, 0}, 95, 3000, 2000, false},
      {"/q/a.jpg", 0, false, {700, 0}, 80, 640, 480, false},     // one side open: no fit rule
      {"/q/a.jpg", 0, false, {700, 550}, -1, 3000, 2000, true},  // onlycopy
      {"/q/a.png", 0, false, {700, 550}, -1, 640, 480, false},
      {"/q/a.jpg", 0, true, {700, 550}, 80, 3000, 2000, true},  // gallery copies only
      {"/q/a.jpg", 90, true, {700, 550}, 80, 480, 640, false},  // turned
      {"/q.jpg/a", 0, false, {700, 550}, 80, 640, 480, false},  // the folder's name does not count
  };
  for (const Case& c : cases) {
    PictureJob job;
    job.source = c.source;
    job.rotate = c.rotate;
    job.only_copy = c.only_copy;
    job.image_box = c.box;
    job.image_quality = c.quality;
    EXPECT_EQ(CopiesSource(job, c.width, c.height), c.copies)
        << c.source << " " << c.width << "x" << c.height << " q" << c.quality;
  }
}

class PictureWriterTest : public ::testing::Test {
 protected:
  PictureWriterTest() : root_(dir_.path().toStdString() + "/") {
    job.thumb_name = "tn.jpg";
    job.thumb_path = root_ + "tn.jpg";
    job.thumb_box = {15, 15};
    job.thumb_quality = 70;
    job.image_name = "bild.jpg";
    job.image_path = root_ + "bild.jpg";
    job.image_box = {70, 55};
    job.image_quality = 80;
  }

  // A source file `name` holding a w x h JPEG; the job reads it.
  Bitmap Source(const std::string& name, int w, int h) {
    // The gradient is saved at quality 95 and the decoded file is returned, because the writer
    // works from these lossy pixels, not from the gradient.
    Bitmap b = Gradient(w, h);
    job.source = root_ + name;
    WriteJpegFile(b, job.source, 95);
    return Decode(job.source);
  }

  QTemporaryDir dir_;
  std::string root_;
  PictureJob job;
};

TEST_F(PictureWriterTest, RecompressedPictureIsReducedSharpenedOnlyWhenReduced) {
  struct Case {
    const char* name;
    int w, h;
    bool sharpen;
    int expected_w, expected_h;
  };
  // For 300 x 200 into 70 x 55 the scale is 70/300, and 200 x 70/300 = 46.7 becomes 46. For 200 x
  // 300 the scale is 55/300, giving 36. 60 x 40 already fits, and 1000 x 1 keeps a height of 1.
  const Case cases[] = {
      {"gross.jpeg", 300, 200, true, 70, 46}, {"hoch.jpeg", 200, 300, false, 36, 55},
      {"klein.jpeg", 60, 40, true, 60, 40},   {"breit.jpeg", 100, 50, false, 70, 35},
      {"duenn.jpeg", 1000, 1, false, 70, 1},
  };
  // The sources end in .jpeg, which CopiesSource never copies, so every case is recompressed.
  job.make_image = true;
  job.shrink_on_load = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bitmap loaded = Source(c.name, c.w, c.h);
    job.sharpen_image = c.sharpen;
    const ImageResult result = *WritePictureFiles(job, {}).image;
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.file_name, "bild.jpg");
    EXPECT_EQ(result.width, c.expected_w);
    EXPECT_EQ(result.height, c.expected_h);
    EXPECT_EQ(result.file_size, static_cast<std::int64_t>(fs::file_size(job.image_path)));
    EXPECT_EQ(ReadBytes(job.image_path),
              EncodeJpeg(RenderScaled(loaded, c.sharpen, {70, 55}), 80, JpegTables::kOptimized));
  }
}

TEST_F(PictureWriterTest, JpgThatFitsIsCopiedByteForByte) {
  // 64 x 48 fits the 70 x 55 box and the name ends in .jpg, so the file is copied and the source's
  // size is reported.
  Source("foto.jpg", 64, 48);
  job.make_image = true;
  const ImageResult result = *WritePictureFiles(job, {}).image;
  EXPECT_EQ(result.error, "");
  EXPECT_EQ(ReadBytes(job.image_path), ReadBytes(job.source));
  EXPECT_EQ(result.width, 64);
  EXPECT_EQ(result.height, 48);
  EXPECT_EQ(result.file_size, static_cast<std::int64_t>(fs::file_size(job.source)));
}

TEST_F(PictureWriterTest, OnlyCopyOfAnotherFormatIsRecompressedAtFullQuality) {
  const Bitmap loaded = Gradient(64, 48);
  job.source = root_ + "foto.bmp";
  const std::vector<std::uint8_t> bmp = EncodeBmp(loaded);
  std::ofstream(job.source, std::ios::binary)
      .write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
  job.make_image = true;
  // Quality -1 asks for a copy only, but only .jpg files are copied, so the BMP is encoded at
  // quality 100.
  job.image_quality = -1;
  const ImageResult result = *WritePictureFiles(job, {}).image;
  EXPECT_EQ(result.error, "");
  EXPECT_EQ(ReadBytes(job.image_path), EncodeJpeg(loaded, 100, JpegTables::kOptimized));
}

TEST_F(PictureWriterTest, SourceInPlaceOfThePictureIsLeftAlone) {
  Source("bild.jpg", 300, 200);
  // "./bild.jpg" names the same file as image_path. The write time set two days back shows that
  // the file is neither rewritten nor touched, while the result still reports its size.
  job.source = root_ + "./bild.jpg";
  job.make_image = true;
  const auto old_time = fs::file_time_type::clock::now() - std::chrono::hours(48);
  fs::last_write_time(job.image_path, old_time);
  const auto bytes = ReadBytes(job.image_path);

  const ImageResult result = *WritePictureFiles(job, {}).image;

  EXPECT_EQ(result.error, "");
  EXPECT_EQ(ReadBytes(job.image_path), bytes);
  EXPECT_EQ(fs::last_write_time(job.image_path), old_time);
  EXPECT_EQ(result.file_name, "bild.jpg");
  EXPECT_EQ(result.width, 300);
  EXPECT_EQ(result.height, 200);
  EXPECT_EQ(result.file_size, static_cast<std::int64_t>(bytes.size()));
}

TEST_F(PictureWriterTest, ThumbnailUsesItsBoxQualityAndSharpening) {
  const Bitmap loaded = Source("foto.jpg", 300, 200);
  job.make_thumbnail = true;
  job.sharpen_thumbnail = true;
  job.shrink_on_load = false;
  // optimize_jpeg selects optimized or standard tables, and both are checked. 300 x 200 into 15 x
  // 15 gives 15 x 10.
  for (const JpegTables tables : {JpegTables::kOptimized, JpegTables::kStandard}) {
    job.optimize_jpeg = tables == JpegTables::kOptimized;
    const ThumbnailResult result = *WritePictureFiles(job, {}).thumbnail;
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.width, 15);
    EXPECT_EQ(result.height, 10);
    EXPECT_EQ(ReadBytes(job.thumb_path),
              EncodeJpeg(RenderScaled(loaded, true, {15, 15}), 70, tables));
  }
}

TEST_F(PictureWriterTest, WriteFailuresComeBackAsMessages) {
  Source("foto.jpg", 64, 48);
  job.make_thumbnail = true;
  job.make_image = true;
  // The folder "fehlt" does not exist, so both writes fail, and each message must name its target
  // path.
  job.thumb_path = root_ + "fehlt/tn.jpg";
  job.image_path = root_ + "fehlt/bild.jpg";
  const PictureResult copied = WritePictureFiles(job, {});
  EXPECT_NE(copied.thumbnail->error.find("fehlt/tn.jpg"), std::string::npos)
      << copied.thumbnail->error;
  EXPECT_EQ(copied.thumbnail->width, 0);
  EXPECT_NE(copied.image->error.find("fehlt/bild.jpg"), std::string::npos) << copied.image->error;
  // A smaller box and quality 50 force recompression, so the failure also goes through the
  // encoding path, not only the copy.
  job.image_quality = 50;
  job.image_box = {10, 10};
  const ImageResult recompressed = *WritePictureFiles(job, {}).image;
  EXPECT_NE(recompressed.error, "");
  EXPECT_EQ(recompressed.width, 0);
}

TEST_F(PictureWriterTest, WritePictureFilesAnnouncesEachFileAndStopsWhenAsked) {
  Source("foto.jpg", 300, 200);
  job.make_thumbnail = true;
  job.make_image = true;
  std::vector<std::pair<BuildStep, std::string>> announced;
  const PictureResult stopped =
      WritePictureFiles(job, [&](BuildStep step, const std::string& name) {
        announced.emplace_back(step, name);
        return name != "bild.jpg";
      });
  EXPECT_EQ(announced,
            (std::vector<std::pair<BuildStep, std::string>>{{BuildStep::WriteThumbnail, "tn.jpg"},
                                                            {BuildStep::WriteImage, "bild.jpg"}}));
  EXPECT_TRUE(stopped.stopped);
  EXPECT_TRUE(stopped.thumbnail);
  EXPECT_FALSE(stopped.image);
  EXPECT_TRUE(fs::exists(job.thumb_path));
  EXPECT_FALSE(fs::exists(job.image_path));
  EXPECT_EQ(stopped.original_width, 300);

  job.make_thumbnail = false;
  const PictureResult image_only = WritePictureFiles(job, {});
  EXPECT_FALSE(image_only.stopped);
  EXPECT_FALSE(image_only.thumbnail);
  ASSERT_TRUE(image_only.image);
  EXPECT_EQ(image_only.image->width, 70);

  // A 90-degree turn swaps the reported original size to 200 x 300, and the turned picture is
  // fitted to the box by its height of 55.
  job.rotate = 90;
  const PictureResult turned = WritePictureFiles(job, {});
  EXPECT_EQ(turned.original_width, 200);
  EXPECT_EQ(turned.original_height, 300);
  EXPECT_EQ(Decode(job.image_path).height(), 55);

  job.source = root_ + "fehlt.jpg";
  // A missing source fails the read before any file is announced, so the callback must never be
  // called.
  const PictureResult missing = WritePictureFiles(job, [](BuildStep, const std::string&) {
    ADD_FAILURE() << "nothing to announce";
    return true;
  });
  EXPECT_TRUE(missing.read_failed);
}

}  // namespace
}  // namespace lumivo
