/*
 * Checks the BMP codec: EncodeBmp writes a Bitmap as a 24-bit, bottom-up Windows BMP with rows
 * padded to four bytes, and DecodeBmp reads such files back, along with hand-built top-down and
 * 32-bit files. On damaged or short input, decoding returns an empty optional and, when given a
 * string, a reason that mentions BMP.
 */
#include "imaging/bmp_codec.h"

#include <gtest/gtest.h>

#include <cstring>

namespace lumivo {
namespace {

// Channels depend on x and y in different ways, so a swapped row, column or channel changes some
// pixel.
Bitmap Pattern(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.set_pixel(x, y,
                  {static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(y * 13),
                   static_cast<std::uint8_t>(x ^ y)});
  return b;
}

TEST(BmpCodec, RoundTripKeepsEveryPixelForAllRowPaddings) {
  // Widths 1 to 5 give 3, 6, 9, 12 and 15 row bytes, which need 1, 2, 3, 0 and 1 padding bytes to
  // reach a multiple of four.
  for (int w = 1; w <= 5; ++w) {
    const Bitmap original = Pattern(w, 3);
    const std::vector<std::uint8_t> bytes = EncodeBmp(original);
    const std::optional<Bitmap> back = DecodeBmp(bytes);
    ASSERT_TRUE(back) << w;
    EXPECT_EQ(*back, original) << w;
  }
}

TEST(BmpCodec, WritesTheWindowsLayout) {
  Bitmap b(2, 2);
  b.set_pixel(0, 0, {1, 2, 3});     // top left
  b.set_pixel(1, 1, {10, 20, 30});  // bottom right
  const std::vector<std::uint8_t> bytes = EncodeBmp(b);
  ASSERT_EQ(bytes.size(), 14u + 40u + 2u * 8u);  // rows of 6 bytes padded to 8
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  // The file is 70 bytes, so the low byte of the size field at offset 2 holds all of it.
  EXPECT_EQ(bytes[2], bytes.size());
  // Offsets 10, 14 and 28 hold the pixel data offset, the info header size and the bits per pixel.
  EXPECT_EQ(bytes[10], 54);
  EXPECT_EQ(bytes[14], 40);
  EXPECT_EQ(bytes[28], 24);
  // Bottom-up rows in B, G, R order: the first stored row is the bottom one.
  EXPECT_EQ(bytes[54 + 3], 30);
  EXPECT_EQ(bytes[54 + 4], 20);
  EXPECT_EQ(bytes[54 + 5], 10);
  // The second stored row, starting at 54 + 8, is the top row; its first pixel holds 3 as blue and
  // 1 as red.
  EXPECT_EQ(bytes[62 + 0], 3);
  EXPECT_EQ(bytes[62 + 2], 1);
}

TEST(BmpCodec, ReadsTopDownAnd32BitFiles) {
  Bitmap expected(2, 2);
  expected.set_pixel(0, 0, {200, 100, 50});
  expected.set_pixel(1, 1, {9, 8, 7});
  std::vector<std::uint8_t> bytes(54 + 16, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  bytes[10] = 54;
  bytes[14] = 40;
  // Width 2 at offset 18, height -2 at offset 22 for rows stored top down, 1 plane at 26, 32 bits
  // per pixel at 28.
  bytes[18] = 2;
  const std::int32_t minus_two = -2;
  std::memcpy(&bytes[22], &minus_two, 4);
  bytes[26] = 1;
  bytes[28] = 32;
  // Each 32-bit pixel is B, G, R plus a fourth byte; two pixels fill exactly 8 bytes, so the rows
  // need no padding.
  const std::uint8_t top[8] = {50, 100, 200, 255, 0, 0, 0, 255};
  const std::uint8_t bottom[8] = {0, 0, 0, 255, 7, 8, 9, 255};
  std::memcpy(&bytes[54], top, 8);
  std::memcpy(&bytes[62], bottom, 8);
  const std::optional<Bitmap> back = DecodeBmp(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, expected);
}

TEST(BmpCodec, RefusesDamagedDataWithAReason) {
  const std::vector<std::uint8_t> good = EncodeBmp(Pattern(3, 3));
  struct Case {
    const char* what;
    std::size_t offset;
    std::uint8_t value;
    std::size_t keep;  // bytes kept, 0 for all
  };
  // Offset 25 is the top byte of the height and 11 the second byte of the data offset; the 3 x 3
  // file is 14 + 40 + 3 * 12 = 90 bytes, so keeping 60 cuts into the pixels.
  const Case cases[] = {
      {"signature", 0, 'X', 0},         {"palette depth", 28, 8, 0},  {"compression", 30, 1, 0},
      {"zero width", 18, 0, 0},         {"huge height", 25, 0x7f, 0}, {"data offset", 11, 0xff, 0},
      {"truncated pixels", 0, 'B', 60}, {"header only", 0, 'B', 20},  {"nothing", 0, 'B', 1},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = good;
    bytes[c.offset] = c.value;
    if (c.keep) bytes.resize(c.keep);
    std::string error;
    EXPECT_FALSE(DecodeBmp(bytes, &error)) << c.what;
    EXPECT_NE(error.find("BMP"), std::string::npos) << c.what << ": " << error;
  }
  EXPECT_FALSE(DecodeBmp({}));
  // An empty bitmap encodes to no bytes at all.
  EXPECT_TRUE(EncodeBmp(Bitmap()).empty());
}

}  // namespace
}  // namespace lumivo
