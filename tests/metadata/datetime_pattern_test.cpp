/*
 * Checks how date-time values are formatted through patterns, and how they convert to and from
 * dates and QDateTime. Values are days since 1899-12-30, with the fraction as the time of day.
 * Each locale test holds a ScopedLocale for its whole body so that month names, day names and
 * separators come from that locale. The shared Sample value feeds most of the pattern tables.
 */
#include "metadata/datetime_pattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "metadata/scoped_locale.h"

namespace lumivo {
namespace {

// 15 August 2006, 14:03:27.007, a Tuesday.
DateTime Sample() { return *DateTimeValueOf(2006, 8, 15, 14, 3, 27, 7); }

// One pattern with the exact string it must produce; the tables below are arrays of these.
struct PatternCase {
  const char* pattern;
  const char* expected;
};

// Runs every case against one value and reports the failing pattern, so one table can hold many
// patterns.
void ExpectAll(const PatternCase* begin, const PatternCase* end, DateTime value) {
  for (const PatternCase* c = begin; c != end; ++c) {
    EXPECT_EQ(FormatDateTime(c->pattern, value), c->expected) << "pattern " << c->pattern;
  }
}

// These tokens come out the same under any locale, so the German locale only shows up in the empty
// pattern, which falls back to a short date plus hours and minutes.
TEST(FormatDateTime, LocaleIndependentTokens) {
  ScopedLocale german("de_DE");
  const PatternCase cases[] = {
      {"YYYY-MM-DD HH:NN:SS", "2006-08-15 14:03:27"},
      {"DD.MM.YYYY HH:NN:SS", "15.08.2006 14:03:27"},
      {"yyyy-mm-dd hh:nn:ss", "2006-08-15 14:03:27"},
      {"yy y yyy", "06 06 2006"},
      {"d.m.", "15.8."},
      {"h:n:s", "14:3:27"},
      {"hh:mm", "14:03"},            // "mm" right after an hour token means minutes
      {"hh' Uhr 'mm", "14 Uhr 03"},  // quoted text does not break that
      {"hh dd.mm", "14 15.08"},      // another token in between: month again
      {"z zzz", "7 007"},
      {"h:mm am/pm", "2:03 pm"},
      {"hh:nn AM/PM", "02:03 PM"},
      {"h A/P", "2 P"},
      {"\"dd\" 'yyyy'", "dd yyyy"},
      {"Tag: dd", "Tag: 15"},  // letters that are no token are copied
      {"abc", "abc"},
      {"", "15.08.06 14:03"},
  };
  // Sample() is 38944 plus (14*3600 + 3*60 + 27.007) / 86400 of a day.
  ExpectAll(std::begin(cases), std::end(cases), Sample());
}

// On the 12-hour clock, hour 0 shows as 12 am and hour 12 as 12 pm, while the 24-hour form keeps
// 00.
TEST(FormatDateTime, TwelveHourClockAroundMidnightAndNoon) {
  EXPECT_EQ(FormatDateTime("hh:nn am/pm", *DateTimeValueOf(2006, 8, 15, 0, 5)), "12:05 am");
  EXPECT_EQ(FormatDateTime("hh:nn am/pm", *DateTimeValueOf(2006, 8, 15, 12, 5)), "12:05 pm");
  EXPECT_EQ(FormatDateTime("hh:nn", *DateTimeValueOf(2006, 8, 15, 0, 5)), "00:05");
}

// Under this locale "/" and ":" in a pattern become the locale's date and time separators, so
// "dd/mm/yy" yields dots.
TEST(FormatDateTime, GermanNamesAndSeparators) {
  ScopedLocale german("de_DE");
  const PatternCase cases[] = {
      {"dddd, d. mmmm yyyy", "Dienstag, 15. August 2006"},
      {"ddd dd. mmm", "Di. 15. Aug."},
      {"dd/mm/yy", "15.08.06"},
      {"hh:nn", "14:03"},
  };
  ExpectAll(std::begin(cases), std::end(cases), Sample());
  // The month name keeps its non-ASCII letter, so it must pass through the formatter intact.
  EXPECT_EQ(FormatDateTime("mmmm", *DateTimeValueOf(2006, 3, 1)), "März");
}

TEST(FormatDateTime, EnglishNamesAndSeparators) {
  ScopedLocale english("en_US");
  const PatternCase cases[] = {
      {"dddd, mmmm d, yyyy", "Tuesday, August 15, 2006"},
      {"ddd mmm dd", "Tue Aug 15"},
      {"m/d/yyyy", "8/15/2006"},
  };
  ExpectAll(std::begin(cases), std::end(cases), Sample());
}

// An invalid QDateTime formats to an empty string rather than to a default date.
TEST(FormatDateTime, QDateTimeOverload) {
  const QDateTime t(QDate(2006, 8, 15), QTime(14, 3, 27));
  EXPECT_EQ(FormatDateTime("YYYY-MM-DD HH:NN:SS", t), "2006-08-15 14:03:27");
  EXPECT_EQ(FormatDateTime("YYYY", QDateTime()), "");
}

// Day 0 is 1899-12-30, so 1900-01-01 is day 2.
TEST(DateTimeValue, DaysSince18991230) {
  EXPECT_EQ(*DateTimeValueOf(1899, 12, 30), 0.0);
  EXPECT_EQ(*DateTimeValueOf(1900, 1, 1), 2.0);
  EXPECT_EQ(*DateTimeValueOf(2006, 8, 15), 38944.0);
  EXPECT_DOUBLE_EQ(*DateTimeValueOf(2006, 8, 15, 18), 38944.75);
  // For dates before day 0 the whole part counts days back and the fraction still adds time
  // forward: -1 is 1899-12-29 and .25 adds 6 hours, so the value is -1.25, not -0.75.
  EXPECT_DOUBLE_EQ(*DateTimeValueOf(1899, 12, 29, 6), -1.25);  // days back, time forward
  EXPECT_EQ(FormatDateTime("YYYY-MM-DD HH:NN:SS", -1.25), "1899-12-29 06:00:00");
  EXPECT_EQ(FormatDateTime("YYYY-MM-DD HH:NN:SS", 0), "1899-12-30 00:00:00");
}

// Only years 1 to 9999 and real calendar dates are accepted; the 29 February case passes because
// 2004 is a leap year.
TEST(DateTimeValue, InvalidDatesAndValues) {
  EXPECT_FALSE(DateTimeValueOf(2006, 2, 30));
  EXPECT_FALSE(DateTimeValueOf(2006, 13, 1));
  EXPECT_FALSE(DateTimeValueOf(2006, 8, 15, 24));
  EXPECT_FALSE(DateTimeValueOf(2006, 8, 15, 12, 60));
  EXPECT_FALSE(DateTimeValueOf(0, 1, 1));
  EXPECT_FALSE(DateTimeValueOf(10000, 1, 1));
  EXPECT_TRUE(DateTimeValueOf(2004, 2, 29));
  // Values far outside that year range, NaN and infinity give an empty string and an invalid
  // QDateTime instead of a wrong date.
  for (const double v : {1e10, -1e10, std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(FormatDateTime("YYYY", v), "") << v;
    EXPECT_FALSE(ToQDateTime(v).isValid()) << v;
  }
  // An invalid QDateTime converts to day 0.
  EXPECT_EQ(ToDateTimeValue(QDateTime()), 0.0);
}

// The extreme years 1 and 9999 and a date before day 0 must survive the trip to QDateTime and back
// within 1e-9 of a day, which is about 86 microseconds.
TEST(DateTimeValue, RoundTripsThroughQt) {
  for (const DateTime v :
       {Sample(), *DateTimeValueOf(1, 1, 1), *DateTimeValueOf(9999, 12, 31, 23, 59, 59, 999),
        *DateTimeValueOf(1850, 6, 1, 12, 30)}) {
    const QDateTime t = ToQDateTime(v);
    ASSERT_TRUE(t.isValid()) << v;
    EXPECT_NEAR(ToDateTimeValue(t), v, 1e-9) << v;
  }
  // Just below midnight rounds into the next day rather than to 24:00.
  EXPECT_EQ(FormatDateTime("YYYY-MM-DD HH:NN:SS.ZZZ", 38944.9999999999), "2006-08-16 00:00:00.000");
}

}  // namespace
}  // namespace lumivo
