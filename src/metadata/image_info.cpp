/*
 * Reads a picture file through ExifReader and turns its EXIF tag entries and IPTC pairs into typed
 * ImageAttribute objects, held in attributes_ and kept sorted by case-insensitive name so lookups
 * can binary-search. ReadFromFile clears the list, reads EXIF entries one value index at a time
 * through AddEXIFTag, reads IPTC pairs through AddIptcValue, and then AddDerived builds CALC-
 * attributes from what was read, so it must run last. Failures do not escape: each one becomes an
 * ERROR- text attribute. current_exif_attribute_ links the calls for one entry, so the attribute
 * made at index 0 receives indexes 1 and up, which must come in order. MetadataText answers
 * template lookups by name or tag.
 */
#include "metadata/image_info.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <span>
#include <type_traits>

#include "metadata/descriptor_table.h"
#include "metadata/error_class_name.h"
#include "metadata/exif_reader.h"

namespace lumivo {

namespace {

// Only ASCII a-z change; bytes of UTF-8 sequences pass through untouched.
std::string UpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// Case-insensitive order of attribute names (ASCII only, which AttributeName guarantees).
int CompareNames(const std::string& a, const std::string& b) {
  // Compares uppercased bytes as unsigned values; when one name is a prefix of the other, the
  // shorter sorts first, so "EXIF-A" < "exif-ab". Returns -1, 0 or 1.
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string ErrorText(const std::exception& e) { return ErrorClassName(e) + " : " + e.what(); }

// The text as a decimal integer when all of it is one, else `fallback`.
int IntegerOr(std::string_view text, int fallback) {
  // from_chars takes no leading blanks or '+', so " 12" or "12a" gives the fallback, as do empty
  // text and a value that overflows int.
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end || text.empty()) return fallback;
  return value;
}

// Same strict rule as IntegerOr, but a failure raises ConvertError; that error ends the IPTC loop
// in ReadFromFile.
int StrToInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end || text.empty()) {
    throw ConvertError("'" + std::string(text) + "' is not a valid integer value");
  }
  return value;
}

// Only spaces are trimmed, not tabs. The rest must parse in full, and the error message quotes the
// untrimmed text.
double StrToFloat(const std::string& text) {
  std::string_view t = text;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  double value = 0;
  const char* end = t.data() + t.size();
  const auto [ptr, error] = std::from_chars(t.data(), end, value);
  if (error != std::errc() || ptr != end || t.empty()) {
    throw ConvertError("'" + text + "' is not a valid floating point value");
  }
  return value;
}

// For UNDEFINED, every index gets the whole value, cut to UndefinedLength. For other types,
// component `index` is returned, clamped to the raw bytes: with 20 raw bytes of 8-byte rationals,
// index 2 starts at 16 and gets 4 bytes, and index 3 gets an empty span.
std::span<const std::uint8_t> ComponentBytes(const ExifTagEntry& entry, int index) {
  const std::span<const std::uint8_t> raw(entry.Raw);
  if (entry.Type == kExifUndefined) return raw.first(std::min(entry.UndefinedLength, raw.size()));
  const auto size = static_cast<std::size_t>(ExifComponentSize(entry.Type));
  const std::size_t start = std::min(static_cast<std::size_t>(index) * size, raw.size());
  return raw.subspan(start, std::min(size, raw.size() - start));
}

// Numerator and denominator of a rational's 8 component bytes; RATIONAL is unsigned.
std::pair<std::int64_t, std::int64_t> Rational(const ExifReader& reader,
                                               std::span<const std::uint8_t> bytes,
                                               bool is_signed) {
  // A short component reads as 0/0, which SetAsFraction stores as the value 0.
  if (bytes.size() < 8) return {0, 0};
  const std::int32_t n = reader.Int32(bytes.first(4));
  const std::int32_t d = reader.Int32(bytes.subspan(4, 4));
  if (is_signed) return {n, d};
  // RATIONAL reads the bits as unsigned, so a stored -1 becomes 4294967295.
  return {static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(d)};
}

double ApexRatio(const ExifReader& reader, std::span<const std::uint8_t> bytes) {
  // Missing bytes count as 0, so a short value ends in the division error. The per-entry handler
  // in ReadFromFile turns that into an ERROR-EXIF attribute.
  const std::int32_t n = bytes.size() >= 4 ? reader.Int32(bytes.first(4)) : 0;
  const std::int32_t d = bytes.size() >= 8 ? reader.Int32(bytes.subspan(4, 4)) : 0;
  if (d == 0) throw ZeroDivideError("Floating point division by zero");
  return static_cast<double>(n) / d;
}

// Degrees + minutes / 60 + seconds / 3600 from three rationals. A part with denominator 0 counts
// as 0: receivers write "0/0" for the seconds they do not know.
double GpsDegrees(const ExifReader& reader, std::span<const std::uint8_t> raw) {
  double result = 0;
  const double scale[] = {1, 60, 3600};
  // Stops at the first part whose 8 bytes are missing. fabs drops the sign; the hemisphere comes
  // from the reference in AddGpsParts. Example: 48/1, 30/1, 36/1 gives 48 + 0.5 + 0.01 = 48.51.
  for (std::size_t part = 0; part < 3 && raw.size() >= (part + 1) * 8; ++part) {
    const std::int32_t n = reader.Int32(raw.subspan(part * 8, 4));
    const std::int32_t d = reader.Int32(raw.subspan(part * 8 + 4, 4));
    if (d != 0) result += std::fabs(static_cast<double>(n) / d) / scale[part];
  }
  return result;
}

// "0220" gives 2.2: the bytes as a decimal integer divided by 100, 0 when they are not digits.
double VersionNumber(std::span<const std::uint8_t> bytes) {
  // "0220" parses as 220, and 220 / 100.0 gives 2.2.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return IntegerOr(text, 0) / 100.0;
}

// UNDEFINED tags with these names become numbers; all other UNDEFINED tags are stored as text.
bool IsVersionName(const std::string& name) {
  return name == "EXIF-INTEROPERABILITYVERSION" || name == "EXIF-EXIFVERSION" ||
         name == "EXIF-FLASHPIXVERSION" || name == "EXIF-FUJI-VERSION";
}

template <typename T>
T* As(ImageAttribute* attribute) {
  // Null when the attribute is not a T; every caller checks for it.
  return dynamic_cast<T*>(attribute);
}

}  // namespace

ImageInfo::ImageInfo() = default;
ImageInfo::~ImageInfo() = default;

void ImageInfo::Clear() {
  attributes_.clear();
  // Reset together with the list, which owned the attribute the pointer referred to.
  current_exif_attribute_ = nullptr;
}

ImageAttribute* ImageInfo::FindAttribute(const std::string& name, int tag) const {
  const std::string upper = UpperAscii(name);
  // By name only: upper_bound finds the first name that sorts after the key, and the element
  // before it is the last equal one. Since AddAttribute puts equal names after each other, the
  // attribute added last wins, for example an IFD1 tag over the same IFD0 tag.
  if (tag < 0) {
    const auto after = std::upper_bound(
        attributes_.begin(), attributes_.end(), upper,
        [](const std::string& key, const auto& a) { return CompareNames(key, a->Name()) < 0; });
    if (after == attributes_.begin()) return nullptr;
    ImageAttribute* candidate = std::prev(after)->get();
    return CompareNames(candidate->Name(), upper) == 0 ? candidate : nullptr;
  }
  // With a tag the scan is linear and needs both an exact tag and a byte-equal stored name.
  for (const auto& a : attributes_) {
    if (a->TagId() == tag && a->Name() == upper) return a.get();
  }
  return nullptr;
}

void ImageInfo::AddAttribute(std::unique_ptr<ImageAttribute> attribute) {
  // Inserting at upper_bound keeps the list sorted and puts a new attribute after any of equal
  // name, which the lookup by name relies on.
  const auto at = std::upper_bound(
      attributes_.begin(), attributes_.end(), attribute->Name(),
      [](const std::string& key, const auto& a) { return CompareNames(key, a->Name()) < 0; });
  attributes_.insert(at, std::move(attribute));
}

void ImageInfo::AddError(const std::string& source, const std::string& message) {
  // Errors from one source share a name such as "ERROR-EXIF", so each error is its own attribute
  // and a lookup by name finds the newest.
  auto error =
      std::make_unique<ImageAttributeString>(AttributeName("ERROR-" + source), -1, 1, nullptr);
  error->SetValue(0, message);
  AddAttribute(std::move(error));
}

void ImageInfo::ReadFromFile(const std::string& path) {
  try {
    Clear();
    ExifReader reader;
    const bool read = reader.ReadFile(path);
    // A reader error is noted, but whatever was read is still used.
    if (!reader.ErrorClass.empty()) {
      AddError("GENERAL", reader.ErrorClass + " : " + reader.ErrorMessage);
    }
    if (read && reader.HasExif) {
      for (const ExifTagEntry& entry : reader.Entries) {
        // One bad value costs only its own attribute: the error is noted and the next tag read.
        try {
          // Only fixed-size numeric types without special formatting are split into values: 6 raw
          // bytes of 2-byte SHORTs give 3. Empty raw data still gives 1 value.
          int count = 1;
          const int size = ExifComponentSize(entry.Type);
          if (entry.Type != kExifAscii && entry.Type != kExifUndefined &&
              entry.Formatting == ExifFormatting::kNone && size > 0) {
            count = std::max<int>(1, static_cast<int>(entry.Raw.size() / size));
          }
          // Indexes must run upward from 0, because index 0 creates the attribute that later
          // indexes fill.
          for (int index = 0; index < count; ++index) AddEXIFTag(reader, entry, count, index);
        } catch (const std::exception& e) {
          AddError("EXIF", ErrorText(e));
        }
      }
    }
    if (read && reader.HasIptc) {
      // One handler covers the whole IPTC loop, so the first failure drops the pairs after it.
      try {
        for (const std::string& pair : reader.IptcPairs) {
          // A pair without '=' becomes a description with an empty value.
          const std::size_t equals = pair.find('=');
          const std::string description = pair.substr(0, equals);
          const std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1);
          const auto trim = [](const std::string& s) {
            const auto first = s.find_first_not_of(" \t\r\n");
            if (first == std::string::npos) return std::string();
            return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
          };
          AddIptcValue(trim(description), trim(value));
        }
      } catch (const std::exception& e) {
        AddError("IPTC", ErrorText(e));
      }
    }
    // Runs after EXIF and IPTC are both read, because the derived values look those attributes up.
    AddDerived();
  } catch (const std::exception& e) {
    try {
      AddError("GENERAL", ErrorText(e));
    } catch (...) {
      // Out of memory while noting an error: the list keeps what it has.
    }
  } catch (...) {
    try {
      AddError("GENERAL", "Unknown error");
    } catch (...) {
    }
  }
  // Cleared so that no later call adds values to an entry from this read.
  current_exif_attribute_ = nullptr;
}

void ImageInfo::AddEXIFTag(const ExifReader& reader, const ExifTagEntry& entry, int count,
                           int index) {
  // Entries with tag 0 are skipped entirely.
  if (entry.Tag == 0) return;
  const std::string upper = UpperAscii(entry.Name);
  // The maker's own row: another maker's row with the same number and name must not give its
  // prefix (a Casio white balance is no EXIF-NIKON-WHITEBALANCE).
  const ExifFormatDescriptor* row = lumivo::FindFormatDescriptor(entry.Tag, upper, entry.Prefix);
  if (row == nullptr) {
    // The missing descriptor is reported once, at index 0; the other indexes leave silently.
    if (index == 0)
      AddError("TImageInfo.AddEXIFTag", "Format descriptor for tag " + upper + " not found");
    return;
  }
  // A row prefix such as "NIKON" gives names like "EXIF-NIKON-WHITEBALANCE".
  const std::string prefix = row->Prefix.empty() ? "" : std::string(row->Prefix) + "-";
  const std::string name = AttributeName("EXIF-" + prefix + upper);
  const int tag = entry.Tag;

  ImageAttribute* existing = nullptr;
  if (index > 0) {
    // Further values go to the attribute made for index 0 of this entry; another directory's
    // attribute of the same name and number (IFD0 and the thumbnail's IFD1) stays untouched.
    existing = current_exif_attribute_;
    // Index counts beyond the slots made at index 0 are dropped instead of raising out-of-range
    // errors.
    if (existing == nullptr || existing->Name() != name || existing->TagId() != tag ||
        index >= existing->Count()) {
      return;
    }
  }
  std::unique_ptr<ImageAttribute> created;
  // The attribute of the rule's class: the one of index 0, or a new one for index 0.
  const auto obtain = [&](auto* kind, int values) {
    using T = std::remove_pointer_t<decltype(kind)>;
    if (existing != nullptr) return As<T>(existing);
    auto attribute = std::make_unique<T>(name, tag, values, row);
    T* result = attribute.get();
    created = std::move(attribute);
    return result;
  };
  // Typed null pointers that only select T for obtain.
  constexpr ImageAttributeNumber* kNumber = nullptr;
  constexpr ImageAttributeString* kString = nullptr;
  constexpr ImageAttributeCode* kCode = nullptr;
  constexpr ImageAttributeDateTime* kDateTime = nullptr;

  const std::span<const std::uint8_t> bytes = ComponentBytes(entry, index);
  const int type = entry.Type;
  if (row->Kind == kKindDateTime) {
    // Only index 0 is parsed, from the entry's text; the other slots keep 0, which means no date.
    if (auto* a = obtain(kDateTime, count); a != nullptr && index == 0) {
      a->SetAsDateTime(0, ParseExifDateTime(entry.Text));
    }
  } else if (name == "EXIF-APERTUREVALUE") {
    if (index > 0) return;
    // The f-number is sqrt(2)^Av, so Av 4 gives 4.0.
    obtain(kNumber, 1)->SetAsFloat(0, std::pow(std::sqrt(2.0), ApexRatio(reader, bytes)));
  } else if (name == "EXIF-FOCALLENGTHIN35MMFILM" && bytes.empty()) {
    if (index > 0) return;
    // With no bytes, the reader's text must be a plain number, or StrToFloat raises and the entry
    // becomes an error.
    obtain(kNumber, 1)->SetAsFloat(0, StrToFloat(entry.Text));
  } else if (name == "EXIF-SHUTTERSPEEDVALUE") {
    if (index > 0) return;
    // Exposure time is 1 / 2^Tv, so Tv 7 gives 1/128, about 0.0078 s.
    obtain(kNumber, 1)->SetAsFloat(0, 1.0 / std::pow(2.0, ApexRatio(reader, bytes)));
  } else if (entry.Formatting == ExifFormatting::kGpsPosition) {
    // Formatted entries get count 1, so the whole raw value becomes one degree value.
    if (auto* a = obtain(kNumber, count); a != nullptr) {
      a->SetAsFloat(index, GpsDegrees(reader, entry.Raw));
    }
  } else if (entry.Formatting == ExifFormatting::kOther || type == 0 || type > 12 ||
             type == kExifAscii || (type == kExifUndefined && !IsVersionName(name))) {
    if (auto* a = obtain(kString, count); a != nullptr) {
      a->SetValue(index, entry.Text);
    }
  } else if (type == kExifRational || type == kExifSRational) {
    if (auto* a = obtain(kNumber, count); a != nullptr) {
      // Kept as a fraction; the descriptor's kind decides whether it shows as "n/d".
      const auto [n, d] = Rational(reader, bytes, type == kExifSRational);
      a->SetAsFraction(index, n, d);
    }
  } else if (type == kExifUndefined) {
    if (auto* a = obtain(kNumber, count); a != nullptr) {
      a->SetAsFloat(index, VersionNumber(bytes));
    }
  } else if (type == kExifFloat || type == kExifDouble) {
    if (auto* a = obtain(kNumber, count); a != nullptr) {
      a->SetAsFloat(index, reader.ComponentValue(type, bytes));
    }
  } else if (!entry.CodeText.empty() &&
             entry.CodeText.find_first_not_of(" \t\r\n") != std::string::npos) {
    if (auto* a = obtain(kCode, count); a != nullptr) {
      const double v = reader.ComponentValue(type, bytes);
      // The value is rounded to the nearest integer (2.5 gives 3); the text shown for unmatched
      // codes is entry.Text.
      a->SetCode(index, static_cast<std::int32_t>(std::lround(v)), entry.Text);
    }
  } else {
    if (auto* a = obtain(kNumber, count); a != nullptr) {
      a->SetAsFloat(index, reader.ComponentValue(type, bytes));
    }
  }

  if (created != nullptr) {
    // The object stays at the same address inside its unique_ptr when the vector shifts, so the
    // pointer stays valid for the later indexes.
    current_exif_attribute_ = created.get();
    AddAttribute(std::move(created));
  }
}

void ImageInfo::AddIptcValue(const std::string& description, const std::string& value) {
  const std::string name = AttributeName("IPTC-" + UpperAscii(description));
  // Repeated descriptions, such as several keywords, add one value to the first attribute. A
  // non-text attribute, like the created date, grows by a slot that keeps its zero value.
  if (ImageAttribute* existing = FindAttribute(name, -1); existing != nullptr) {
    existing->SetCount(existing->Count() + 1);
    if (auto* text = As<ImageAttributeString>(existing); text != nullptr) {
      text->SetValue(text->Count() - 1, value);
    }
    return;
  }
  if (name == "IPTC-DATE-CREATED") {
    const std::string_view v = value;
    // Pieces past the end of the text are empty, and StrToInt rejects empty text, so a short
    // "YYYYMMDD" value raises ConvertError.
    const auto piece = [&](std::size_t start, std::size_t length) {
      return start < v.size() ? v.substr(start, length) : std::string_view();
    };
    const std::optional<DateTime> date =
        DateTimeValueOf(StrToInt(piece(0, 4)), StrToInt(piece(4, 2)), StrToInt(piece(6, 2)));
    // DateTimeValueOf gives no value for fields that form no date, such as month 13.
    if (!date) throw ConvertError("'" + value + "' is not a valid date");
    auto attribute =
        std::make_unique<ImageAttributeDateTime>(name, -1, 1, &kIptcDateTimeDescriptor);
    attribute->SetAsDateTime(0, *date);
    AddAttribute(std::move(attribute));
    return;
  }
  auto attribute = std::make_unique<ImageAttributeString>(name, -1, 1, nullptr);
  attribute->SetValue(0, value);
  AddAttribute(std::move(attribute));
}

void ImageInfo::AddDerived() {
  // Returns the first of the names present, so the order of the list is the order of preference.
  const auto first_of = [this](std::initializer_list<const char*> names) -> ImageAttribute* {
    for (const char* n : names) {
      if (ImageAttribute* a = FindAttribute(n, -1); a != nullptr) return a;
    }
    return nullptr;
  };

  if (ImageAttribute* exposure = first_of({"EXIF-EXPOSURETIME", "EXIF-SHUTTERSPEEDVALUE"})) {
    // GetAsFloat raises when the source is not a number. The outer handler in ReadFromFile then
    // records it, and the derived values after this one are not added.
    const double v = exposure->GetAsFloat(0);
    auto calc =
        std::make_unique<ImageAttributeNumber>("CALC-EXPOSURETIME", 0, 1, exposure->Descriptor());
    calc->SetAsFloat(0, v);
    AddAttribute(std::move(calc));
    auto raw = std::make_unique<ImageAttributeNumber>("CALC-EXPOSURETIME-RAW", 0, 1,
                                                      &kCalcExposureRawDescriptor);
    raw->SetAsFloat(0, v);
    AddAttribute(std::move(raw));
  }

  if (ImageAttribute* aperture = first_of({"EXIF-FNUMBER", "EXIF-APERTUREVALUE"})) {
    auto calc =
        std::make_unique<ImageAttributeNumber>("CALC-FNUMBER", 1, 1, aperture->Descriptor());
    calc->SetAsFloat(0, aperture->GetAsFloat(0));
    AddAttribute(std::move(calc));
  }

  // The first source that holds a date: cameras write "0000:00:00 00:00:00" into a date they
  // do not know, and a later source then still gives the picture its date.
  const ImageAttribute* date_source = nullptr;
  DateTime date = 0;
  for (const char* n : {"EXIF-DATETIMEORIGINAL", "EXIF-DATETIMEDIGITIZED", "EXIF-DATETIME",
                        "EXIF-GPSTIMESTAMP", "IPTC-DATE-CREATED"}) {
    const ImageAttribute* a = FindAttribute(n, -1);
    if (a == nullptr) continue;
    const DateTime v = a->GetAsDateTime(0);
    // The first source found is kept even with value 0, and a later non-zero one replaces it. With
    // DATETIMEORIGINAL at 0 and DATETIME set, DATETIME gives both the value and the descriptor.
    if (date_source == nullptr || (date == 0 && v != 0)) {
      date_source = a;
      date = v;
    }
    if (date != 0) break;
  }
  // Added even when every source is 0; the value then shows as empty.
  if (date_source != nullptr) {
    auto calc = std::make_unique<ImageAttributeDateTime>("CALC-DATE-CREATED", 0, 1,
                                                         date_source->Descriptor());
    calc->SetAsDateTime(0, date);
    AddAttribute(std::move(calc));
  }

  static constexpr std::pair<const char*, const char*> kGpsPairs[] = {
      {"EXIF-GPSLATITUDE", "EXIF-GPSLATITUDEREF"},
      {"EXIF-GPSLONGITUDE", "EXIF-GPSLONGITUDEREF"},
      {"EXIF-GPSDESTLATITUDE", "EXIF-GPSDESTLATITUDEREF"},
      {"EXIF-GPSDESTLONGITUDE", "EXIF-GPSDESTLONGITUDEREF"},
  };
  for (const auto& [coordinate_name, reference_name] : kGpsPairs) {
    const ImageAttribute* coordinate = FindAttribute(coordinate_name, -1);
    const ImageAttribute* reference = FindAttribute(reference_name, -1);
    // Parts are made only when both the coordinate and its reference exist.
    if (coordinate != nullptr && reference != nullptr) AddGpsParts(*coordinate, *reference);
  }
}

void ImageInfo::AddGpsParts(const ImageAttribute& coordinate, const ImageAttribute& reference) {
  // "EXIF-GPSLATITUDE" becomes "CALC-GPSLATITUDE"; the suffixes below are appended to it.
  const std::string base =
      "CALC" + coordinate.Name().substr(std::min<std::size_t>(4, coordinate.Name().size()));
  const double v = coordinate.GetAsFloat(0);
  // v is not negative because GpsDegrees drops signs. For 48.51: fraction 0.51, minutes 30.6
  // giving -MIN 30, seconds 0.6 * 60 = 36, and -DEG 48.
  const double fraction = std::fabs(v - std::trunc(v));
  const double minutes = fraction * 60;
  const double seconds = (minutes - std::trunc(minutes)) * 60;

  std::string ref = reference.FormatValues("", -1);
  const auto first = ref.find_first_not_of(" \t\r\n");
  ref = first == std::string::npos ? ""
                                   : ref.substr(first, ref.find_last_not_of(" \t\r\n") - first + 1);
  // Any reference other than "E" or "N", including empty text, negates: "S" with 48.51 gives
  // -48.51.
  const double signed_value = (ref == "E" || ref == "N") ? v : -v;

  const struct {
    const char* suffix;
    const ExifFormatDescriptor* descriptor;
    double value;
  } parts[] = {
      {"-DEG", &kGpsDegreesMinutesDescriptor, std::trunc(v)},
      {"-MIN", &kGpsDegreesMinutesDescriptor, std::trunc(minutes)},
      {"-SEC", &kGpsSecondsDescriptor, seconds},
      {"-SIG", &kGpsSignedDescriptor, signed_value},
  };
  for (const auto& part : parts) {
    auto attribute =
        std::make_unique<ImageAttributeNumber>(base + part.suffix, 0, 1, part.descriptor);
    attribute->SetAsFloat(0, part.value);
    AddAttribute(std::move(attribute));
  }
}

std::string ImageInfo::MetadataText(const std::string& name, int tag,
                                    const std::string& default_text, int index,
                                    const std::string& format) const {
  const ImageAttribute* attribute = FindAttribute(name, tag);
  // A missing attribute gives default_text, never an error.
  return attribute == nullptr ? default_text : attribute->FormatValues(format, index);
}

std::string ImageInfo::AttributeName(const std::string& text) {
  std::string name;
  name.reserve(text.size());
  // Letters keep their case and every other character becomes '-': "IPTC-DATE CREATED" becomes
  // "IPTC-DATE-CREATED", the name AddIptcValue tests for.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      name += static_cast<char>(c);
    } else {
      // A multi-byte UTF-8 character such as a two-byte "ü" becomes one '-', not one per byte.
      name += '-';
      // One "-" per character: skip the continuation bytes of a UTF-8 sequence.
      if (c >= 0xC0) {
        while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) ++i;
      }
    }
  }
  return name;
}

bool ImageInfo::IsAttributeName(std::string_view name) {
  for (const std::string_view prefix : {"EXIF-", "IPTC-", "CALC-", "ERROR-"}) {
    // The prefix is compared case-sensitively and must be followed by at least one character, so
    // "EXIF-" alone is not a name.
    if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix) return true;
  }
  return false;
}

DateTime ImageInfo::ParseExifDateTime(const std::string& text) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  // The text splits at every space and colon, so "YYYY:MM:DD HH:MM:SS" gives six pieces. A doubled
  // separator makes an empty piece, and a seventh piece stops the scan early.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ' ' || text[i] == ':') {
      pieces.emplace_back(text.data() + start, i - start);
      start = i + 1;
      if (pieces.size() > 6) return 0;
    }
  }
  if (pieces.size() != 6) return 0;
  int v[6];
  // A piece that is not a number counts as 0; a result DateTimeValueOf rejects gives 0, which
  // means no date.
  for (int k = 0; k < 6; ++k) v[k] = IntegerOr(pieces[k], 0);
  return DateTimeValueOf(v[0], v[1], v[2], v[3], v[4], v[5]).value_or(0);
}

const ExifFormatDescriptor* ImageInfo::FindFormatDescriptor(std::uint16_t tag,
                                                            const std::string& name) {
  // The lookup uses only tag and name, without the maker prefix that AddEXIFTag passes.
  return lumivo::FindFormatDescriptor(tag, name);
}

}  // namespace lumivo
