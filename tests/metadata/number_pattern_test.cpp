#include "metadata/number_pattern.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "metadata/scoped_locale.h"

namespace lumivo {
namespace {

const NumberSeparators kGerman{",", "."};

struct NumberCase {
  const char* pattern;
  double value;
  const char* expected;
};

TEST(FormatNumber, PatternLanguage) {
  const NumberCase cases[] = {
      {"###,###,##0.###", 1234.5, "1.234,5"},
      {"\"f/\"###,###,###.##", 2.8, "f/2,8"},
      {"###,###,### \"pixels\"", 3008, "3.008 pixels"},
      {"V#.00", 2.2, "V2,20"},
      {"0.0", 3.14159, "3,1"},
      {"###,###,##0.###", 72, "72"},
      {"###,###,##0.###", 0, "0"},
      {"###,###,##0.###", 0.0004, "0"},
      {"#", 0, ""},
      {"#.##", 0.5, ",5"},
      {".00", 12.5, "12,50"},
      {"0.0#", 1.5, "1,5"},
      {"0.0#", 1.257, "1,26"},
      {"0.00", 2.675, "2,68"},  // rounded on the decimal digits, not the binary value
      {"0.00", 1.005, "1,01"},
      {"0", 999.5, "1000"},
      {"0", -0.4, "0"},  // a value that rounds to zero has no sign
      {"00000", 42, "00042"},
      {"#,##0", -1234567, "-1.234.567"},
      {"#,##0.00", 1234567.891, "1.234.567,89"},
      {"0,000", 1234, "1.234"},       // grouping switched on anywhere before the point
      {"0.0,0", 1234.25, "1234,25"},  // a comma after the point does not group
      {"##-##", 1234, "12-34"},
      {"##-##", 123456, "1234-56"},  // surplus digits go to the first placeholder
      {"0.0.0", 1.25, "1,25"},       // only the first point counts
      {"'x'0\"y\"", 5, "x5y"},
      {"\"0.#\"0", 5, "0.#5"},
      {"\"open", 5, "open5"},  // an unterminated quote runs to the end
      {"abc", 5, "abc5"},
      {"abc", 0, "abc"},
      {"\"f/\"0.0", -2.8, "-f/2,8"},
      {"0;(0)", -5, "(5)"},
      {"0;(0);\"null\"", 5, "5"},
      {"0;(0);\"null\"", -5, "(5)"},
      {"0;(0);\"null\"", 0, "null"},
      {"0;(0);\"null\"", 0.2, "null"},  // rounds to zero: the zero section
      {"0;;\"null\"", -5, "-5"},        // empty negative section: first section with a sign
      {"0;(0);\"null\";ignored", 0, "null"},
      {"0.00E+00", 1234.5, "1,23E+03"},
      {"0.00E+00", -1234.5, "-1,23E+03"},
      {"0.0E-0", 0.00012, "1,2E-4"},
      {"0.0E-0", 12000, "1,2E4"},
      {"00.0e+000", 1234.5, "12,3e+002"},
      {"0.0E+00", 9.96, "1,0E+01"},  // the carry moves the exponent
      {"0.0E+00", 0, "0,0E+00"},
      {"0E", 5, "5E"},  // "E" without sign and zero is text
      {"0", 1e20, "100000000000000000000"},
      {"0.###", 1e-10, "0"},
      {"", 3.14159, "3,14159"},
      {"", -2.5, "-2,5"},
      {"", 1e20, "1E20"},
      {"", 1.5e-7, "1,5E-7"},
      {";", 7, "7"},
      {"0", std::numeric_limits<double>::quiet_NaN(), "NAN"},
      {"0", std::numeric_limits<double>::infinity(), "INF"},
      {"0", -std::numeric_limits<double>::infinity(), "-INF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.pattern, c.value, kGerman), c.expected)
        << "pattern " << c.pattern << " value " << c.value;
  }
}

TEST(FormatNumber, HugeValuesAndPatternsStayBounded) {
  const std::string many_decimals = "0." + std::string(2000, '0');
  const std::string text = FormatNumber(many_decimals, 1.0 / 3, kGerman);
  EXPECT_EQ(text.size(), 2002u);
  EXPECT_EQ(text.substr(0, 17), "0,333333333333333");
  EXPECT_EQ(FormatNumber("0", 1.7e308, kGerman).size(), 309u);
  EXPECT_EQ(FormatNumber("0.0E+0", 1.7e308, kGerman), "1,7E+308");
  EXPECT_EQ(FormatNumber("0.0E+0", 4.9e-324, kGerman), "4,9E-324");
}

TEST(FormatNumber, SeparatorsComeFromTheUserLocale) {
  {
    ScopedLocale german("de_DE");
    EXPECT_EQ(SeparatorsInForce().decimal, ",");
    EXPECT_EQ(SeparatorsInForce().thousands, ".");
    EXPECT_EQ(FormatNumber("#,##0.00", 1234.5), "1.234,50");
  }
  {
    ScopedLocale english("en_US");
    EXPECT_EQ(FormatNumber("#,##0.00", 1234.5), "1,234.50");
  }
}

TEST(FormatNumber, IndependentOfTheCLibraryLocale) {
  // The window's Qt application sets the C library's locale from the environment.
  const NumberSeparators english{".", ","};
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 not generated";
  EXPECT_EQ(FormatNumber("", 2.8, english), "2.8");
  EXPECT_EQ(FormatNumber("", 1.5e-20, english), "1.5E-20");
  EXPECT_EQ(FormatNumber("0.0E+0", 1234.5, english), "1.2E+3");
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(DecimalSeparatorOverride, SetsTheDecimalSeparatorForItsScopeOnly) {
  ScopedLocale german("de_DE");
  {
    DecimalSeparatorOverride point(".");
    EXPECT_EQ(FormatNumber("#,##0.0", 1234.5), "1.234.5");
    {
      DecimalSeparatorOverride apostrophe("'");
      EXPECT_EQ(FormatNumber("0.0", 2.5), "2'5");
      DecimalSeparatorOverride empty("");
      EXPECT_EQ(FormatNumber("0.0", 2.5), "2'5");
    }
    EXPECT_EQ(FormatNumber("0.0", 2.5), "2.5");
  }
  EXPECT_EQ(FormatNumber("0.0", 2.5), "2,5");
}

}  // namespace
}  // namespace lumivo
