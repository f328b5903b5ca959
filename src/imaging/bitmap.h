#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace lumivo {

// One pixel of a 24-bit bitmap.
struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The largest bitmap this program creates: 250 million pixels (750 MB of 24-bit pixels), a
// generous margin above the largest camera and stitched-panorama pictures a gallery holds.
// Decoders refuse larger pictures before they allocate anything.
inline constexpr std::int64_t kMaxBitmapPixels = 250'000'000;

// A 24-bit RGB bitmap in memory. Rows run top to bottom, each row holds width() pixels as
// R, G, B bytes with no padding, and row y starts at data() + y * row_bytes().
// Moving is cheap (the pixel buffer changes owner); copying copies the pixels.
// A default-constructed bitmap is empty (0 x 0).
class Bitmap {
 public:
  static constexpr int kBytesPerPixel = 3;

  Bitmap() = default;
  // A width x height bitmap filled with `fill`. Throws std::length_error when a side is
  // negative or the bitmap would have more than kMaxBitmapPixels pixels.
  Bitmap(int width, int height, Rgb fill = {});
  // A width x height bitmap whose pixels are not initialised: for code that writes every
  // pixel at once (decoders, resamplers). Same limits and exceptions as the constructor.
  static Bitmap Uninitialized(int width, int height);

  // Makes this a width x height bitmap whose pixels are not initialised, keeping the pixel
  // memory it already holds when that is large enough. Fresh memory costs a page fault per
  // 4 KiB on first touch, which for a camera picture takes longer than decoding it; a thread
  // that handles picture after picture therefore reshapes the same bitmaps. Same limits and
  // exceptions as the constructor; on an exception the bitmap is unchanged.
  void Reshape(int width, int height);

  Bitmap(const Bitmap& other);
  Bitmap& operator=(const Bitmap& other);
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(Bitmap&& other) noexcept;
  ~Bitmap() = default;

  int width() const noexcept { return width_; }
  int height() const noexcept { return height_; }
  bool empty() const noexcept { return width_ == 0 || height_ == 0; }
  std::size_t row_bytes() const noexcept {
    return static_cast<std::size_t>(width_) * kBytesPerPixel;
  }
  std::size_t size_bytes() const noexcept {
    return row_bytes() * static_cast<std::size_t>(height_);
  }

  std::uint8_t* data() noexcept { return pixels_.get(); }
  const std::uint8_t* data() const noexcept { return pixels_.get(); }
  // Row y, 0 <= y < height(); row_bytes() bytes long.
  std::uint8_t* row(int y) noexcept {
    return pixels_.get() + static_cast<std::size_t>(y) * row_bytes();
  }
  const std::uint8_t* row(int y) const noexcept {
    return pixels_.get() + static_cast<std::size_t>(y) * row_bytes();
  }

  // Pixel access for 0 <= x < width(), 0 <= y < height(); not range-checked.
  Rgb pixel(int x, int y) const noexcept {
    const std::uint8_t* p = row(y) + static_cast<std::size_t>(x) * kBytesPerPixel;
    return {p[0], p[1], p[2]};
  }
  void set_pixel(int x, int y, Rgb c) noexcept {
    std::uint8_t* p = row(y) + static_cast<std::size_t>(x) * kBytesPerPixel;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
  }

  // Same size and same pixels.
  friend bool operator==(const Bitmap& a, const Bitmap& b) noexcept;

 private:
  struct FreePixels {
    void operator()(std::uint8_t* pixels) const noexcept;
  };

  int width_ = 0;
  int height_ = 0;
  std::size_t capacity_ = 0;  // bytes of pixel memory held, at least size_bytes()
  std::unique_ptr<std::uint8_t[], FreePixels> pixels_;
};

}  // namespace lumivo
