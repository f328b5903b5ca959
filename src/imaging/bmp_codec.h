#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "imaging/bitmap.h"

namespace lumivo {

// The complete bytes of a Windows BMP file holding `bitmap`: BITMAPFILEHEADER, a 40-byte
// BITMAPINFOHEADER, 24 bits per pixel, uncompressed (BI_RGB), rows bottom-up and padded to
// four bytes, 2835 pixels per metre (72 dpi). This is the form in which the gallery file
// stores mini-thumbnails. An empty bitmap gives an empty vector.
std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap);

// Reads a BMP file from memory as written by EncodeBmp or by other programs: uncompressed
// 24- or 32-bit BI_RGB (32-bit: the fourth byte is ignored), top-down or bottom-up rows,
// BITMAPINFOHEADER or a later (larger) header. Returns the bitmap, or nullopt when the bytes
// are not such a BMP (wrong signature, truncated, unsupported depth or compression, absurd
// size); then `error`, when given, receives a message saying why. Never reads outside `data`
// and refuses pictures above kMaxBitmapPixels before allocating.
std::optional<Bitmap> DecodeBmp(std::span<const std::uint8_t> data, std::string* error = nullptr);

}  // namespace lumivo
