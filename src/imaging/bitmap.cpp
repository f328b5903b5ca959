#include "imaging/bitmap.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

namespace lumivo {

namespace {

// Pixel memory from this size on is asked for in huge pages: a camera picture then costs a few
// dozen page faults instead of thousands.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t PixelBytes(int width, int height) {
  if (width < 0 || height < 0) throw std::length_error("bitmap size is negative");
  if (static_cast<std::int64_t>(width) * height > kMaxBitmapPixels) {
    throw std::length_error("bitmap exceeds the pixel limit");
  }
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
         Bitmap::kBytesPerPixel;
}

// Not initialised on purpose: decoders overwrite every byte, and touching a few hundred
// megabytes twice would cost measurable time per picture.
std::uint8_t* AllocatePixels(std::size_t bytes) {
  if (bytes == 0) return nullptr;
  if (bytes < kHugePage) {
    auto* pixels = static_cast<std::uint8_t*>(std::malloc(bytes));
    if (pixels == nullptr) throw std::bad_alloc();
    return pixels;
  }
  const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  auto* pixels = static_cast<std::uint8_t*>(std::aligned_alloc(kHugePage, rounded));
  if (pixels == nullptr) throw std::bad_alloc();
  // Only advice: without transparent huge pages the memory works the same, just slower to touch.
  ::madvise(pixels, rounded, MADV_HUGEPAGE);
  return pixels;
}

}  // namespace

void Bitmap::FreePixels::operator()(std::uint8_t* pixels) const noexcept { std::free(pixels); }

Bitmap::Bitmap(int width, int height, Rgb fill) : Bitmap(Uninitialized(width, height)) {
  if (empty()) return;
  std::uint8_t* first = row(0);
  for (int x = 0; x < width_; ++x) set_pixel(x, 0, fill);
  for (int y = 1; y < height_; ++y) std::memcpy(row(y), first, row_bytes());
}

Bitmap Bitmap::Uninitialized(int width, int height) {
  Bitmap bitmap;
  bitmap.Reshape(width, height);
  return bitmap;
}

void Bitmap::Reshape(int width, int height) {
  const std::size_t bytes = PixelBytes(width, height);
  if (bytes > capacity_) {
    pixels_.reset(AllocatePixels(bytes));
    capacity_ = bytes;
  }
  width_ = width;
  height_ = height;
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
      capacity_(std::exchange(other.capacity_, 0)),
      pixels_(std::move(other.pixels_)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  capacity_ = std::exchange(other.capacity_, 0);
  pixels_ = std::move(other.pixels_);
  return *this;
}

bool operator==(const Bitmap& a, const Bitmap& b) noexcept {
  if (a.width_ != b.width_ || a.height_ != b.height_) return false;
  return a.size_bytes() == 0 || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

}  // namespace lumivo
