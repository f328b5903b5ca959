/*
 * Decodes IPTC dataset descriptions and single EXIF component values from raw bytes. Every numeric
 * read goes through Unsigned, which assembles the bytes in the order named by the reader's
 * LittleEndian flag. The typed readers then reinterpret that integer as signed, float or double.
 */
#include "metadata/exif_reader.h"

#include <bit>
#include <utility>

namespace lumivo {

namespace {

// The unsigned integer of `size` bytes in the given byte order.
std::uint64_t Unsigned(std::span<const std::uint8_t> bytes, std::size_t size, bool little_endian) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // Little-endian bytes are walked from the last one backwards: bytes 01 02 with size 2 give
    // 0x0201. The caller must supply at least size bytes.
    const std::uint8_t b = little_endian ? bytes[size - 1 - i] : bytes[i];
    v = (v << 8) | b;
  }
  return v;
}

// Record 2 datasets only; lookups scan it linearly and take the first matching number.
constexpr std::pair<int, const char*> kIptcDescriptions[] = {
    {3, "Object Type Ref"},
    {4, "Object Attribute Ref"},
    {5, "Object Name"},
    {7, "Edit Status"},
    {8, "Editorial Update"},
    {10, "Urgency"},
    {12, "Subject Reference"},
    {15, "Category"},
    {20, "Supplemental Category"},
    {22, "Fixture ID"},
    {25, "Keywords"},
    {26, "Content Location Code"},
    {27, "Content Location Name"},
    {30, "Release Date"},
    {35, "Release Time"},
    {37, "Expiration Date"},
    {38, "Expiration Time"},
    {40, "Special Instructions"},
    {42, "Action Advised"},
    {45, "Reference Service"},
    {47, "Reference Date"},
    {50, "Reference Number"},
    {55, "Date Created"},
    {60, "Time Created"},
    {62, "Digital Creation Date"},
    {63, "Digital Creation Time"},
    {65, "Originating Program"},
    {70, "Program Version"},
    {75, "Object Cycle"},
    {80, "ByLine"},
    {85, "ByLine Title"},
    {90, "City"},
    {92, "Sublocation"},
    {95, "Province/State"},
    {100, "Country/Primary Location Code"},
    {101, "Country/Primary Location Name"},
    {103, "Original Transmission Reference"},
    {105, "Image Headline"},
    {110, "Image Credit"},
    {115, "Source"},
    {116, "Copyright Notice"},
    {118, "Contact"},
    {120, "Image Caption"},
    {122, "Image Caption Writer"},
    {130, "Image Type"},
    {131, "Image Orientation"},
    {135, "Language ID"},
};

}  // namespace

std::string IptcDatasetDescription(int record, int dataset) {
  // Any other record gets no description, even with a dataset number listed here: 1:5 gives
  // "Custom_5" while 2:5 gives "Object Name".
  if (record == 2) {
    for (const auto& [number, description] : kIptcDescriptions) {
      if (number == dataset) return description;
    }
  }
  return "Custom_" + std::to_string(dataset);
}

int ExifComponentSize(int type) {
  static constexpr int kSizes[] = {1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
  if (type < 1 || type > 12) return 0;
  // The array index is type - 1, so type 3 (SHORT) reads kSizes[2] = 2.
  return kSizes[type - 1];
}

// Resets every field, including LittleEndian back to true, by assigning a default-constructed
// reader.
void ExifReader::Clear() { *this = ExifReader(); }

std::int32_t ExifReader::Int32(std::span<const std::uint8_t> bytes) const {
  if (bytes.size() < 4) return 0;
  // Only the first four bytes are read. Casting through uint32_t makes FF FF FF FE (big-endian)
  // come out as -2.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(Unsigned(bytes, 4, LittleEndian)));
}

double ExifReader::ComponentValue(int type, std::span<const std::uint8_t> bytes) const {
  const int size = ExifComponentSize(type);
  // The size check also covers reading past a short span, so Unsigned never reads beyond the bytes
  // given.
  if (size == 0 || bytes.size() < static_cast<std::size_t>(size)) return 0;
  const std::uint64_t u = Unsigned(bytes, static_cast<std::size_t>(size), LittleEndian);
  switch (type) {
    case kExifByte:
    case kExifShort:
    case kExifLong:
      return static_cast<double>(u);
    case kExifSByte:
      // The signed cases reinterpret the low bits as two's complement: SSHORT FF FE (big-endian)
      // becomes -2.
      return static_cast<std::int8_t>(u);
    case kExifSShort:
      return static_cast<std::int16_t>(u);
    case kExifSLong:
      return static_cast<std::int32_t>(u);
    case kExifFloat:
      return std::bit_cast<float>(static_cast<std::uint32_t>(u));
    case kExifDouble:
      return std::bit_cast<double>(u);
    // RATIONAL and SRATIONAL have a size but no numeric case, so they, like ASCII and UNDEFINED,
    // give 0.
    default:
      return 0;
  }
}

}  // namespace lumivo
