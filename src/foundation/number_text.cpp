/*
 * Converts numbers to and from text with a caller-given decimal separator. FloatText rounds the
 * shortest round-trip digits of std::to_chars as decimal strings; GroupedFloatText formats with
 * "." through FloatText and then inserts group separators; TextToFloat maps the separator to "."
 * and parses with std::from_chars; FileSizeText picks a power-of-1024 unit and formats through
 * FloatText.
 */
#include "foundation/number_text.h"

#include <QLocale>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace lumivo {

std::string DecimalSeparator() { return QLocale().decimalPoint().toStdString(); }

std::string ThousandSeparator() { return QLocale().groupSeparator().toStdString(); }

std::string FloatText(int decimals, std::string_view decimal_separator, double value) {
  decimals = std::clamp(decimals, 0, 40);
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
  // Rounding starts from the shortest decimal text that reads back as the value, and goes half
  // away from zero, so 2.675 gives 2.68 and 2.5 gives 3 as a person would round the number they
  // see; rounding the binary value directly would give 2.67 and 2. std::to_chars is also
  // locale-independent, unlike printf, whose "%f" follows LC_NUMERIC.
  char buffer[400];
  // Without a precision, fixed to_chars writes the shortest digits that read back as the same
  // double; 400 characters hold any finite double this way.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  const std::string_view shortest(buffer, result.ptr - buffer);
  const bool negative = shortest.front() == '-';
  const std::string_view digits = shortest.substr(negative ? 1 : 0);
  const size_t point = digits.find('.');
  std::string integer(digits.substr(0, point));
  std::string fraction(point == std::string_view::npos ? "" : digits.substr(point + 1));
  // Example: 2.675 with 2 decimals gives fraction "675"; its third digit is 5, so the kept "67" is
  // rounded up.
  const bool round_up =
      fraction.size() > static_cast<size_t>(decimals) && fraction[decimals] >= '5';
  fraction.resize(decimals, '0');
  if (round_up) {
    // Carry through trailing nines: 9.995 with 2 decimals gives "999", all nines become zero and a
    // 1 is put in front, "1000", split into "10" and "00".
    std::string all = integer + fraction;
    size_t i = all.size();
    while (i > 0 && all[i - 1] == '9') all[--i] = '0';
    if (i == 0) {
      all.insert(all.begin(), '1');
    } else {
      ++all[i - 1];
    }
    integer = all.substr(0, all.size() - decimals);
    fraction = all.substr(all.size() - decimals);
  }
  // Example: -0.004 with 2 decimals gives "0.00" without a minus.
  const bool zero = integer.find_first_not_of('0') == std::string::npos &&
                    fraction.find_first_not_of('0') == std::string::npos;
  std::string text = (negative && !zero) ? "-" + integer : integer;
  if (decimals >= 1) {
    text += decimal_separator.empty() ? std::string_view(".") : decimal_separator;
    text += fraction;
  }
  return text;
}

std::string GroupedFloatText(int decimals, std::string_view decimal_separator,
                             std::string_view thousand_separator, double value) {
  // Formatting with "." gives a known split point, whatever decimal_separator is.
  const std::string plain = FloatText(decimals, ".", value);
  const size_t digits_begin = (!plain.empty() && plain.front() == '-') ? 1 : 0;
  size_t digits_end = plain.find('.');
  if (digits_end == std::string::npos) digits_end = plain.size();
  std::string out = plain.substr(0, digits_begin);
  for (size_t i = digits_begin; i < digits_end; ++i) {
    // Example: "1234567" has 7 digits; separators go before the digits with 6 and 3 left, giving
    // 1,234,567.
    if (i > digits_begin && (digits_end - i) % 3 == 0) out += thousand_separator;
    out += plain[i];
  }
  if (digits_end < plain.size()) {
    out += decimal_separator;
    out += plain.substr(digits_end + 1);
  }
  return out;
}

double TextToFloat(std::string_view text, std::string_view decimal_separator,
                   double default_value) {
  std::string number(text);
  // Only the first occurrence is replaced: with "," the text "1,5" becomes "1.5".
  if (!decimal_separator.empty() && decimal_separator != ".") {
    const size_t found = text.find(decimal_separator);
    if (found != std::string_view::npos) {
      number = std::string(text.substr(0, found)) + "." +
               std::string(text.substr(found + decimal_separator.size()));
    }
  }
  std::string_view view(number);
  while (!view.empty() && (view.front() == ' ' || view.front() == '\t')) view.remove_prefix(1);
  while (!view.empty() && (view.back() == ' ' || view.back() == '\t')) view.remove_suffix(1);
  // from_chars takes no "+", so it is dropped first.
  if (!view.empty() && view.front() == '+') view.remove_prefix(1);
  const std::string_view unsigned_part =
      (!view.empty() && view.front() == '-') ? view.substr(1) : view;
  // from_chars would also take "inf" and "nan", which are no decimal numbers.
  if (unsigned_part.empty() || !(std::isdigit(static_cast<unsigned char>(unsigned_part.front())) ||
                                 unsigned_part.front() == '.')) {
    return default_value;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  // A value beyond double range such as "1e400" makes from_chars fail, giving the default.
  if (error != std::errc() || end != view.data() + view.size() || !std::isfinite(value)) {
    return default_value;
  }
  return value;
}

std::string FileSizeText(std::string_view decimal_separator, int decimals, std::int64_t bytes) {
  if (bytes < 0) return "?";
  struct Unit {
    const char* text;
    double divisor;
  };
  static constexpr Unit kUnits[] = {
      {" TB", 1099511627776.0}, {" GB", 1073741824.0}, {" MB", 1048576.0}, {" KB", 1024.0}};
  const double count = static_cast<double>(bytes);
  // Units run from largest to smallest, so the first that fits wins: 1536 bytes with 1 decimal and
  // "," gives "1,5 KB".
  for (const Unit& unit : kUnits) {
    if (count / unit.divisor > 1)
      return FloatText(decimals, decimal_separator, count / unit.divisor) + unit.text;
  }
  return FloatText(decimals, decimal_separator, count) + " Bytes";
}

std::string FileSizeText(int decimals, std::int64_t bytes) {
  // Looks up the locale's separator on every call.
  return FileSizeText(DecimalSeparator(), decimals, bytes);
}

}  // namespace lumivo
