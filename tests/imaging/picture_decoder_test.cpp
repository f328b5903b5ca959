/*
 * Checks that DecodePictureFile turns files of many formats into bitmaps, and that bad input ends
 * in an ImagingError naming the file and its reason. Most inputs come from Reference, a 12 x 8
 * two-half picture that ToBytes encodes with a chosen Magick++ coder; ExpectHalves then samples
 * one pixel per half. JPEG inputs come from the project's own encoder, while the WMF and the
 * oversized TIFF are assembled byte by byte. ErrorOf turns an ImagingError into its message, or
 * into an empty string on success, and LoadPicture is checked last for turning and for a missing
 * file.
 */
#include "imaging/picture_decoder.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <list>

#include "imaging/jpeg_codec.h"
#include "imaging/rotate.h"
#include "test_support.h"

namespace lumivo {
namespace {

using testing::MaxChannelDifference;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kWhite{255, 255, 255};

// 12 x 8, left half red, right half blue; with `transparent_left` the left half is fully
// transparent instead.
Magick::Image Reference(bool transparent_left = false) {
  Magick::InitializeMagick(nullptr);
  Magick::Image image(Magick::Geometry(12, 8), Magick::Color("blue"));
  image.fillColor(Magick::Color("red"));
  // The rectangle's corners are inclusive, so columns 0 to 5 are filled: six columns, exactly the
  // left half. The transparency loop's x < 6 matches this.
  image.draw(Magick::DrawableRectangle(0, 0, 5, 7));
  if (transparent_left) {
    image.matte(true);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 6; ++x) image.pixelColor(x, y, Magick::Color("none"));
  }
  return image;
}

std::vector<std::uint8_t> ToBytes(Magick::Image image, const std::string& coder) {
  // The coder string picks both the format and its variant, as with PNG8 against PNG48.
  image.magick(coder);
  Magick::Blob blob;
  image.write(&blob);
  const auto* p = static_cast<const std::uint8_t*>(blob.data());
  return {p, p + blob.length()};
}

void ExpectHalves(const Bitmap& b, Rgb left, Rgb right, int tolerance, const std::string& what) {
  ASSERT_EQ(b.width(), 12) << what;
  ASSERT_EQ(b.height(), 8) << what;
  // Samples at x = 1 and x = 10 on row 4 sit well away from the split between columns 5 and 6, so
  // any blending at the edge is not measured.
  EXPECT_LE(MaxChannelDifference(b.pixel(1, 4), left), tolerance) << what;
  EXPECT_LE(MaxChannelDifference(b.pixel(10, 4), right), tolerance) << what;
}

std::string ErrorOf(const std::string& path) {
  // Only ImagingError is caught; any other exception passes on to the test.
  try {
    DecodePictureFile(path);
  } catch (const ImagingError& e) {
    return e.what();
  }
  return "";
}

std::vector<std::uint8_t> HandMadeWmf() {
  std::vector<std::uint8_t> out;
  // Writes the low byte first, so every field comes out little-endian.
  const auto u16 = [&out](unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  const auto u32 = [&u16](unsigned v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  // Placeable header: bounding box 0, 0 - 100, 50 at 96 units per inch.
  u32(0x9AC6CDD7);
  for (unsigned v : {0u, 0u, 0u, 100u, 50u, 96u, 0u, 0u}) u16(v);
  // The checksum is the XOR of the ten 16-bit words written so far (the magic's two plus the eight
  // values), that is, of the first 20 bytes.
  unsigned checksum = 0;
  for (std::size_t i = 0; i < 20; i += 2) checksum ^= out[i] | (out[i + 1] << 8);
  u16(checksum);
  // Metafile header, then: window origin and extent, a solid red brush, a rectangle.
  u16(1), u16(9), u16(0x0300), u32(40), u16(1), u32(7), u16(0);
  // Each record opens with a u32 equal to its own length in 16-bit words. Here 2 words for the
  // u32, 1 for the opcode and 2 parameters make 5.
  u32(5), u16(0x020B), u16(0), u16(0);
  u32(5), u16(0x020C), u16(50), u16(100);
  u32(7), u16(0x02FC), u16(0), u32(0x000000FF), u16(0);
  u32(4), u16(0x012D), u16(0);
  u32(7), u16(0x041B), u16(50), u16(100), u16(0), u16(0);
  // This 3-word record has no parameters and ends the metafile.
  u32(3), u16(0);
  return out;
}

// A little-endian TIFF header and directory claiming width x height RGB pixels.
std::vector<std::uint8_t> TiffClaiming(std::uint32_t width, std::uint32_t height) {
  // Layout: an 8-byte header pointing to offset 8, a 2-byte entry count, nine 12-byte entries and
  // a 4-byte next offset, which makes 122 bytes.
  std::vector<std::uint8_t> out = {'I', 'I', 42, 0, 8, 0, 0, 0};
  const auto u16 = [&out](unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  const auto u32 = [&u16](std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  const struct {
    unsigned tag, type;
    std::uint32_t value;
  } entries[] = {{256, 4, width}, {257, 4, height}, {258, 3, 8}, {259, 3, 1}, {262, 3, 2},
                 {273, 4, 200},   {277, 3, 3},      {278, 4, 1}, {279, 4, 16}};
  u16(9);
  for (const auto& e : entries) {
    u16(e.tag), u16(e.type), u32(1);
    // A type-3 value is written as 16 bits plus two zero bytes, so every entry keeps its 4-byte
    // value field and its 12-byte size.
    if (e.type == 3)
      u16(e.value), u16(0);
    else
      u32(e.value);
  }
  u32(0);
  // Pads the 122 bytes to 216 with 0x80, so a few pixel bytes exist while the claimed width x
  // height can be far larger.
  out.resize(216, 0x80);
  return out;
}

// JPEG bytes saved as .xyz and with no extension must still decode, so the contents and not only
// the extension pick the decoder. JPEG gets a tolerance of 40 for lossy coding, lossless formats
// get 0, and a transparent left half must come back white.
TEST(PictureDecoder, DecodesEveryFormatThatALibraryHereReads) {
  TempDir dir;
  const Bitmap jpeg_source = [] {
    Bitmap b(12, 8, kBlue);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 6; ++x) b.set_pixel(x, y, kRed);
    return b;
  }();
  // Each variant changes one property of Reference: palette, 16-bit depth, CMYK at 8 or 16 bits,
  // line interlacing with alpha, run-length palette BMP, or grey with alpha.
  Magick::Image palette = Reference();
  palette.type(Magick::PaletteType);
  Magick::Image deep = Reference();
  deep.depth(16);
  Magick::Image cmyk = Reference();
  cmyk.colorSpace(Magick::CMYKColorspace);
  cmyk.depth(8);
  Magick::Image deep_cmyk = Reference();
  deep_cmyk.colorSpace(Magick::CMYKColorspace);
  deep_cmyk.depth(16);
  Magick::Image interlaced = Reference(true);
  interlaced.interlaceType(Magick::LineInterlace);
  Magick::Image rle = Reference();
  rle.type(Magick::PaletteType);
  rle.compressType(Magick::RLECompression);
  Magick::Image grey_alpha = Reference(true);
  grey_alpha.type(Magick::GrayscaleMatteType);

  const struct {
    std::string name;
    std::vector<std::uint8_t> bytes;
    Rgb left;
    Rgb right;
    int tolerance;
  } cases[] = {
      {"a.jpg", EncodeJpeg(jpeg_source, 95), kRed, kBlue, 40},
      {"a.JPEG", EncodeJpeg(jpeg_source, 95), kRed, kBlue, 40},
      {"a.jfif", EncodeJpeg(jpeg_source, 95), kRed, kBlue, 40},
      {"a.jpe", EncodeJpeg(jpeg_source, 95), kRed, kBlue, 40},
      {"unknown.xyz", EncodeJpeg(jpeg_source, 95), kRed, kBlue, 40},
      {"no_extension", EncodeJpeg(jpeg_source, 95), kRed, kBlue, 40},
      {"rgb.png", ToBytes(Reference(), "PNG24"), kRed, kBlue, 0},
      {"palette.png", ToBytes(Reference(), "PNG8"), kRed, kBlue, 0},
      {"deep.png", ToBytes(deep, "PNG48"), kRed, kBlue, 0},
      {"alpha.png", ToBytes(Reference(true), "PNG32"), kWhite, kBlue, 0},
      {"interlaced.png", ToBytes(interlaced, "PNG32"), kWhite, kBlue, 0},
      {"grey_alpha.png", ToBytes(grey_alpha, "PNG"), kWhite, {18, 18, 18}, 2},  // blue's luma
      {"rgb.tif", ToBytes(Reference(), "TIFF"), kRed, kBlue, 0},
      {"palette.tiff", ToBytes(palette, "TIFF"), kRed, kBlue, 0},
      {"deep.tif", ToBytes(deep, "TIFF"), kRed, kBlue, 0},
      {"cmyk.tif", ToBytes(cmyk, "TIFF"), kRed, kBlue, 0},
      {"deep_cmyk.tif", ToBytes(deep_cmyk, "TIFF"), kRed, kBlue, 0},
      {"alpha.tif", ToBytes(Reference(true), "TIFF"), kWhite, kBlue, 0},
      {"tiff_class_f.fax", ToBytes(Reference(), "TIFF"), kRed, kBlue, 0},
      {"a.bmp", ToBytes(Reference(), "BMP"), kRed, kBlue, 0},
      {"a.rle", ToBytes(rle, "BMP3"), kRed, kBlue, 0},
      {"a.dib", ToBytes(Reference(), "DIB"), kRed, kBlue, 0},
      {"with_header.dib", ToBytes(Reference(), "BMP"), kRed, kBlue, 0},
      {"a.ico", ToBytes(Reference(true), "ICO"), kWhite, kBlue, 0},
      {"a.psd", ToBytes(Reference(), "PSD"), kRed, kBlue, 0},
      {"a.PDD", ToBytes(Reference(), "PSD"), kRed, kBlue, 0},
  };
  // Decoding errors are reported per case with ADD_FAILURE, so one failing format does not hide
  // the others.
  for (const auto& c : cases) {
    const std::string path = dir.File(c.name);
    WriteBytes(path, c.bytes);
    try {
      ExpectHalves(DecodePictureFile(path), c.left, c.right, c.tolerance, c.name);
    } catch (const ImagingError& e) {
      ADD_FAILURE() << c.name << ": " << e.what();
    }
  }
  // The .rle case really is run-length compressed (BI_RLE8).
  EXPECT_EQ(ReadBytes(dir.File("a.rle"))[30], 1);
}

TEST(PictureDecoder, DecodesPhotoCdFaxAndMetafiles) {
  TempDir dir;
  Magick::Image base = Reference();
  // The "!" in the geometry forces the exact size and ignores the aspect ratio.
  base.sample(Magick::Geometry("768x512!"));  // the one size a Photo CD base picture has
  WriteBytes(dir.File("a.pcd"), ToBytes(base, "PCD"));
  const Bitmap pcd = DecodePictureFile(dir.File("a.pcd"));
  EXPECT_EQ(pcd.width(), 768);  // Photo CD stores fixed sizes
  EXPECT_EQ(pcd.height(), 512);
  // Photo CD's colour space cannot hold pure red and blue; they come back clearly so.
  EXPECT_GT(pcd.pixel(100, 256).r, 200);
  EXPECT_LT(pcd.pixel(100, 256).b, 40);
  EXPECT_GT(pcd.pixel(700, 256).b, 160);
  EXPECT_LT(pcd.pixel(700, 256).r, 40);

  // The page is black in columns 0 to 31 and white to the right. The decoded fax may be wider than
  // 64, so only a lower bound is checked before sampling (5, 4) and (40, 4).
  Magick::Image page(Magick::Geometry(64, 8), Magick::Color("white"));
  page.fillColor(Magick::Color("black"));
  page.draw(Magick::DrawableRectangle(0, 0, 31, 7));
  WriteBytes(dir.File("raw_g3.fax"), ToBytes(page, "FAX"));
  const Bitmap fax = DecodePictureFile(dir.File("raw_g3.fax"));
  ASSERT_GE(fax.width(), 64);
  EXPECT_EQ(fax.pixel(5, 4), (Rgb{0, 0, 0}));
  EXPECT_EQ(fax.pixel(40, 4), kWhite);

  WriteBytes(dir.File("a.wmf"), HandMadeWmf());
  const Bitmap wmf = DecodePictureFile(dir.File("a.wmf"));
  ASSERT_GT(wmf.width(), 10);
  ASSERT_GT(wmf.height(), 5);
  EXPECT_LE(MaxChannelDifference(wmf.pixel(wmf.width() / 2, wmf.height() / 2), kRed), 2);
}

TEST(PictureDecoder, ReadsTheFirstPageAndIgnoresTheOrientationTag) {
  TempDir dir;
  // With adjoin set to true, writeImages puts both pages into one TIFF. Only the first page, the
  // 12 x 8 halves and not the 5 x 5 green page, must come back.
  std::list<Magick::Image> pages = {Reference(), Magick::Image(Magick::Geometry(5, 5), "green")};
  for (Magick::Image& page : pages) page.magick("TIFF");
  Magick::Blob blob;
  Magick::writeImages(pages.begin(), pages.end(), &blob, true);
  const auto* p = static_cast<const std::uint8_t*>(blob.data());
  WriteBytes(dir.File("pages.tif"), {p, p + blob.length()});
  ExpectHalves(DecodePictureFile(dir.File("pages.tif")), kRed, kBlue, 0, "multi-page");

  // Both orientation tags must leave the pixels as stored, with red still on the left.
  for (Magick::OrientationType o : {Magick::BottomRightOrientation, Magick::RightTopOrientation}) {
    Magick::Image turned = Reference();
    turned.orientation(o);
    WriteBytes(dir.File("turned.tif"), ToBytes(turned, "TIFF"));
    ExpectHalves(DecodePictureFile(dir.File("turned.tif")), kRed, kBlue, 0, "orientation tag");
  }
}

TEST(PictureDecoder, CameraOrientationIsLeftToTheRotation) {
  // This test depends on sample JPEGs found relative to the source directory and is skipped when
  // they are absent.
  const std::string folder =
      std::string(LUMIVO_SOURCE_DIR) + "/../shared/testdata/exif-samples/jpg/orientation/";
  if (!std::filesystem::is_directory(folder))
    GTEST_SKIP() << "orientation samples not found at " << folder;
  const Bitmap upright = DecodePictureFile(folder + "landscape_1.jpg");
  // EXIF orientation 3, 6 and 8 become the rotations 180, 270 and 90.
  const struct {
    const char* file;
    int rotate;
  } cases[] = {{"landscape_3.jpg", 180}, {"landscape_6.jpg", 270}, {"landscape_8.jpg", 90}};
  for (const auto& c : cases) {
    const Bitmap stored = DecodePictureFile(folder + c.file);
    // For the 90 and 270 cases the stored width equals the upright height, which shows the decoder
    // left the camera turn undone.
    if (c.rotate != 180) {
      EXPECT_EQ(stored.width(), upright.height()) << c.file;
    }
    // The samples were compressed separately, so "equal" means far closer than the wrong turn.
    const auto difference = [&upright](const Bitmap& turned) {
      double sum = 0;
      for (std::size_t i = 0; i < turned.size_bytes(); ++i)
        sum += std::abs(turned.data()[i] - upright.data()[i]);
      return sum / turned.size_bytes();
    };
    const Bitmap right = Rotate(stored, c.rotate);
    const Bitmap wrong = Rotate(stored, c.rotate + 180);
    ASSERT_EQ(right.width(), upright.width()) << c.file;
    ASSERT_EQ(right.height(), upright.height()) << c.file;
    EXPECT_LT(difference(right), 20.0) << c.file;
    // Turning the other way must be at least three times worse, so the test tells the right
    // direction apart even through JPEG noise.
    EXPECT_GT(difference(wrong), 3 * difference(right)) << c.file;
  }
}

TEST(PictureDecoder, ReportsFormatsWithoutDecoderAndEpsClearly) {
  TempDir dir;
  // An EPS header, and EMF and PSP files filled with byte 1. Each error must contain its expected
  // fragment and the file's path.
  WriteBytes(dir.File("drawing.eps"),
             {'%', '!', 'P', 'S', '-', 'A', 'd', 'o',  'b', 'e', '-', '3', '.', '0', ' ', 'E',
              'P', 'S', 'F', '-', '3', '.', '0', '\n', '%', '%', 'B', 'o', 'u', 'n', 'd', 'i',
              'n', 'g', 'B', 'o', 'x', ':', ' ', '0',  ' ', '0', ' ', '9', ' ', '9', '\n'});
  WriteBytes(dir.File("drawing.emf"), std::vector<std::uint8_t>(200, 1));
  WriteBytes(dir.File("image.psp"), std::vector<std::uint8_t>(200, 1));
  const struct {
    const char* name;
    const char* says;
  } cases[] = {
      {"drawing.eps", "Sicherheitsrichtlinie"}, {"drawing.emf", "EMF"}, {"image.psp", "Paintshop"}};
  for (const auto& c : cases) {
    const std::string error = ErrorOf(dir.File(c.name));
    EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    EXPECT_NE(error.find(dir.File(c.name)), std::string::npos) << error;
  }
}

TEST(PictureDecoder, RefusesBrokenFilesWithAClearError) {
  TempDir dir;
  std::vector<std::uint8_t> png = ToBytes(Reference(), "PNG24");
  std::vector<std::uint8_t> bad_header_crc = png;
  // The PNG signature (8), the IHDR length (4), the type (4) and 13 data bytes put the IHDR CRC's
  // first byte at 29.
  bad_header_crc[29] ^= 0xFF;  // the CRC of IHDR
  std::vector<std::uint8_t> bad_data_crc = png;
  const std::string_view idat = "IDAT";
  // Offset 6 from the IDAT type is the third byte of its compressed data, so only that chunk's
  // data and CRC disagree.
  bad_data_crc[std::search(png.begin(), png.end(), idat.begin(), idat.end()) - png.begin() + 6] ^=
      0xFF;
  // Noise keeps the JPEG data large, so cutting it in half lands inside the coded data.
  const std::vector<std::uint8_t> jpeg = EncodeJpeg(testing::Noise(64, 48), 90);
  const std::vector<std::uint8_t> tiff = ToBytes(Reference(), "TIFF");
  // A directory named like a JPEG must be refused with its own message.
  std::filesystem::create_directory(dir.File("folder.jpg"));

  const struct {
    std::string name;
    std::vector<std::uint8_t> bytes;
    const char* says;
  } cases[] = {
      {"empty.jpg", {}, "leer"},
      {"empty.png", {}, "leer"},
      {"header_crc.png", bad_header_crc, "CRC"},
      {"damaged_data.png", bad_data_crc, "IDAT"},
      {"cut.png", {png.begin(), png.begin() + 60}, "PNG"},
      {"not_a.png", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "PNG"},
      {"cut.jpg",
       {jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2)},
       "Premature end"},
      {"absurd.tif", TiffClaiming(1000000, 1000000), "zu groß"},
      {"cut.tif", {tiff.begin(), tiff.begin() + 40}, "TIFF"},
      {"garbage.bmp", std::vector<std::uint8_t>(64, 0x42), "BMP"},
      {"garbage.psd", std::vector<std::uint8_t>(64, 0x42), "PSD"},
      {"missing.jpg", {}, "nicht gefunden"},
      {"folder.jpg", {}, "Ordner"},
  };
  for (const auto& c : cases) {
    const std::string path = dir.File(c.name);
    // missing.jpg is never written and folder.jpg is the directory, so their empty byte lists go
    // unused.
    if (c.name != "missing.jpg" && c.name != "folder.jpg") WriteBytes(path, c.bytes);
    const std::string error = ErrorOf(path);
    EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    EXPECT_NE(error.find(path), std::string::npos) << c.name << ": " << error;
  }
}

TEST(PictureDecoder, DamagedFilesNeverCrash) {
  TempDir dir;
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } originals[] = {{"d.png", ToBytes(Reference(true), "PNG32")},
                   {"d.tif", ToBytes(Reference(), "TIFF")},
                   {"d.bmp", ToBytes(Reference(), "BMP")},
                   {"d.ico", ToBytes(Reference(), "ICO")}};
  for (const auto& original : originals) {
    // Each pass XORs one byte with 0xA5, every 7th position in turn. A decode that succeeds must
    // give a non-empty bitmap, an ImagingError is accepted, and anything else fails the test.
    for (std::size_t at = 0; at < original.bytes.size(); at += 7) {
      std::vector<std::uint8_t> bad = original.bytes;
      bad[at] ^= 0xA5;
      WriteBytes(dir.File(original.name), bad);
      try {
        const Bitmap b = DecodePictureFile(dir.File(original.name));
        EXPECT_FALSE(b.empty());
      } catch (const ImagingError&) {
      }
    }
  }
}

TEST(PictureDecoder, RespectsTheMemoryBound) {
  TempDir dir;
  WriteBytes(dir.File("a.png"), ToBytes(Reference(), "PNG24"));
  WriteBytes(dir.File("a.tif"), ToBytes(Reference(), "TIFF"));
  WriteBytes(dir.File("a.bmp"), ToBytes(Reference(), "BMP"));
  DecodeOptions small;
  small.max_pixels = 95;  // the pictures have 96
  for (const char* name : {"a.png", "a.tif", "a.bmp"}) {
    // With the default options all three 12 x 8 pictures decode; only the lowered bound refuses
    // them.
    EXPECT_EQ(ErrorOf(dir.File(name)), "") << name;
    try {
      DecodePictureFile(dir.File(name), small);
      ADD_FAILURE() << name;
    } catch (const ImagingError& e) {
      EXPECT_NE(std::string(e.what()).find("zu groß"), std::string::npos) << e.what();
    }
  }
}

TEST(PictureDecoder, LoadPictureTurnsAndTreatsAMissingFileAsNoPicture) {
  TempDir dir;
  const std::string path = dir.File("photo.jpg");
  WriteJpegFile(Bitmap(40, 20, {10, 20, 30}), path, 90);
  // Angle 90 swaps 40 x 20 to 20 x 40. A missing file gives no picture, but a directory in its
  // place throws.
  EXPECT_EQ(LoadPicture(path, 0)->width(), 40);
  const std::optional<Bitmap> turned = LoadPicture(path, 90);
  ASSERT_TRUE(turned);
  EXPECT_EQ(turned->width(), 20);
  EXPECT_EQ(turned->height(), 40);
  EXPECT_EQ(LoadPicture(path, -90)->width(), 40);  // only positive angles turn
  EXPECT_FALSE(LoadPicture(dir.File("gone.jpg"), 90));
  std::filesystem::create_directory(dir.File("dir.png"));
  EXPECT_THROW(LoadPicture(dir.File("dir.png"), 0), ImagingError);
}

}  // namespace
}  // namespace lumivo
