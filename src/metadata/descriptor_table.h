#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "metadata/format_descriptor.h"

namespace lumivo {

// The groups of the descriptor table, in table order. Nikon cameras wrote two maker-note layouts:
// the early one of the E700/E800/E900/E950 (kNikon2) and the one used from the D1 and most
// Coolpix models on (kNikon3).
enum class DescriptorGroup {
  kStandard,  // IFD0, EXIF IFD, interoperability IFD and IFD1 (thumbnail)
  kGps,
  kNikon2,
  kNikon3,
  kOlympus,
  kCasio,
  kFuji,
  kCanon,
  kEpson,
  kSanyo,
  kMinolta,
};

// All rows of the descriptor table (434), in search order. Static data: lives for the whole
// program.
std::span<const ExifFormatDescriptor> DescriptorTable();

// The rows of one group, a slice of DescriptorTable().
std::span<const ExifFormatDescriptor> DescriptorGroupRows(DescriptorGroup group);

// The first row of the table whose Tag equals `tag` and whose Name equals `name` without regard to
// case; null when there is none.
const ExifFormatDescriptor* FindFormatDescriptor(std::uint16_t tag, std::string_view name);

// As above, but only rows whose Prefix equals `prefix` exactly (empty for standard and GPS tags).
// A maker-note tag so finds its own maker's row even when another maker's row comes first with the
// same number and name (CASIO WhiteBalance 0007 after NIKON WhiteBalance 0007).
const ExifFormatDescriptor* FindFormatDescriptor(std::uint16_t tag, std::string_view name,
                                                 std::string_view prefix);

// The first row of `group` with Tag `tag`; null when the group has none.
const ExifFormatDescriptor* FindGroupDescriptor(DescriptorGroup group, std::uint16_t tag);

// Fixed descriptors of attributes that have no table row (Tag 0, empty Prefix).
extern const ExifFormatDescriptor kIptcDateTimeDescriptor;  // IPTC-DATE-CREATED: "DateTime", kind 5
extern const ExifFormatDescriptor
    kCalcExposureRawDescriptor;  // CALC-EXPOSURETIME-RAW, FormatExposure
extern const ExifFormatDescriptor
    kGpsDegreesMinutesDescriptor;                         // CALC-...-DEG and -MIN: kind 4, "XX0"
extern const ExifFormatDescriptor kGpsSecondsDescriptor;  // CALC-...-SEC: kind 4, "XX0.XX"
extern const ExifFormatDescriptor kGpsSignedDescriptor;   // CALC-...-SIG: kind 4, "XX0.XXXXXX"

}  // namespace lumivo
