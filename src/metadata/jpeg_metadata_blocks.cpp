// Follows exiv2 0.27's JpegBase::readMetadata step by step, so that what it finds is what exiv2
// would decode; where exiv2 would throw, the walk reports the layout as unusual instead of
// guessing at exiv2's partial result.

#include "metadata/jpeg_metadata_blocks.h"

#include <algorithm>
#include <cstring>
#include <exiv2/exiv2.hpp>
#include <string_view>

namespace lumivo {

namespace {

using Outcome = JpegMetadataBlocks::Outcome;
using namespace std::string_view_literals;

constexpr int kStartOfScan = 0xDA;
constexpr int kEndOfImage = 0xD9;
constexpr int kApp1 = 0xE1;
constexpr int kApp2 = 0xE2;
constexpr int kApp13 = 0xED;
constexpr int kComment = 0xFE;

constexpr std::string_view kExifId = "Exif\0\0"sv;
constexpr std::string_view kXmpId = "http://ns.adobe.com/xap/1.0/\0"sv;
constexpr std::string_view kPhotoshopId = "Photoshop 3.0\0"sv;
constexpr std::string_view kIccId = "ICC_PROFILE"sv;

// Markers followed by a length field, as exiv2 counts them.
bool HasLength(int marker) {
  return (marker >= 0xC0 && marker <= 0xCF) || (marker >= 0xE0 && marker <= 0xEF) ||
         marker == 0xDB || marker == 0xDD || marker == kComment || marker == kStartOfScan;
}

bool IsStartOfFrame(int marker) {
  return (marker >= 0xC0 && marker <= 0xC3) || (marker >= 0xC5 && marker <= 0xCF);
}

std::uint32_t BigEndian(std::span<const std::uint8_t> bytes) {
  std::uint32_t value = 0;
  for (const std::uint8_t b : bytes) value = value << 8 | b;
  return value;
}

bool Begins(std::span<const std::uint8_t> segment, std::string_view id) {
  return segment.size() >= 2 + id.size() &&
         std::memcmp(segment.data() + 2, id.data(), id.size()) == 0;
}

// exiv2 joins ICC segments into one profile and, when a segment says it is the last, throws
// unless the profile's own size field gives the joined size; the walk counts what it would hold.
struct IccCount {
  bool seen = false;
  std::size_t size = 0;
  std::vector<std::uint8_t> head;  // the first four bytes: the profile's size field

  // False where exiv2 would throw.
  bool Add(std::span<const std::uint8_t> segment) {
    const int chunk = segment[14];
    const int chunks = segment[15];
    std::span<const std::uint8_t> part = segment.subspan(16);
    if (chunk == 1 && chunks == 1) {
      const std::uint32_t declared = BigEndian(part.first(4));
      if (declared > part.size()) return false;
      part = part.first(declared);
    }
    for (std::size_t i = 0; head.size() < 4 && i < part.size(); ++i) head.push_back(part[i]);
    size += part.size();
    if (chunk != chunks) return true;
    return size >= sizeof(long) && BigEndian(head) == size;
  }
};

}  // namespace

JpegMetadataBlocks FindJpegMetadataBlocks(std::span<const std::uint8_t> bytes, bool whole) {
  JpegMetadataBlocks blocks;
  const auto unusual = [&] {
    blocks.outcome = Outcome::kUnusual;
    return std::move(blocks);
  };
  const auto ran_out = [&](std::size_t needed) {
    blocks.outcome = whole ? Outcome::kUnusual : Outcome::kNeedsMore;
    blocks.needed = needed;
    return std::move(blocks);
  };
  const std::size_t end = bytes.size();
  if (end < 2) return ran_out(2);
  if (bytes[0] != 0xFF || bytes[1] != 0xD8) return unusual();
  std::size_t pos = 2;
  // exiv2 stops once it has counted six finds: EXIF, XMP, Photoshop, comment, ICC and frame.
  int search = 6;
  bool xmp_seen = false;
  bool photoshop_complete = false;
  bool comment_kept = false;
  bool frame_seen = false;
  IccCount icc;
  bool first = true;
  for (;;) {
    // A marker: whatever precedes the next 0xFF is skipped, then every 0xFF.
    while (pos < end && bytes[pos] != 0xFF) ++pos;
    while (pos < end && bytes[pos] == 0xFF) ++pos;
    if (pos == end) {
      // exiv2 rejects a file without a first marker; a later end only stops its walk.
      if (whole && !first) break;
      return ran_out(pos + 1);
    }
    first = false;
    const int marker = bytes[pos++];
    if (marker == kStartOfScan || marker == kEndOfImage) break;
    std::size_t size = 0;
    if (HasLength(marker)) {
      if (end - pos < 2) return ran_out(pos + 2);
      size = BigEndian(bytes.subspan(pos, 2));
      if (size < 2) return unusual();
      if (end - pos < size) return ran_out(pos + size);
    }
    const std::span<const std::uint8_t> segment = bytes.subspan(pos, size);
    pos += size;
    if (!blocks.has_exif && marker == kApp1 && Begins(segment, kExifId)) {
      blocks.has_exif = true;
      blocks.exif = segment.subspan(8);
      --search;
    } else if (!xmp_seen && marker == kApp1 && Begins(segment, kXmpId)) {
      xmp_seen = true;
      --search;
    } else if (!photoshop_complete && marker == kApp13 && Begins(segment, kPhotoshopId)) {
      blocks.photoshop.insert(blocks.photoshop.end(), segment.begin() + 16, segment.end());
      if (!blocks.photoshop.empty() &&
          Exiv2::Photoshop::valid(blocks.photoshop.data(),
                                  static_cast<long>(blocks.photoshop.size()))) {
        photoshop_complete = true;
        --search;
      }
    } else if (marker == kComment && !comment_kept) {
      // exiv2 keeps the first comment left with text once trailing NULs go, counting each try.
      const std::span<const std::uint8_t> text = segment.subspan(2);
      comment_kept = std::any_of(text.begin(), text.end(), [](std::uint8_t c) { return c != 0; });
      --search;
    } else if (marker == kApp2 && Begins(segment, kIccId)) {
      if (size < 20) break;
      if (!icc.seen) {
        icc.seen = true;
        --search;
      }
      if (!icc.Add(segment)) return unusual();
    } else if (!frame_seen && IsStartOfFrame(marker)) {
      if (size < 8) break;
      if (BigEndian(segment.subspan(3, 2)) != 0) {
        frame_seen = true;
        --search;
      }
    }
    if (search == 0) break;
  }
  blocks.outcome = Outcome::kFound;
  return blocks;
}

}  // namespace lumivo
