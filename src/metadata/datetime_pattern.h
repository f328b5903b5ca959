#pragma once

#include <QDateTime>
#include <optional>
#include <string>

namespace lumivo {

// A local date and time as days since 1899-12-30 00:00; the fraction is the time of day. For
// negative values the integer part counts the days backwards and the fraction, taken as positive,
// is still the time of day (-1.25 is 1899-12-29 06:00).
using DateTime = double;

// The date/time value of a Qt date and time, read as local wall-clock time (milliseconds kept).
// An invalid QDateTime gives 0.
DateTime ToDateTimeValue(const QDateTime& t);
// The Qt date and time of a value, to the millisecond. Values outside the years 1 to 9999, NaN
// and infinities give an invalid QDateTime.
QDateTime ToQDateTime(DateTime t);
// The value of a calendar date and time of day; nullopt when the date or the time is invalid
// (month 13, 30 February, hour 24, ...) or the year is outside 1 to 9999.
std::optional<DateTime> DateTimeValueOf(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0, int msec = 0);

// Formats a date and time with a date/time pattern. Letters in any case: "yy"/"yyyy" year;
// "m"/"mm" month (minutes when they directly follow an hour token), "mmm"/"mmmm" short and long
// month name; "d"/"dd" day, "ddd"/"dddd" short and long weekday name; "h"/"hh" hour (12-hour clock
// when an "am/pm" or "a/p" token is present, which prints as written in the case of its letters);
// "n"/"nn" minute; "s"/"ss" second; "z"/"zzz" milliseconds; "/" and ":" the locale's date and time
// separators; text in double or single quotes is copied without the quotes; anything else is
// copied. Names and separators come from the user's locale (QLocale()). An empty pattern gives the
// locale's short date and time format. A value that ToQDateTime cannot represent gives "".
std::string FormatDateTime(const std::string& pattern, DateTime value);
std::string FormatDateTime(const std::string& pattern, const QDateTime& value);

}  // namespace lumivo
