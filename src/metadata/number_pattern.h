#pragma once

#include <string>

namespace lumivo {

// Decimal and thousands separators (UTF-8, usually one character each).
struct NumberSeparators {
  std::string decimal;
  std::string thousands;
};

// The separators in force: those of the user's locale (QLocale()), with the decimal separator
// replaced while a DecimalSeparatorOverride is alive on this thread.
NumberSeparators SeparatorsInForce();

// Sets the decimal separator in force for its own lifetime and restores the previous one when it
// ends (overrides nest). The template engine keeps one alive while it evaluates a placeholder
// with a `decsep` parameter. An empty separator leaves the one in force unchanged.
class DecimalSeparatorOverride {
 public:
  explicit DecimalSeparatorOverride(std::string decimal);
  ~DecimalSeparatorOverride();
  DecimalSeparatorOverride(const DecimalSeparatorOverride&) = delete;
  DecimalSeparatorOverride& operator=(const DecimalSeparatorOverride&) = delete;

 private:
  std::string decimal_;
  const DecimalSeparatorOverride* previous_;
  bool active_;

  friend NumberSeparators SeparatorsInForce();
};

// Formats a number with a number pattern:
// - "0" is a digit, or 0 where the number has none; "#" is a digit or nothing. Integer digits
//   that have no placeholder left appear at the first one.
// - The first "." marks the decimal point (printed as the decimal separator, and only when a
//   decimal digit follows); the number is rounded half away from zero, on its 15 significant
//   digits, to as many decimals as there are placeholders after the point; further "." are
//   ignored.
// - One or more "," before the decimal point group the integer digits in threes with the
//   thousands separator; "," are never printed.
// - Text in double or single quotes is copied without the quotes.
// - "E+", "E-", "e+", "e-" followed by "0"s give scientific notation with at least that many
//   exponent digits ("E+" always signs the exponent, "E-" only when negative).
// - Up to three sections separated by ";" apply to positive, negative and zero values; a missing
//   or empty negative section means the first section with a leading "-", a missing or empty zero
//   section the first section. A value that rounds to zero takes the zero section. A negative
//   section prints no sign of its own.
// - Other characters are copied.
// An empty pattern (or empty first section) gives the general format: up to 15 significant
// digits, scientific notation only for very large or small numbers. NaN and infinities give
// "NAN", "INF" and "-INF".
std::string FormatNumber(const std::string& pattern, double value);
std::string FormatNumber(const std::string& pattern, double value,
                         const NumberSeparators& separators);

}  // namespace lumivo
