#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Number texts with an explicit decimal separator. None of these functions throws or depends on
// the C library's locale; only DecimalSeparator and ThousandSeparator consult the user's locale.
namespace lumivo {

// The separators in force: those of the user's locale (QLocale()), as UTF-8 text.
std::string DecimalSeparator();
std::string ThousandSeparator();

// The value in fixed-point notation with exactly `decimals` decimals (rounded to nearest, no
// grouping); with decimals >= 1 the "." becomes `decimal_separator`. decimals is clamped to
// 0..40. A result that rounds to zero carries no minus sign.
std::string FloatText(int decimals, std::string_view decimal_separator, double value);

// FloatText with the thousands separator inserted into the integer digits every three digits,
// counted leftwards from the decimal separator; never at the front or after a leading minus.
std::string GroupedFloatText(int decimals, std::string_view decimal_separator,
                             std::string_view thousand_separator, double value);

// The first occurrence of decimal_separator becomes "." and the text is read as a decimal number
// (blanks around it, a sign and an exponent allowed). An empty text, or one that is not entirely a
// finite number, gives `default_value`.
double TextToFloat(std::string_view text, std::string_view decimal_separator, double default_value);

// A byte count as text: "?" for a negative count; otherwise the largest of TB, GB, MB, KB (powers
// of 1024) for which count / unit is strictly greater than 1, e.g. "1,00 KB" for 1025 bytes, and
// "<n> Bytes" below that ("1024,00 Bytes" with two decimals).
std::string FileSizeText(std::string_view decimal_separator, int decimals, std::int64_t bytes);
// The same with the DecimalSeparator() in force.
std::string FileSizeText(int decimals, std::int64_t bytes);

}  // namespace lumivo
