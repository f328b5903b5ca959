/*
 * Converts between day-count date/time values, Qt dates and times, and formatted text. Split turns
 * a value into a QDate and a QTime, and Join turns them back, both counting from kEpochJulianDay.
 * The public functions check their input, then hand the date and time to Format. Format walks a
 * pattern left to right and fills in each token from the current QLocale. It reads the locale's
 * separators first and scans the whole pattern once for an am/pm token, because that decides how
 * every hour token prints.
 */
#include "metadata/datetime_pattern.h"

#include <QLocale>
#include <QTime>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace lumivo {

namespace {

constexpr std::int64_t kMsecPerDay = 86400000;
// Julian day of day 0; adding a value's whole-day count to it gives the QDate.
const std::int64_t kEpochJulianDay = QDate(1899, 12, 30).toJulianDay();
// 0001-01-01 and 9999-12-31 relative to the epoch.
constexpr double kMinValue = -693593.0;
constexpr double kMaxValue = 2958466.0;

struct DateAndTime {
  QDate date;
  QTime time;
};

std::optional<DateAndTime> Split(DateTime value) {
  // The lower bound lets through a whole day below kMinValue: -693593.5 truncates to -693593,
  // which is 0001-01-01 12:00.
  if (!std::isfinite(value) || value <= kMinValue - 1 || value >= kMaxValue) return std::nullopt;
  const double day = std::trunc(value);
  // The fraction is taken as positive so that negative values keep their time of day: -1.25 gives
  // day -1 and 21600000 ms (06:00).
  std::int64_t msec = std::llround(std::fabs(value - day) * kMsecPerDay);
  std::int64_t days = static_cast<std::int64_t>(day);
  // Rounding can reach a full day (0.99999999999 gives 86400000 ms), which becomes 00:00 of the
  // next day. That carry can push 9999-12-31 into year 10000, which the year check below rejects.
  if (msec >= kMsecPerDay) {
    msec -= kMsecPerDay;
    ++days;
  }
  const QDate date = QDate::fromJulianDay(kEpochJulianDay + days);
  if (!date.isValid() || date.year() < 1 || date.year() > 9999) return std::nullopt;
  // msec is below kMsecPerDay here, so it fits in an int.
  return DateAndTime{date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(msec))};
}

DateTime Join(const QDate& date, const QTime& time) {
  const double days = static_cast<double>(date.toJulianDay() - kEpochJulianDay);
  const double fraction = static_cast<double>(time.msecsSinceStartOfDay()) / kMsecPerDay;
  // Negative days subtract the fraction to match Split: 1899-12-29 06:00 gives -1 - 0.25 = -1.25.
  return days < 0 ? days - fraction : days + fraction;
}

// The first separator character of a locale format ("dd.MM.yy" gives "."), or `fallback` when
// the format has none between its fields.
std::string SeparatorOf(const QString& format, const char* fallback) {
  for (const QChar c : format) {
    // Letters, spaces and apostrophes (the quote of Qt formats) are skipped, so "h:mm AP" gives
    // ":".
    if (!c.isLetter() && !c.isSpace() && c != u'\'') return QString(c).toStdString();
  }
  return fallback;
}

bool StartsWithNoCase(std::string_view text, size_t at, std::string_view word) {
  // Requires at <= text.size(), which every caller keeps by passing an index inside the text.
  if (text.size() - at < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    char c = text[at + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return true;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool HasAmPm(std::string_view pattern) {
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (IsQuote(pattern[i])) {
      const size_t end = pattern.find(pattern[i], i + 1);
      // An unclosed quote ends the scan. Format copies the rest of the pattern as literal text in
      // that case, so no am/pm token can follow it.
      if (end == std::string_view::npos) return false;
      i = end;
    } else if (StartsWithNoCase(pattern, i, "am/pm") || StartsWithNoCase(pattern, i, "a/p")) {
      return true;
    }
  }
  return false;
}

void AppendNumber(std::string& out, int value, int width) {
  std::string digits = std::to_string(value);
  // Pads with zeros up to width but never cuts longer numbers: year 2024 at width 4 stays "2024",
  // and month 3 at width 1 is "3".
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  out.append(digits);
}

std::string Format(std::string_view pattern, const QDate& date, const QTime& time) {
  const QLocale locale;
  if (pattern.empty()) {
    return locale.toString(date, QLocale::ShortFormat).toStdString() + " " +
           locale.toString(time, QLocale::ShortFormat).toStdString();
  }
  const std::string date_separator = SeparatorOf(locale.dateFormat(QLocale::ShortFormat), "/");
  const std::string time_separator = SeparatorOf(locale.timeFormat(QLocale::ShortFormat), ":");
  const bool twelve_hour = HasAmPm(pattern);
  const bool pm = time.hour() >= 12;

  std::string out;
  // Holds the previous token's letter. Non-letters do not reset it, so in "hh:mm" the "mm" still
  // follows 'H' and prints minutes.
  char last_letter = 0;
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (IsQuote(c)) {
      const size_t end = pattern.find(c, i + 1);
      const size_t stop = end == std::string_view::npos ? pattern.size() : end;
      out.append(pattern.substr(i + 1, stop - i - 1));
      // Steps past the closing quote; for an unclosed quote i becomes size + 1 and the loop ends.
      i = stop + 1;
      continue;
    }
    if (c == '/') {
      out.append(date_separator);
      ++i;
      continue;
    }
    if (c == ':') {
      out.append(time_separator);
      ++i;
      continue;
    }
    if (!IsAsciiLetter(c)) {
      out.push_back(c);
      ++i;
      continue;
    }

    char token = Upper(c);
    if (token == 'A') {
      last_letter = token;
      if (StartsWithNoCase(pattern, i, "am/pm")) {
        // Copies two letters from the pattern, so the case stays as written: in "AM/PM" an
        // afternoon time takes "PM" from i + 3.
        out.append(pattern.substr(pm ? i + 3 : i, 2));
        i += 5;
      } else if (StartsWithNoCase(pattern, i, "a/p")) {
        out.push_back(pattern[pm ? i + 2 : i]);
        i += 3;
      } else {
        // A lone 'a' is copied but still updates last_letter, so an "m" after it prints the month.
        out.push_back(c);
        ++i;
      }
      continue;
    }
    size_t count = 1;
    while (i + count < pattern.size() && Upper(pattern[i + count]) == token) ++count;
    // Only "m" runs directly after an hour token become minutes; "n" always means minutes.
    if (token == 'M' && last_letter == 'H') token = 'N';
    last_letter = token;
    switch (token) {
      case 'Y':
        if (count <= 2) {
          AppendNumber(out, date.year() % 100, 2);
        } else {
          AppendNumber(out, date.year(), 4);
        }
        break;
      case 'M':
        if (count <= 2) {
          AppendNumber(out, date.month(), static_cast<int>(count));
        } else {
          out.append(
              locale
                  .monthName(date.month(), count == 3 ? QLocale::ShortFormat : QLocale::LongFormat)
                  .toStdString());
        }
        break;
      case 'D':
        if (count <= 2) {
          AppendNumber(out, date.day(), static_cast<int>(count));
        } else {
          out.append(locale
                         .dayName(date.dayOfWeek(),
                                  count == 3 ? QLocale::ShortFormat : QLocale::LongFormat)
                         .toStdString());
        }
        break;
      case 'H': {
        // Maps 0 to 12, 13 to 1 and 12 to 12: (13 + 11) % 12 + 1 = 1.
        const int hour = twelve_hour ? (time.hour() + 11) % 12 + 1 : time.hour();
        AppendNumber(out, hour, count == 1 ? 1 : 2);
        break;
      }
      case 'N':
        AppendNumber(out, time.minute(), count == 1 ? 1 : 2);
        break;
      case 'S':
        AppendNumber(out, time.second(), count == 1 ? 1 : 2);
        break;
      case 'Z':
        // "z" and "zz" print milliseconds unpadded; three or more letters pad to 3 digits.
        AppendNumber(out, time.msec(), count < 3 ? 1 : 3);
        break;
      default:
        // Any other letter run is copied unchanged.
        out.append(pattern.substr(i, count));
        break;
    }
    i += count;
  }
  return out;
}

}  // namespace

DateTime ToDateTimeValue(const QDateTime& t) {
  // An invalid input gives 0, which is also the value of 1899-12-30 00:00.
  if (!t.isValid()) return 0;
  return Join(t.date(), t.time());
}

QDateTime ToQDateTime(DateTime t) {
  const std::optional<DateAndTime> parts = Split(t);
  if (!parts) return {};
  return QDateTime(parts->date, parts->time);
}

std::optional<DateTime> DateTimeValueOf(int year, int month, int day, int hour, int minute,
                                        int second, int msec) {
  // The year is checked separately because QDate also accepts years outside 1 to 9999.
  if (year < 1 || year > 9999 || !QDate::isValid(year, month, day) ||
      !QTime::isValid(hour, minute, second, msec)) {
    return std::nullopt;
  }
  return Join(QDate(year, month, day), QTime(hour, minute, second, msec));
}

std::string FormatDateTime(const std::string& pattern, DateTime value) {
  const std::optional<DateAndTime> parts = Split(value);
  if (!parts) return {};
  return Format(pattern, parts->date, parts->time);
}

std::string FormatDateTime(const std::string& pattern, const QDateTime& value) {
  if (!value.isValid()) return {};
  return Format(pattern, value.date(), value.time());
}

}  // namespace lumivo
