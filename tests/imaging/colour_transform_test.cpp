/*
 * Tests colour management end to end: pictures stored in AdobeRGB or ProPhoto space, written as
 * JPEG, PNG or TIFF with the profile embedded, must come out of SourcePicture close to the sRGB
 * original when colour is managed and clearly off when it is not. Further tests cover how
 * ColourTransform chooses and caches transforms, how damaged or unfitting profiles are reported
 * while the stored pixels stay unchanged, how a JPEG profile split over several chunks is
 * reassembled, and that a CMYK JPEG is converted through its own profile instead of the plain ink
 * formula. Little CMS builds the profiles and the reference conversions; ImageMagick writes the
 * PNG, TIFF and CMYK files.
 */
#include "imaging/colour_transform.h"

#include <Magick++.h>
#include <gtest/gtest.h>
#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "imaging/jpeg_codec.h"
#include "imaging/picture_decoder.h"
#include "imaging/source_picture.h"
#include "support/icc_profiles.h"
#include "support/jpeg_icc.h"
#include "support/picture_quality.h"
#include "test_support.h"

namespace lumivo {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::PsnrDb;
using testing::RgbProfile;
using testing::SaveProfile;
using testing::TempDir;
using testing::WithIccChunks;
using testing::WriteBytes;

// A photo-like picture inside sRGB: a hue sweep from left to right, dark to light from top to
// bottom, and a saturated red "flower" and green "leaf", which turn brown and olive when wide-gamut
// values are shown as sRGB.
Bitmap Synthetic(int w = 480, int h = 320) {
  // Uninitialized is enough because every pixel is set below.
  Bitmap b = Bitmap::Uninitialized(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double hue = 6.0 * x / w;
      const double light = 0.15 + 0.8 * y / h;
      // At x = 0 (hue 0) and y = 0 (light 0.15), offset 0 gives d = 3, v = 1 and red 38, while
      // offsets 4 and 2 give d = 1, v = 0 and lround(255 * 0.15 * 0.3) = 11: a dark red.
      const auto channel = [&](double offset) {
        const double d = std::fabs(std::fmod(hue + offset, 6.0) - 3.0);
        const double v = std::clamp(d - 1.0, 0.0, 1.0);
        return static_cast<std::uint8_t>(std::lround(255 * light * (0.3 + 0.7 * v)));
      };
      b.set_pixel(x, y, {channel(0), channel(4), channel(2)});
    }
  }
  // For 480 x 320 the patches cover rows 80 to 159, columns 60 to 119 for red and 240 to 299 for
  // green.
  for (int y = h / 4; y < h / 2; ++y) {
    for (int x = w / 8; x < w / 4; ++x) b.set_pixel(x, y, {225, 25, 35});
    for (int x = w / 2; x < 5 * w / 8; ++x) b.set_pixel(x, y, {40, 190, 60});
  }
  return b;
}

Bytes AdobeRgb() {
  return RgbProfile({{0.64, 0.33, 1}, {0.21, 0.71, 1}, {0.15, 0.06, 1}}, {0.3127, 0.3290, 1},
                    563.0 / 256);
}

Bytes ProPhoto() {
  return RgbProfile({{0.7347, 0.2653, 1}, {0.1596, 0.8404, 1}, {0.0366, 0.0001, 1}},
                    {0.3457, 0.3585, 1}, 1.8);
}

Bytes SrgbProfile() { return SaveProfile(cmsCreate_sRGBProfile()); }

// `srgb` expressed in the colour space of `profile`, as a camera set to that space stores it.
Bitmap InProfile(const Bitmap& srgb, const Bytes& profile) {
  // Relative colorimetric intent maps sRGB into the target space; both sides are packed 8-bit RGB,
  // which relies on Bitmap keeping 3 bytes per pixel without row padding, so width * height pixels
  // cover the whole buffer.
  cmsHPROFILE from = cmsCreate_sRGBProfile();
  cmsHPROFILE to =
      cmsOpenProfileFromMem(profile.data(), static_cast<cmsUInt32Number>(profile.size()));
  cmsHTRANSFORM transform =
      cmsCreateTransform(from, TYPE_RGB_8, to, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0);
  Bitmap out = Bitmap::Uninitialized(srgb.width(), srgb.height());
  cmsDoTransform(transform, srgb.data(), out.data(),
                 static_cast<cmsUInt32Number>(srgb.width() * srgb.height()));
  cmsDeleteTransform(transform);
  cmsCloseProfile(from);
  cmsCloseProfile(to);
  return out;
}

Bytes MagickBytes(const Bitmap& pixels, const std::string& coder, const Bytes& profile) {
  // Initialising at each use keeps every test runnable on its own, in any order.
  Magick::InitializeMagick(nullptr);
  // The "RGB" map with CharPixel reads three bytes per pixel from the packed buffer.
  Magick::Image image(pixels.width(), pixels.height(), "RGB", Magick::CharPixel, pixels.data());
  // An empty profile leaves the file untagged.
  if (!profile.empty()) image.iccColorProfile(Magick::Blob(profile.data(), profile.size()));
  image.magick(coder);
  Magick::Blob blob;
  image.write(&blob);
  const auto* p = static_cast<const std::uint8_t*>(blob.data());
  // The encoded bytes are copied out of the blob into the returned vector.
  return {p, p + blob.length()};
}

// The picture file of `pixels` in the format `extension`, carrying `profile` (none when
// empty); a JPEG's profile is split over two APP2 markers.
Bytes PictureFile(const Bitmap& pixels, const std::string& extension, const Bytes& profile) {
  if (extension == "jpg") {
    const Bytes jpeg = EncodeJpeg(pixels, 95);
    return profile.empty() ? jpeg : WithIccChunks(jpeg, profile, 2);
  }
  // Every extension other than jpg and png gets TIFF; PNG24 asks ImageMagick for 8-bit RGB without
  // alpha.
  return MagickBytes(pixels, extension == "png" ? "PNG24" : "TIFF", profile);
}

// What a build makes of the picture file `path`: the gallery picture (fitted into 240 x 240)
// and the thumbnail (90 x 90), each written as JPEG and read back.
struct Built {
  Bitmap image;
  Bitmap thumbnail;
  // What SourcePicture::colour_problem reported after decoding; empty when there was no problem.
  std::string colour_problem;
};

Built Build(const std::string& path, bool manage_colour) {
  SourcePicture source;
  EXPECT_TRUE(source.Open(path, 0, manage_colour));
  const Size image{240, 160};
  const Size thumbnail{90, 60};
  const Size targets[] = {image, thumbnail};
  // Both sizes go to one Decode call before Scaled is asked for either; re-encoding at quality 90
  // and 85 adds the same compression loss to every build, so reference and test pictures are
  // compared like for like.
  source.Decode(targets);
  return {DecodeJpeg(EncodeJpeg(source.Scaled(image), 90)),
          DecodeJpeg(EncodeJpeg(source.Scaled(thumbnail), 85)), source.colour_problem()};
}

struct WideGamutCase {
  std::string extension;
  std::string space;
};

class WideGamutTest : public ::testing::TestWithParam<WideGamutCase> {};

TEST_P(WideGamutTest, ComesOutLikeTheSrgbOriginal) {
  // The sRGB file, built with colour management, is the reference: the managed wide-gamut file
  // must reach 36 dB PSNR against it, while the unmanaged one must stay below 30 dB, which shows
  // the stored values really differ and the conversion is what closes the gap.
  const WideGamutCase& c = GetParam();
  TempDir dir;
  const Bytes profile = c.space == "AdobeRGB" ? AdobeRgb() : ProPhoto();
  const Bitmap original = Synthetic();
  const std::string srgb_path = dir.File("srgb." + c.extension);
  const std::string wide_path = dir.File(c.space + "." + c.extension);
  WriteBytes(srgb_path, PictureFile(original, c.extension, {}));
  WriteBytes(wide_path, PictureFile(InProfile(original, profile), c.extension, profile));

  const Built reference = Build(srgb_path, true);
  const Built managed = Build(wide_path, true);
  const Built unmanaged = Build(wide_path, false);

  // A usable profile must be applied without any reported problem.
  EXPECT_EQ(managed.colour_problem, "");
  EXPECT_GE(PsnrDb(managed.image, reference.image), 36);
  EXPECT_GE(PsnrDb(managed.thumbnail, reference.thumbnail), 36);
  EXPECT_LT(PsnrDb(unmanaged.image, reference.image), 30);
  EXPECT_LT(PsnrDb(unmanaged.thumbnail, reference.thumbnail), 30);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, WideGamutTest,
    ::testing::Values(WideGamutCase{"jpg", "AdobeRGB"}, WideGamutCase{"jpg", "ProPhoto"},
                      WideGamutCase{"png", "AdobeRGB"}, WideGamutCase{"png", "ProPhoto"},
                      WideGamutCase{"tif", "AdobeRGB"}, WideGamutCase{"tif", "ProPhoto"}),
    [](const auto& info) { return info.param.extension + info.param.space; });

TEST(ColourTransformTest, SrgbProfilesConvertNothing) {
  // Besides the profile Little CMS makes, system sRGB profiles are tried only when those files
  // exist.
  std::vector<std::pair<std::string, Bytes>> profiles = {{"Little CMS", SrgbProfile()}};
  // sRGB profiles as systems ship them, where installed.
  for (const char* file :
       {"/usr/share/color/icc/sRGB.icc", "/usr/share/color/icc/colord/sRGB.icc"}) {
    if (std::filesystem::exists(file)) profiles.emplace_back(file, testing::ReadBytes(file));
  }
  ColourTransform transform;
  for (const auto& [name, icc] : profiles) {
    // An sRGB profile must be recognised as needing no conversion: no problem, ConvertsRgb false,
    // and transforms_built still 0 at the end, so no transform was built even to find that out.
    EXPECT_EQ(transform.Select({icc, ColourModel::Rgb, {}}), "") << name;
    EXPECT_FALSE(transform.ConvertsRgb()) << name;
  }
  EXPECT_EQ(transform.transforms_built(), 0);
}

TEST(ColourTransformTest, EachDistinctProfileBuildsOneTransform) {
  const Bytes adobe = AdobeRgb();
  ColourTransform transform;
  // The Adobe transform survives the untagged selections in between: three rounds must build it
  // only once.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(transform.Select({adobe, ColourModel::Rgb, {}}), "");
    EXPECT_TRUE(transform.ConvertsRgb());
    EXPECT_EQ(transform.Select({}), "");  // an untagged picture in between
    EXPECT_FALSE(transform.ConvertsRgb());
  }
  EXPECT_EQ(transform.transforms_built(), 1);
  // A profile not seen before builds a second transform.
  EXPECT_EQ(transform.Select({ProPhoto(), ColourModel::Rgb, {}}), "");
  EXPECT_EQ(transform.transforms_built(), 2);
}

// Damaged or unfitting profiles: the picture keeps its pixels as stored and the problem names
// what is wrong.
TEST(ColourTransformTest, UnusableProfileKeepsTheStoredPixelsAndSaysWhy) {
  const Bytes adobe = AdobeRgb();
  // Only the first half of the Adobe profile's bytes.
  const Bytes truncated(adobe.begin(),
                        adobe.begin() + static_cast<std::ptrdiff_t>(adobe.size() / 2));
  const Bytes grey = [] {
    // A valid profile with a gamma 2.2 curve and a D50 white point, but for a single grey channel.
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 2.2);
    cmsHPROFILE profile = cmsCreateGrayProfile(cmsD50_xyY(), curve);
    cmsFreeToneCurve(curve);
    return SaveProfile(profile);
  }();
  // A valid profile of the abstract class.
  const Bytes abstract = SaveProfile(cmsCreateBCHSWabstractProfile(17, 0, 10, 0, 0, 6500, 6500));
  // 300 copies of one byte value, not a profile at all.
  const Bytes garbage(300, 0x5A);
  // The pixels are stored in Adobe space, so any conversion applied by mistake would change them.
  const Bitmap stored = InProfile(Synthetic(120, 80), adobe);
  const Bytes jpeg = EncodeJpeg(stored, 95);
  struct Case {
    std::string name;
    Bytes file;
    std::string problem;  // the start of the reported problem
  };
  // Going by their names, the last three cases leave out the second of two chunks, write the first
  // chunk twice, or give no chunk count, and each must be reported as an incomplete profile.
  const Case cases[] = {
      {"truncated", WithIccChunks(jpeg, truncated, 1), "Farbprofil beschädigt"},
      {"garbage", WithIccChunks(jpeg, garbage, 1), "Farbprofil beschädigt"},
      {"grey profile", WithIccChunks(jpeg, grey, 1),
       "ein Graustufen-Farbprofil passt nicht zu einem RGB-Bild"},
      {"abstract", WithIccChunks(jpeg, abstract, 1),
       "Farbprofil der Klasse \"abstrakt\" beschreibt keine Bildfarben"},
      {"chunk missing", WithIccChunks(jpeg, adobe, 2, {1}), "Farbprofil unvollständig"},
      {"chunk twice", WithIccChunks(jpeg, adobe, 2, {1, 1}), "Farbprofil unvollständig"},
      {"no chunk count", WithIccChunks(jpeg, adobe, 1, {1}, 0), "Farbprofil unvollständig"},
  };
  TempDir dir;
  const std::string plain_path = dir.File("plain.jpg");
  WriteBytes(plain_path, jpeg);
  // The same pixels without any profile are the baseline: an unusable profile must leave the
  // picture exactly like this, and an infinite PSNR means no pixel differs.
  const Built plain = Build(plain_path, true);
  for (const Case& c : cases) {
    const std::string path = dir.File(c.name + ".jpg");
    WriteBytes(path, c.file);
    const Built built = Build(path, true);
    EXPECT_TRUE(built.colour_problem.starts_with(c.problem))
        << c.name << ": " << built.colour_problem;
    EXPECT_EQ(PsnrDb(built.image, plain.image), std::numeric_limits<double>::infinity()) << c.name;
    // With colour management off, none of these files may report a colour problem.
    EXPECT_EQ(Build(path, false).colour_problem, "") << c.name;
  }
}

TEST(ColourTransformTest, SplitProfileIsPutTogetherInSequenceOrder) {
  const Bytes adobe = AdobeRgb();
  const Bytes jpeg = EncodeJpeg(Synthetic(64, 48), 90);
  // The profile is split into 3 chunks, written once in order and once as 3, 1, 2; both must be
  // reassembled into identical bytes.
  for (const std::vector<int>& order : {std::vector<int>{1, 2, 3}, std::vector<int>{3, 1, 2}}) {
    const EmbeddedProfile read = JpegEmbeddedProfile(WithIccChunks(jpeg, adobe, 3, order));
    EXPECT_EQ(read.icc, adobe);
    EXPECT_EQ(read.model, ColourModel::Rgb);
    EXPECT_EQ(read.problem, "");
  }
  // A JPEG without profile chunks yields an empty profile.
  EXPECT_TRUE(JpegEmbeddedProfile(jpeg).icc.empty());
}

// A CMYK profile made in the test: the plain ink formula, with red and blue swapped so that a
// picture converted through the profile cannot be mistaken for one converted by the formula.
Bytes SwappingCmykProfile() {
  // Builds an output-class profile from CMYK to Lab whose AToB0 table is a grid with 9 points per
  // ink, 9^4 = 6561 points in all, each filled by the sampler below.
  cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
  cmsHPROFILE srgb = cmsCreate_sRGBProfile();
  cmsHTRANSFORM to_lab =
      cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_16, INTENT_RELATIVE_COLORIMETRIC, 0);
  cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
  cmsSetProfileVersion(profile, 4.3);
  cmsSetDeviceClass(profile, cmsSigOutputClass);
  cmsSetColorSpace(profile, cmsSigCmykData);
  cmsSetPCS(profile, cmsSigLabData);
  cmsWriteTag(profile, cmsSigMediaWhitePointTag, cmsD50_XYZ());
  cmsPipeline* lut = cmsPipelineAlloc(nullptr, 4, 3);
  cmsStage* table = cmsStageAllocCLut16bit(nullptr, 9, 4, 3, nullptr);
  cmsStageSampleCLut16bit(
      table,
      [](const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo) -> cmsInt32Number {
        // Each ink value is turned into the share of paper it leaves uncovered; red is taken from
        // yellow and blue from cyan, the reverse of the plain formula. For example, full cyan
        // alone (in[0] = 65535) gives RGB 1, 1, 0, which is yellow, where the plain formula gives
        // 0, 1, 1. The sRGB-to-Lab transform passed as cargo then turns these doubles into 16-bit
        // Lab.
        const auto ink = [&](int i) { return 1.0 - in[i] / 65535.0; };
        const double rgb[3] = {ink(2) * ink(3), ink(1) * ink(3), ink(0) * ink(3)};
        cmsDoTransform(static_cast<cmsHTRANSFORM>(cargo), rgb, out, 1);
        return TRUE;
      },
      to_lab, 0);
  // A v4 table tag needs curves on both sides of the grid; identity ones do.
  cmsPipelineInsertStage(lut, cmsAT_END, cmsStageAllocToneCurves(nullptr, 4, nullptr));
  // The stage order is 4 input curves, then the grid, then 3 output curves.
  cmsPipelineInsertStage(lut, cmsAT_END, table);
  cmsPipelineInsertStage(lut, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
  cmsWriteTag(profile, cmsSigAToB0Tag, lut);
  cmsPipelineFree(lut);
  // to_lab may only be deleted after the grid is sampled, because the sampler uses it.
  cmsDeleteTransform(to_lab);
  cmsCloseProfile(srgb);
  cmsCloseProfile(lab);
  return SaveProfile(profile);
}

TEST(ColourTransformTest, CmykJpegIsConvertedThroughItsProfile) {
  const Bitmap original = Synthetic(240, 160);
  // The inks that give `original` by the plain formula (no black ink), written by ImageMagick
  // as image editors write CMYK: inverted, with an Adobe marker.
  std::vector<std::uint8_t> cmyk(static_cast<std::size_t>(original.width()) * original.height() *
                                 4);
  // The picture that applying the profile should give: red and blue exchanged, matching the
  // profile's swap.
  Bitmap swapped = Bitmap::Uninitialized(original.width(), original.height());
  for (int y = 0; y < original.height(); ++y) {
    for (int x = 0; x < original.width(); ++x) {
      const Rgb p = original.pixel(x, y);
      std::uint8_t* ink = &cmyk[(static_cast<std::size_t>(y) * original.width() + x) * 4];
      // Ink is 255 minus each channel with no black, so the plain formula gives back the original
      // RGB exactly.
      ink[0] = static_cast<std::uint8_t>(255 - p.r);
      ink[1] = static_cast<std::uint8_t>(255 - p.g);
      ink[2] = static_cast<std::uint8_t>(255 - p.b);
      ink[3] = 0;
      swapped.set_pixel(x, y, {p.b, p.g, p.r});
    }
  }
  Magick::InitializeMagick(nullptr);
  Magick::Image image(original.width(), original.height(), "CMYK", Magick::CharPixel, cmyk.data());
  image.quality(95);
  image.magick("JPEG");
  Magick::Blob blob;
  image.write(&blob);
  TempDir dir;
  const std::string path = dir.File("cmyk.jpg");
  const auto* p = static_cast<const std::uint8_t*>(blob.data());
  // The whole profile is embedded in a single chunk.
  WriteBytes(path, WithIccChunks(Bytes(p, p + blob.length()), SwappingCmykProfile(), 1));

  const auto whole = [&](bool manage_colour) {
    SourcePicture source;
    EXPECT_TRUE(source.Open(path, 0, manage_colour));
    // Decoding at the original size, so Scaled returns the full picture.
    const Size targets[] = {source.original()};
    source.Decode(targets);
    EXPECT_EQ(source.colour_problem(), "");
    return source.Scaled(source.original());
  };
  const Bitmap managed = whole(true);
  const Bitmap unmanaged = whole(false);

  // Managed output must match the swapped picture and unmanaged output the original, while
  // unmanaged must stay below 20 dB against the swapped picture, so one result cannot pass both
  // checks.
  EXPECT_GE(PsnrDb(managed, swapped), 36);
  EXPECT_GE(PsnrDb(unmanaged, original), 36);
  EXPECT_LT(PsnrDb(unmanaged, swapped), 20);
}

}  // namespace
}  // namespace lumivo
