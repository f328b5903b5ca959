/*
 * Tests the metadata attribute classes for strings, numbers, codes and date-times. Each holds
 * Count() values addressed by index and an optional ExifFormatDescriptor, which supplies a kind, a
 * default pattern and sometimes a formatter function. FormatValues picks one value or joins all of
 * them, using a pattern whose X placeholders are rewritten to #. Typed accessors and setters
 * reject wrong types and out-of-range indexes with MetadataError. Numbers are checked under a
 * German locale, so decimal commas and thousands points appear in the expected texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "metadata/image_attribute.h"
#include "metadata/number_pattern.h"
#include "metadata/scoped_locale.h"
#include "metadata/value_formatters.h"

namespace lumivo {
namespace {

// Descriptors shared by the tests below. The two fraction kinds differ in whether fractions are
// reduced, as FractionsByKind shows.
constexpr ExifFormatDescriptor kXResolution{0x011a, "",     "XResolution", kKindFractionReduced,
                                            "",     nullptr};
constexpr ExifFormatDescriptor kWhitePoint{0x013e, "",     "WhitePoint", kKindFractionUnreduced,
                                           "",     nullptr};
constexpr ExifFormatDescriptor kNumber{0x920a, "", "FocalLength", kKindNumber, "", nullptr};
constexpr ExifFormatDescriptor kImageWidth{
    0x0100, "", "ImageWidth", kKindNumber, "XXX,XXX,XXX \"pixels\"", nullptr};
constexpr ExifFormatDescriptor kFNumber{0x829d, "", "FNumber", kKindNumber, "\"f/\"XXX,XXX,XXX.XX",
                                        nullptr};
constexpr ExifFormatDescriptor kExposureTime{
    0x829a, "", "ExposureTime", kKindFractionReduced, "", FormatExposureSeconds};
constexpr ExifFormatDescriptor kExposureRaw{
    0, "", "CalcExposureTimeRaw", kKindFractionReduced, "", FormatExposure};
constexpr ExifFormatDescriptor kDateTime{0x0132, "", "DateTime", kKindDateTime, "", nullptr};
constexpr ExifFormatDescriptor kOrientation{0x0112, "", "Orientation", kKindCode, "", nullptr};
// A pattern of spaces only counts as no pattern, so DefaultFormat falls back to the number
// default.
constexpr ExifFormatDescriptor kBlankFormat{0, "", "", kKindNumber, "  ", nullptr};

// Typed getters of the wrong class throw with fixed messages. In-range calls of the right type do
// not throw.
TEST(ImageAttribute, AccessorsOfOtherTypesRaiseTheirMessages) {
  const ImageAttributeString text("EXIF-MAKE", 0x010f, 1, nullptr);
  const ImageAttributeNumber number("EXIF-FNUMBER", 0x829d, 1, &kFNumber);
  const ImageAttributeCode code("EXIF-ORIENTATION", 0x0112, 1, &kOrientation);
  const ImageAttributeDateTime date("EXIF-DATETIME", 0x0132, 1, &kDateTime);
  // Generic lambda, so each call site can pass its own closure type.
  const auto message = [](auto&& call) -> std::string {
    try {
      call();
    } catch (const MetadataError& e) {
      return e.what();
    }
    return "no exception";
  };
  const std::string as_float = "TImageAttribute.GetAsFloat : Value cannot be accessed as float";
  const std::string as_integer =
      "TImageAttribute.GetAsInteger : Value cannot be accessed as integer";
  const std::string as_datetime =
      "TImageAttribute.GetAsDateTime : Value cannot be accessed as datetime";
  EXPECT_EQ(message([&] { code.GetAsFloat(0); }), as_float);
  EXPECT_EQ(message([&] { text.GetAsFloat(0); }), as_float);
  EXPECT_EQ(message([&] { number.GetAsInteger(0); }), as_integer);
  EXPECT_EQ(message([&] { date.GetAsInteger(0); }), as_integer);
  EXPECT_EQ(message([&] { number.GetAsDateTime(0); }), as_datetime);
  EXPECT_EQ(message([&] { code.GetAsDateTime(0); }), as_datetime);
  // A count of 1 makes index 1 out of range, and the message names the index.
  EXPECT_EQ(message([&] { number.GetAsFloat(1); }),
            "TImageAttributeNumber.GetAsFloat : Index 1 out of range");
  EXPECT_NO_THROW(number.GetAsFloat(0));
  EXPECT_NO_THROW(code.GetAsInteger(0));
  EXPECT_NO_THROW(date.GetAsDateTime(0));
}

// Valid indexes are 0 to Count() - 1. Both -1 and Count() are rejected.
TEST(ImageAttribute, SettersRejectIndexesOutsideTheValues) {
  ImageAttributeString text("A", -1, 1, nullptr);
  ImageAttributeNumber number("B", 0, 2, nullptr);
  ImageAttributeCode code("C", 0, 1, nullptr);
  ImageAttributeDateTime date("D", 0, 1, nullptr);
  EXPECT_THROW(text.SetValue(1, "x"), MetadataError);
  EXPECT_THROW(number.SetAsFraction(-1, 1, 2), MetadataError);
  EXPECT_THROW(number.SetAsFloat(2, 1), MetadataError);
  EXPECT_THROW(code.SetCode(5, 1, "x"), MetadataError);
  EXPECT_THROW(date.SetAsDateTime(1, 1), MetadataError);
}

TEST(ImageAttribute, SetCountKeepsValuesAndFillsNewOnes) {
  ImageAttributeString keywords("IPTC-KEYWORDS", -1, 1, nullptr);
  keywords.SetValue(0, "Hafen");
  // Growing keeps existing values and fills new ones with empty strings.
  keywords.SetCount(keywords.Count() + 1);
  keywords.SetValue(1, "Boot");
  keywords.SetCount(keywords.Count() + 1);
  EXPECT_EQ(keywords.Count(), 3);
  EXPECT_EQ(keywords.Values(), (std::vector<std::string>{"Hafen", "Boot", ""}));
  // A negative count becomes 0, and AsText of no values is empty.
  keywords.SetCount(-4);
  EXPECT_EQ(keywords.Count(), 0);
  EXPECT_EQ(keywords.AsText(), "");

  ImageAttributeNumber number("N", 0, 1, &kXResolution);
  number.SetAsFraction(0, 10, 250);
  number.SetCount(2);
  EXPECT_EQ(number.Values().size(), 2u);
  // The added number is not a fraction and has numerator 0.
  EXPECT_EQ(number.IsFraction(), (std::vector<bool>{true, false}));
  EXPECT_EQ(number.Numerators()[1], 0);
}

TEST(ImageAttribute, FieldsAsCreated) {
  const ImageAttributeCode code("EXIF-ORIENTATION", 0x0112, 3, &kOrientation);
  EXPECT_EQ(code.Name(), "EXIF-ORIENTATION");
  EXPECT_EQ(code.TagId(), 0x0112);
  EXPECT_EQ(code.Descriptor(), &kOrientation);
  EXPECT_EQ(code.Count(), 3);
  EXPECT_EQ(code.Codes().size(), 3u);
  EXPECT_EQ(code.Texts().size(), 3u);
}

// Outer whitespace is trimmed. A quote of either kind at both ends is then stripped, and the
// inside trimmed again, but only when the inside holds no quote. So "'It's'" stays as it is, a
// lone quote stays, and "''" becomes empty.
TEST(ImageAttributeString, Unquoting) {
  const struct {
    const char* text;
    const char* stored;
  } cases[] = {
      {"'Hafen'", "Hafen"},
      {"'It's'", "'It's'"},   // the inner text holds a quote
      {" \"Boot' ", "Boot"},  // the two quotes need not match
      {"\"  Hafen Boot \"", "Hafen Boot"},
      {"''", ""},
      {"'", "'"},
      {"  plain text \t", "plain text"},
      {"'a' and 'b'", "'a' and 'b'"},
      {"Hafen'", "Hafen'"},
      {"", ""},
  };
  ImageAttributeString attribute("IPTC-OBJECT-NAME", -1, 1, nullptr);
  for (const auto& c : cases) {
    attribute.SetValue(0, c.text);
    EXPECT_EQ(attribute.Values()[0], c.stored) << c.text;
  }
}

// Index -1 joins all values with ", ", and an index past the end gives an empty text.
TEST(ImageAttribute, FormatValuesPicksAndJoinsValues) {
  ImageAttributeString keywords("IPTC-KEYWORDS", -1, 2, nullptr);
  keywords.SetValue(0, "Hafen");
  keywords.SetValue(1, "Boot");
  EXPECT_EQ(keywords.FormatValues("", 1), "Boot");
  EXPECT_EQ(keywords.FormatValues("", 0), "Hafen");
  EXPECT_EQ(keywords.FormatValues("", -1), "Hafen, Boot");
  EXPECT_EQ(keywords.AsText(), "Hafen, Boot");
  EXPECT_EQ(keywords.FormatValues("", 2), "");
  EXPECT_EQ(keywords.FormatValues("", 1000), "");
  EXPECT_EQ(keywords.FormatValues("0.00", -1), "Hafen, Boot");  // strings ignore the pattern

  ImageAttributeString caption("IPTC-IMAGE-CAPTION", -1, 1, nullptr);
  // Each of CR LF, LF and CR becomes ", ".
  caption.SetValue(0, "Am Hafen\r\nAbends\nSpät\rNachts");
  EXPECT_EQ(caption.AsText(), "Am Hafen, Abends, Spät, Nachts");
}

TEST(ImageAttribute, DefaultFormatAndPatternRewriting) {
  const ImageAttributeNumber bare("CALC-X", 0, 1, nullptr);
  const ImageAttributeNumber number("EXIF-FOCALLENGTH", 0x920a, 1, &kNumber);
  const ImageAttributeNumber width("EXIF-IMAGEWIDTH", 0x0100, 1, &kImageWidth);
  const ImageAttributeNumber blank("CALC-Y", 0, 1, &kBlankFormat);
  const ImageAttributeDateTime date("EXIF-DATETIME", 0x0132, 1, &kDateTime);
  const ImageAttributeCode code("EXIF-ORIENTATION", 0x0112, 1, &kOrientation);

  EXPECT_EQ(bare.DefaultFormat(), "");
  EXPECT_EQ(number.DefaultFormat(), "XXX,XXX,XX0.XXX");
  EXPECT_EQ(blank.DefaultFormat(), "XXX,XXX,XX0.XXX");
  EXPECT_EQ(width.DefaultFormat(), "XXX,XXX,XXX \"pixels\"");
  EXPECT_EQ(date.DefaultFormat(), "YYYY-MM-DD HH:NN:SS");
  EXPECT_EQ(code.DefaultFormat(), "XXX,XXX,XX0.XXX");

  EXPECT_EQ(bare.FormatPattern(""), "");
  EXPECT_EQ(number.FormatPattern(""), "###,###,##0.###");
  EXPECT_EQ(number.FormatPattern("   "), "###,###,##0.###");
  EXPECT_EQ(width.FormatPattern(""), "###,###,### \"pixels\"");
  EXPECT_EQ(date.FormatPattern(""), "YYYY-MM-DD HH:NN:SS");
  EXPECT_EQ(code.FormatPattern(""), "###,###,##0.###");
  // The lower-case x in "Max" is also rewritten, since it is unquoted.
  EXPECT_EQ(number.FormatPattern("Max 0"), "Ma# 0");
  EXPECT_EQ(number.FormatPattern("\"Max\" 0"), "\"Max\" 0");
  EXPECT_EQ(number.FormatPattern("'x\"X' x"), "'x\"#' x");  // either quote toggles
  EXPECT_EQ(code.FormatPattern("1:Xenon,2:x"), "1:#enon,2:#");
}

// The reduced kind divides by the common divisor and moves the sign to the numerator, so 10/-250
// shows -1/25. A zero denominator gives value 0, and 5/0 still shows 5/0. The unreduced kind keeps
// 10/250 but shows 500/100 as 5. The plain number kind shows the decimal value.
TEST(ImageAttributeNumber, FractionsByKind) {
  ScopedLocale german("de_DE");
  const struct {
    const ExifFormatDescriptor* descriptor;
    std::int64_t n, d;
    double value;
    const char* shown;
  } cases[] = {
      {&kXResolution, 72, 1, 72, "72"},
      {&kXResolution, 300, 1, 300, "300"},
      {&kXResolution, 10, 250, 0.04, "1/25"},
      {&kXResolution, 7, 3, 7.0 / 3, "7/3"},
      {&kXResolution, -10, 250, -0.04, "-1/25"},
      {&kXResolution, 10, -250, -0.04, "-1/25"},
      {&kXResolution, 0, 0, 0, "0"},
      {&kXResolution, 5, 0, 0, "5/0"},
      {&kXResolution, 0, 7, 0, "0"},
      {&kWhitePoint, 3127, 10000, 0.3127, "3.127/10.000"},
      {&kWhitePoint, 10, 250, 0.04, "10/250"},
      {&kWhitePoint, 500, 100, 5, "5"},
      {&kNumber, 28, 10, 2.8, "2,8"},
      {&kNumber, 5, 0, 0, "0"},
      {nullptr, 28, 10, 2.8, "2,8"},
  };
  for (const auto& c : cases) {
    ImageAttributeNumber attribute("N", 0, 1, c.descriptor);
    attribute.SetAsFraction(0, c.n, c.d);
    EXPECT_DOUBLE_EQ(attribute.GetAsFloat(0), c.value) << c.n << "/" << c.d;
    EXPECT_EQ(attribute.AsText(), c.shown) << c.n << "/" << c.d;
  }
  ImageAttributeNumber extreme("N", 0, 1, &kXResolution);
  // The divisor 2 is found without negating INT64_MIN, giving INT64_MIN / 2 over 3.
  extreme.SetAsFraction(0, INT64_MIN, 6);
  EXPECT_EQ(extreme.Numerators()[0], INT64_MIN / 2);
  EXPECT_EQ(extreme.Denominators()[0], 3);
}

TEST(ImageAttributeNumber, PatternsAndFormatters) {
  ScopedLocale german("de_DE");
  const auto shown = [](const ExifFormatDescriptor* descriptor, double v,
                        const std::string& format) {
    ImageAttributeNumber attribute("N", 0, 1, descriptor);
    attribute.SetAsFloat(0, v);
    return attribute.FormatValues(format, 0);
  };
  // The pattern rounds to its decimals and uses the locale's comma.
  EXPECT_EQ(shown(&kNumber, 3.14159, "0.0"), "3,1");
  EXPECT_EQ(shown(&kNumber, 1234.5, ""), "1.234,5");
  EXPECT_EQ(shown(&kImageWidth, 3008, ""), "3.008 pixels");
  EXPECT_EQ(shown(&kFNumber, 2.8, ""), "f/2,8");
  // An aperture value of 4970854/1000000 APEX is f/5.6.
  EXPECT_EQ(shown(&kFNumber, std::pow(std::sqrt(2.0), 4970854.0 / 1000000), ""), "f/5,6");
  EXPECT_EQ(shown(nullptr, 3.14159, ""), "3,14159");

  const auto exposure = [](const ExifFormatDescriptor* descriptor, std::int64_t n, std::int64_t d,
                           const std::string& format = "") {
    ImageAttributeNumber attribute("E", 0, 1, descriptor);
    attribute.SetAsFraction(0, n, d);
    return attribute.FormatValues(format, -1);
  };
  // Exposure times under a second show as reduced 1/x and longer ones as decimals. Zero and zero
  // denominators show "0 s", and a given pattern applies to the denominator, as in "1/250,0 s".
  // FormatExposure alone omits the unit.
  EXPECT_EQ(exposure(&kExposureTime, 1, 250), "1/250 s");
  EXPECT_EQ(exposure(&kExposureTime, 10, 2500), "1/250 s");
  EXPECT_EQ(exposure(&kExposureTime, 2, 1), "2 s");
  EXPECT_EQ(exposure(&kExposureTime, 15, 10), "1,5 s");
  EXPECT_EQ(exposure(&kExposureTime, 10, 30), "1/3 s");
  EXPECT_EQ(exposure(&kExposureTime, 0, 1), "0 s");
  EXPECT_EQ(exposure(&kExposureTime, 1, 0), "0 s");
  EXPECT_EQ(exposure(&kExposureTime, 1, 250, "0.0"), "1/250,0 s");
  EXPECT_EQ(exposure(&kExposureRaw, 1, 250), "1/250");
  EXPECT_EQ(exposure(&kExposureRaw, 2, 1), "2");

  // While this object lives, a point replaces the locale's decimal comma.
  DecimalSeparatorOverride point(".");
  EXPECT_EQ(shown(&kFNumber, 2.8, ""), "f/2.8");
}

TEST(ValueFormatters, ExposureOfANonNumberRaises) {
  const ImageAttributeString text("T", 0, 1, nullptr);
  // The exposure formatter accepts only number attributes.
  EXPECT_THROW(FormatExposure(text, 0, ""), MetadataError);
}

// A code list is pieces separated by "," or ":", read as code and text pairs. A matching code with
// a non-blank text replaces the stored text, keeping its spaces. Anything else, including the
// default pattern, leaves the stored text. The integer value is unaffected.
TEST(ImageAttributeCode, CodeListsTranslateCodes) {
  const char* list = "1:normal,6:nach links gedreht,8:nach rechts gedreht";
  const struct {
    std::int32_t code;
    const char* format;
    const char* shown;
  } cases[] = {
      {6, list, "nach links gedreht"},
      {1, list, "normal"},
      {3, list, "stored text"},
      {6, "", "stored text"},
      {6, "6:", "stored text"},  // a blank translation keeps the stored text
      {6, "6", "stored text"},
      {6, " 6 : links , 8:rechts", " links "},
      {-1, "", "stored text"},  // the default pattern never matches, even for -1
      {-1, "###:x", "stored text"},
      {-1, "-1:unbekannt", "unbekannt"},
      {6, "1:a:6:b", "b"},  // "," and ":" both separate pieces
  };
  for (const auto& c : cases) {
    ImageAttributeCode attribute("EXIF-ORIENTATION", 0x0112, 1, &kOrientation);
    attribute.SetCode(0, c.code, "stored text");
    EXPECT_EQ(attribute.FormatValues(c.format, 0), c.shown) << c.code << " " << c.format;
    EXPECT_EQ(attribute.GetAsInteger(0), c.code);
  }
}

// An unset (zero) date-time shows as empty under any pattern. AsText still joins it, which leaves
// a leading ", ".
TEST(ImageAttributeDateTime, ZeroIsEmptyWhateverTheFormat) {
  ImageAttributeDateTime date("EXIF-DATETIME", 0x0132, 2, &kDateTime);
  date.SetAsDateTime(1, *DateTimeValueOf(2006, 8, 15, 14, 3, 27));
  EXPECT_EQ(date.FormatValues("", 0), "");
  EXPECT_EQ(date.FormatValues("'Datum' DD.MM.YYYY", 0), "");
  EXPECT_EQ(date.FormatValues("", 1), "2006-08-15 14:03:27");
  EXPECT_EQ(date.FormatValues("DD.MM.YYYY HH:NN:SS", 1), "15.08.2006 14:03:27");
  EXPECT_EQ(date.AsText(), ", 2006-08-15 14:03:27");
  EXPECT_EQ(date.GetAsDateTime(1), *DateTimeValueOf(2006, 8, 15, 14, 3, 27));
}

}  // namespace
}  // namespace lumivo
