/*
 * Builds TIFF bytes from fields stored per IFD, and wraps them, together with a raw IPTC dataset
 * stream, into a minimal JPEG. Adder methods only record fields in ifds_ or append to iptc_.
 * Tiff() does all the layout at the end: first it computes each IFD's offset, then patches the
 * pointer fields and writes entries and out-of-line data. Jpeg() calls Tiff(), so both can be
 * called any number of times on one builder. Put applies the chosen byte order to every multi-byte
 * TIFF number.
 */
#pragma once

// Builds tiny JPEG and TIFF files with chosen EXIF tags and IPTC datasets, so tests control every
// byte the reader sees (byte order, text encodings, odd values).

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace lumivo::testing {

// Also the map key order, so IFDs are laid out as IFD0, EXIF, GPS, IFD1.
enum class ExifIfd { k0, kExif, kGps, k1 };

class ExifBuilder {
 public:
  explicit ExifBuilder(bool little_endian = true) : little_(little_endian) {}

  // Adds the terminating NUL and counts it, so "N" becomes count 2.
  ExifBuilder& Ascii(ExifIfd ifd, std::uint16_t tag, const std::string& text) {
    std::vector<std::uint8_t> data(text.begin(), text.end());
    data.push_back(0);
    return Field(ifd, tag, 2, static_cast<std::uint32_t>(data.size()), data);
  }
  ExifBuilder& Bytes(ExifIfd ifd, std::uint16_t tag, std::uint16_t type,
                     const std::vector<std::uint8_t>& data) {
    return Field(ifd, tag, type, static_cast<std::uint32_t>(data.size()), data);
  }
  // The count is the number of values, while data holds two bytes per value in the builder's byte
  // order.
  ExifBuilder& Short(ExifIfd ifd, std::uint16_t tag, const std::vector<std::uint16_t>& values) {
    std::vector<std::uint8_t> data;
    for (std::uint16_t v : values) Put(data, v, 2);
    return Field(ifd, tag, 3, static_cast<std::uint32_t>(values.size()), data);
  }
  ExifBuilder& Long(ExifIfd ifd, std::uint16_t tag, const std::vector<std::uint32_t>& values) {
    std::vector<std::uint8_t> data;
    for (std::uint32_t v : values) Put(data, v, 4);
    return Field(ifd, tag, 4, static_cast<std::uint32_t>(values.size()), data);
  }
  // RATIONAL (type 5) or, with is_signed, SRATIONAL (type 10).
  ExifBuilder& Rational(ExifIfd ifd, std::uint16_t tag,
                        const std::vector<std::pair<std::int64_t, std::int64_t>>& values,
                        bool is_signed = false) {
    std::vector<std::uint8_t> data;
    for (const auto& [n, d] : values) {
      // Both halves are cut to 32 bits, so negative signed parts are stored in two's complement.
      Put(data, static_cast<std::uint32_t>(n), 4);
      Put(data, static_cast<std::uint32_t>(d), 4);
    }
    return Field(ifd, tag, is_signed ? 10 : 5, static_cast<std::uint32_t>(values.size()), data);
  }
  // Each dataset is the byte 0x1C, record, dataset, then a two-byte big-endian length, whatever
  // byte order the TIFF part uses.
  ExifBuilder& Iptc(int record, int dataset, const std::string& value) {
    iptc_.push_back(0x1C);
    iptc_.push_back(static_cast<std::uint8_t>(record));
    iptc_.push_back(static_cast<std::uint8_t>(dataset));
    iptc_.push_back(static_cast<std::uint8_t>(value.size() >> 8));
    iptc_.push_back(static_cast<std::uint8_t>(value.size() & 0xFF));
    iptc_.insert(iptc_.end(), value.begin(), value.end());
    return *this;
  }

  // The TIFF structure: header, IFD0 (with pointers to the EXIF and GPS IFDs when they have
  // fields), then IFD1 when it has fields.
  std::string Tiff() const {
    // Works on a copy, so adding the pointer fields leaves ifds_ unchanged and Tiff() stays const.
    std::map<ExifIfd, std::vector<ExifField>> ifds = ifds_;
    const bool has_exif = ifds.count(ExifIfd::kExif) != 0;
    const bool has_gps = ifds.count(ExifIfd::kGps) != 0;
    // Pointer fields start with four zero bytes, which fit inline, so the IFD size already counts
    // them before their real offsets are known.
    if (has_exif) ifds[ExifIfd::k0].push_back({0x8769, 4, 1, std::vector<std::uint8_t>(4)});
    if (has_gps) ifds[ExifIfd::k0].push_back({0x8825, 4, 1, std::vector<std::uint8_t>(4)});
    ifds[ExifIfd::k0];  // IFD0 always exists

    const ExifIfd order[] = {ExifIfd::k0, ExifIfd::kExif, ExifIfd::kGps, ExifIfd::k1};
    std::map<ExifIfd, std::uint32_t> offsets;
    // The eight-byte header comes first; each IFD then follows at the end of the previous one,
    // data area included.
    std::uint32_t at = 8;
    for (ExifIfd id : order) {
      if (ifds.count(id) == 0) continue;
      offsets[id] = at;
      at += Size(ifds[id]);
    }
    // Now that offsets are known, the placeholder in each pointer field is overwritten with its
    // target IFD's offset.
    auto patch = [&](std::uint16_t tag, ExifIfd target) {
      for (ExifField& f : ifds[ExifIfd::k0]) {
        if (f.tag == tag) {
          f.data.clear();
          Put(f.data, offsets[target], 4);
        }
      }
    };
    if (has_exif) patch(0x8769, ExifIfd::kExif);
    if (has_gps) patch(0x8825, ExifIfd::kGps);

    std::vector<std::uint8_t> out;
    out.push_back(little_ ? 'I' : 'M');
    out.push_back(little_ ? 'I' : 'M');
    // The header holds 42 and then the offset of IFD0, which is always 8.
    Put(out, 42, 2);
    Put(out, 8, 4);
    for (ExifIfd id : order) {
      if (ifds.count(id) == 0) continue;
      std::vector<ExifField> fields = ifds[id];
      // Entries are written in ascending tag order.
      std::sort(fields.begin(), fields.end(),
                [](const ExifField& a, const ExifField& b) { return a.tag < b.tag; });
      const std::uint32_t start = offsets[id];
      // Out-of-line values start right after the entry count, the 12-byte entries and the 4-byte
      // next-IFD offset, which is the same layout Size() assumes.
      std::uint32_t data_at = start + 2 + 12 * static_cast<std::uint32_t>(fields.size()) + 4;
      std::vector<std::uint8_t> data_area;
      Put(out, fields.size(), 2);
      for (const ExifField& f : fields) {
        Put(out, f.tag, 2);
        Put(out, f.type, 2);
        Put(out, f.count, 4);
        // Values of up to four bytes are stored in the entry itself, padded with zeros.
        if (f.data.size() <= 4) {
          std::vector<std::uint8_t> inline_value = f.data;
          inline_value.resize(4, 0);
          out.insert(out.end(), inline_value.begin(), inline_value.end());
        } else {
          Put(out, data_at + data_area.size(), 4);
          data_area.insert(data_area.end(), f.data.begin(), f.data.end());
          // Each out-of-line value is padded to an even length, matching the rounding in Size().
          if (data_area.size() % 2 != 0) data_area.push_back(0);
        }
      }
      const bool link_ifd1 = id == ExifIfd::k0 && ifds.count(ExifIfd::k1) != 0;
      // IFD0's next-IFD offset links to IFD1 when it exists; every other chain ends with 0.
      Put(out, link_ifd1 ? offsets[ExifIfd::k1] : 0, 4);
      out.insert(out.end(), data_area.begin(), data_area.end());
    }
    return std::string(out.begin(), out.end());
  }

  // A JPEG holding the EXIF segment (when there are fields) and the IPTC block (when there are
  // datasets) before the end-of-image marker.
  std::string Jpeg() const {
    // Starts with the SOI marker and ends with EOI; the segments are left out when they have
    // nothing to hold.
    std::string out = "\xFF\xD8";
    if (!ifds_.empty()) out += Segment(0xE1, std::string("Exif\0\0", 6) + Tiff());
    if (!iptc_.empty()) {
      // An image-resource header around the IPTC stream: signature, resource id, an empty name
      // padded to even length, then a four-byte big-endian size.
      std::string block = std::string("Photoshop 3.0\0", 14) + "8BIM" + std::string("\x04\x04", 2) +
                          std::string("\0\0", 2);
      const std::uint32_t size = static_cast<std::uint32_t>(iptc_.size());
      block += static_cast<char>(size >> 24);
      block += static_cast<char>((size >> 16) & 0xFF);
      block += static_cast<char>((size >> 8) & 0xFF);
      block += static_cast<char>(size & 0xFF);
      block.append(iptc_.begin(), iptc_.end());
      if (iptc_.size() % 2 != 0) block += '\0';
      out += Segment(0xED, block);
    }
    out += "\xFF\xD9";
    return out;
  }

  // UTF-16 code units of `text` (ASCII or Latin-1 bytes) in little-endian order, NUL-terminated,
  // as Windows writes its XP tags.
  static std::vector<std::uint8_t> Ucs2Le(const std::u16string& text) {
    std::vector<std::uint8_t> out;
    for (char16_t c : text) {
      out.push_back(static_cast<std::uint8_t>(c & 0xFF));
      out.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    out.push_back(0);
    out.push_back(0);
    return out;
  }

 private:
  struct ExifField {
    std::uint16_t tag;
    std::uint16_t type;
    std::uint32_t count;
    std::vector<std::uint8_t> data;
  };

  ExifBuilder& Field(ExifIfd ifd, std::uint16_t tag, std::uint16_t type, std::uint32_t count,
                     const std::vector<std::uint8_t>& data) {
    ifds_[ifd].push_back({tag, type, count, data});
    return *this;
  }

  // Writes the low `size` bytes of v; with size 2 and v 0x0102 this gives 02 01 in little-endian
  // and 01 02 in big-endian.
  void Put(std::vector<std::uint8_t>& out, std::uint64_t v, int size) const {
    for (int i = 0; i < size; ++i) {
      const int shift = little_ ? 8 * i : 8 * (size - 1 - i);
      out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
    }
  }

  // Must agree byte for byte with what Tiff() writes, or every later IFD offset is wrong; a 5-byte
  // value counts as 6.
  static std::uint32_t Size(const std::vector<ExifField>& fields) {
    std::uint32_t size = 2 + 12 * static_cast<std::uint32_t>(fields.size()) + 4;
    for (const ExifField& f : fields) {
      if (f.data.size() > 4) size += static_cast<std::uint32_t>((f.data.size() + 1) / 2 * 2);
    }
    return size;
  }

  // The two length bytes are big-endian and count themselves plus the payload, but not the marker.
  static std::string Segment(int marker, const std::string& payload) {
    const std::size_t length = payload.size() + 2;
    std::string out;
    out += '\xFF';
    out += static_cast<char>(marker);
    out += static_cast<char>(length >> 8);
    out += static_cast<char>(length & 0xFF);
    return out + payload;
  }

  bool little_;
  std::map<ExifIfd, std::vector<ExifField>> ifds_;
  std::vector<std::uint8_t> iptc_;
};

}  // namespace lumivo::testing
