/*
 * Tests the JPEG codec. EncodeJpeg must write baseline JFIF with the quality clamped to 1 to 100,
 * and WriteJpegFile must replace existing files and report paths it cannot write. DecodeJpeg must
 * read greyscale and CMYK files, leave Exif orientation alone, and throw ImagingError for
 * truncated, damaged, endlessly scanned or oversized data. EncodeRaw drives libjpeg directly to
 * make files the codec itself never writes, and a last test decodes a folder of camera samples
 * when that folder is present.
 */
#include "imaging/jpeg_codec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "imaging/picture_decoder.h"
#include "test_support.h"

extern "C" {
#include <jpeglib.h>
}

namespace lumivo {
namespace {

using testing::MaxChannelDifference;
using testing::Noise;
using testing::TempDir;

// Writes a JPEG the way other programs do, for the colour spaces our encoder never produces.
std::vector<std::uint8_t> EncodeRaw(int w, int h, int components, J_COLOR_SPACE in_space,
                                    J_COLOR_SPACE file_space,
                                    const std::vector<std::uint8_t>& pixels,
                                    const std::vector<std::uint8_t>& app1 = {},
                                    bool progressive = false) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the output buffer itself; it is released with std::free only after its bytes
  // are copied out.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(w);
  cinfo.image_height = static_cast<JDIMENSION>(h);
  cinfo.input_components = components;
  cinfo.in_color_space = in_space;
  // jpeg_set_defaults needs in_color_space set first, and jpeg_set_colorspace then overrides the
  // colour space stored in the file.
  jpeg_set_defaults(&cinfo);
  jpeg_set_colorspace(&cinfo, file_space);
  jpeg_set_quality(&cinfo, 95, TRUE);
  if (progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  // Markers can only be written after jpeg_start_compress and before the first scanline.
  if (!app1.empty())
    jpeg_write_marker(&cinfo, JPEG_APP0 + 1, app1.data(), static_cast<unsigned>(app1.size()));
  while (cinfo.next_scanline < cinfo.image_height) {
    // Rows are packed, so row n starts w * components * n bytes into the pixels.
    JSAMPROW row =
        const_cast<JSAMPROW>(pixels.data() + std::size_t(w) * components * cinfo.next_scanline);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  std::vector<std::uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&cinfo);
  std::free(buffer);
  return out;
}

// Looks for the two bytes as an adjacent pair, the shape of a JPEG marker.
bool Contains(const std::vector<std::uint8_t>& bytes, std::uint8_t a, std::uint8_t b) {
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
    if (bytes[i] == a && bytes[i + 1] == b) return true;
  return false;
}

TEST(JpegCodec, RoundTripKeepsSizeAndColours) {
  Bitmap b(40, 24, {200, 40, 90});
  for (int y = 0; y < 24; ++y)
    for (int x = 20; x < 40; ++x) b.set_pixel(x, y, {20, 160, 230});
  const Bitmap back = DecodeJpeg(EncodeJpeg(b, 95));
  ASSERT_EQ(back.width(), 40);
  ASSERT_EQ(back.height(), 24);
  // The samples at x = 5 and 34 lie well away from the colour edge at x = 20, where compression
  // blurs.
  EXPECT_LE(MaxChannelDifference(back.pixel(5, 12), {200, 40, 90}), 4);
  EXPECT_LE(MaxChannelDifference(back.pixel(34, 12), {20, 160, 230}), 4);
}

TEST(JpegCodec, WritesBaselineJfifAndClampsTheQuality) {
  const Bitmap b = Noise(48, 32);
  const std::vector<std::uint8_t> q100 = EncodeJpeg(b, 100);
  EXPECT_EQ(q100[0], 0xFF);
  EXPECT_EQ(q100[1], 0xD8);
  // Bytes 0 and 1 are the SOI marker and byte 2 starts the next marker; 0xE0 in byte 3 means APP0
  // comes directly after SOI.
  EXPECT_EQ(q100[3], 0xE0);                  // JFIF header first
  EXPECT_TRUE(Contains(q100, 0xFF, 0xC0));   // baseline frame
  EXPECT_FALSE(Contains(q100, 0xFF, 0xC2));  // never progressive
  // Qualities above 100 must give the same bytes as 100, and 0 or negative ones the same bytes as
  // 1; a lower quality must give a smaller file.
  EXPECT_EQ(EncodeJpeg(b, 101), q100);
  EXPECT_EQ(EncodeJpeg(b, 5000), q100);
  EXPECT_EQ(EncodeJpeg(b, 0), EncodeJpeg(b, 1));
  EXPECT_EQ(EncodeJpeg(b, -1), EncodeJpeg(b, 1));
  EXPECT_LT(EncodeJpeg(b, 80).size(), q100.size());
  EXPECT_EQ(ClampJpegQuality(-1), 1);
  EXPECT_EQ(ClampJpegQuality(55), 55);
  EXPECT_THROW(EncodeJpeg(Bitmap(), 80), ImagingError);
}

TEST(JpegCodec, WritesFilesOverExistingOnesAndReportsUnwritablePaths) {
  TempDir dir;
  const std::string path = dir.File("out.jpg");
  // The old file is far larger than the new JPEG, so identical bytes afterwards prove the file was
  // truncated, not partly overwritten.
  testing::WriteBytes(path, std::vector<std::uint8_t>(100000, 7));
  const Bitmap b = Noise(30, 20);
  WriteJpegFile(b, path, 80);
  EXPECT_EQ(testing::ReadBytes(path), EncodeJpeg(b, 80));
  try {
    // The folder named missing does not exist; the error must name the path.
    WriteJpegFile(b, dir.File("missing/out.jpg"), 80);
    FAIL() << "no error";
  } catch (const ImagingError& e) {
    EXPECT_NE(std::string(e.what()).find("missing/out.jpg"), std::string::npos) << e.what();
  }
}

TEST(JpegCodec, DecodesGreyscaleAndCmykAsPhotoshopWritesThem) {
  const std::vector<std::uint8_t> grey(16 * 8, 77);
  const Bitmap g = DecodeJpeg(EncodeRaw(16, 8, 1, JCS_GRAYSCALE, JCS_GRAYSCALE, grey));
  EXPECT_LE(MaxChannelDifference(g.pixel(3, 3), {77, 77, 77}), 1);

  // Adobe files store CMYK inverted: pure red (no cyan, full magenta and yellow, no black)
  // is stored as 255, 0, 0, 255.
  std::vector<std::uint8_t> cmyk;
  for (int i = 0; i < 16 * 8; ++i) cmyk.insert(cmyk.end(), {255, 0, 0, 255});
  for (J_COLOR_SPACE file_space : {JCS_CMYK, JCS_YCCK}) {
    // Whether stored as CMYK or as YCCK, the inverted inks must decode to red within 6 per
    // channel.
    const Bitmap c = DecodeJpeg(EncodeRaw(16, 8, 4, JCS_CMYK, file_space, cmyk));
    ASSERT_EQ(c.width(), 16);
    EXPECT_LE(MaxChannelDifference(c.pixel(8, 4), {255, 0, 0}), 6) << file_space;
  }
}

TEST(JpegCodec, LeavesTheExifOrientationToTheCaller) {
  // APP1 with a big-endian TIFF block holding one entry: Orientation (0x0112) = 6.
  const std::vector<std::uint8_t> exif = {'E', 'x', 'i', 'f', 0, 0,    'M',  'M', 0, 42, 0,
                                          0,   0,   8,   0,   1, 0x01, 0x12, 0,   3, 0,  0,
                                          0,   1,   0,   6,   0, 0,    0,    0,   0, 0};
  const std::vector<std::uint8_t> pixels(40 * 20 * 3, 128);
  // Had the decoder applied the orientation, width and height would be swapped to 20 x 40.
  const Bitmap b = DecodeJpeg(EncodeRaw(40, 20, 3, JCS_RGB, JCS_YCbCr, pixels, exif));
  EXPECT_EQ(b.width(), 40);
  EXPECT_EQ(b.height(), 20);
}

TEST(JpegCodec, RefusesTruncatedAndDamagedData) {
  const std::vector<std::uint8_t> good = EncodeJpeg(Noise(64, 64), 90);
  // Cuts at 60 percent, just before the end marker, at 300 bytes, and right after the SOI marker.
  for (const std::size_t keep :
       {good.size() * 6 / 10, good.size() - 2, std::size_t{300}, std::size_t{2}}) {
    const std::vector<std::uint8_t> cut(good.begin(),
                                        good.begin() + static_cast<std::ptrdiff_t>(keep));
    EXPECT_THROW(DecodeJpeg(cut), ImagingError) << keep;
  }
  EXPECT_THROW(DecodeJpeg({}), ImagingError);
  const std::vector<std::uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
  try {
    DecodeJpeg(text);
    FAIL() << "no error";
  } catch (const ImagingError& e) {
    EXPECT_NE(std::string(e.what()).find("JPEG"), std::string::npos) << e.what();
  }
  // Damage anywhere: a clear error or a picture of the right size, never a crash.
  for (std::size_t at = 2; at < good.size(); at += 37) {
    std::vector<std::uint8_t> bad = good;
    // Starting at byte 2 keeps the SOI marker intact, so every damaged copy still begins like a
    // JPEG.
    bad[at] ^= 0x5A;
    try {
      const Bitmap b = DecodeJpeg(bad);
      EXPECT_FALSE(b.empty());
    } catch (const ImagingError&) {
    }
  }
}

TEST(JpegCodec, RefusesFilesWithEndlessScans) {
  const std::vector<std::uint8_t> pixels(32 * 16 * 3, 90);
  const std::vector<std::uint8_t> jpeg =
      EncodeRaw(32, 16, 3, JCS_RGB, JCS_YCbCr, pixels, {}, /*progressive=*/true);
  EXPECT_EQ(DecodeJpeg(jpeg).width(), 32);
  // The first scan (SOS marker up to the next marker) repeated 600 times.
  const auto next_marker = [&jpeg](std::size_t from) {
    while (!(jpeg[from] == 0xFF && jpeg[from + 1] != 0 && (jpeg[from + 1] & 0xF8) != 0xD0)) ++from;
    return from;
  };
  std::size_t sos = 2;
  while (!(jpeg[sos] == 0xFF && jpeg[sos + 1] == 0xDA)) ++sos;
  // The two bytes after the SOS marker give the header length, big endian and counting themselves,
  // so the search for the scan's end starts after the header.
  const std::size_t end = next_marker(sos + 2 + jpeg[sos + 2] * 256 + jpeg[sos + 3]);
  std::vector<std::uint8_t> endless(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(end));
  for (int i = 0; i < 600; ++i) {
    endless.insert(endless.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(sos),
                   jpeg.begin() + static_cast<std::ptrdiff_t>(end));
  }
  // 600 copies of the first scan follow the original one and the rest of the file comes after them
  // unchanged; the error must name the 500-scan limit.
  endless.insert(endless.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(end), jpeg.end());
  try {
    DecodeJpeg(endless);
    FAIL() << "no error";
  } catch (const ImagingError& e) {
    EXPECT_NE(std::string(e.what()).find("500 Scans"), std::string::npos) << e.what();
  }
}

TEST(JpegCodec, RefusesOversizedPicturesBeforeDecoding) {
  std::vector<std::uint8_t> jpeg = EncodeJpeg(Noise(100, 100), 80);
  DecodeOptions options;
  options.max_pixels = 10000;
  // 100 x 100 is 10000 pixels: a limit equal to that count passes, and one less must fail.
  EXPECT_EQ(DecodeJpeg(jpeg, options).width(), 100);
  options.max_pixels = 9999;
  EXPECT_THROW(DecodeJpeg(jpeg, options), ImagingError);
  // The frame header claims 60000 x 60000 pixels; the data would never fill them.
  for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
      // In a SOF0 segment the height sits 5 and 6 bytes after the marker and the width 7 and 8
      // bytes after it, both big endian.
      jpeg[i + 5] = jpeg[i + 7] = 0xEA;
      jpeg[i + 6] = jpeg[i + 8] = 0x60;
      break;
    }
  }
  try {
    DecodeJpeg(jpeg);
    FAIL() << "no error";
  } catch (const ImagingError& e) {
    // The default options must refuse from the header alone, and the message must contain the
    // refusal text and the claimed size.
    EXPECT_NE(std::string(e.what()).find("zu groß"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("60000 x 60000"), std::string::npos) << e.what();
  }
}

TEST(JpegCodec, DecodesRealCameraFiles) {
  const std::filesystem::path folder =
      std::string(LUMIVO_SOURCE_DIR) + "/../shared/testdata/exif-samples/jpg";
  if (!std::filesystem::is_directory(folder))
    GTEST_SKIP() << "camera samples not found at " << folder;
  int decoded = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // Only .jpg files count, and files in a folder named invalid are left out.
    if (entry.path().extension() != ".jpg" || entry.path().parent_path().filename() == "invalid")
      continue;
    if (name == "corrupted.jpg") {
      // Its entropy-coded data stops early: an error, not a picture with a grey remainder.
      EXPECT_THROW(DecodePictureFile(entry.path().string()), ImagingError);
      continue;
    }
    try {
      const Bitmap b = DecodePictureFile(entry.path().string());
      EXPECT_GT(b.width(), 0) << entry.path();
      EXPECT_GT(b.height(), 0) << entry.path();
      ++decoded;
    } catch (const ImagingError& e) {
      ADD_FAILURE() << e.what();
    }
  }
  // More than 20 sample files must decode.
  EXPECT_GT(decoded, 20);
}

}  // namespace
}  // namespace lumivo
