/*
 * Holds the values of one metadata attribute and turns them into display text. The base
 * ImageAttribute keeps the name, tag id, value count and a descriptor it does not own. Each
 * subclass (string, number, code, date/time) sizes its own value storage through SetValueCount,
 * which SetCount calls before it records count_. FormatValues picks the caller's pattern or the
 * descriptor's default, rewrites it through FormatPattern, asks the subclass's FormatValue for
 * each index and folds line breaks into ", ". A getter the base does not override throws
 * MetadataError.
 */
#include "metadata/image_attribute.h"

#include <numeric>
#include <string_view>

#include "metadata/number_pattern.h"
#include "metadata/value_formatters.h"

namespace lumivo {

namespace {

// Control bytes and the space (0 to 32) are blank; the unsigned cast keeps bytes of 128 and up,
// such as UTF-8 continuation bytes, from reading as negative and being trimmed.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string Trimmed(std::string_view s) {
  size_t begin = 0;
  size_t end = s.size();
  while (begin < end && IsBlank(s[begin])) ++begin;
  while (end > begin && IsBlank(s[end - 1])) --end;
  return std::string(s.substr(begin, end - begin));
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

// Multi-line values (CR LF, and the LF or CR line ends of texts from other systems) show on one
// line.
std::string OneLine(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out.append(", ");
      // A CR directly followed by LF is one break, so "a\r\nb" gives "a, b" and not "a, , b".
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// The negation is done in unsigned arithmetic, so INT64_MIN gives 2^63 where negating the signed
// value would overflow.
std::uint64_t Magnitude(std::int64_t v) {
  return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// The message reads, for example, "TImageAttribute.GetAsFloat : Value cannot be accessed as
// float".
[[noreturn]] void RaiseCannotAccess(const char* op, const char* type) {
  throw MetadataError(std::string("TImageAttribute.") + op + " : Value cannot be accessed as " +
                      type);
}

}  // namespace

ImageAttribute::ImageAttribute(std::string name, std::int32_t tag_id,
                               const ExifFormatDescriptor* descriptor)
    : name_(std::move(name)), tag_id_(tag_id), descriptor_(descriptor) {}

// The base class holds no values, so each of these getters throws; a subclass overrides only the
// getter its values support.
double ImageAttribute::GetAsFloat(int) const { RaiseCannotAccess("GetAsFloat", "float"); }

int ImageAttribute::GetAsInteger(int) const { RaiseCannotAccess("GetAsInteger", "integer"); }

DateTime ImageAttribute::GetAsDateTime(int) const {
  RaiseCannotAccess("GetAsDateTime", "datetime");
}

std::string ImageAttribute::AsText() const { return FormatValues("", -1); }

// A negative count becomes 0. The subclass storage is resized before count_ changes.
void ImageAttribute::SetCount(int n) {
  if (n < 0) n = 0;
  SetValueCount(n);
  count_ = n;
}

void ImageAttribute::CheckIndex(int index, const char* class_op) const {
  if (!InRange(index)) {
    throw MetadataError(std::string(class_op) + " : Index " + std::to_string(index) +
                        " out of range");
  }
}

// A descriptor's Format counts only when it holds a non-blank character; otherwise date/time kinds
// get the date pattern and every other kind the number pattern. Without a descriptor the pattern
// is empty.
std::string ImageAttribute::DefaultFormat() const {
  if (!descriptor_) return {};
  if (!Trimmed(descriptor_->Format).empty()) return std::string(descriptor_->Format);
  if (descriptor_->Kind == kKindDateTime) return "YYYY-MM-DD HH:NN:SS";
  return "XXX,XXX,XX0.XXX";
}

// X and x outside quotes become '#', so "XX0.X 'X'" becomes "##0.# 'X'". Either quote character
// toggles the quoted state and is kept in the pattern.
std::string ImageAttribute::FormatPattern(const std::string& format) const {
  const std::string source = Trimmed(format).empty() ? DefaultFormat() : format;
  std::string pattern;
  pattern.reserve(source.size());
  bool quoted = false;
  for (const char c : source) {
    if (IsQuote(c)) {
      quoted = !quoted;
      pattern.push_back(c);
    } else if (!quoted && (c == 'X' || c == 'x')) {
      pattern.push_back('#');
    } else {
      pattern.push_back(c);
    }
  }
  return pattern;
}

std::string ImageAttribute::FormatValues(const std::string& format, int index) const {
  // An index at or past the count gives empty text; a negative index joins all values with ", ",
  // as AsText does with -1: string values "a" and "b" give "a, b".
  if (index >= count_) return {};
  const std::string pattern = FormatPattern(format);
  if (index >= 0) return OneLine(FormatValue(pattern, index));
  std::string text;
  for (int i = 0; i < count_; ++i) {
    if (i > 0) text.append(", ");
    text.append(OneLine(FormatValue(pattern, i)));
  }
  return text;
}

ImageAttributeString::ImageAttributeString(std::string name, std::int32_t tag_id, int count,
                                           const ExifFormatDescriptor* descriptor)
    : ImageAttribute(std::move(name), tag_id, descriptor) {
  SetCount(count);
}

void ImageAttributeString::SetValueCount(int n) { values_.resize(n); }

void ImageAttributeString::SetValue(int index, const std::string& text) {
  CheckIndex(index, "TImageAttributeString.SetValue");
  std::string value = Trimmed(text);
  // Outer quotes are dropped only when the inner text holds no other quote: "\" x \"" gives "x",
  // but "'it's'" stays as typed.
  if (value.size() >= 2 && IsQuote(value.front()) && IsQuote(value.back())) {
    const std::string_view inner = std::string_view(value).substr(1, value.size() - 2);
    if (inner.find_first_of("\"'") == std::string_view::npos) value = Trimmed(inner);
  }
  values_[index] = std::move(value);
}

std::string ImageAttributeString::FormatValue(const std::string&, int index) const {
  return InRange(index) ? values_[index] : std::string();
}

ImageAttributeNumber::ImageAttributeNumber(std::string name, std::int32_t tag_id, int count,
                                           const ExifFormatDescriptor* descriptor)
    : ImageAttribute(std::move(name), tag_id, descriptor) {
  SetCount(count);
}

void ImageAttributeNumber::SetValueCount(int n) {
  values_.resize(n);
  numerators_.resize(n);
  denominators_.resize(n);
  is_fraction_.resize(n);
}

double ImageAttributeNumber::GetAsFloat(int index) const {
  CheckIndex(index, "TImageAttributeNumber.GetAsFloat");
  return values_[index];
}

void ImageAttributeNumber::SetAsFloat(int index, double v) {
  CheckIndex(index, "TImageAttributeNumber.SetAsFloat");
  values_[index] = v;
}

void ImageAttributeNumber::SetAsFraction(int index, std::int64_t numerator,
                                         std::int64_t denominator) {
  CheckIndex(index, "TImageAttributeNumber.SetAsFraction");
  numerators_[index] = numerator;
  denominators_[index] = denominator;
  // A zero denominator stores 0.0 instead of dividing by zero.
  values_[index] =
      denominator == 0 ? 0.0 : static_cast<double>(numerator) / static_cast<double>(denominator);
  const ExifFormatDescriptor* descriptor = Descriptor();
  if (!descriptor) return;
  const std::uint8_t kind = descriptor->Kind;
  if (kind != kKindFractionUnreduced && kind != kKindFractionReduced) return;

  // A whole number keeps the fraction flag off and shows as a plain value: for 10/5, gcd 5 equals
  // the denominator's magnitude. For 0/0 the gcd is 0, which equals the denominator's magnitude
  // too.
  const std::uint64_t gcd = std::gcd(Magnitude(numerator), Magnitude(denominator));
  if (Magnitude(denominator) == gcd) return;  // a whole number (or 0/0)
  is_fraction_[index] = true;
  // n/0 stays as written: reducing it would show every such value as 1/0.
  if (kind != kKindFractionReduced || gcd <= 1 || denominator == 0) return;
  // Reduced fractions carry the sign in the numerator ("-1/25", never "1/-25").
  const bool negative = (numerator < 0) != (denominator < 0);
  // Traces: 10/250 with gcd 10 becomes 1/25; -10/-250 also becomes 1/25 because both signs cancel;
  // 3/-6 becomes -1/2. Unreduced kinds and a gcd of 1 returned earlier with the numbers as given.
  const std::uint64_t n = Magnitude(numerator) / gcd;
  const std::uint64_t d = Magnitude(denominator) / gcd;
  numerators_[index] = negative ? -static_cast<std::int64_t>(n) : static_cast<std::int64_t>(n);
  denominators_[index] = static_cast<std::int64_t>(d);
}

std::string ImageAttributeNumber::FormatValue(const std::string& pattern, int index) const {
  if (!InRange(index)) return {};
  // A descriptor's Formatter takes the place of both the fraction and the plain number formatting.
  if (const ExifFormatDescriptor* descriptor = Descriptor(); descriptor && descriptor->Formatter) {
    return descriptor->Formatter(*this, index, pattern);
  }
  // Numerator and denominator are each formatted with the same pattern and joined by "/".
  if (is_fraction_[index]) {
    return FormatNumber(pattern, static_cast<double>(numerators_[index])) + "/" +
           FormatNumber(pattern, static_cast<double>(denominators_[index]));
  }
  return FormatNumber(pattern, values_[index]);
}

ImageAttributeCode::ImageAttributeCode(std::string name, std::int32_t tag_id, int count,
                                       const ExifFormatDescriptor* descriptor)
    : ImageAttribute(std::move(name), tag_id, descriptor) {
  SetCount(count);
}

void ImageAttributeCode::SetValueCount(int n) {
  codes_.resize(n);
  texts_.resize(n);
}

int ImageAttributeCode::GetAsInteger(int index) const {
  CheckIndex(index, "TImageAttributeCode.GetAsInteger");
  return codes_[index];
}

void ImageAttributeCode::SetCode(int index, std::int32_t code, const std::string& text) {
  CheckIndex(index, "TImageAttributeCode.SetCode");
  codes_[index] = code;
  texts_[index] = text;
}

std::string ImageAttributeCode::FormatValue(const std::string& pattern, int index) const {
  if (!InRange(index)) return {};
  // The code and its text are both passed, so the pattern decides how they are combined.
  return FormatCodeList(pattern, codes_[index], texts_[index]);
}

ImageAttributeDateTime::ImageAttributeDateTime(std::string name, std::int32_t tag_id, int count,
                                               const ExifFormatDescriptor* descriptor)
    : ImageAttribute(std::move(name), tag_id, descriptor) {
  SetCount(count);
}

void ImageAttributeDateTime::SetValueCount(int n) { values_.resize(n); }

DateTime ImageAttributeDateTime::GetAsDateTime(int index) const {
  CheckIndex(index, "TImageAttributeDateTime.GetAsDateTime");
  return values_[index];
}

void ImageAttributeDateTime::SetAsDateTime(int index, DateTime t) {
  CheckIndex(index, "TImageAttributeDateTime.SetAsDateTime");
  values_[index] = t;
}

std::string ImageAttributeDateTime::FormatValue(const std::string& pattern, int index) const {
  // A stored value of 0 is shown as empty text, the same as a value that was never set.
  if (!InRange(index) || values_[index] == 0) return {};
  return FormatDateTime(pattern, values_[index]);
}

}  // namespace lumivo
