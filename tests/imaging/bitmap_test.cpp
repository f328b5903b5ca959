/*
 * Exercises Bitmap as a packed RGB pixel buffer: filling on construction, copies that are
 * independent, moves that hand over the buffer, dimension limits that throw std::length_error, and
 * Reshape, which keeps its allocation while the new size fits in it.
 */
#include "imaging/bitmap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace lumivo {
namespace {

TEST(Bitmap, FillsCopiesAndMoves) {
  // Three bytes per pixel and no row padding, so 3 pixels give 9 row bytes.
  Bitmap a(3, 2, {1, 2, 3});
  EXPECT_EQ(a.row_bytes(), 9u);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(a.pixel(x, y), (Rgb{1, 2, 3}));
  Bitmap copy = a;
  copy.set_pixel(2, 1, {9, 9, 9});
  EXPECT_EQ(a.pixel(2, 1), (Rgb{1, 2, 3}));
  EXPECT_NE(copy, a);
  const std::uint8_t* pixels = copy.data();
  Bitmap moved = std::move(copy);
  EXPECT_EQ(moved.data(), pixels);  // the buffer changed owner, nothing was copied
  EXPECT_TRUE(copy.empty());
  EXPECT_EQ(moved.pixel(2, 1), (Rgb{9, 9, 9}));
  EXPECT_TRUE(Bitmap(0, 5).empty());
}

TEST(Bitmap, RefusesNegativeAndOversizedDimensions) {
  EXPECT_THROW(Bitmap(-1, 5), std::length_error);
  // Each side is a valid int, but ten billion pixels must still be refused.
  EXPECT_THROW(Bitmap(100000, 100000), std::length_error);
  EXPECT_THROW(Bitmap::Uninitialized(kMaxBitmapPixels / 1000 + 1, 1000), std::length_error);
}

TEST(Bitmap, ReshapeKeepsMemoryThatIsLargeEnough) {
  Bitmap b = Bitmap::Uninitialized(4000, 3000);
  const std::uint8_t* memory = b.data();
  // 700 x 466 needs fewer bytes than the 4000 x 3000 allocation, so the buffer stays; 3000 x 4000
  // later needs exactly as many and also keeps it.
  b.Reshape(700, 466);
  EXPECT_EQ(b.width(), 700);
  EXPECT_EQ(b.height(), 466);
  EXPECT_EQ(b.data(), memory);
  b.Reshape(3000, 4000);
  EXPECT_EQ(b.data(), memory);
  // A refused reshape leaves the previous dimensions in place.
  EXPECT_THROW(b.Reshape(-1, 5), std::length_error);
  EXPECT_EQ(b.width(), 3000);
  // One column more than the allocation holds, so new memory is taken and rows must still be
  // packed without padding.
  b.Reshape(4001, 3000);
  EXPECT_EQ(b.row_bytes() * 3000, b.size_bytes());
  b.row(2999)[4001 * 3 - 1] = 7;  // the new memory reaches the last byte (ASan would say)
  const Bitmap copy = b;
  EXPECT_EQ(copy, b);
}

}  // namespace
}  // namespace lumivo
