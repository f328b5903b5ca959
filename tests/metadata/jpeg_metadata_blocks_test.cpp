// The walk over a JPEG head that finds the EXIF and IPTC blocks where exiv2's JPEG reader finds
// them, built segment by segment.

#include "metadata/jpeg_metadata_blocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lumivo {
namespace {

using Outcome = JpegMetadataBlocks::Outcome;
using namespace std::string_literals;

// Builds one marker segment: 0xFF, the marker byte, then a two-byte big-endian length that counts
// itself and the payload. For example, Exif(kTiff) has a 20-byte payload, so the length is 22,
// written as 0x00 0x16.
std::string Segment(int marker, const std::string& payload) {
  const std::size_t length = payload.size() + 2;
  std::string out = "\xFF";
  out += static_cast<char>(marker);
  out += static_cast<char>(length >> 8);
  out += static_cast<char>(length & 0xFF);
  return out + payload;
}

std::string Exif(const std::string& tiff) {
  // The explicit size 6 keeps the two zero bytes of the head, which a plain C-string constructor
  // would drop at the first zero.
  return Segment(0xE1, std::string("Exif\0\0", 6) + tiff);
}
std::string Xmp(const std::string& packet) {
  // The 29 bytes include the zero byte that ends the namespace text, as part of the identifier.
  return Segment(0xE1, std::string("http://ns.adobe.com/xap/1.0/\0", 29) + packet);
}
std::string BigEndian32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>((v >> 16) & 0xFF),
          static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
}
// One Photoshop resource block holding IPTC data.
std::string IptcResource(const std::string& iptc) {
  // The 8-byte head is followed by the data size as a big-endian 32-bit value, then the data
  // itself, with no padding added.
  return std::string("8BIM\x04\x04\0\0", 8) + BigEndian32(static_cast<std::uint32_t>(iptc.size())) +
         iptc;
}
std::string Photoshop(const std::string& resources) {
  return Segment(0xED, std::string("Photoshop 3.0\0", 14) + resources);
}
std::string Icc(int chunk, int chunks, const std::string& part) {
  // After the 12-byte identifier come the chunk number and the chunk count as single bytes, then
  // this chunk's part of the profile.
  return Segment(0xE2, std::string("ICC_PROFILE\0", 12) + static_cast<char>(chunk) +
                           static_cast<char>(chunks) + part);
}
std::string Frame() {
  return Segment(0xC0, std::string("\x08\x00\x10\x00\x10\x01\x01\x11\x00", 9));
}
const std::string kStart = "\xFF\xD8";
// A scan segment whose length of 2 means it has no payload; the walk stops here.
const std::string kScan = "\xFF\xDA\x00\x02";
// The s suffix keeps the embedded zero bytes, so kTiff is 14 bytes long.
const std::string kTiff = "II*\0\x08\0\0\0\0\0\0\0\0\0"s;

std::span<const std::uint8_t> Bytes(const std::string& s) {
  // This is a view into the string, not a copy, so the string must outlive every use of the span.
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}
std::string Text(std::span<const std::uint8_t> b) { return {b.begin(), b.end()}; }

TEST(JpegMetadataBlocks, TheWalkTakesTheSegmentsExiv2Takes) {
  const std::string iptc = std::string("\x1C\x02\x05\x00\x03One", 8);
  const std::string resource = IptcResource(iptc);
  // A 4-byte size of 12 plus 8 more bytes, so the size field matches the whole profile. Two 6-byte
  // halves add up to 12 and agree with it; two full copies add up to 24 and do not.
  const std::string profile = BigEndian32(12) + "acsp0123";
  struct Case {
    const char* name;
    std::string file;
    Outcome outcome;
    bool has_exif;
    std::string exif;
    std::string photoshop;
  };
  // The six finds are the two comments, the XMP, the Photoshop, the ICC and the frame segments, so
  // the EXIF that follows them is skipped. The 22-byte declared length of Exif(kTiff) is more than
  // the 12 bytes that remain after cutting, so that case is kUnusual.
  const Case cases[] = {
      {"EXIF, XMP, IPTC and a frame",
       kStart + Exif(kTiff) + Xmp("<x/>") + Photoshop(resource) + Frame() + kScan, Outcome::kFound,
       true, kTiff, resource},
      {"only the first EXIF segment", kStart + Exif(kTiff) + Exif("MM\0*") + kScan, Outcome::kFound,
       true, kTiff, ""},
      {"an empty EXIF segment", kStart + Exif("") + kScan, Outcome::kFound, true, "", ""},
      {"Photoshop blocks joined until they are complete",
       kStart + Photoshop(resource.substr(0, 5)) + Photoshop(resource.substr(5)) +
           Photoshop(resource) + kScan,
       Outcome::kFound, false, "", resource},
      {"padding before a marker", kStart + "\0\0\xFF\xFF"s + Exif(kTiff) + kScan, Outcome::kFound,
       true, kTiff, ""},
      // exiv2 stops after six finds; comments without text count once each.
      {"no EXIF after six finds",
       kStart + Segment(0xFE, "") + Segment(0xFE, std::string(3, '\0')) + Xmp("<x/>") +
           Photoshop(resource) + Icc(1, 1, profile) + Frame() + Exif(kTiff) + kScan,
       Outcome::kFound, false, "", resource},
      {"a file that ends after a segment", kStart + Exif(kTiff), Outcome::kFound, true, kTiff, ""},
      {"a profile made of two parts",
       kStart + Icc(1, 2, profile.substr(0, 6)) + Icc(2, 2, profile.substr(6)) + Exif(kTiff) +
           kScan,
       Outcome::kFound, true, kTiff, ""},
      {"a profile whose size field disagrees",
       kStart + Icc(1, 2, profile) + Icc(2, 2, profile) + Exif(kTiff) + kScan, Outcome::kUnusual,
       false, "", ""},
      {"a length below two", kStart + "\xFF\xE1\x00\x01"s + Exif(kTiff) + kScan, Outcome::kUnusual,
       false, "", ""},
      {"no start of image", Exif(kTiff) + kScan, Outcome::kUnusual, false, "", ""},
      {"a segment longer than the file", kStart + Exif(kTiff).substr(0, 12), Outcome::kUnusual,
       false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Passing true means no more bytes follow; the second test passes false and gets kNeedsMore
    // for the same kind of cut head.
    const JpegMetadataBlocks blocks = FindJpegMetadataBlocks(Bytes(c.file), true);
    EXPECT_EQ(blocks.outcome, c.outcome);
    // The blocks of any other outcome are not checked.
    if (c.outcome != Outcome::kFound) continue;
    EXPECT_EQ(blocks.has_exif, c.has_exif);
    EXPECT_EQ(Text(blocks.exif), c.exif);
    EXPECT_EQ(Text(blocks.photoshop), c.photoshop);
  }
}

// Read from a file in pieces, every beginning of a head asks for more bytes than it has until the
// walk ends; the whole head gives the same blocks at once.
TEST(JpegMetadataBlocks, APartOfTheHeadAsksForMore) {
  // The 3000-byte comment and the 5000-byte XMP packet make the head large, so the walk must ask
  // for more several times. The trailing "image data" lies past the scan and should never be
  // needed.
  const std::string file = kStart + Segment(0xFE, std::string(3000, 'c')) + Exif(kTiff) +
                           Xmp(std::string(5000, ' ')) + Photoshop(IptcResource("\x1C\x02\x05")) +
                           Frame() + kScan + "image data";
  const JpegMetadataBlocks whole = FindJpegMetadataBlocks(Bytes(file), true);
  ASSERT_EQ(whole.outcome, Outcome::kFound);
  // Starting at zero bytes checks that even an empty prefix asks for more instead of failing.
  std::size_t length = 0;
  int reads = 0;
  for (;;) {
    const JpegMetadataBlocks part = FindJpegMetadataBlocks(Bytes(file).first(length), false);
    if (part.outcome == Outcome::kFound) {
      EXPECT_EQ(Text(part.exif), Text(whole.exif));
      EXPECT_EQ(part.photoshop, whole.photoshop);
      break;
    }
    ASSERT_EQ(part.outcome, Outcome::kNeedsMore);
    // The requested size must grow each round, so the loop cannot stall, and it must stay within
    // the file.
    ASSERT_GT(part.needed, length);
    ASSERT_LE(part.needed, file.size());
    length = part.needed;
    ++reads;
  }
  // The walk ends at the scan segment, so it never asks for the image data after it.
  EXPECT_LT(length, file.size());
  EXPECT_GE(reads, 5);
}

}  // namespace
}  // namespace lumivo
