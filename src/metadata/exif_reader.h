#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lumivo {

// EXIF field types, TIFF 6.0 numbering.
inline constexpr int kExifByte = 1;
inline constexpr int kExifAscii = 2;
inline constexpr int kExifShort = 3;
inline constexpr int kExifLong = 4;
inline constexpr int kExifRational = 5;
inline constexpr int kExifSByte = 6;
inline constexpr int kExifUndefined = 7;
inline constexpr int kExifSShort = 8;
inline constexpr int kExifSLong = 9;
inline constexpr int kExifSRational = 10;
inline constexpr int kExifFloat = 11;
inline constexpr int kExifDouble = 12;

// Bytes per component of a field type: 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8 for types 1 to 12;
// 0 for any other type.
int ExifComponentSize(int type);

// How the reader turns a tag's value into text. kGpsPosition marks the four GPS coordinates
// (three rationals: degrees, minutes, seconds); kOther marks tags whose decoded text is their value
// (flash, comments, Windows title and keywords, lens names, ...).
enum class ExifFormatting { kNone, kGpsPosition, kOther };

// One tag entry of a picture's EXIF data, with the name of the descriptor table.
struct ExifTagEntry {
  std::uint16_t Tag = 0;
  std::uint16_t Type = 0;  // EXIF field type; 0 or above 12 when the reader has no TIFF type
  std::string Prefix;      // maker of a maker-note tag as the descriptor table names it, else empty
  std::string Name;  // tag name of the descriptor table, or the reader's own for tags it lacks
  std::vector<std::uint8_t> Raw;    // all components, in the file's byte order
  std::size_t UndefinedLength = 0;  // byte length of an UNDEFINED value
  std::string Text;                 // decoded display text, UTF-8
  std::string CodeText;  // "code:text" pairs separated by ","; empty for values that are no codes
  ExifFormatting Formatting = ExifFormatting::kNone;
};

// The EXIF/IPTC reader the collector works from: reads a JPEG or TIFF file and holds its tag
// entries and IPTC datasets. Reading never throws; what the file's parser reports goes to
// ErrorClass/ErrorMessage and the data found up to that point is kept.
//
// Limits against hostile files: at most kMaxEntries tag entries and IPTC datasets are kept, a
// value's raw bytes are cut at kMaxValueBytes, and a decoded text at kMaxValueBytes.
struct ExifReader {
  static constexpr std::size_t kMaxEntries = 10000;
  static constexpr std::size_t kMaxValueBytes = 65536;

  bool HasExif = false;
  bool HasIptc = false;
  bool LittleEndian = true;  // byte order of the file's EXIF data (of Raw)
  std::vector<ExifTagEntry> Entries;
  // IPTC record 2 datasets as "description=value", in file order, repeated datasets once each.
  // Descriptions: "Object Name", "Keywords", "Date Created", ... ; "Custom_" + dataset number for
  // record version 2:0, datasets without description and those of record 8.
  std::vector<std::string> IptcPairs;
  std::string ErrorClass;  // empty when the parser reported nothing
  std::string ErrorMessage;

  // Clears the reader and reads `path`. False, with nothing read, when the file does not exist or
  // its extension (any case) is none of .jpg, .jpeg, .jpe (read as JPEG), .tif, .tiff, .nef
  // (read as TIFF), .heic, .heif, .avif (the EXIF item of a HEIF file) and .webp (its EXIF
  // chunk). Otherwise true when any EXIF or IPTC data was found; the parser's complaint, if any,
  // is in ErrorClass/ErrorMessage either way.
  bool ReadFile(const std::string& path);
  // As ReadFile for a file's bytes in memory: JPEG when they begin with FF D8, HEIF when a
  // "ftyp" box opens them, WebP for a RIFF "WEBP" container, else TIFF. The buffer is only read
  // during the call.
  bool ReadBuffer(const std::uint8_t* data, std::size_t size);

  void Clear();

  // The 32-bit signed integer of the first 4 bytes in the file's byte order; 0 when fewer.
  std::int32_t Int32(std::span<const std::uint8_t> bytes) const;
  // The numeric value of one component of BYTE, SHORT, LONG, SBYTE, SSHORT, SLONG, FLOAT or
  // DOUBLE in the file's byte order; 0 for other types or too few bytes.
  double ComponentValue(int type, std::span<const std::uint8_t> bytes) const;
};

// The reader's description of IPTC dataset record:number as used in IptcPairs: the 47 described
// datasets of record 2 ("Object Name" for 2:5, "Province/State" for 2:95, ...), "Custom_" + number
// for every other dataset.
std::string IptcDatasetDescription(int record, int dataset);

// The JPEG previews a camera embedded in the JPEG file at `path` (the EXIF thumbnail, a maker
// note's larger preview) whose longer side is at least `min_longer_side` pixels, smallest first,
// in the picture's stored orientation. Empty for any other file and on every error; never throws
// but for memory running out.
std::vector<std::vector<std::uint8_t>> ReadExifPreviews(const std::string& path,
                                                        int min_longer_side);

// The version the linked exiv2 library reports at run time ("0.27.6").
std::string Exiv2LibraryVersion();

}  // namespace lumivo
