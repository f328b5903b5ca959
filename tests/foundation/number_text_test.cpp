/*
 * Checks the number texts that format and parse decimals with a chosen separator, group thousands,
 * and name file sizes, all independent of the user's and the C library's locale. Each test runs a
 * table of cases through one function and compares the exact text, so a case shows both the
 * rounding and the edge handling expected.
 */
#include "foundation/number_text.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <cmath>

namespace lumivo {
namespace {

// Rounding goes half away from zero (2.5 gives 3, -999.5 gives -1000), a result that rounds to
// zero loses its minus sign, and a negative count of decimals acts as zero.
TEST(NumberText, FloatText) {
  struct Case {
    int decimals;
    const char* separator;
    double value;
    const char* expected;
  };
  // 2.675 expects "2,68" although the nearest double lies just below 2.675, so the result must not
  // come from a plain binary rounding of the value.
  const Case cases[] = {
      {2, ",", 2.5, "2,50"},    {0, ",", 2.5, "3"},
      {0, ",", 3.5, "4"},       {1, ",", -0.04, "0,0"},
      {0, ",", -0.4, "0"},      {3, ".", 1.0005, "1.001"},
      {2, "", 12.345, "12.35"}, {1, " Komma ", 7, "7 Komma 0"},
      {-3, ",", 7.6, "8"},      {2, ",", 1234567.891, "1234567,89"},
      {1, ",", -1.25, "-1,3"},  {2, ",", 2.675, "2,68"},
      {1, ",", 9.96, "10,0"},   {0, ",", -999.5, "-1000"},
      {2, ",", 1e-9, "0,00"},   {0, ",", 1e20, "100000000000000000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FloatText(c.decimals, c.separator, c.value), c.expected)
        << c.decimals << " " << c.value;
  }
}

// Grouping puts the thousand separator every three digits left of the decimal separator, never
// before a leading minus sign.
TEST(NumberText, GroupedFloatText) {
  struct Case {
    int decimals;
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {2, -1234567.891, "-1.234.567,89"},
      {0, 999, "999"},
      {0, 1000, "1.000"},
      {0, -100, "-100"},
      {0, -123456, "-123.456"},
      {1, 0.5, "0,5"},
      {3, 12345.6789, "12.345,679"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GroupedFloatText(c.decimals, ",", ".", c.value), c.expected) << c.value;
  }
  // The literal is split so that the hex escape of the narrow no-break space does not swallow the
  // following digits "234".
  EXPECT_EQ(GroupedFloatText(2, ".", "\xe2\x80\xaf", 1234.5),
            "1\xe2\x80\xaf"
            "234.50");
}

// Only a complete decimal number is accepted; trailing text, inf, nan, hex, a bare sign, an
// overflow and a second separator all give the default, while a point is read even when the
// separator is a comma.
TEST(NumberText, TextToFloat) {
  struct Case {
    const char* text;
    const char* separator;
    double default_value;
    double expected;
  };
  const Case cases[] = {
      {"2,5", ",", 0, 2.5},   {"2,5x", ",", 7, 7},  {"", ",", 7, 7},       {"2.5", ".", 0, 2.5},
      {"-1,5", ",", 0, -1.5}, {" 3 ", ",", 0, 3},   {"1e3", ".", 0, 1000}, {"inf", ".", 7, 7},
      {"nan", ".", 7, 7},     {"1,2,3", ",", 7, 7}, {"2.5", ",", 0, 2.5},  {"+4", ".", 0, 4},
      {"-", ".", 7, 7},       {"1e999", ".", 7, 7}, {"0x10", ".", 7, 7},   {"2'5", "'", 0, 2.5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextToFloat(c.text, c.separator, c.default_value), c.expected) << c.text;
  }
}

// Three decimals hold each of these values exactly, so the text must parse back to the same
// double; NAN as the default would fail every comparison.
TEST(NumberText, FloatTextRoundTrip) {
  for (double value : {0.0, 1.5, -2.25, 1234567.125, 0.001}) {
    EXPECT_EQ(TextToFloat(FloatText(3, ",", value), ",", NAN), value);
  }
}

// A unit is kept up to 1024 of it (1024 gives "1024,00 Bytes", 1025 gives "1,00 KB"); -1 gives
// "?", and TB is the largest unit, so INT64_MAX, about 2^63 / 2^40 = 8388608, stays in TB.
TEST(NumberText, FileSizeText) {
  struct Case {
    std::int64_t bytes;
    int decimals;
    const char* expected;
  };
  const Case cases[] = {
      {-1, 2, "?"},
      {0, 0, "0 Bytes"},
      {1024, 2, "1024,00 Bytes"},
      {1025, 2, "1,00 KB"},
      {1048576, 2, "1024,00 KB"},
      {3221225472LL, 2, "3,00 GB"},
      {1536, 1, "1,5 KB"},
      {1099511627777LL * 5, 1, "5,0 TB"},
      {INT64_MAX, 0, "8388608 TB"},
  };
  for (const Case& c : cases) EXPECT_EQ(FileSizeText(",", c.decimals, c.bytes), c.expected);
}

// The default QLocale is saved and restored so the changed locale does not leak into later tests.
TEST(NumberText, SeparatorsFollowTheUserLocale) {
  const QLocale saved;
  QLocale::setDefault(QLocale("de_DE"));
  EXPECT_EQ(DecimalSeparator(), ",");
  EXPECT_EQ(ThousandSeparator(), ".");
  EXPECT_EQ(FileSizeText(1, 1536), "1,5 KB");
  QLocale::setDefault(QLocale("en_US"));
  EXPECT_EQ(DecimalSeparator(), ".");
  EXPECT_EQ(ThousandSeparator(), ",");
  EXPECT_EQ(FileSizeText(1, 1536), "1.5 KB");
  QLocale::setDefault(saved);
}

TEST(NumberText, IndependentOfTheCLocale) {
  // A Qt application sets the C library's locale from the environment; the texts must not follow.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // setlocale may return null, so "C" stands in for the value to restore.
  const std::string saved = previous ? previous : "C";
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 not generated";
  EXPECT_EQ(FloatText(2, ".", 2.5), "2.50");
  EXPECT_EQ(TextToFloat("2.5", ".", 0), 2.5);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace lumivo
