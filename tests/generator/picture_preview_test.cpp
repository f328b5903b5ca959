/*
 * Tests that the single-picture preview produces the same files a full build writes. For each
 * parameter case the fixture's gallery points at a sample photograph, and MakeGallery runs a full
 * build with minimal templates. The written image and thumbnail are then read back. MakePreviewJob
 * turns the gallery, the picture and a given quality and sharpen flag into a job. PreviewImage and
 * PreviewThumbnail, sharing one SourcePicture, must match the build's bytes, pixel sizes and
 * decoded pixels. Two more tests check PreviewSource and the error on a missing file.
 */
#include "generator/picture_preview.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

#include "gallery/gallery.h"
#include "generator/build_options.h"
#include "generator/build_run.h"
#include "imaging/jpeg_codec.h"
#include "output_fixture.h"
#include "support/icc_profiles.h"
#include "support/jpeg_icc.h"
#include "support/sample_gallery.h"

namespace lumivo {
namespace {

namespace fs = std::filesystem;
using output_test::ReadAll;
using output_test::WriteAll;
using Bytes = std::vector<std::uint8_t>;

std::string Samples() {
  return std::string(LUMIVO_SOURCE_DIR) + "/../shared/testdata/exif-samples/jpg/";
}

Bytes BytesOf(const std::string& path) {
  const std::string text = ReadAll(path);
  return {text.begin(), text.end()};
}

// A linear-light RGB profile with wide primaries: its pixels look very different once converted
// to sRGB, so a preview that skipped the conversion could not match the build.
Bytes WideLinearProfile() {
  return testing::RgbProfile({{0.7347, 0.2653, 1}, {0.1596, 0.8404, 1}, {0.0366, 0.0001, 1}},
                             {0.3127, 0.3290, 1}, 1.0);
}

struct PreviewCase {
  const char* name;
  const char* sample;  // below exif-samples/jpg/
  int rotate = 0;
  int quality = 80;
  bool sharpen = false;
  Size own_box = {};  // the picture's own size box; 0 x 0: the gallery's
  bool shrink_on_load = true;
  bool colour_profile = false;  // the source carries a non-sRGB profile
  bool copies_source = false;   // expected: the build copies the source file
};

class PicturePreviewTest
    : public output_test::WithSuiteProfile<::testing::TestWithParam<PreviewCase>> {
 protected:
  void SetUp() override {
    // The sample photographs live outside this source tree; without them the suite is skipped.
    if (!fs::exists(Samples())) GTEST_SKIP() << "sample pictures not found at " << Samples();
    ASSERT_TRUE(dir_.isValid());
    root_ = dir_.path().toStdString() + "/";
    fs::create_directories(root_ + "web/thumbs");
    fs::create_directories(root_ + "web/bilder");
    // The templates hold one placeholder each, since only the picture files are compared.
    WriteAll(root_ + "index.tpl", "##THUMBS##");
    WriteAll(root_ + "bild.tpl", "##IMGSRC##");
    gallery_.dest_dir = root_ + "web/";
    gallery_.thumbs_dest_dir = root_ + "web/thumbs/";
    gallery_.img_dest_dir = root_ + "web/bilder/";
    gallery_.dest_index_filename = "index.htm";
    gallery_.html_template_index = root_ + "index.tpl";
    gallery_.html_template_page = root_ + "bild.tpl";
    // With keepimagesize off, pictures are fitted into 700 x 550 and thumbnails into 150 x 150 at
    // quality 70, with sharpening.
    gallery_.keepimagesize = false;
    gallery_.img_max_width = 700;
    gallery_.img_max_height = 550;
    gallery_.thumb_width = 150;
    gallery_.thumb_height = 150;
    gallery_.thumbs_jpeg_quality = 70;
    gallery_.sharpen_thumbnails = true;
  }

  QTemporaryDir dir_;
  std::string root_;
  Gallery gallery_;
};

// The preview at a quality gives byte for byte the files a build at that quality writes.
TEST_P(PicturePreviewTest, GivesTheBytesABuildWrites) {
  const PreviewCase& c = GetParam();
  std::string source = Samples() + c.sample;
  if (c.colour_profile) {
    const Bytes tagged = testing::WithIccChunks(BytesOf(source), WideLinearProfile(), 1);
    // The tagged copy is written to the temporary folder and used as the source in place of the
    // sample.
    source = root_ + "profil.jpg";
    WriteAll(source, {tagged.begin(), tagged.end()});
  }
  Picture* picture = gallery_.AddImage();
  picture->filename = source;
  picture->rotate = c.rotate;
  if (c.own_box.width > 0) {
    picture->img_size_type = ImageSizeType::Specify;
    picture->img_size_maxwidth = c.own_box.width;
    picture->img_size_maxheight = c.own_box.height;
  }
  gallery_.jpeg_quality = c.quality;
  gallery_.sharpen_images = c.sharpen;
  // Destination names are set before the build, so dest_img_filename and dest_thumb_filename name
  // the files read back below.
  gallery_.MakeDestNames(false);
  BuildOptions options;
  options.imaging.shrink_on_load = c.shrink_on_load;
  // Every build event is checked, and any error event is reported as a failure.
  ASSERT_TRUE(MakeGallery(gallery_, BuildMode::Full, options, [](const BuildEvent& event, bool&) {
    EXPECT_FALSE(event.IsError()) << event.error;
  }));
  const Bytes built_image = BytesOf(gallery_.ImagesDir() + picture->dest_img_filename);
  const Bytes built_thumb = BytesOf(gallery_.ThumbsDir() + picture->dest_thumb_filename);

  // The slider's quality and the sharpen check, not the gallery's settings, make the preview.
  gallery_.jpeg_quality = 10;
  gallery_.sharpen_images = !c.sharpen;
  const PictureJob job = MakePreviewJob(gallery_, *picture, options.imaging, c.quality, c.sharpen);
  SourcePicture memory;
  const PreviewFile image = PreviewImage(job, memory);
  const PreviewFile thumb = PreviewThumbnail(job, memory);

  EXPECT_EQ(image.copies_source, c.copies_source);
  EXPECT_EQ(image.bytes, built_image);
  EXPECT_EQ(thumb.bytes, built_thumb);
  EXPECT_EQ(image.pixels.width(), picture->last_image_width);
  EXPECT_EQ(image.pixels.height(), picture->last_image_height);
  EXPECT_EQ(thumb.pixels.width(), picture->last_thumb_width);
  // The decoded pixels are compared only when the image was recompressed.
  if (!image.copies_source) {
    EXPECT_EQ(image.pixels, DecodeJpeg(built_image));
  }
  EXPECT_EQ(thumb.pixels, DecodeJpeg(built_thumb));
  // Turning colour management off must change the bytes, which shows that the matching preview did
  // convert the profile.
  if (c.colour_profile) {
    ImagingOptions as_stored = options.imaging;
    as_stored.colour_management = false;
    EXPECT_NE(
        PreviewImage(MakePreviewJob(gallery_, *picture, as_stored, c.quality, c.sharpen), memory)
            .bytes,
        built_image);
  }
}

// FittingJpgIsCopied uses a 640 x 480 .jpg that fits the 700 x 550 box, so the build copies it
// even at quality 40. OwnSizeBox fits the picture into its own 300 x 300 box instead of the
// gallery's.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PicturePreviewTest,
    ::testing::Values(PreviewCase{.name = "CameraPicture", .sample = "hdr/canon_hdr_NO.jpg"},
                      PreviewCase{.name = "TurnedAndSharpened",
                                  .sample = "hdr/canon_hdr_NO.jpg",
                                  .rotate = 90,
                                  .quality = 55,
                                  .sharpen = true},
                      PreviewCase{.name = "OwnSizeBox",
                                  .sample = "mobile/jolla.jpg",
                                  .quality = 95,
                                  .own_box = {300, 300}},
                      PreviewCase{.name = "WithoutShrinkOnLoad",
                                  .sample = "hdr/canon_hdr_NO.jpg",
                                  .quality = 30,
                                  .sharpen = true,
                                  .shrink_on_load = false},
                      PreviewCase{.name = "ColourProfile",
                                  .sample = "hdr/canon_hdr_NO.jpg",
                                  .colour_profile = true},
                      PreviewCase{.name = "FittingJpgIsCopied",
                                  .sample = "gps/DSCN0010.jpg",
                                  .quality = 40,
                                  .copies_source = true}),
    [](const ::testing::TestParamInfo<PreviewCase>& info) { return std::string(info.param.name); });

// PreviewSource ignores the picture's 90-degree turn and the size box. The result keeps the file's
// 640 x 480 and equals its plain decode.
TEST(PicturePreviewSource, IsTheWholePictureUnturned) {
  const std::string path = Samples() + "gps/DSCN0010.jpg";
  if (!fs::exists(path)) GTEST_SKIP() << "sample pictures not found at " << Samples();
  Gallery gallery;
  Picture* picture = gallery.AddImage();
  picture->filename = path;
  picture->rotate = 90;
  SourcePicture memory;
  const Bitmap source = PreviewSource(MakePreviewJob(gallery, *picture, {}, 80, false), memory);
  EXPECT_EQ(source.width(), 640);
  EXPECT_EQ(source.height(), 480);
  EXPECT_EQ(source, DecodeJpeg(BytesOf(path)));
}

// Both PreviewImage and PreviewSource throw ImagingError for a missing file instead of returning
// empty data.
TEST(PicturePreviewSource, MissingFileIsAnError) {
  Gallery gallery;
  Picture* picture = gallery.AddImage();
  picture->filename = "/nicht/da.jpg";
  SourcePicture memory;
  const PictureJob job = MakePreviewJob(gallery, *picture, {}, 80, false);
  EXPECT_THROW(PreviewImage(job, memory), ImagingError);
  EXPECT_THROW(PreviewSource(job, memory), ImagingError);
}

}  // namespace
}  // namespace lumivo
