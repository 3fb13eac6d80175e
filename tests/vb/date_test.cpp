/*
 * Tests Date, whose value is a double serial: the whole part counts days from 30/12/1899, which is
 * serial 0, and the fraction holds the time of day. The tests also cover the functions built on
 * it: Date::serial, DateAdd, DateDiff, Weekday, and the reading of two-digit years through
 * yearOfTwoDigits, IsDate and CDate. Valid dates run from 01/01/0100 (serial -657434) to
 * 31/12/9999 (serial 2958465). fromSerial raises Overflow outside that span, and fromParts returns
 * nothing for impossible parts. The two-digit year cases hold a MovedClock for their scope, and
 * ymd and raises come from the shared test support.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/vb/date.h"
#include "tests/support/moved_clock.h"
#include "vb_test_support.h"

namespace vb {
namespace {

using test::raises;
using test::ymd;

TEST(DateSerial, CountsDaysFromTheEpochOfTheOriginal) {
  struct Case {
    int y, m, d;
    double serial;
  };
  // 1900 is not a leap year here: 31/12/1899 is 1, January ends at 32, and 28/02 is 32 + 28 = 60,
  // so 01/03 is 61. Days before the epoch count down from -1. Whole serials compare exactly as
  // doubles.
  const Case cases[] = {
      {1899, 12, 30, 0},      {1899, 12, 31, 1},      {1900, 1, 1, 2},      {1900, 2, 28, 60},
      {1900, 3, 1, 61},       {1980, 1, 1, 29221},    {2000, 2, 29, 36585}, {2024, 6, 14, 45457},
      {1899, 12, 29, -1},     {1800, 1, 1, -36522},   {100, 1, 1, -657434}, {9999, 12, 31, 2958465},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
    const Date d = ymd(c.y, c.m, c.d);
    EXPECT_EQ(d.serial(), c.serial);
    const Date back = Date::fromSerial(c.serial);
    EXPECT_EQ(back.year(), c.y);
    EXPECT_EQ(back.month(), c.m);
    EXPECT_EQ(back.day(), c.d);
  }
}

TEST(DateSerial, EveryDayOfTheCalendarIsOneAfterTheDayBefore) {
  // From 01/01/0100 to 31/12/9999, every date a month allows and no other: each the serial after
  // the one before, and each read back as the parts it was made of.
  double expected = -657434;
  for (int y = 100; y <= 9999; ++y) {
    for (int m = 1; m <= 12; ++m) {
      // Days run to 32 so every month reaches an impossible day and breaks there; requiring that
      // day to be at least 29 catches a month that ends too early.
      for (int d = 1; d <= 32; ++d) {
        const auto date = Date::fromParts(y, m, d);
        if (!date) {
          ASSERT_GE(d, 29) << y << "-" << m << "-" << d;
          break;
        }
        ASSERT_EQ(date->serial(), expected) << y << "-" << m << "-" << d;
        if (d == 1 || d >= 28) {  // month ends and starts: where a calendar goes wrong
          ASSERT_EQ(date->year(), y);
          ASSERT_EQ(date->month(), m);
          ASSERT_EQ(date->day(), d);
        }
        ++expected;
      }
    }
  }
  EXPECT_EQ(expected, 2958466);
}

TEST(DateFromParts, RejectsImpossibleDatesAndTimes) {
  struct Case {
    int y, m, d, h, mi, s;
    bool valid;
  };
  // 2024 and 2000 are leap years and 1900 and 2100 are not. Years must lie in 100..9999, hours in
  // 0..23, and minutes and seconds in 0..59; day 0 and month 0 or 13 are refused.
  const Case cases[] = {
      {2024, 2, 29, 0, 0, 0, true},   {2023, 2, 29, 0, 0, 0, false}, {2000, 2, 29, 0, 0, 0, true},
      {1900, 2, 29, 0, 0, 0, false},  {2100, 2, 29, 0, 0, 0, false}, {2024, 2, 30, 0, 0, 0, false},
      {2024, 4, 31, 0, 0, 0, false},  {2024, 12, 31, 0, 0, 0, true}, {2024, 13, 1, 0, 0, 0, false},
      {2024, 0, 1, 0, 0, 0, false},   {2024, 1, 0, 0, 0, 0, false},  {99, 12, 31, 0, 0, 0, false},
      {10000, 1, 1, 0, 0, 0, false},  {2024, 1, 1, 23, 59, 59, true}, {2024, 1, 1, 24, 0, 0, false},
      {2024, 1, 1, 0, 60, 0, false},  {2024, 1, 1, 0, 0, 60, false}, {2024, 1, 1, -1, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d) + " " +
                 std::to_string(c.h) + ":" + std::to_string(c.mi) + ":" + std::to_string(c.s));
    EXPECT_EQ(Date::fromParts(c.y, c.m, c.d, c.h, c.mi, c.s).has_value(), c.valid);
  }
}

TEST(DateTimeOfDay, FractionHoldsTheTimeAwayFromZero) {
  const Date afternoon = ymd(2024, 6, 14, 15, 30, 0);
  // 15:30 is 15.5 hours, so the fraction is 15.5 / 24 of a day.
  EXPECT_DOUBLE_EQ(afternoon.serial(), 45457 + 15.5 / 24);
  EXPECT_EQ(afternoon.hour(), 15);
  EXPECT_EQ(afternoon.minute(), 30);
  EXPECT_EQ(afternoon.second(), 0);
  EXPECT_TRUE(afternoon.hasTime());
  EXPECT_EQ(afternoon.dateOnly(), ymd(2024, 6, 14));
  EXPECT_FALSE(afternoon.dateOnly().hasTime());

  // Before the epoch the whole part counts back and the fraction still counts forward in the day.
  const Date before = Date::fromSerial(-1.25);
  EXPECT_EQ(before.day(), 29);
  EXPECT_EQ(before.month(), 12);
  EXPECT_EQ(before.year(), 1899);
  EXPECT_EQ(before.hour(), 6);
  EXPECT_EQ(ymd(1899, 12, 29, 6).serial(), -1.25);
  // The time's fraction moves away from zero along with the day: 29/12/1899 at 06:00 is -1 - 0.25,
  // and at 18:00 it is -1.75.
  EXPECT_EQ(ymd(1899, 12, 29, 18).serial(), -1.75);
  EXPECT_EQ(before.dateOnly().serial(), -1);
  // -0.5 has whole part 0, so it is noon on 30/12/1899, not a time on the day before.
  EXPECT_EQ(Date::fromSerial(-0.5).hour(), 12);
  EXPECT_EQ(Date::fromSerial(-0.5).day(), 30);

  // A fraction a hair short of a second rounds to it, carrying into the next day.
  const Date almost = Date::fromSerial(45457.999999999);
  EXPECT_EQ(almost.day(), 15);
  EXPECT_EQ(almost.hour(), 0);
  // 10:59:59.9999 rounds to 11:00:00, so the minute reads 0, not 59.
  EXPECT_EQ(Date::fromSerial(45457 + (10 * 3600 + 59 * 60 + 59.9999) / 86400.0).minute(), 0);
}

TEST(DateFromSerial, OutsideYears100To9999Overflows) {
  // 2958466 would be 01/01/10000 and -657435 would be 31/12/0099, both one day past the ends of
  // the range.
  EXPECT_TRUE(raises(ErrorNumber::Overflow, [] { (void)Date::fromSerial(2958466); }));
  EXPECT_TRUE(raises(ErrorNumber::Overflow, [] { (void)Date::fromSerial(-657435); }));
  EXPECT_TRUE(raises(ErrorNumber::Overflow, [] { (void)Date::fromSerial(1e300); }));
  // Noon on 31/12/9999 is still in range; only the day limits the span.
  EXPECT_NO_THROW((void)Date::fromSerial(2958465.5));
}

TEST(DateText, DayFirstWithTwelveHourTime) {
  struct Case {
    Date date;
    const char* text;
  };
  // The date is written day first with four-digit years, and a time, when present, on a
  // twelve-hour clock, where hour 0 shows as 12 AM and noon as 12 PM. A value with whole part 0,
  // such as Date() and 15.5/24, shows only its time, while -1.25 shows both date and time.
  const Case cases[] = {
      {ymd(2024, 6, 14), "14/06/2024"},
      {ymd(2024, 6, 14, 15, 30, 0), "14/06/2024 03:30:00 PM"},
      {ymd(2024, 1, 5, 0, 5, 9), "05/01/2024 12:05:09 AM"},
      {ymd(2024, 1, 5, 12, 0, 0), "05/01/2024 12:00:00 PM"},
      {Date::fromSerial(15.5 / 24), "03:30:00 PM"},
      {Date(), "12:00:00 AM"},
      {Date::fromSerial(-1.25), "29/12/1899 06:00:00 AM"},
      {ymd(100, 1, 1), "01/01/0100"},
      {Date::noDate1900(), "01/01/1900"},
      {Date::noDate1980(), "01/01/1980"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.date.toString(), c.text);
  }
  EXPECT_EQ(Date::noDate1900(), ymd(1900, 1, 1));
  EXPECT_EQ(Date::noDate1980(), ymd(1980, 1, 1));
}

TEST(DateSerialFunction, RollsOverMonthsAndDays) {
  struct Case {
    int y, m, d;
    Date expected;
  };
  // Parts out of range roll over instead of failing: month 13 is January of the next year, month 0
  // is December and month -1 is November of the year before. Day 0 is the last day of the previous
  // month, so March 2024 gives 29/02. January's day -30 counts back from 31/12/2023, which is day
  // 0, to 01/12/2023.
  const Case cases[] = {
      {2024, 13, 1, ymd(2025, 1, 1)},  {2024, 1, 32, ymd(2024, 2, 1)},  {2024, 3, 0, ymd(2024, 2, 29)},
      {2023, 3, 0, ymd(2023, 2, 28)},  {2024, 0, 1, ymd(2023, 12, 1)},  {2024, -1, 1, ymd(2023, 11, 1)},
      {2024, 2, 30, ymd(2024, 3, 1)},  {2024, 25, 1, ymd(2026, 1, 1)},  {2024, 1, -30, ymd(2023, 12, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.y) + "," + std::to_string(c.m) + "," + std::to_string(c.d));
    EXPECT_EQ(Date::serial(c.y, c.m, c.d), c.expected);
  }
  // Month 13 of 9999 rolls into the year 10000, which Date::serial rejects with InvalidCall rather
  // than Overflow.
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)Date::serial(9999, 13, 1); }));
}

// A year given with two digits is the year ending in them nearest the clock's: from 80 years
// before to 19 after, a window that moves with the clock. DateSerial and a typed date read it alike.
TEST(TwoDigitYears, AreTheYearsEndingInThemNearestTheClocksYear) {
  struct Case {
    Date clock;
    int digits;
    int year;
  };
  // The window runs from 80 years before the clock's year to 19 after. With a 2026 clock that is
  // 1946..2045, so 45 is 2045 and 46 is 1946. With a 2095 clock it is 2015..2114, so 14 is 2114,
  // 15 is 2015 and 00 is 2100. The last second of 2026 still reads 46 as 1946.
  const Case cases[] = {
      {ymd(2026, 3, 15, 9), 45, 2045}, {ymd(2026, 3, 15, 9), 46, 1946}, {ymd(2026, 3, 15, 9), 30, 2030},
      {ymd(2026, 3, 15, 9), 0, 2000},  {ymd(2026, 3, 15, 9), 99, 1999},
      // The window moves on with the year, on its first day.
      {ymd(2026, 12, 31, 23, 59, 59), 46, 1946}, {ymd(2027, 1, 1), 46, 2046}, {ymd(2027, 1, 1), 47, 1947},
      {ymd(2031, 6, 1, 9), 50, 2050}, {ymd(2031, 6, 1, 9), 51, 1951},
      // Past the turn of the century: 00 is a year ahead.
      {ymd(2095, 6, 30, 9), 14, 2114}, {ymd(2095, 6, 30, 9), 15, 2015}, {ymd(2095, 6, 30, 9), 99, 2099},
      {ymd(2095, 6, 30, 9), 0, 2100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clock.toString() + ", " + std::to_string(c.digits));
    // Held only for this iteration, so each case reads its own clock.
    const zen::testing::MovedClock clock(c.clock);
    EXPECT_EQ(yearOfTwoDigits(c.digits), c.year);
    EXPECT_EQ(Date::serial(c.digits, 3, 15), ymd(c.year, 3, 15));
    const std::string yy = (c.digits < 10 ? "0" : "") + std::to_string(c.digits);
    // Slashes, slashes with a time, a month abbreviation and the long Spanish form must all land
    // in the same century; dateOnly drops the time of the second form.
    for (const std::string& text : {"15/03/" + yy, "15/3/" + yy + " 10:30", "15-mar-" + yy, "15 de marzo de " + yy}) {
      SCOPED_TRACE(text);
      EXPECT_TRUE(IsDate(Variant(text)));
      EXPECT_EQ(CDate(Variant(text)).dateOnly(), ymd(c.year, 3, 15));
    }
  }
  // 29/02/00 is a date in 2000 and none in 2100.
  {
    const zen::testing::MovedClock clock(ymd(2026, 3, 15, 9));
    EXPECT_EQ(CDate(Variant("29/02/00")), ymd(2000, 2, 29));
  }
  // The braced block above ends the first MovedClock before this one is made; here 00 is 2100,
  // which is not a leap year, so 29/02/00 is no date.
  const zen::testing::MovedClock clock(ymd(2095, 6, 30, 9));
  EXPECT_FALSE(IsDate(Variant("29/02/00")));
}

TEST(DateAddFunction, MonthsClampToTheEndOfTheMonth) {
  struct Case {
    const char* interval;
    double number;
    Date from;
    Date expected;
  };
  // Months add to the month and clamp the day to the target month's length: 31/01/2024 plus one
  // month would be 31/02 and becomes 29/02. "M" counts like "m", "q" adds three months, "yyyy"
  // clamps 29/02 in a year that is not leap, "y" and "w" add days like "d", and "ww" adds weeks.
  // Fractional numbers round half to even: 1.5 and 2.5 both add 2 days, and 0.4 adds none. Across
  // the epoch, 29/12/1899 06:00 plus a day is serial 0.25, not -0.25, so the day's time is kept.
  const Case cases[] = {
      {"m", 1, ymd(2024, 1, 31), ymd(2024, 2, 29)},
      {"m", 1, ymd(2023, 1, 31), ymd(2023, 2, 28)},
      {"m", -1, ymd(2024, 3, 31), ymd(2024, 2, 29)},
      {"m", 1, ymd(2024, 3, 31), ymd(2024, 4, 30)},
      {"m", 12, ymd(2024, 1, 15, 10, 30), ymd(2025, 1, 15, 10, 30)},
      {"m", -13, ymd(2024, 1, 15), ymd(2022, 12, 15)},
      {"M", 2, ymd(2023, 12, 31), ymd(2024, 2, 29)},
      {"yyyy", 1, ymd(2024, 2, 29), ymd(2025, 2, 28)},
      {"yyyy", 4, ymd(2024, 2, 29), ymd(2028, 2, 29)},
      {"yyyy", -1, ymd(2024, 6, 14), ymd(2023, 6, 14)},
      {"q", 1, ymd(2023, 11, 30), ymd(2024, 2, 29)},
      {"d", 1, ymd(2023, 12, 31), ymd(2024, 1, 1)},
      {"d", -1, ymd(2024, 3, 1), ymd(2024, 2, 29)},
      {"d", 365, ymd(2023, 3, 1), ymd(2024, 2, 29)},
      {"y", 1, ymd(2024, 2, 28), ymd(2024, 2, 29)},
      {"w", 2, ymd(2024, 2, 28), ymd(2024, 3, 1)},
      {"ww", 2, ymd(2024, 12, 25), ymd(2025, 1, 8)},
      {"h", 25, ymd(2024, 6, 14, 23, 0), ymd(2024, 6, 16, 0, 0)},
      {"n", -30, ymd(2024, 1, 1, 0, 10), ymd(2023, 12, 31, 23, 40)},
      {"s", 86401, ymd(2024, 6, 14), ymd(2024, 6, 15, 0, 0, 1)},
      // A fractional number is rounded half to even first.
      {"d", 1.5, ymd(2024, 6, 14), ymd(2024, 6, 16)},
      {"d", 2.5, ymd(2024, 6, 14), ymd(2024, 6, 16)},
      {"m", 0.4, ymd(2024, 6, 14), ymd(2024, 6, 14)},
      // Across the epoch, where serials turn negative.
      {"d", 1, Date::fromSerial(-1.25), Date::fromSerial(0.25)},
      {"h", 1, ymd(1899, 12, 29, 23, 30), ymd(1899, 12, 30, 0, 30)},
      {"h", -1, ymd(1899, 12, 30, 0, 30), ymd(1899, 12, 29, 23, 30)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.interval) + " " + std::to_string(c.number) + " " + c.from.toString());
    const Date got = DateAdd(c.interval, c.number, c.from);
    EXPECT_EQ(got.toString(), c.expected.toString());
    // Both the text and the serial are compared, so an error in the fraction below the shown
    // second is also caught.
    EXPECT_NEAR(got.serial(), c.expected.serial(), 1e-9);
  }
}

TEST(DateAddFunction, ErrorsOnUnknownIntervalOrOutOfRange) {
  // Unknown or empty intervals and results before 01/01/0100 or after 31/12/9999 all raise
  // InvalidCall.
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)DateAdd("x", 1, ymd(2024, 1, 1)); }));
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)DateAdd("", 1, ymd(2024, 1, 1)); }));
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)DateAdd("yyyy", 1, ymd(9999, 12, 31)); }));
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)DateAdd("d", -1, ymd(100, 1, 1)); }));
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)DateAdd("s", 1, ymd(9999, 12, 31, 23, 59, 59)); }));
}

TEST(DateDiffFunction, CountsBoundariesCrossed) {
  struct Case {
    const char* interval;
    Date from;
    Date to;
    std::int64_t expected;
  };
  // The count is of boundaries crossed between the two values, and reversing them makes it
  // negative. "d" counts midnights (23:59 to 00:01 is 1), and "y" counts like "d". "m" counts
  // month changes: 31/01 to 01/02 is 1, and 01/03/2024 back to 31/01/2023 is -14. "w" counts whole
  // seven-day spans: 13 days is 1 and 14 is 2. "ww" counts Sundays after the start: 28/12/2024 to
  // 05/01/2025 passes 29/12 and 05/01, giving 2.
  const Case cases[] = {
      // Days are calendar days whatever the time of day.
      {"d", ymd(2023, 12, 31, 23, 59), ymd(2024, 1, 1, 0, 1), 1},
      {"d", ymd(2024, 6, 14, 8, 0), ymd(2024, 6, 14, 20, 0), 0},
      {"d", ymd(2024, 6, 14, 20, 0), ymd(2024, 6, 13, 8, 0), -1},
      {"d", ymd(2024, 2, 1), ymd(2024, 3, 1), 29},
      {"d", ymd(2023, 2, 1), ymd(2023, 3, 1), 28},
      {"d", ymd(1899, 12, 29, 18), ymd(1899, 12, 30, 6), 1},
      {"y", ymd(2024, 1, 1), ymd(2024, 12, 31), 365},
      // Months and years count calendar boundaries, not elapsed time.
      {"m", ymd(2024, 1, 31), ymd(2024, 2, 1), 1},
      {"m", ymd(2024, 1, 1), ymd(2024, 1, 31), 0},
      {"m", ymd(2023, 12, 15), ymd(2024, 1, 14), 1},
      {"m", ymd(2024, 3, 1), ymd(2023, 1, 31), -14},
      {"yyyy", ymd(2023, 12, 31, 23, 59, 59), ymd(2024, 1, 1), 1},
      {"yyyy", ymd(2024, 1, 1), ymd(2024, 12, 31), 0},
      {"yyyy", ymd(2024, 6, 14), ymd(2020, 1, 1), -4},
      {"q", ymd(2024, 3, 31), ymd(2024, 4, 1), 1},
      {"q", ymd(2023, 11, 1), ymd(2024, 2, 1), 1},
      // Weeks: "ww" counts Sundays crossed, "w" whole weeks of days.
      {"ww", ymd(2024, 6, 15), ymd(2024, 6, 16), 1},
      {"ww", ymd(2024, 6, 16), ymd(2024, 6, 22), 0},
      {"ww", ymd(2024, 6, 16), ymd(2024, 6, 23), 1},
      {"ww", ymd(2024, 12, 28), ymd(2025, 1, 5), 2},
      {"ww", ymd(2024, 6, 23), ymd(2024, 6, 15), -2},
      {"w", ymd(2024, 6, 1), ymd(2024, 6, 14), 1},
      {"w", ymd(2024, 6, 1), ymd(2024, 6, 15), 2},
      {"w", ymd(2024, 6, 15), ymd(2024, 6, 1), -2},
      // Times count hour, minute and second boundaries.
      {"h", ymd(2024, 6, 14, 10, 59), ymd(2024, 6, 14, 11, 0), 1},
      {"h", ymd(2024, 6, 14, 10, 0), ymd(2024, 6, 14, 10, 59), 0},
      {"h", ymd(2023, 12, 31, 23, 0), ymd(2024, 1, 1, 1, 0), 2},
      {"h", ymd(1899, 12, 29, 18), ymd(1899, 12, 30, 6), 12},
      {"n", ymd(2024, 6, 14, 10, 0, 59), ymd(2024, 6, 14, 10, 1, 0), 1},
      {"n", ymd(2024, 6, 14, 10, 0), ymd(2024, 6, 13, 10, 0), -1440},
      {"s", ymd(2024, 6, 14, 23, 59, 59), ymd(2024, 6, 15), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.interval) + " " + c.from.toString() + " -> " + c.to.toString());
    EXPECT_EQ(DateDiff(c.interval, c.from, c.to), c.expected);
  }
  // Weeks may start on another day: Monday 17/06/2024 starts a week when Monday is first.
  EXPECT_EQ(DateDiff("ww", ymd(2024, 6, 16), ymd(2024, 6, 17), 2), 1);
  // With Monday first, Saturday to Sunday crosses no week start, so it gives 0.
  EXPECT_EQ(DateDiff("ww", ymd(2024, 6, 15), ymd(2024, 6, 16), 2), 0);
  // "dd" is not an interval, so it raises InvalidCall.
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)DateDiff("dd", ymd(2024, 1, 1), ymd(2024, 1, 2)); }));
}

TEST(WeekdayFunction, SundayIsOneByDefault) {
  struct Case {
    Date date;
    int firstDay;
    int expected;
  };
  // With Sunday first the days run Sunday 1 to Saturday 7; with Monday first (2) Friday is 5 and
  // Sunday is 7; 0 behaves like Sunday first here. Serial 0 is a Saturday, and noon of 29/12/1899,
  // serial -1.5, is still that day's Friday.
  const Case cases[] = {
      {ymd(2024, 6, 14), 1, 6},  // a Friday
      {ymd(2024, 6, 16), 1, 1},  // a Sunday
      {ymd(2024, 6, 15), 1, 7},
      {Date(), 1, 7},            // 30/12/1899 was a Saturday
      {ymd(1899, 12, 29, 12), 1, 6},
      {ymd(1800, 1, 1), 1, 4},   // a Wednesday
      {ymd(2024, 6, 14), 2, 5},  // weeks from Monday
      {ymd(2024, 6, 16), 2, 7},
      {ymd(2024, 6, 14), 0, 6},  // 0: the workstation's first day, Sunday
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date.toString() + " first " + std::to_string(c.firstDay));
    EXPECT_EQ(Weekday(c.date, c.firstDay), c.expected);
  }
  // 8 is outside the accepted first days, which raises InvalidCall.
  EXPECT_TRUE(raises(ErrorNumber::InvalidCall, [] { (void)Weekday(Date(), 8); }));
}

}  // namespace
}  // namespace vb
