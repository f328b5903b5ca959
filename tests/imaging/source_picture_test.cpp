/*
 * Tests SourcePicture, which is used in a fixed order: Open a file with a rotation, read the
 * turned size from original(), call Decode with the copy sizes to be made, then take each copy
 * from Scaled. For JPEGs, Decode picks a reduced decode scale in eighths. The copies made from
 * that reduced decode are compared by PSNR with ExactCopy, which decodes, turns and scales the
 * whole picture. Other tests cover other formats, odd angles, damaged files, and camera previews
 * used through LoadMiniThumbnail and ScaledFromPreview. One SourcePicture is reopened for every
 * case.
 */
#include "imaging/source_picture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "imaging/bmp_codec.h"
#include "imaging/jpeg_codec.h"
#include "imaging/mini_thumbnail.h"
#include "imaging/picture_decoder.h"
#include "imaging/render.h"
#include "imaging/resample.h"
#include "imaging/rotate.h"
#include "imaging/test_support.h"
#include "support/icc_profiles.h"
#include "support/jpeg_icc.h"
#include "support/picture_quality.h"

namespace lumivo {
namespace {

using testing::TempDir;

// What a reduced copy looks like when made the exact way: the whole picture decoded, turned,
// then scaled.
Bitmap ExactCopy(const std::string& path, int rotate, Size target) {
  // Dereferences the optional at once; the test expects every file it names to load.
  const Bitmap whole = *LoadPicture(path, rotate);
  return ResampleLanczos3(whole, target.width, target.height);
}

TEST(SourcePictureTest, CameraPicturesScaledFromAReducedDecodeLookTheSame) {
  const std::string dir = std::string(LUMIVO_SOURCE_DIR) + "/../shared/testdata/exif-samples/jpg/";
  // The sample pictures live outside this test tree, so their absence skips the test instead of
  // failing it.
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no sample pictures at " << dir;
  struct Case {
    const char* file;
    int picture_scale;         // in eighths, for the 700 x 550 box
    int turned_picture_scale;  // the same, turned by 90 or 270 degrees
    int thumbnail_scale;       // for the 150 x 150 box, turned or not
  };
  const Case cases[] = {
      {"hdr/iphone_hdr_NO.jpg", 4, 3, 1},        // 3264 x 2448, 4:2:0
      {"mobile/HMD_Nokia_8.3_5G.jpg", 3, 2, 1},  // 4608 x 1976: upright only 550 high
      {"tests/42_IndexError.jpg", 3, 3, 1},      // 4032 x 3024, 4:2:2
      {"hdr/canon_hdr_NO.jpg", 6, 5, 2},         // 2048 x 1536: too small to halve for 700
  };
  SourcePicture source;
  for (const Case& c : cases) {
    // Turns of 90 and 270 swap the sides, so a different scale can fit the box.
    for (const int rotate : {0, 90, 270}) {
      const std::string path = dir + c.file;
      SCOPED_TRACE(std::string(c.file) + " turned " + std::to_string(rotate));
      const Size stored = JpegStoredSize(testing::ReadBytes(path));
      const int picture_scale = rotate == 0 ? c.picture_scale : c.turned_picture_scale;
      for (const auto& [box, scale] : {std::pair{Size{700, 550}, picture_scale},
                                       std::pair{Size{150, 150}, c.thumbnail_scale}}) {
        // Reopened for every box, so each Decode starts from a freshly opened file.
        ASSERT_TRUE(source.Open(path, rotate));
        const Size original = source.original();
        // original() reports the size after turning: the stored size with its sides swapped for 90
        // and 270.
        EXPECT_EQ(original, (rotate == 0 ? stored : Size{stored.height, stored.width}));
        const Size target = ScaledSize(original.width, original.height, box.width, box.height);
        const Size targets[] = {target};
        // The scale depends on the whole list of targets, so the list is passed before any copy is
        // asked for.
        source.Decode(targets);
        EXPECT_EQ(source.scale_eighths(), scale);
        const Bitmap fast = source.Scaled(target);
        const Bitmap exact = ExactCopy(path, rotate, target);
        ASSERT_EQ(fast.width(), exact.width());
        ASSERT_EQ(fast.height(), exact.height());
        // 40 dB is the least PSNR the reduced-decode copy may reach against the exact one.
        EXPECT_GE(testing::PsnrDb(fast, exact), 40.0) << box.width;
      }
    }
  }
}

// The cases pin the rule: the smallest eighth scale whose decode is at least twice the largest
// target in both sides. For 208 x 156, 2/8 gives 400 x 300, short of 416 x 312, so 3/8 is used. An
// empty list still decodes at 1/8, and with shrink_on_load off the scale stays 8.
TEST(SourcePictureTest, DecodesAsCoarselyAsTheLargestCopyAllows) {
  TempDir dir;
  const std::string path = dir.File("bild.jpg");
  WriteJpegFile(testing::Noise(1600, 1200), path, 90);
  struct Case {
    std::vector<Size> targets;
    bool shrink_on_load;
    int scale;
  };
  const Case cases[] = {
      {{{700, 525}}, true, 7},              // 7/8 is 1400 x 1050: exactly twice
      {{{701, 525}}, true, 8},              // 7/8 is a pixel too narrow
      {{{400, 300}}, true, 4},              // exactly twice
      {{{208, 156}}, true, 3},              // a quarter (400 x 300) misses by 16 pixels
      {{{150, 112}}, true, 2},              // an eighth (200 x 150) is too small
      {{{150, 112}, {400, 300}}, true, 4},  // the largest copy decides
      {{{1600, 1200}}, true, 8},            // the whole picture
      {{}, true, 1},                        // nothing to make: the cheapest full check
      {{{150, 112}}, false, 8},
  };
  SourcePicture source;
  for (const Case& c : cases) {
    ASSERT_TRUE(source.Open(path, 0));
    source.Decode(c.targets, c.shrink_on_load);
    EXPECT_EQ(source.scale_eighths(), c.scale) << c.targets.size();
    for (const Size& target : c.targets) {
      const Bitmap copy = source.Scaled(target);
      EXPECT_EQ(copy.width(), target.width);
      EXPECT_EQ(copy.height(), target.height);
    }
  }
  // At full scale with a full-size target, the copy must equal a plain decode byte for byte.
  ASSERT_TRUE(source.Open(path, 0));
  const Size whole[] = {{1600, 1200}};
  source.Decode(whole);
  EXPECT_EQ(source.Scaled(whole[0]), DecodePictureFile(path));
}

// A BMP has no reduced decode and stays at kJpegFullScale, and a JPEG turned by 30 degrees is
// loaded whole. Both must match decoding and turning the whole picture.
TEST(SourcePictureTest, OtherFormatsAndOddAnglesAreLoadedWhole) {
  TempDir dir;
  const Bitmap picture = testing::Noise(90, 60);
  const std::string bmp = dir.File("bild.bmp");
  testing::WriteBytes(bmp, EncodeBmp(picture));
  const std::string jpeg = dir.File("bild.jpg");
  WriteJpegFile(picture, jpeg, 90);
  SourcePicture source;

  ASSERT_TRUE(source.Open(bmp, 90));
  EXPECT_EQ(source.original(), (Size{60, 90}));
  // Decode is called even with no targets before Scaled is used.
  source.Decode({});
  EXPECT_EQ(source.scale_eighths(), kJpegFullScale);
  EXPECT_EQ(source.Scaled({60, 90}), Rotate(picture, 90));

  ASSERT_TRUE(source.Open(jpeg, 30));
  const Bitmap turned = *LoadPicture(jpeg, 30);
  EXPECT_EQ(source.original(), (Size{turned.width(), turned.height()}));
  source.Decode({});
  EXPECT_EQ(source.Scaled(source.original()), turned);
}

// A truncated JPEG must throw ImagingError from Decode, naming the path, both at the cheapest
// scale and at full size. A missing file makes Open return false, while a file that is no picture
// makes Open throw.
TEST(SourcePictureTest, DamageIsFoundAtEveryScale) {
  TempDir dir;
  const std::string path = dir.File("kaputt.jpg");
  std::vector<std::uint8_t> bytes = EncodeJpeg(testing::Noise(800, 600), 90);
  // Keeps only the first half of the encoded file.
  bytes.resize(bytes.size() / 2);
  testing::WriteBytes(path, bytes);
  SourcePicture source;
  EXPECT_FALSE(source.Open(dir.File("fehlt.jpg"), 0));
  for (const bool whole : {false, true}) {
    ASSERT_TRUE(source.Open(path, 0));
    // No targets decodes at the coarsest scale. The 800 x 600 target forces full scale.
    const std::vector<Size> targets = whole ? std::vector<Size>{{800, 600}} : std::vector<Size>{};
    try {
      source.Decode(targets);
      ADD_FAILURE() << "a truncated JPEG was decoded";
    } catch (const ImagingError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
  testing::WriteBytes(path, {'k', 'e', 'i', 'n'});
  EXPECT_THROW(source.Open(path, 0), ImagingError);
}

// A picture whose four quarters differ, so that every turn and mirror shows.
Bitmap Quarters(int width, int height) {
  // Every pixel is overwritten below, so the fill colour never shows.
  Bitmap b(width, height, Rgb{30, 30, 30});
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Integer halves: for 900 x 600 the right half starts at 450 and the bottom half at 300.
      const bool right = x >= width / 2;
      const bool bottom = y >= height / 2;
      b.set_pixel(x, y,
                  {static_cast<std::uint8_t>(right ? 230 : 40),
                   static_cast<std::uint8_t>(bottom ? 210 : 50),
                   static_cast<std::uint8_t>(right && bottom ? 200 : 60)});
    }
  }
  return b;
}

// For each preview set and turn, LoadMiniThumbnail with previews is compared with
// LoadMiniThumbnail without them. A preview that is used only has to come close: PSNR above 24 and
// each quarter's centre within 24 levels. A rejected preview must leave the result identical to
// the one decoded without previews.
TEST(SourcePictureTest, MiniThumbnailsFromACamerasPreviewLookLikeTheDecodedOnes) {
  TempDir dir;
  const std::string path = dir.File("photo.jpg");
  WriteJpegFile(Quarters(900, 600), path, 92);
  // Previews are encoded at quality 80, below the picture's 92, so they differ from the decode
  // even when they fit.
  const auto preview_of = [](const Bitmap& picture) { return EncodeJpeg(picture, 80); };
  std::vector<std::uint8_t> truncated = preview_of(Quarters(150, 100));
  truncated.resize(truncated.size() / 2);
  // A 3:2 picture framed in a 4:3 preview, as some cameras store it.
  Bitmap letterboxed(160, 120, Rgb{0, 0, 0});
  const Bitmap inner = ResampleLanczos3(Quarters(900, 600), 160, 107);
  for (int y = 0; y < 107; ++y) {
    for (int x = 0; x < 160; ++x) letterboxed.set_pixel(x, y + 6, inner.pixel(x, y));
  }
  struct Case {
    const char* name;
    std::vector<std::vector<std::uint8_t>> previews;
    bool used;  // the preview stands in; otherwise the picture is decoded as without one
  };
  // The last case lists a rejected preview before a fitting one, so the previews are tried in
  // order.
  const Case cases[] = {
      {"same aspect ratio", {preview_of(Quarters(160, 107))}, true},
      {"exact size, at least as large as the mini-thumbnail", {preview_of(Quarters(63, 42))}, true},
      {"black bars", {preview_of(letterboxed)}, false},
      {"smaller than the mini-thumbnail", {preview_of(Quarters(45, 30))}, false},
      {"damaged", {truncated}, false},
      {"not a JPEG", {std::vector<std::uint8_t>(500, 0x42)}, false},
      {"first that fits", {preview_of(letterboxed), preview_of(Quarters(240, 160))}, true},
  };
  for (const Case& c : cases) {
    for (const int rotate : {0, 90, 180, 270}) {
      SCOPED_TRACE(std::string(c.name) + ", turned by " + std::to_string(rotate));
      // The reference result comes from a separate SourcePicture with no previews.
      SourcePicture decoding;
      Size decoded_original;
      const std::optional<Bitmap> decoded =
          LoadMiniThumbnail(decoding, path, rotate, {}, decoded_original);
      SourcePicture source;
      Size original;
      const std::optional<Bitmap> mini =
          LoadMiniThumbnail(source, path, rotate, {}, original, c.previews);
      // Both loads must succeed before their sizes and pixels are compared.
      ASSERT_TRUE(decoded && mini);
      EXPECT_EQ(original, decoded_original);
      ASSERT_EQ(mini->width(), decoded->width());
      ASSERT_EQ(mini->height(), decoded->height());
      if (c.used) {
        EXPECT_GT(testing::PsnrDb(*mini, *decoded), 24.0);
        // Inside each quarter, away from the edges the preview's JPEG blurs.
        const int w = mini->width();
        const int h = mini->height();
        for (const auto& [x, y] : {std::pair{w / 4, h / 4}, std::pair{3 * w / 4, h / 4},
                                   std::pair{w / 4, 3 * h / 4}, std::pair{3 * w / 4, 3 * h / 4}}) {
          EXPECT_LE(testing::MaxChannelDifference(mini->pixel(x, y), decoded->pixel(x, y)), 24)
              << x << ", " << y;
        }
      } else {
        EXPECT_EQ(*mini, *decoded);
      }
    }
  }
}

// ScaledFromPreview gives a result only for a JPEG turned by a multiple of 90 degrees whose
// colours are left as stored. That means either no embedded profile applies or colour management
// is off for it.
TEST(SourcePictureTest, APreviewStandsInOnlyForAJpegThatKeepsItsColoursAndTurnsSquarely) {
  TempDir dir;
  const std::vector<std::uint8_t> plain = EncodeJpeg(Quarters(300, 200), 90);
  // A picture in Adobe RGB: its preview's pixels would not go through the profile.
  const std::vector<std::uint8_t> adobe = testing::WithIccChunks(
      plain,
      testing::RgbProfile({{0.64, 0.33, 1}, {0.21, 0.71, 1}, {0.15, 0.06, 1}}, {0.3127, 0.3290, 1},
                          563.0 / 256),
      1);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> file;
    const char* extension;
    int rotate;
    bool manage_colour;
    bool used;
  };
  const Case cases[] = {
      {"sRGB JPEG", plain, "jpg", 270, true, true},
      {"turned by an odd angle", plain, "jpg", 45, true, false},
      {"Adobe RGB", adobe, "jpg", 0, true, false},
      {"Adobe RGB, colours left as stored", adobe, "jpg", 0, false, true},
      {"not a JPEG", EncodeBmp(Quarters(300, 200)), "bmp", 0, true, false},
  };
  const std::vector<std::uint8_t> preview = EncodeJpeg(Quarters(150, 100), 80);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(std::string("picture.") + c.extension);
    testing::WriteBytes(path, c.file);
    SourcePicture source;
    // The third argument switches colour management, which decides whether the embedded profile
    // would be applied.
    ASSERT_TRUE(source.Open(path, c.rotate, c.manage_colour));
    // Fits the turned picture into a 62 x 62 box.
    const Size target = ScaledSize(source.original().width, source.original().height, 62, 62);
    EXPECT_EQ(source.ScaledFromPreview(preview, target).has_value(), c.used);
  }
}

}  // namespace
}  // namespace lumivo
