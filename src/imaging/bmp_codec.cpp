/*
 * Converts between a Bitmap and a BMP file held in memory. Both directions share the little-endian
 * field helpers and the four-byte row padding. Both swap the file's blue-green-red byte order to
 * the bitmap's red-green-blue. The encoder always writes one fixed 24-bit bottom-up layout. The
 * decoder checks each header field it uses against the buffer length before it reads pixels, and
 * it reports a translated reason through Fail.
 */
#include "imaging/bmp_codec.h"

#include <cstring>

#include "foundation/translation.h"

namespace lumivo {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kPixelsPerMetre = 2835;

void PutU16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}

void PutU32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint16_t GetU16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t GetU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Rows are padded to a multiple of four bytes: a 5-pixel 24-bit row of 15 bytes takes 16.
std::size_t PaddedRowBytes(std::size_t width, std::size_t bytes_per_pixel) {
  return (width * bytes_per_pixel + 3) & ~std::size_t{3};
}

// Writes the reason only when the caller asked for it, and returns nullopt so that each check can
// return its result directly.
std::optional<Bitmap> Fail(std::string* error, const std::string& why) {
  if (error) *error = WithArgs(Tr("Imaging", "Ungültige BMP-Daten: %1"), {why});
  return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap) {
  if (bitmap.empty()) return {};
  const std::size_t stride = PaddedRowBytes(static_cast<std::size_t>(bitmap.width()), 3);
  const std::size_t image_bytes = stride * static_cast<std::size_t>(bitmap.height());
  const std::size_t offset = kFileHeaderBytes + kInfoHeaderBytes;
  // Zero-filled, so the padding at each row end and the unset header fields are zero.
  std::vector<std::uint8_t> out(offset + image_bytes, 0);
  std::uint8_t* h = out.data();
  h[0] = 'B';
  h[1] = 'M';
  // Offset 2 holds the whole file size and offset 10 the start of the pixels, 54 here.
  PutU32(h + 2, static_cast<std::uint32_t>(out.size()));
  PutU32(h + 10, static_cast<std::uint32_t>(offset));
  std::uint8_t* info = h + kFileHeaderBytes;
  PutU32(info + 0, kInfoHeaderBytes);
  PutU32(info + 4, static_cast<std::uint32_t>(bitmap.width()));
  PutU32(info + 8, static_cast<std::uint32_t>(bitmap.height()));  // positive: bottom-up
  PutU16(info + 12, 1);
  PutU16(info + 14, 24);
  PutU32(info + 16, 0);  // BI_RGB
  PutU32(info + 20, static_cast<std::uint32_t>(image_bytes));
  PutU32(info + 24, kPixelsPerMetre);
  PutU32(info + 28, kPixelsPerMetre);
  for (int y = 0; y < bitmap.height(); ++y) {
    const std::uint8_t* src = bitmap.row(y);
    // Bitmap row 0 is the top, but the file stores the bottom row first, so row y goes to file row
    // height - 1 - y.
    std::uint8_t* dst =
        out.data() + offset + stride * static_cast<std::size_t>(bitmap.height() - 1 - y);
    for (int x = 0; x < bitmap.width(); ++x, src += 3, dst += 3) {
      dst[0] = src[2];
      dst[1] = src[1];
      dst[2] = src[0];
    }
  }
  return out;
}

std::optional<Bitmap> DecodeBmp(std::span<const std::uint8_t> data, std::string* error) {
  if (data.size() < kFileHeaderBytes + kInfoHeaderBytes)
    return Fail(error, Tr("Imaging", "zu kurz"));
  if (data[0] != 'B' || data[1] != 'M') return Fail(error, Tr("Imaging", "keine BMP-Signatur"));
  const std::uint32_t offset = GetU32(&data[10]);
  const std::uint8_t* info = &data[kFileHeaderBytes];
  const std::uint32_t info_size = GetU32(info);
  // Larger, later headers are accepted; only their first 40 bytes are read, and the length check
  // above covers those.
  if (info_size < kInfoHeaderBytes || info_size > data.size() - kFileHeaderBytes) {
    return Fail(error, Tr("Imaging", "unbekannter Kopf"));
  }
  const std::int32_t width = static_cast<std::int32_t>(GetU32(info + 4));
  const std::int32_t raw_height = static_cast<std::int32_t>(GetU32(info + 8));
  const std::uint16_t planes = GetU16(info + 12);
  const std::uint16_t bits = GetU16(info + 14);
  const std::uint32_t compression = GetU32(info + 16);
  if (planes != 1) return Fail(error, Tr("Imaging", "ungültige Ebenenzahl"));
  if (bits != 24 && bits != 32)
    return Fail(error, Tr("Imaging", "nur 24 und 32 Bit je Pixel werden gelesen"));
  // BI_RGB, or BI_BITFIELDS for 32 bits, which writers use for plain BGRX as well.
  if (compression != 0 && !(bits == 32 && compression == 3))
    return Fail(error, Tr("Imaging", "komprimiert"));
  // INT32_MIN has no positive counterpart, so negating it below would overflow.
  if (width <= 0 || raw_height == 0 || raw_height == INT32_MIN)
    return Fail(error, Tr("Imaging", "ungültige Größe"));
  const bool top_down = raw_height < 0;
  const std::int32_t height = top_down ? -raw_height : raw_height;
  if (static_cast<std::int64_t>(width) * height > kMaxBitmapPixels)
    return Fail(error, Tr("Imaging", "Bild zu groß"));
  const std::size_t bytes_per_pixel = bits / 8;
  const std::size_t stride = PaddedRowBytes(static_cast<std::size_t>(width), bytes_per_pixel);
  // Offset is checked against the size first, so the subtraction cannot wrap; dividing instead of
  // multiplying stride by height cannot overflow. For example, 100 remaining bytes at stride 16
  // hold 6 full rows, too few for height 7.
  if (offset < kFileHeaderBytes + info_size || offset > data.size() ||
      (data.size() - offset) / stride < static_cast<std::size_t>(height)) {
    return Fail(error, Tr("Imaging", "Bilddaten abgeschnitten"));
  }
  Bitmap bitmap = Bitmap::Uninitialized(width, height);
  for (std::int32_t y = 0; y < height; ++y) {
    // A negative height in the header marks top-down rows, so file row and bitmap row coincide;
    // otherwise they are mirrored.
    const std::size_t file_row = top_down ? y : height - 1 - y;
    const std::uint8_t* src = data.data() + offset + stride * file_row;
    std::uint8_t* dst = bitmap.row(y);
    // With 32 bits the source steps 4 bytes, so the fourth byte of each pixel is skipped.
    for (std::int32_t x = 0; x < width; ++x, src += bytes_per_pixel, dst += 3) {
      dst[0] = src[2];
      dst[1] = src[1];
      dst[2] = src[0];
    }
  }
  return bitmap;
}

}  // namespace lumivo
