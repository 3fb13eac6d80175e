#pragma once
// Calendar dates with time of day, kept as the original runtime's serial number: whole days
// since 30/12/1899 plus the fraction of the day. Arithmetic on dates is arithmetic on serials.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vb {

class Date {
 public:
  constexpr Date() = default;  // the zero date, 30/12/1899 00:00:00
  // Overflow outside 01/01/0100 .. 31/12/9999.
  static Date fromSerial(double serial);
  // A valid calendar date (years 100..9999) and time, or nothing.
  static std::optional<Date> fromParts(int year, int month, int day);
  static std::optional<Date> fromParts(int year, int month, int day, int hour, int minute = 0, int second = 0);
  // The original's DateSerial: out-of-range months and days roll over (month 13 is January of
  // the next year, day 0 the last day of the month before); a year 0..99 is read as a year
  // typed with two digits (yearOfTwoDigits). InvalidCall when the result leaves years 100..9999.
  static Date serial(int year, int month, int day);

  double serial() const { return serial_; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  Date dateOnly() const;
  bool hasTime() const;

  // Default text conversion: "dd/mm/yyyy", "dd/mm/yyyy hh:mm:ss AM" with a time of day,
  // "hh:mm:ss AM" when only a time is held (the zero date shows as "12:00:00 AM").
  std::string toString() const;

  // The no-date values stored in the suite's records.
  static Date noDate1900();  // 01/01/1900
  static Date noDate1980();  // 01/01/1980

  auto operator<=>(const Date& o) const { return serial_ <=> o.serial_; }
  bool operator==(const Date& o) const { return serial_ == o.serial_; }

 private:
  explicit Date(double serial) : serial_(serial) {}
  double serial_ = 0.0;
};

// Read by every date a row holds: inline, a few integer steps.
inline std::optional<Date> Date::fromParts(int year, int month, int day) {
  // Unsigned compares: a negative part wraps to a large number and fails with the rest.
  const auto y = static_cast<unsigned>(year), m = static_cast<unsigned>(month), d = static_cast<unsigned>(day);
  static constexpr unsigned char kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y - 100 > 9899 || m - 1 > 11 || d - 1 >= kDays[m - 1]) {
    // The one day a month's table lacks: 29 February of a leap year.
    if (!(m == 2 && d == 29 && y - 100 <= 9899 && y % 4 == 0 && (y % 100 != 0 || y % 400 == 0))) return std::nullopt;
  }
  // Days before the first of each month, counted from the first of March; January and February
  // count as months of the year before, so that the leap day comes last.
  static constexpr unsigned kFromMarch[12] = {306, 337, 0, 31, 61, 92, 122, 153, 184, 214, 245, 275};
  const unsigned shifted = y - (m <= 2 ? 1 : 0);  // at least 99: nothing negative below
  const unsigned days = shifted * 365 + shifted / 4 - shifted / 100 + shifted / 400 + kFromMarch[m - 1] + d - 1;
  // 30/12/1899, day 0 of the serials, is day 693,899 of that count (from 01/03/0000).
  return Date(static_cast<double>(static_cast<std::int64_t>(days) - 693899));
}

// The program's clock: the workstation's local time until the program names another. The forms
// runtime names its desktop's (forms::Now), so that a date typed without its century is read near
// the day the desktop says, the day its tests move.
using Clock = Date (*)();
Date clockNow();
// Names the clock (nullptr: the workstation's) and returns the one named before.
Clock setClock(Clock clock);

// The year a year written with two digits (0..99) stands for: the year ending in those digits
// nearest the clock's, from 80 years before this year to 19 after. In 2026, 00..45 are
// 2000..2045 and 46..99 are 1946..1999; the window moves with the year. Every reading of a date
// typed with two digits for its year goes through here.
int yearOfTwoDigits(int twoDigits);

// Interval letters of the original: "yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s".
// A fractional `number` is rounded half to even; months clamp to the end of the target month
// (31/01 + 1 month = 28/02 or 29/02). InvalidCall when the result leaves years 100..9999.
Date DateAdd(std::string_view interval, double number, Date date);
// Counts interval boundaries crossed from `from` to `to`: calendar days for "d" whatever the
// time, month boundaries for "m", year boundaries for "yyyy", week starts for "ww" (weeks start
// on `firstDayOfWeek`, 1 = Sunday), whole weeks of seven days for "w".
std::int64_t DateDiff(std::string_view interval, Date from, Date to, int firstDayOfWeek = 1);
// 1..7; the week starts on `firstDayOfWeek` (1 = Sunday, as the original's default).
int Weekday(Date date, int firstDayOfWeek = 1);

}  // namespace vb
