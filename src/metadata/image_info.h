#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "metadata/datetime_pattern.h"
#include "metadata/format_descriptor.h"
#include "metadata/image_attribute.h"

namespace lumivo {

struct ExifReader;
struct ExifTagEntry;

// Raised when a text from the file should be a number or date and is not.
class ConvertError : public std::runtime_error {
 public:
  explicit ConvertError(const std::string& message) : std::runtime_error(message) {}
};

// Raised when a value from the file would need a division by zero.
class ZeroDivideError : public std::runtime_error {
 public:
  explicit ZeroDivideError(const std::string& message) : std::runtime_error(message) {}
};

// Everything known about one picture file as a list of named attributes: EXIF tags (EXIF-...),
// IPTC fields (IPTC-...), values derived from them (CALC-...) and error notes (ERROR-...).
//
// The list is ordered by name without regard to case (ASCII order of the upper-cased names) and
// may hold several attributes of one name; among those, the one added last comes last. The list
// owns its attributes; pointers it hands out live until the next Clear or ReadFromFile.
class ImageInfo {
 public:
  ImageInfo();
  ~ImageInfo();
  ImageInfo(const ImageInfo&) = delete;
  ImageInfo& operator=(const ImageInfo&) = delete;

  void Clear();

  // Clears the list and collects the attributes of the file at `path`. Never throws: every error
  // becomes an ERROR- attribute and collection goes on with the next step. A file that does not
  // exist or is no JPEG or TIFF (by extension: .jpg .jpeg .jpe .tif .tiff .nef) gives an empty
  // list; one whose parser complains gives ERROR-GENERAL ("<class> : <message>") besides what
  // could be read.
  void ReadFromFile(const std::string& path);

  // With tag < 0: the attribute named `name` (without regard to case), the one added last when
  // there are several. With tag >= 0: the first attribute in list order whose TagId is `tag` and
  // whose name is the upper-cased `name` exactly. Null when there is none.
  ImageAttribute* FindAttribute(const std::string& name, int tag = -1) const;

  ImageAttribute* AttributeAt(int index) const { return attributes_.at(index).get(); }
  int AttributeCount() const { return static_cast<int>(attributes_.size()); }

  // Adds the attribute under its Name (after any of equal name).
  void AddAttribute(std::unique_ptr<ImageAttribute> attribute);
  // Adds the string attribute AttributeName("ERROR-" + source), TagId -1, with the message.
  void AddError(const std::string& source, const std::string& message);

  // Adds (index 0) or fills (index > 0) the EXIF- attribute of a reader entry with `count`
  // values. Tag number 0 adds nothing; an entry the descriptor table lacks adds the attribute
  // ERROR-ImageInfo-AddEXIFTag "Format descriptor for tag <NAME> not found" (once, for index 0).
  // Raises ZeroDivideError for an APEX value (aperture, shutter speed) with denominator 0 and
  // ConvertError when a focal length text is no number.
  void AddEXIFTag(const ExifReader& reader, const ExifTagEntry& entry, int count, int index);

  // Adds IPTC-<DESCRIPTION>, or appends the value to the attribute of that name. IPTC-DATE-CREATED
  // is a date/time from "YYYYMMDD"; an invalid date raises ConvertError.
  void AddIptcValue(const std::string& description, const std::string& value);

  // Adds CALC-EXPOSURETIME, CALC-EXPOSURETIME-RAW, CALC-FNUMBER, CALC-DATE-CREATED and the GPS
  // parts from the attributes present. A source of the wrong class raises MetadataError.
  void AddDerived();

  // Adds CALC-<coordinate>-DEG, -MIN, -SEC and -SIG from a coordinate and its reference (N, S, E,
  // W). Raises what the coordinate's GetAsFloat raises.
  void AddGpsParts(const ImageAttribute& coordinate, const ImageAttribute& reference);

  // The text a placeholder shows: FormatValues(format, index) of FindAttribute(name, tag), or
  // `default_text` when there is no such attribute.
  std::string MetadataText(const std::string& name, int tag, const std::string& default_text,
                           int index, const std::string& format) const;

  // The text with every character other than A-Z, a-z and 0-9 replaced by "-".
  static std::string AttributeName(const std::string& text);
  // Whether an upper-case name has the form of an attribute's name: "EXIF-", "IPTC-", "CALC-"
  // or "ERROR-" and at least one more character. Which of them a picture has depends on its file.
  static bool IsAttributeName(std::string_view name);

  // "YYYY:MM:DD HH:MM:SS" (pieces split at every blank and colon; exactly six, each an integer or
  // else 0) as a date/time; 0 when there are not six pieces or the date or time is invalid.
  static DateTime ParseExifDateTime(const std::string& text);

  // The descriptor table row for a tag number and name (any case); null when there is none.
  static const ExifFormatDescriptor* FindFormatDescriptor(std::uint16_t tag,
                                                          const std::string& name);

 private:
  std::vector<std::unique_ptr<ImageAttribute>> attributes_;
  // The attribute made for index 0 of the entry being added, filled by the further indexes.
  ImageAttribute* current_exif_attribute_ = nullptr;
};

}  // namespace lumivo
