/*
 * Turns a double into text by a pattern. FormatNumber picks one of up to three ";" sections, and
 * ParseSection turns it into tokens and placeholder counts. FormatWithSection takes 15 significant
 * decimal digits of |v| from std::to_chars, rounds that digit string half up, and splits it into
 * integer and fraction digits (ToFixed) or into a mantissa and an exponent (ToScientific). Render
 * then walks the tokens and emits digits, literals and separators. The separators come from the
 * default QLocale, with the decimal one replaced by the innermost live DecimalSeparatorOverride of
 * the calling thread.
 */
#include "metadata/number_pattern.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace lumivo {

namespace {

// The innermost active override on this thread, or null for the locale's separator. Each override
// saves the previous pointer and puts it back when it ends, so this stays right only while
// overrides end in reverse order of creation, as scoped objects do.
thread_local const DecimalSeparatorOverride* active_override = nullptr;

// Delphi-compatible number texts round on the value's 15 significant decimal digits, so that
// 2.675 shows as 2.68 and not as the 2.67 its binary neighbour would give.
constexpr int kSignificantDigits = 15;

enum class TokenKind { kLiteral, kIntDigit, kDecimalPoint, kDecDigit, kExponent };

struct Token {
  TokenKind kind;
  std::string text;          // kLiteral: the text; kExponent: the letter as written
  bool zero = false;         // digit placeholder "0" (as opposed to "#")
  bool always_sign = false;  // kExponent: "E+" rather than "E-"
  int min_digits = 0;        // kExponent: number of "0" after the sign
};

// Example "#,#00.0#": int_placeholders 4, first integer "0" at placeholder 2 so min_int_digits 2,
// decimals 2, min_decimals 1, grouping true.
struct Section {
  std::vector<Token> tokens;
  int int_placeholders = 0;
  int min_int_digits = 0;  // placeholders from the first integer "0" to the point
  int decimals = 0;
  int min_decimals = 0;  // placeholders up to the last decimal "0"
  bool has_point = false;
  bool grouping = false;
  bool scientific = false;
};

bool IsQuote(char c) { return c == '"' || c == '\''; }

// Splits a pattern into at most three sections at ";" outside quotes.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  char quote = 0;
  // Inside quotes every character, ";" included, is text until the same quote comes again. An
  // unclosed quote runs to the end.
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (IsQuote(c)) {
      quote = c;
    } else if (c == ';') {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
      // A third ";" ends the split, and everything after it is dropped. The result always holds at
      // least one element, possibly empty, which FormatNumber's texts[0] relies on.
      if (sections.size() == 3) return sections;
    }
  }
  sections.push_back(pattern.substr(start));
  return sections;
}

// Runs of literal text, quoted or not, merge into one token.
void AppendLiteral(std::vector<Token>& tokens, std::string_view text) {
  if (!tokens.empty() && tokens.back().kind == TokenKind::kLiteral) {
    tokens.back().text.append(text);
  } else {
    tokens.push_back({TokenKind::kLiteral, std::string(text)});
  }
}

Section ParseSection(std::string_view s) {
  Section section;
  int first_int_zero = -1;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (IsQuote(c)) {
      const size_t end = s.find(c, i + 1);
      const size_t stop = end == std::string_view::npos ? s.size() : end;
      AppendLiteral(section.tokens, s.substr(i + 1, stop - i - 1));
      // The loop's ++i then steps past the closing quote.
      i = stop;
    } else if ((c == '0' || c == '#') && !section.scientific) {
      if (section.has_point) {
        section.tokens.push_back({TokenKind::kDecDigit, {}, c == '0'});
        ++section.decimals;
        if (c == '0') section.min_decimals = section.decimals;
      } else {
        if (c == '0' && first_int_zero < 0) first_int_zero = section.int_placeholders;
        section.tokens.push_back({TokenKind::kIntDigit, {}, c == '0'});
        ++section.int_placeholders;
      }
    } else if (c == '.' && !section.scientific) {
      if (!section.has_point) {
        section.has_point = true;
        section.tokens.push_back({TokenKind::kDecimalPoint, {}});
      }
    } else if (c == ',') {
      // A "," after the point is dropped without effect.
      if (!section.has_point) section.grouping = true;
    } else if ((c == 'E' || c == 'e') && !section.scientific && i + 2 < s.size() &&
               (s[i + 1] == '+' || s[i + 1] == '-') && s[i + 2] == '0') {
      Token exponent{TokenKind::kExponent, std::string(1, c)};
      exponent.always_sign = s[i + 1] == '+';
      size_t j = i + 2;
      while (j < s.size() && s[j] == '0') ++j;
      exponent.min_digits = static_cast<int>(j - (i + 2));
      section.tokens.push_back(exponent);
      section.scientific = true;
      // The loop's ++i lands on the first character after the exponent zeros.
      i = j - 1;
    } else {
      AppendLiteral(section.tokens, s.substr(i, 1));
    }
  }
  if (first_int_zero >= 0) section.min_int_digits = section.int_placeholders - first_int_zero;
  return section;
}

// The significant digits of |v| (kSignificantDigits of them, or "0" for zero) and the position
// of the decimal point: |v| = 0.<digits> x 10^point.
struct Digits {
  std::string digits;
  int point = 0;
};

Digits SignificantDigits(double v) {
  Digits d;
  if (v == 0) {
    d.digits = "0";
    d.point = 1;
    return d;
  }
  // std::to_chars writes what printf's "%.*e" and "%.*g" write, but never follows LC_NUMERIC,
  // which the window's Qt application sets from the user's locale (a decimal comma in German).
  char buf[64];
  // One byte of the buffer is kept for the NUL that atoi below needs.
  const std::to_chars_result end =
      std::to_chars(buf, buf + sizeof buf - 1, std::fabs(v), std::chars_format::scientific,
                    kSignificantDigits - 1);
  *end.ptr = '\0';
  const std::string_view text(buf, end.ptr);
  const size_t e = text.find('e');
  // text[0] is the leading digit and text[1] the ".", always present with 14 decimals. The rest up
  // to "e" are the further digits.
  d.digits.push_back(text[0]);
  d.digits.append(text.substr(2, e - 2));
  d.point = std::atoi(buf + e + 1) + 1;
  return d;
}

// Rounds the digit string half up so that it ends `keep` digits after its start; a carry
// lengthens the number (and moves the point). keep <= 0 leaves at most a carried "1".
void RoundDigits(Digits& d, int keep) {
  // Example: digits "267500…" with keep 3 gives "268". Digits "999…" with keep 3 become "000",
  // then "1000" with point raised by one. With keep 0, a first digit of 5 or more gives "1" and a
  // higher point, and anything else gives "0".
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits = "0";
    d.point = 1;
    return;
  }
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  if (d.digits.empty()) {
    d.digits = "0";
    d.point = 1;
  }
}

bool AllZero(std::string_view s) { return s.find_first_not_of('0') == std::string_view::npos; }

// The number split into integer digits (without leading zeros) and exactly `decimals` decimal
// digits, rounded half up on its significant digits.
struct FixedParts {
  std::string integer;
  std::string fraction;
  bool IsZero() const { return integer.empty() && AllZero(fraction); }
};

FixedParts ToFixed(double v, int decimals) {
  Digits d = SignificantDigits(v);
  // Keeping point + decimals digits rounds at the last decimal shown. Example 2.675 with 2
  // decimals: keep 3 gives integer "2" and fraction "68". Example 0.004 with 2 decimals: point -2,
  // keep 0, giving digits "0", empty integer and fraction "00".
  RoundDigits(d, d.point + decimals);
  FixedParts parts;
  const int n = static_cast<int>(d.digits.size());
  for (int i = 0; i < d.point; ++i) parts.integer.push_back(i < n ? d.digits[i] : '0');
  for (int i = d.point; i < d.point + decimals; ++i) {
    parts.fraction.push_back(i >= 0 && i < n ? d.digits[i] : '0');
  }
  const size_t nonzero = parts.integer.find_first_not_of('0');
  // A zero integer part becomes empty, and Render pads it back to min_int_digits.
  parts.integer.erase(0, nonzero == std::string::npos ? parts.integer.size() : nonzero);
  return parts;
}

struct ScientificParts {
  FixedParts mantissa;
  int exponent = 0;
};

// Example 12345 with "0.00E+00": int_digits 1 and 3 significant digits give "123" with point 5, so
// the exponent is 4 and the text "1.23E+04". For zero, nothing is rounded, the exponent stays 0
// and the fraction is all "0".
ScientificParts ToScientific(double v, int int_digits, int decimals) {
  ScientificParts parts;
  const int significant = int_digits + decimals;
  Digits d = SignificantDigits(v);
  if (v != 0) {
    RoundDigits(d, significant);
    parts.exponent = d.point - int_digits;
  }
  const int n = static_cast<int>(d.digits.size());
  for (int i = 0; i < int_digits; ++i) parts.mantissa.integer.push_back(i < n ? d.digits[i] : '0');
  for (int i = int_digits; i < significant; ++i) {
    parts.mantissa.fraction.push_back(i < n && v != 0 ? d.digits[i] : '0');
  }
  const size_t nonzero = parts.mantissa.integer.find_first_not_of('0');
  parts.mantissa.integer.erase(
      0, nonzero == std::string::npos ? parts.mantissa.integer.size() : nonzero);
  return parts;
}

std::string Render(const Section& section, const FixedParts& number, int exponent, bool minus,
                   const NumberSeparators& separators) {
  std::string digits = number.integer;
  if (static_cast<int>(digits.size()) < section.min_int_digits) {
    digits.insert(0, section.min_int_digits - digits.size(), '0');
  }
  const int n = static_cast<int>(digits.size());
  const bool grouping = section.grouping && !section.scientific;
  const auto emit_digit = [&](std::string& out, int index) {
    out.push_back(digits[index]);
    // "right" counts the integer digits after this one. A separator follows every digit with a
    // multiple of three after it, so 1234567 gives 1,234,567.
    const int right = n - 1 - index;
    if (grouping && right > 0 && right % 3 == 0) out.append(separators.thousands);
  };
  const auto emit_digits = [&](std::string& out, int from, int to) {
    for (int i = from; i < to; ++i) emit_digit(out, i);
  };

  // Trailing zero decimals are dropped down to min_decimals. For an all-zero or empty fraction,
  // find_last_not_of gives npos, and npos + 1 wraps to 0.
  int shown_decimals = static_cast<int>(number.fraction.find_last_not_of('0') + 1);
  if (shown_decimals < section.min_decimals) shown_decimals = section.min_decimals;

  std::string out;
  if (minus) out.push_back('-');
  int placeholder = 0;
  int decimal = 0;
  bool integer_emitted = false;
  for (const Token& token : section.tokens) {
    switch (token.kind) {
      case TokenKind::kLiteral:
        out.append(token.text);
        break;
      case TokenKind::kIntDigit: {
        // Integer digits are aligned to the right end of the placeholders. Example "#0" with 1234:
        // the first placeholder emits "12" then "3", and the second emits "4". With 5, the first
        // placeholder has index -1 and emits nothing.
        const int index = n - (section.int_placeholders - placeholder);
        if (placeholder == 0) emit_digits(out, 0, index < 0 ? 0 : index);
        if (index >= 0) emit_digit(out, index);
        ++placeholder;
        integer_emitted = true;
        break;
      }
      case TokenKind::kDecimalPoint:
        // A point with no integer placeholder before it still prints the whole integer part first,
        // so ".00" with 12.5 gives "12.50".
        if (!integer_emitted) {
          emit_digits(out, 0, n);
          integer_emitted = true;
        }
        if (shown_decimals > 0) out.append(separators.decimal);
        break;
      case TokenKind::kDecDigit:
        if (decimal < shown_decimals) out.push_back(number.fraction[decimal]);
        ++decimal;
        break;
      case TokenKind::kExponent: {
        out.append(token.text);
        if (exponent < 0) {
          out.push_back('-');
        } else if (token.always_sign) {
          out.push_back('+');
        }
        std::string value = std::to_string(std::abs(exponent));
        if (static_cast<int>(value.size()) < token.min_digits) {
          value.insert(0, token.min_digits - value.size(), '0');
        }
        out.append(value);
        break;
      }
    }
  }
  // A section without integer placeholders or a point puts the integer digits after all its text.
  if (!integer_emitted) emit_digits(out, 0, n);
  return out;
}

// Formats |v| with one section; sets `is_zero` when the shown number is zero.
std::string FormatWithSection(const Section& section, double v, bool minus,
                              const NumberSeparators& separators, bool& is_zero) {
  if (section.scientific) {
    // A scientific section without digit placeholders still shows one mantissa digit. One with
    // only decimal placeholders has no integer digit, so ".00E+0" with 12345 gives ".12E+5".
    const int int_digits =
        section.int_placeholders + section.decimals == 0 ? 1 : section.int_placeholders;
    const ScientificParts parts = ToScientific(v, int_digits, section.decimals);
    is_zero = v == 0;
    // The sign is dropped for a zero result, so a rounded-off negative never shows "-0.00".
    return Render(section, parts.mantissa, parts.exponent, minus && !is_zero, separators);
  }
  const FixedParts parts = ToFixed(v, section.decimals);
  is_zero = parts.IsZero();
  return Render(section, parts, 0, minus && !is_zero, separators);
}

std::string GeneralFormat(double value, const NumberSeparators& separators) {
  char buf[64];
  // Precision 15 in general form writes like printf's "%.15g", trailing zeros removed.
  const std::to_chars_result end =
      std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, kSignificantDigits);
  std::string text(buf, end.ptr);
  std::string mantissa = text;
  std::string exponent;
  const size_t e = text.find('e');
  if (e != std::string::npos) {
    mantissa = text.substr(0, e);
    // atoi drops the exponent's "+" and leading zeros, so 1e-05 becomes "1E-5" and 1e+20 "1E20".
    const int exp = std::atoi(text.c_str() + e + 1);
    exponent = "E" + std::to_string(exp);
  }
  const size_t point = mantissa.find('.');
  if (point != std::string::npos) mantissa.replace(point, 1, separators.decimal);
  return mantissa + exponent;
}

}  // namespace

DecimalSeparatorOverride::DecimalSeparatorOverride(std::string decimal)
    : decimal_(std::move(decimal)), previous_(active_override), active_(!decimal_.empty()) {
  // An empty separator leaves this override out of the chain. Its destructor then restores
  // nothing.
  if (active_) active_override = this;
}

DecimalSeparatorOverride::~DecimalSeparatorOverride() {
  if (active_) active_override = previous_;
}

NumberSeparators SeparatorsInForce() {
  const QLocale locale;
  NumberSeparators separators{locale.decimalPoint().toStdString(),
                              locale.groupSeparator().toStdString()};
  // Only the decimal separator is overridden; the thousands separator always comes from the
  // locale.
  if (active_override) separators.decimal = active_override->decimal_;
  return separators;
}

std::string FormatNumber(const std::string& pattern, double value) {
  return FormatNumber(pattern, value, SeparatorsInForce());
}

std::string FormatNumber(const std::string& pattern, double value,
                         const NumberSeparators& separators) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  const std::vector<std::string_view> texts = SplitSections(pattern);
  // SplitSections always yields at least one element, so texts[0] exists.
  if (texts[0].empty()) return GeneralFormat(value, separators);

  const Section first = ParseSection(texts[0]);
  const bool has_negative = texts.size() > 1 && !texts[1].empty();
  const bool has_zero = texts.size() > 2 && !texts[2].empty();
  const auto zero_text = [&] {
    bool ignored = false;
    return FormatWithSection(ParseSection(texts[2]), 0, false, separators, ignored);
  };
  // Example "0.0;(0.0);zero": 0 gives "zero" at once, -3 gives "(3.0)" and 0.04 rounds to "0.0",
  // which falls to the zero section below.
  if (value == 0 && has_zero) return zero_text();

  bool is_zero = false;
  std::string text;
  if (value < 0 && has_negative) {
    text = FormatWithSection(ParseSection(texts[1]), value, false, separators, is_zero);
  } else {
    // Without a usable negative section, a negative value uses the first section with a leading
    // "-".
    text = FormatWithSection(first, value, value < 0, separators, is_zero);
  }
  if (is_zero && has_zero) return zero_text();
  return text;
}

}  // namespace lumivo
