#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumivo {

class ImageAttribute;

// Replaces the number pattern of a number attribute: given the attribute, the index of the value
// and the pattern in force (already rewritten by FormatPattern), the text of that value.
using ValueFormatter = std::string (*)(const ImageAttribute& attribute, int index,
                                       const std::string& pattern);

// Value kinds of a descriptor. Only three distinctions have an effect: kDateTime makes a date/time
// attribute and selects the date default format; kFractionUnreduced and kFractionReduced make
// SetAsFraction keep fractions (reduced to lowest terms for the latter).
inline constexpr std::uint8_t kKindUnclassified = 0;
inline constexpr std::uint8_t kKindText = 1;
inline constexpr std::uint8_t kKindFractionUnreduced = 2;
inline constexpr std::uint8_t kKindFractionReduced = 3;
inline constexpr std::uint8_t kKindNumber = 4;
inline constexpr std::uint8_t kKindDateTime = 5;
inline constexpr std::uint8_t kKindCode = 6;

// Format descriptor of one known EXIF tag (or one of the fixed descriptors of derived values).
// Descriptors are static data: attributes refer to them without owning them, so a descriptor must
// outlive every attribute that refers to it.
struct ExifFormatDescriptor {
  std::uint16_t Tag = 0;    // EXIF tag number
  std::string_view Prefix;  // maker name of a maker-note tag; empty for standard tags
  std::string_view Name;    // tag name as the reader spells it (matched without regard to case)
  std::uint8_t Kind = 0;    // kKind... above, 0 to 6
  std::string_view Format;  // default format pattern; empty means the kind's default
  ValueFormatter Formatter = nullptr;  // replaces the pattern for number values; may be null
};

}  // namespace lumivo
