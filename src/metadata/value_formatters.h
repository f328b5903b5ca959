#pragma once

#include <cstdint>
#include <string>

namespace lumivo {

class ImageAttribute;

// Exposure time as photographers write it: v := attribute.GetAsFloat(index); v >= 1 gives v in
// the number pattern, 0 < v < 1 gives "1/" followed by 1/v in the pattern (1/250 s gives
// "1/250"). A value of 0 or below, NaN or infinity gives v in the pattern. Raises what
// GetAsFloat raises (MetadataError for an attribute that is not a number).
std::string FormatExposure(const ImageAttribute& attribute, int index, const std::string& pattern);
// FormatExposure followed by " s".
std::string FormatExposureSeconds(const ImageAttribute& attribute, int index,
                                  const std::string& pattern);

// Translates a code through a code list such as "1:normal,6:nach links gedreht": the list is
// split at every "," and ":" into pieces read as pairs (code, text); the first pair whose code
// piece, read as a decimal integer (blanks around it ignored), equals `code` gives its text. A
// code piece that is not an integer matches nothing, so the default pattern "###,###,##0.###"
// never translates a code. Without a matching pair, or when its text is blank, or when the list
// is blank, the result is `fallback`.
std::string FormatCodeList(const std::string& list, std::int32_t code, const std::string& fallback);

}  // namespace lumivo
