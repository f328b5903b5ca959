// HEIC, AVIF and WebP files made here with libheif and libwebp themselves, then read back through
// the same decoder registry that adding pictures and builds use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/icc_profiles.h"
#include "../support/picture_quality.h"
#include "imaging/colour_transform.h"
#include "imaging/heif_codec.h"
#include "imaging/picture_decoder.h"
#include "imaging/picture_formats.h"
#include "imaging/source_picture.h"
#include "imaging/webp_codec.h"
#include "test_support.h"

namespace lumivo {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// The four quarter colours differ pairwise by well over Near's tolerance of 24 in at least one
// channel, so lossy coding cannot make one quarter pass for another.
constexpr Rgb kRed{220, 30, 30};
constexpr Rgb kGreen{30, 200, 40};
constexpr Rgb kBlue{30, 40, 210};
constexpr Rgb kWhite{245, 245, 245};

// Four flat quarters, so that a turned or mirrored picture is told apart by its corners.
Bitmap Quarters(int width, int height) {
  // For 96 x 64 the split falls at x = 48 and y = 32, giving red top-left, green top-right, blue
  // bottom-left and white bottom-right; with odd sizes the extra column and row go to the right
  // and bottom quarters.
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool right = x >= width / 2;
      const bool bottom = y >= height / 2;
      b.set_pixel(x, y, bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed));
    }
  }
  return b;
}

// Allows each channel to be off by up to 24, so decodes at quality 90 can match while the quarter
// colours stay apart.
bool Near(Rgb a, Rgb b) { return testing::MaxChannelDifference(a, b) <= 24; }

enum class Kind { kHeic, kAvif, kWebp };

// Pairs the extension a file is written under with the encoder that makes its bytes, so one
// encoder can be tried under several extensions.
struct FormatCase {
  const char* extension;
  Kind kind;
};

// WebP takes only quality and profile, so the orientation is dropped for it. HEIC and AVIF share
// the HEIF encoder and differ only in compression. Orientation 1 and an empty profile are the
// defaults.
std::vector<std::uint8_t> Encode(Kind kind, const Bitmap& bitmap, int orientation = 1,
                                 std::vector<std::uint8_t> icc = {}) {
  if (kind == Kind::kWebp) {
    WebpEncoding encoding;
    encoding.quality = 90;
    encoding.icc = std::move(icc);
    return EncodeWebp(bitmap, encoding);
  }
  HeifEncoding encoding;
  encoding.compression = kind == Kind::kHeic ? HeifCompression::kHevc : HeifCompression::kAv1;
  encoding.quality = 90;
  encoding.orientation = orientation;
  encoding.icc = std::move(icc);
  return EncodeHeif(bitmap, encoding);
}

class ModernFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ModernFormatTest, WrittenFileDecodesThroughTheRegistry) {
  const FormatCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.File(std::string("photo.") + c.extension);
  const Bitmap original = Quarters(96, 64);
  WriteBytes(path, Encode(c.kind, original));
  EXPECT_TRUE(IsPictureFile(path));
  EXPECT_FALSE(DecodesAsJpeg(path));
  const Bitmap decoded = DecodePictureFile(path);
  ASSERT_EQ(decoded.width(), 96);
  ASSERT_EQ(decoded.height(), 64);
  EXPECT_GT(testing::PsnrDb(decoded, original), 30.0);
  // The probes (10, 10) and (85, 53) lie deep in the red top-left and white bottom-right quarters
  // of the 96 x 64 picture, so a turned or mirrored decode fails them.
  EXPECT_TRUE(Near(decoded.pixel(10, 10), kRed));
  EXPECT_TRUE(Near(decoded.pixel(85, 53), kWhite));

  // Opening with 90 reports the original size turned, so the 96 x 64 file gives 64 x 96. The 32 x
  // 48 target asked for afterwards is in that turned orientation.
  SourcePicture source;
  ASSERT_TRUE(source.Open(path, 90));
  EXPECT_EQ(source.original(), (Size{64, 96}));
  const std::vector<Size> targets{{32, 48}};
  source.Decode(targets);
  EXPECT_EQ(source.Scaled({32, 48}).width(), 32);
}

TEST_P(ModernFormatTest, EmbeddedProfileReachesTheColourPath) {
  const FormatCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.File(std::string("wide.") + c.extension);
  // The profile is built from three xy primaries, a white point and gamma 2.2. It must survive the
  // encoder byte for byte, and Select must accept it with an empty result while the transform
  // still converts RGB.
  const std::vector<std::uint8_t> icc = testing::RgbProfile(
      {{0.680, 0.320, 1}, {0.265, 0.690, 1}, {0.150, 0.060, 1}}, {0.3127, 0.3290, 1}, 2.2);
  WriteBytes(path, Encode(c.kind, Quarters(32, 32), 1, icc));
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  const EmbeddedProfile profile = ReadEmbeddedProfile(path, bytes);
  EXPECT_EQ(profile.icc, icc);
  ColourTransform transform;
  EXPECT_EQ(transform.Select(profile), "");
  EXPECT_TRUE(transform.ConvertsRgb());
}

// Damaged files: a clear error naming the file and the library's reason, never a crash.
TEST_P(ModernFormatTest, DamagedFileIsAnErrorWithItsReason) {
  const FormatCase& c = GetParam();
  TempDir dir;
  const std::vector<std::uint8_t> good = Encode(c.kind, Quarters(64, 48));
  struct Damage {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  // From one third of the file onward, every 7th byte is XORed with 0x5A. For a 900-byte file that
  // is bytes 300, 307, 314 and so on, while the first 300 stay intact.
  std::vector<std::uint8_t> flipped = good;
  for (std::size_t i = flipped.size() / 3; i < flipped.size(); i += 7) flipped[i] ^= 0x5A;
  // Halving the file, keeping only 16 bytes, and a GIF signature padded to 16 bytes cover
  // truncation and a wrong format under this format's extension.
  const std::vector<Damage> damages = {
      {"cut in half", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}},
      {"head only", {good.begin(), good.begin() + 16}},
      {"other format", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"bytes changed", flipped},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // Each damage reuses one path and overwrites the previous bytes.
    const std::string path = dir.File(std::string("bad.") + c.extension);
    WriteBytes(path, damage.bytes);
    try {
      const Bitmap decoded = DecodePictureFile(path);
      // Changed bytes inside the coded picture may still decode: then to the right size.
      EXPECT_EQ(std::string(damage.name), "bytes changed");
      EXPECT_EQ(decoded.width(), 64);
    } catch (const ImagingError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(path), std::string::npos) << message;
      // The reason must come after the path, following a colon and a space, so the message reads
      // path first.
      EXPECT_NE(message.find(": ", message.find(path)), std::string::npos) << message;
    }
    // Reading the profile must not throw on any of these inputs, whether or not decoding failed.
    EXPECT_NO_THROW(ReadEmbeddedProfile(path, damage.bytes));
  }
}

// The HEIF row writes HEVC data under an upper-case extension. The name lambda makes each
// extension the test-name suffix, so the extensions must stay distinct and usable as names.
INSTANTIATE_TEST_SUITE_P(Formats, ModernFormatTest,
                         ::testing::Values(FormatCase{"heic", Kind::kHeic},
                                           FormatCase{"HEIF", Kind::kHeic},
                                           FormatCase{"avif", Kind::kAvif},
                                           FormatCase{"webp", Kind::kWebp}),
                         [](const auto& info) { return std::string(info.param.extension); });

// libheif turns the picture by the file's own boxes; the EXIF-style code given to the encoder
// becomes those boxes, and the pixels come out the way the camera saw them.
TEST(HeifOrientationTest, FileOwnTurnIsAppliedOnce) {
  struct Case {
    int orientation;
    Size size;
    int red_x, red_y;  // where the stored top-left quarter ends up
  };
  // Orientation 3 turns the picture half round, so the red top-left quarter ends bottom-right in
  // the unchanged 96 x 64 size, probed at (90, 58). Orientations 6 and 8 swap the size to 64 x 96,
  // and 2 only mirrors, which moves red to the top-right.
  const Case cases[] = {{1, {96, 64}, 5, 5},
                        {3, {96, 64}, 90, 58},
                        {6, {64, 96}, 58, 5},
                        {8, {64, 96}, 5, 90},
                        {2, {96, 64}, 90, 5}};
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orientation);
    // One file name serves every case and is overwritten each time.
    const std::string path = dir.File("turned.heic");
    WriteBytes(path, Encode(Kind::kHeic, Quarters(96, 64), c.orientation));
    const Bitmap decoded = DecodePictureFile(path);
    ASSERT_EQ((Size{decoded.width(), decoded.height()}), c.size);
    EXPECT_TRUE(Near(decoded.pixel(c.red_x, c.red_y), kRed));
  }
}

TEST(HeifExifTest, ExifBlockComesOutAsTiffStructure) {
  // This is a 14-byte little-endian TIFF: an 8-byte header pointing to offset 8, a zero entry
  // count and a zero next-directory offset. It must come back identical. A file without EXIF and
  // 40 zero bytes must both give an empty block.
  const std::vector<std::uint8_t> tiff = {'I', 'I', 42, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  HeifEncoding encoding;
  encoding.exif = tiff;
  const std::vector<std::uint8_t> file = EncodeHeif(Quarters(16, 16), encoding);
  EXPECT_EQ(HeifExifBlock(file), tiff);
  EXPECT_TRUE(HeifExifBlock(EncodeHeif(Quarters(16, 16))).empty());
  EXPECT_TRUE(HeifExifBlock(std::vector<std::uint8_t>(40, 0)).empty());
}

TEST(ColourCodesTest, CodesGiveProfilesOrTheirAbsence) {
  struct Case {
    int primaries, transfer;
    bool known, srgb;
  };
  // Whether a pair is known depends on both codes together: primaries 9 are known with transfer 1
  // but not with 16, and primaries 1 with 13 but not with 18.
  const Case cases[] = {{1, 13, true, true},   {2, 2, true, true},    {12, 13, true, false},
                        {9, 1, true, false},   {9, 16, false, false}, {1, 18, false, false},
                        {22, 13, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.primaries) + "/" + std::to_string(c.transfer));
    const std::optional<ColourCodes> codes = ColourCodesOf(c.primaries, c.transfer);
    ASSERT_EQ(codes.has_value(), c.known);
    // Unknown pairs stop after the has_value check. Known ones must yield a non-empty profile that
    // Select accepts with an empty result.
    if (!codes) continue;
    EXPECT_EQ(codes->srgb, c.srgb);
    EmbeddedProfile profile;
    profile.icc = IccProfileOf(*codes);
    ASSERT_FALSE(profile.icc.empty());
    ColourTransform transform;
    EXPECT_EQ(transform.Select(profile), "");
    // A profile built from sRGB's own codes is recognised as sRGB and converts nothing.
    EXPECT_EQ(transform.ConvertsRgb(), !c.srgb);
  }
}

}  // namespace
}  // namespace lumivo
