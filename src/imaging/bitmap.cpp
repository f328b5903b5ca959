#include "imaging/bitmap.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace lumivo {

namespace {

std::unique_ptr<std::uint8_t[]> AllocatePixels(int width, int height) {
  if (width < 0 || height < 0) throw std::length_error("bitmap size is negative");
  if (static_cast<std::int64_t>(width) * height > kMaxBitmapPixels) {
    throw std::length_error("bitmap exceeds the pixel limit");
  }
  const std::size_t bytes =
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * Bitmap::kBytesPerPixel;
  if (bytes == 0) return nullptr;
  // Default-initialised on purpose: decoders overwrite every byte, and touching a few hundred
  // megabytes twice would cost measurable time per picture.
  return std::unique_ptr<std::uint8_t[]>(new std::uint8_t[bytes]);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Rgb fill) : Bitmap(Uninitialized(width, height)) {
  if (empty()) return;
  std::uint8_t* first = row(0);
  for (int x = 0; x < width_; ++x) set_pixel(x, 0, fill);
  for (int y = 1; y < height_; ++y) std::memcpy(row(y), first, row_bytes());
}

Bitmap Bitmap::Uninitialized(int width, int height) {
  Bitmap bitmap;
  bitmap.pixels_ = AllocatePixels(width, height);
  bitmap.width_ = width;
  bitmap.height_ = height;
  return bitmap;
}

Bitmap::Bitmap(const Bitmap& other) : Bitmap(Uninitialized(other.width_, other.height_)) {
  if (size_bytes() > 0) std::memcpy(pixels_.get(), other.pixels_.get(), size_bytes());
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
  if (this != &other) *this = Bitmap(other);
  return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      pixels_(std::move(other.pixels_)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  pixels_ = std::move(other.pixels_);
  return *this;
}

bool operator==(const Bitmap& a, const Bitmap& b) noexcept {
  if (a.width_ != b.width_ || a.height_ != b.height_) return false;
  return a.size_bytes() == 0 || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

}  // namespace lumivo
