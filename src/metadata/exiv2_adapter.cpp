// Reads metadata through exiv2: turns its EXIF and IPTC data into the reader entries of
// exif_reader.h and keeps every exiv2 exception inside.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exiv2/exiv2.hpp>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "foundation/utf8.h"
#include "foundation/windows1252.h"
#include "imaging/heif_codec.h"
#include "imaging/webp_codec.h"
#include "metadata/descriptor_table.h"
#include "metadata/error_class_name.h"
#include "metadata/exif_reader.h"
#include "metadata/jpeg_metadata_blocks.h"

namespace lumivo {

namespace {

// Binary values longer than this are shown by their size, not byte by byte.
constexpr std::size_t kMaxBinaryTextBytes = 256;

void MuteExiv2Logging() {
  // exiv2 prints warnings about odd files on standard error; the collector reports problems as
  // ERROR- attributes instead.
  static const bool muted = [] {
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    return true;
  }();
  (void)muted;
}

std::string ExceptionClassName(const std::exception& e) {
  if (dynamic_cast<const Exiv2::AnyError*>(&e) != nullptr) return "Exiv2::Error";
  return ErrorClassName(e);
}

// --- Text -------------------------------------------------------------------------------------

// Text bytes of unknown encoding: kept when they are UTF-8, otherwise read as Windows-1252 (what
// cameras and older Windows software write).
std::string BytesToUtf8(std::string_view s) {
  return IsValidUtf8(s) ? std::string(s) : Windows1252ToUtf8(s);
}

// UTF-16 code units as UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::span<const std::uint8_t> bytes, bool little_endian) {
  std::string out;
  const std::size_t units = bytes.size() / 2;
  const auto unit = [&](std::size_t k) {
    const std::uint8_t a = bytes[2 * k];
    const std::uint8_t b = bytes[2 * k + 1];
    return static_cast<char16_t>(little_endian ? (a | (b << 8)) : ((a << 8) | b));
  };
  for (std::size_t k = 0; k < units; ++k) {
    const char16_t u = unit(k);
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units && unit(k + 1) >= 0xDC00 &&
        unit(k + 1) <= 0xDFFF) {
      AppendUtf8(out,
                 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (unit(k + 1) - 0xDC00));
      ++k;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

std::string_view UpToFirstNul(std::string_view s) { return s.substr(0, s.find('\0')); }

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && (s.back() == '\0' || s.back() == ' ')) s.remove_suffix(1);
  return s;
}

std::string_view AsChars(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Cuts a UTF-8 text to at most `limit` bytes without splitting a character.
std::string CutText(std::string s, std::size_t limit) {
  if (s.size() <= limit) return s;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
  s.resize(end);
  return s;
}

// UserComment: an 8-byte character code ("ASCII", "UNICODE", "JIS" or zeros) and the text.
std::string DecodeUserComment(std::span<const std::uint8_t> raw, bool little_endian) {
  if (raw.size() < 8) return BytesToUtf8(TrimRight(AsChars(raw)));
  const std::string_view code = UpToFirstNul(AsChars(raw.first(8)));
  std::span<const std::uint8_t> text = raw.subspan(8);
  if (code == "UNICODE") {
    if (text.size() >= 2 && text[0] == 0xFF && text[1] == 0xFE) {
      little_endian = true;
      text = text.subspan(2);
    } else if (text.size() >= 2 && text[0] == 0xFE && text[1] == 0xFF) {
      little_endian = false;
      text = text.subspan(2);
    }
    std::string utf8 = Utf16ToUtf8(text, little_endian);
    return std::string(TrimRight(utf8));
  }
  return BytesToUtf8(TrimRight(UpToFirstNul(AsChars(text))));
}

// --- Tag entries ------------------------------------------------------------------------------

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) !=
        std::toupper(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

// The table group of an exiv2 group: the standard directories, GPS, and the maker-note groups
// whose tag numbers the table describes. Epson and Sanyo notes use Olympus's layout; the make
// tells them apart.
std::optional<DescriptorGroup> TableGroup(const std::string& group, std::string_view make) {
  if (group == "Image" || group == "Photo" || group == "Iop" || group == "Thumbnail") {
    return DescriptorGroup::kStandard;
  }
  if (group == "GPSInfo") return DescriptorGroup::kGps;
  if (group == "Nikon2") return DescriptorGroup::kNikon2;
  if (group == "Nikon1" || group == "Nikon3") return DescriptorGroup::kNikon3;
  if (group == "Olympus" || group == "Olympus2") {
    if (StartsWithIgnoringCase(make, "EPSON")) return DescriptorGroup::kEpson;
    if (StartsWithIgnoringCase(make, "SANYO")) return DescriptorGroup::kSanyo;
    return DescriptorGroup::kOlympus;
  }
  if (group == "Casio") return DescriptorGroup::kCasio;
  if (group == "Fujifilm") return DescriptorGroup::kFuji;
  if (group == "Canon") return DescriptorGroup::kCanon;
  if (group == "Minolta") return DescriptorGroup::kMinolta;
  return std::nullopt;
}

ExifFormatting FormattingOf(DescriptorGroup group, std::uint16_t tag) {
  switch (group) {
    case DescriptorGroup::kGps:
      if (tag == 0x0002 || tag == 0x0004 || tag == 0x0014 || tag == 0x0016) {
        return ExifFormatting::kGpsPosition;
      }
      return tag == 0x0007 ? ExifFormatting::kOther : ExifFormatting::kNone;
    case DescriptorGroup::kStandard:
      // 0x02bc, the XMP packet, is text stored as bytes.
      if (tag == 0x9101 || tag == 0x9201 || tag == 0x9209 || tag == 0x9286 || tag == 0x02bc ||
          (tag >= 0x9c9b && tag <= 0x9c9f)) {
        return ExifFormatting::kOther;
      }
      return ExifFormatting::kNone;
    case DescriptorGroup::kNikon3:
      return (tag == 0x0084 || tag == 0x008d) ? ExifFormatting::kOther : ExifFormatting::kNone;
    case DescriptorGroup::kCanon:
      return (tag == 0x0001 || tag == 0x0004 || tag == 0x000f) ? ExifFormatting::kOther
                                                               : ExifFormatting::kNone;
    default:
      return ExifFormatting::kNone;
  }
}

bool IsIntegerType(int type) {
  return type == kExifByte || type == kExifShort || type == kExifLong || type == kExifSByte ||
         type == kExifSShort || type == kExifSLong;
}

std::vector<std::uint8_t> RawBytes(const Exiv2::Metadatum& datum, Exiv2::ByteOrder order) {
  const long size = datum.size();
  if (size <= 0) return {};
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(size));
  const long copied = datum.copy(raw.data(), order);
  raw.resize(static_cast<std::size_t>(std::clamp(copied, 0L, size)));
  return raw;
}

std::string PrintedText(const Exiv2::Exifdatum& datum, const Exiv2::ExifData& exif) {
  try {
    return datum.print(&exif);
  } catch (const std::exception&) {
    return datum.toString();
  }
}

// "HH:MM:SS" of the three rationals of a GPS time stamp; nullopt when they are not that.
std::optional<std::string> GpsTime(const Exiv2::Exifdatum& datum) {
  if (datum.count() != 3) return std::nullopt;
  int parts[3];
  for (int i = 0; i < 3; ++i) {
    const float v = datum.toFloat(i);
    if (!std::isfinite(v) || v < 0 || v >= 60) return std::nullopt;
    parts[i] = static_cast<int>(v);
  }
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", parts[0], parts[1], parts[2]);
  return std::string(text);
}

struct CollectContext {
  const Exiv2::ExifData& exif;
  Exiv2::ByteOrder order;
  bool little_endian;
  std::string gps_date;  // GPSDateStamp as written, "YYYY:MM:DD", or empty
};

std::string DecodedText(const Exiv2::Exifdatum& datum, DescriptorGroup group, int type,
                        std::span<const std::uint8_t> raw, const CollectContext& context) {
  const std::uint16_t tag = datum.tag();
  if (group == DescriptorGroup::kStandard) {
    if (tag == 0x9286) return DecodeUserComment(raw, context.little_endian);
    if (tag >= 0x9c9b && tag <= 0x9c9f) {
      std::string text = Utf16ToUtf8(raw, true);
      return std::string(TrimRight(text));
    }
    if (tag == 0x02bc) return BytesToUtf8(TrimRight(AsChars(raw)));
  }
  if (group == DescriptorGroup::kGps) {
    // Kind-5 tags become date/times from "YYYY:MM:DD HH:MM:SS", so the GPS date and time (UTC)
    // are given in that form.
    if (tag == 0x0007) {
      const std::optional<std::string> time = GpsTime(datum);
      if (time && !context.gps_date.empty()) return context.gps_date + " " + *time;
      if (time) return *time;
    }
    if (tag == 0x001d && !context.gps_date.empty()) return context.gps_date + " 00:00:00";
  }
  if (type == kExifAscii) return BytesToUtf8(TrimRight(UpToFirstNul(AsChars(raw))));
  if ((type == kExifUndefined || type == kExifByte || type == kExifSByte) &&
      raw.size() > kMaxBinaryTextBytes) {
    return "(" + std::to_string(datum.size()) + " bytes binary data)";
  }
  return BytesToUtf8(PrintedText(datum, context.exif));
}

void AddEntry(std::vector<ExifTagEntry>& entries, ExifTagEntry entry) {
  if (entry.Raw.size() > ExifReader::kMaxValueBytes) entry.Raw.resize(ExifReader::kMaxValueBytes);
  if (entry.Type == kExifUndefined) entry.UndefinedLength = entry.Raw.size();
  entry.Text = CutText(std::move(entry.Text), ExifReader::kMaxValueBytes);
  entries.push_back(std::move(entry));
}

// Canon's camera settings, shot info and custom functions arrive from exiv2 split into groups of
// their own; each is gathered back into the one maker-note entry the table names.
struct CanonArray {
  const char* group;
  std::uint16_t tag;
  std::vector<std::uint8_t> raw;
  std::string text;
  bool found = false;
};

void CollectExif(ExifReader& reader, const Exiv2::ExifData& exif, Exiv2::ByteOrder order) {
  CollectContext context{exif, order, order != Exiv2::bigEndian, {}};
  std::string make;
  if (auto it = exif.findKey(Exiv2::ExifKey("Exif.Image.Make")); it != exif.end()) {
    make = it->toString();
  }
  if (auto it = exif.findKey(Exiv2::ExifKey("Exif.GPSInfo.GPSDateStamp")); it != exif.end()) {
    const std::string date = it->toString();
    if (date.size() >= 10) context.gps_date = date.substr(0, 10);
  }
  CanonArray canon[] = {
      {"CanonCs", 0x0001, {}, {}}, {"CanonSi", 0x0004, {}, {}}, {"CanonCf", 0x000f, {}, {}}};

  // The thumbnail's IFD1 repeats tag numbers of IFD0 (Orientation, XResolution, ...). Its entries
  // come first so that the main picture's, added later, are the ones found by name.
  std::vector<ExifTagEntry> thumbnail;
  std::vector<ExifTagEntry> entries;
  for (const Exiv2::Exifdatum& datum : exif) {
    if (thumbnail.size() + entries.size() >= ExifReader::kMaxEntries) break;
    const std::string group_name = datum.groupName();
    const std::uint16_t tag = datum.tag();
    if (CanonArray* array =
            std::find_if(std::begin(canon), std::end(canon),
                         [&](const CanonArray& a) { return group_name == a.group; });
        array != std::end(canon)) {
      if (array->raw.size() < ExifReader::kMaxValueBytes) {
        const std::vector<std::uint8_t> raw = RawBytes(datum, order);
        array->raw.insert(array->raw.end(), raw.begin(), raw.end());
        // Elements exiv2 has no name for ("0x0000") stay in the bytes but out of the text.
        const std::string element = datum.tagName();
        if (!element.starts_with("0x")) {
          if (!array->text.empty()) array->text += ", ";
          array->text += element + ": " + BytesToUtf8(PrintedText(datum, exif));
        }
      }
      array->found = true;
      continue;
    }
    const std::optional<DescriptorGroup> group = TableGroup(group_name, make);
    if (!group) continue;
    const ExifFormatDescriptor* row = FindGroupDescriptor(*group, tag);
    // Maker-note tags the table does not describe stay out; standard and GPS tags the table
    // lacks go on under exiv2's name, so the collector reports them.
    if (row == nullptr && *group != DescriptorGroup::kStandard && *group != DescriptorGroup::kGps) {
      continue;
    }
    ExifTagEntry entry;
    entry.Tag = tag;
    const int type = static_cast<int>(datum.typeId());
    entry.Type = static_cast<std::uint16_t>(type >= 0 && type <= 12 ? type : 0);
    entry.Prefix = row != nullptr ? std::string(row->Prefix) : std::string();
    entry.Name = row != nullptr ? std::string(row->Name) : datum.tagName();
    entry.Raw = RawBytes(datum, order);
    entry.Formatting = FormattingOf(*group, tag);
    entry.Text = DecodedText(datum, *group, entry.Type, entry.Raw, context);
    // The table marks coded values (kind 6); their text is exiv2's name for the code.
    if (IsIntegerType(entry.Type) && entry.Formatting == ExifFormatting::kNone && row != nullptr &&
        row->Kind == kKindCode) {
      entry.CodeText = datum.toString() + ":" + entry.Text;
    }
    AddEntry(group_name == "Thumbnail" ? thumbnail : entries, std::move(entry));
  }

  for (CanonArray& array : canon) {
    if (!array.found) continue;
    const ExifFormatDescriptor* row = FindGroupDescriptor(DescriptorGroup::kCanon, array.tag);
    if (row == nullptr) continue;
    ExifTagEntry entry;
    entry.Tag = array.tag;
    entry.Type = kExifShort;
    entry.Prefix = std::string(row->Prefix);
    entry.Name = std::string(row->Name);
    entry.Raw = std::move(array.raw);
    entry.Text = std::move(array.text);
    entry.Formatting = ExifFormatting::kOther;
    AddEntry(entries, std::move(entry));
  }
  reader.Entries = std::move(thumbnail);
  reader.Entries.insert(reader.Entries.end(), std::make_move_iterator(entries.begin()),
                        std::make_move_iterator(entries.end()));
}

void CollectIptc(ExifReader& reader, const Exiv2::IptcData& iptc) {
  for (const Exiv2::Iptcdatum& datum : iptc) {
    if (reader.IptcPairs.size() >= ExifReader::kMaxEntries) break;
    const int record = datum.record();
    if (record != 2 && record != 8) continue;
    std::string value;
    if (record == 2 && datum.tag() == 0) {
      value = datum.toString();  // the record version, a binary number
    } else {
      // The bytes as stored: dates stay "YYYYMMDD", times "HHMMSS+HHMM".
      const std::vector<std::uint8_t> raw = RawBytes(datum, Exiv2::bigEndian);
      value = BytesToUtf8(AsChars(raw));
    }
    reader.IptcPairs.push_back(IptcDatasetDescription(record, datum.tag()) + "=" +
                               CutText(std::move(value), ExifReader::kMaxValueBytes));
  }
  reader.HasIptc = !reader.IptcPairs.empty();
}

void NoteError(ExifReader& reader, std::string error_class, std::string message) {
  if (!reader.ErrorClass.empty()) return;
  reader.ErrorClass = std::move(error_class);
  reader.ErrorMessage = std::move(message);
}

// Turns decoded EXIF and IPTC data into the reader's entries.
bool Collect(ExifReader& reader, const Exiv2::ExifData& exif, const Exiv2::IptcData& iptc,
             Exiv2::ByteOrder order) {
  try {
    if (order == Exiv2::invalidByteOrder) order = Exiv2::littleEndian;
    reader.LittleEndian = order == Exiv2::littleEndian;
    CollectExif(reader, exif, order);
    reader.HasExif = !reader.Entries.empty();
    CollectIptc(reader, iptc);
  } catch (const std::exception& e) {
    NoteError(reader, ExceptionClassName(e), e.what());
  } catch (...) {
    NoteError(reader, "unknown", "Unknown error while reading the metadata");
  }
  return reader.HasExif || reader.HasIptc;
}

bool ReadImage(ExifReader& reader, Exiv2::Image& image) {
  try {
    image.readMetadata();
  } catch (const std::exception& e) {
    NoteError(reader, ExceptionClassName(e), e.what());
  } catch (...) {
    NoteError(reader, "unknown", "Unknown error while reading the metadata");
  }
  return Collect(reader, image.exifData(), image.iptcData(), image.byteOrder());
}

struct DecodedJpeg {
  Exiv2::ExifData exif;
  Exiv2::IptcData iptc;
  Exiv2::ByteOrder order = Exiv2::invalidByteOrder;
};

// Decodes the blocks of a JPEG head as exiv2's JPEG reader decodes them. Empty when one of its
// parsers throws: exiv2 reading the whole file then says what is wrong, as it always has.
std::optional<DecodedJpeg> DecodeJpegBlocks(const JpegMetadataBlocks& blocks) {
  MuteExiv2Logging();
  DecodedJpeg decoded;
  try {
    if (blocks.has_exif) {
      decoded.order = Exiv2::ExifParser::decode(decoded.exif, blocks.exif.data(),
                                                static_cast<std::uint32_t>(blocks.exif.size()));
      if (!blocks.exif.empty() && decoded.order == Exiv2::invalidByteOrder) decoded.exif.clear();
    }
    if (blocks.photoshop.empty()) return decoded;
    std::vector<Exiv2::byte> iptc;
    const Exiv2::byte* record = nullptr;
    std::uint32_t header_size = 0;
    std::uint32_t data_size = 0;
    const Exiv2::byte* at = blocks.photoshop.data();
    const Exiv2::byte* end = at + blocks.photoshop.size();
    while (at < end && Exiv2::Photoshop::locateIptcIrb(at, static_cast<long>(end - at), &record,
                                                       &header_size, &data_size) == 0) {
      iptc.insert(iptc.end(), record + header_size, record + header_size + data_size);
      at = record + header_size + data_size + (data_size & 1);
    }
    if (!iptc.empty() && Exiv2::IptcParser::decode(decoded.iptc, iptc.data(),
                                                   static_cast<std::uint32_t>(iptc.size())) != 0) {
      decoded.iptc.clear();
    }
  } catch (...) {
    return std::nullopt;
  }
  return decoded;
}

// The EXIF and IPTC of a JPEG file read from its head alone, without the XMP packet that
// exiv2's JPEG reader would parse too (a third of the work of a page build). Empty when exiv2
// must read the file itself: a file that cannot be opened, that changes while it is read, or
// whose layout exiv2 would complain about.
std::optional<DecodedJpeg> ReadJpegHead(const std::string& path, bool& regular_file) {
  regular_file = true;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  struct stat info {};
  if (fstat(fd, &info) != 0) return std::nullopt;
  regular_file = S_ISREG(info.st_mode);
  if (!regular_file) return std::nullopt;
  const auto file_size = static_cast<std::size_t>(info.st_size);
  // What a small photo's head needs; a camera's preview or profile takes a read or two more.
  constexpr std::size_t kFirstRead = 4096;
  std::unique_ptr<std::uint8_t[]> head;
  std::size_t got = 0;
  std::size_t want = std::min(file_size, kFirstRead);
  for (;;) {
    auto grown = std::make_unique_for_overwrite<std::uint8_t[]>(want);
    if (got > 0) std::memcpy(grown.get(), head.get(), got);
    head = std::move(grown);
    while (got < want) {
      const ssize_t n = pread(fd, head.get() + got, want - got, static_cast<off_t>(got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return std::nullopt;
      got += static_cast<std::size_t>(n);
    }
    const JpegMetadataBlocks blocks = FindJpegMetadataBlocks({head.get(), want}, want == file_size);
    switch (blocks.outcome) {
      case JpegMetadataBlocks::Outcome::kFound:
        return DecodeJpegBlocks(blocks);
      case JpegMetadataBlocks::Outcome::kNeedsMore:
        want = std::min(file_size, std::max(blocks.needed, 2 * want));
        break;
      case JpegMetadataBlocks::Outcome::kUnusual:
        return std::nullopt;
    }
  }
}

enum class FileKind { kJpeg, kTiff, kHeif, kWebp };

// exiv2 0.27 hands its I/O objects over as std::auto_ptr, which C++17 deprecates.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

bool ReadIo(ExifReader& reader, Exiv2::BasicIo::AutoPtr io, FileKind kind) {
  MuteExiv2Logging();
  try {
    std::unique_ptr<Exiv2::Image> image;
    switch (kind) {
      case FileKind::kJpeg:
        image = std::make_unique<Exiv2::JpegImage>(std::move(io), false);
        break;
      case FileKind::kTiff:
        image = std::make_unique<Exiv2::TiffImage>(std::move(io), false);
        break;
      case FileKind::kHeif:
      case FileKind::kWebp:
        // ReadContainerExif hands over the EXIF block itself.
        image = std::make_unique<Exiv2::TiffImage>(std::move(io), false);
        break;
    }
    return ReadImage(reader, *image);
  } catch (const std::exception& e) {
    NoteError(reader, ExceptionClassName(e), e.what());
  } catch (...) {
    NoteError(reader, "unknown", "Unknown error while reading the metadata");
  }
  return false;
}

// The bytes of a file, read through one descriptor; nullopt when it cannot be opened. Bytes
// of a file that another program shortened or rewrote meanwhile may mix two versions, and
// values read from them would be shown as if they were the photo's, so that is an error.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  struct stat before {};
  if (fstat(fd, &before) != 0) throw std::system_error(errno, std::generic_category(), path);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(before.st_size));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw std::system_error(errno, std::generic_category(), path);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  struct stat after {};
  if (fstat(fd, &after) != 0) throw std::system_error(errno, std::generic_category(), path);
  if (got != bytes.size() || after.st_size != before.st_size ||
      after.st_mtim.tv_sec != before.st_mtim.tv_sec ||
      after.st_mtim.tv_nsec != before.st_mtim.tv_nsec) {
    throw std::runtime_error("die Datei wurde während des Lesens verändert");
  }
  return bytes;
}

std::optional<FileKind> KindOfExtension(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == ".jpg" || ext == ".jpeg" || ext == ".jpe") return FileKind::kJpeg;
  if (ext == ".tif" || ext == ".tiff" || ext == ".nef") return FileKind::kTiff;
  if (ext == ".heic" || ext == ".heif" || ext == ".avif") return FileKind::kHeif;
  if (ext == ".webp") return FileKind::kWebp;
  return std::nullopt;
}

// exiv2 0.27 finds the EXIF item of some HEIF files but not of others (HEIC from libheif among
// them), and in a WebP file it looks for a little-endian TIFF header anywhere in the EXIF chunk
// before it looks for a big-endian one at its start, so a big-endian block holding the bytes
// "II*" (in a description, a maker note, the thumbnail) is read from the wrong place and loses
// every tag, the orientation too. So the container's own library takes the block out and exiv2
// reads that.
bool ReadContainerExif(ExifReader& reader, std::span<const std::uint8_t> file, FileKind kind) {
  const std::vector<std::uint8_t> tiff =
      kind == FileKind::kHeif ? HeifExifBlock(file) : WebpExifBlock(file);
  if (tiff.empty()) return false;
  return ReadIo(
      reader,
      Exiv2::BasicIo::AutoPtr(new Exiv2::MemIo(tiff.data(), static_cast<long>(tiff.size()))), kind);
}

FileKind KindOfBytes(const std::uint8_t* data, std::size_t size) {
  if (size >= 2 && data[0] == 0xFF && data[1] == 0xD8) return FileKind::kJpeg;
  if (size >= 12 && std::memcmp(data + 4, "ftyp", 4) == 0) return FileKind::kHeif;
  if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WEBP", 4) == 0) {
    return FileKind::kWebp;
  }
  return FileKind::kTiff;
}

}  // namespace

bool ExifReader::ReadFile(const std::string& path) {
  Clear();
  try {
    const std::filesystem::path file(path);
    const std::optional<FileKind> kind = KindOfExtension(file);
    if (!kind) return false;
    if (*kind == FileKind::kJpeg) {
      bool regular_file = true;
      const std::optional<DecodedJpeg> decoded = ReadJpegHead(path, regular_file);
      if (!regular_file) return false;
      if (decoded) return Collect(*this, decoded->exif, decoded->iptc, decoded->order);
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
    // exiv2 maps a TIFF file into memory, and a file shortened while it is read would end the
    // process with SIGBUS, so it is read into a buffer of our own first, as HEIF and WebP files
    // are, whose libraries read from memory. A JPEG is read segment by segment and only its
    // head is needed.
    if (*kind != FileKind::kJpeg) {
      const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path);
      if (!bytes || bytes->empty()) return false;
      return ReadBuffer(bytes->data(), bytes->size());
    }
    return ReadIo(*this, Exiv2::BasicIo::AutoPtr(new Exiv2::FileIo(path)), *kind);
  } catch (const std::exception& e) {
    NoteError(*this, ExceptionClassName(e), e.what());
  }
  return false;
}

bool ExifReader::ReadBuffer(const std::uint8_t* data, std::size_t size) {
  Clear();
  if (data == nullptr || size == 0 || size > static_cast<std::size_t>(LONG_MAX)) return false;
  try {
    const FileKind kind = KindOfBytes(data, size);
    if (kind == FileKind::kHeif || kind == FileKind::kWebp) {
      return ReadContainerExif(*this, {data, size}, kind);
    }
    if (kind == FileKind::kJpeg) {
      const JpegMetadataBlocks blocks = FindJpegMetadataBlocks({data, size}, true);
      if (blocks.outcome == JpegMetadataBlocks::Outcome::kFound) {
        if (const std::optional<DecodedJpeg> decoded = DecodeJpegBlocks(blocks)) {
          return Collect(*this, decoded->exif, decoded->iptc, decoded->order);
        }
      }
    }
    return ReadIo(*this, Exiv2::BasicIo::AutoPtr(new Exiv2::MemIo(data, static_cast<long>(size))),
                  kind);
  } catch (const std::exception& e) {
    NoteError(*this, ExceptionClassName(e), e.what());
  }
  return false;
}

std::vector<std::vector<std::uint8_t>> ReadExifPreviews(const std::string& path,
                                                        int min_longer_side) {
  std::vector<std::vector<std::uint8_t>> previews;
  MuteExiv2Logging();
  try {
    std::error_code error;
    if (KindOfExtension(path) != FileKind::kJpeg ||
        !std::filesystem::is_regular_file(path, error)) {
      return previews;
    }
    Exiv2::JpegImage image(Exiv2::BasicIo::AutoPtr(new Exiv2::FileIo(path)), false);
    image.readMetadata();
    const Exiv2::PreviewManager manager(image);
    for (const Exiv2::PreviewProperties& properties : manager.getPreviewProperties()) {
      if (properties.mimeType_ != "image/jpeg") continue;
      // An unknown size (0) is found out when the preview is decoded.
      const auto longer = std::max(properties.width_, properties.height_);
      if (longer != 0 && longer < static_cast<std::uint32_t>(std::max(min_longer_side, 0))) {
        continue;
      }
      const Exiv2::PreviewImage preview = manager.getPreviewImage(properties);
      if (preview.pData() == nullptr || preview.size() == 0) continue;
      previews.emplace_back(preview.pData(), preview.pData() + preview.size());
    }
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    // A preview that cannot be read is none: the picture itself is decoded instead.
    previews.clear();
  }
  return previews;
}

#pragma GCC diagnostic pop

std::string Exiv2LibraryVersion() { return Exiv2::versionString(); }

}  // namespace lumivo
