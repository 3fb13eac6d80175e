/*
 * Converts between civil dates and day numbers counted from 30/12/1899, and between a serial and a
 * calendar day plus seconds of the day, where negative serials carry the time as a fraction away
 * from zero. The accessors, text conversion, DateAdd, DateDiff and Weekday all go through split.
 * Month arithmetic rebuilds the day with dayNumber, and second-level arithmetic runs on
 * linearSeconds. One atomic function pointer is shared by clockNow, setClock and yearOfTwoDigits,
 * so the two-digit year window follows whichever clock is named. parseDateText rejects any text
 * that reads as a number, normalises it, tokenises it, cuts off a trailing time of day, then
 * orders the remaining numbers and month names into a day number.
 */
#include "platform/vb/date.h"

#include <atomic>
#include <cmath>
#include <ctime>
#include <vector>

#include "platform/vb/error.h"
#include "platform/vb/internal.h"

namespace vb {

namespace detail {

// Day numbers count from 30/12/1899; the civil algorithm counts from 01/03/0000.
std::int64_t dayNumber(int year, int month, int day) {
  // Shifts January and February into the year before, so the year runs March to February and the
  // leap day comes last; era is a floor division by 400, so negative years land in the right block
  // of 146097 days.
  const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (month + 9) % 12;
  // mp 0 is March, and (153*mp+2)/5 gives 0, 31, 61 and so on as the month starts within that
  // year.
  const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 01/01/1970: y is 1969, era 4, yoe 369, doy 306 and doe 135080, so era*146097+doe is 719468
  // and daysFrom1970 is 0; adding 25569 moves the result onto the 30/12/1899 scale.
  const std::int64_t daysFrom1970 = era * 146097 + doe - 719468;
  return daysFrom1970 + 25569;
}

void civilFromDayNumber(std::int64_t dn, int& year, int& month, int& day) {
  // Inverse of dayNumber: moves the serial day onto the March-0000 count, then recovers era, year
  // of era, day of year and the March-based month.
  const std::int64_t z = dn - 25569 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Removes the era's leap days before dividing by 365, so the last day of a leap year stays in
  // that year.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2) {
    // Gregorian rule: 1900 has 28 days in February, 2000 has 29.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
  }
  return kDays[month - 1];
}

}  // namespace detail

namespace {

constexpr double kMinSerial = -657434.0;  // 01/01/0100
constexpr double kMaxSerial = 2958465.0;  // 31/12/9999 (the time of day may follow)
constexpr std::int64_t kSecondsPerDay = 86400;

// A serial as a calendar day and the seconds into it. Negative serials hold the time of day as
// a fraction counted away from zero: -1.25 is 29/12/1899 06:00.
struct DayTime {
  std::int64_t day;
  std::int64_t seconds;
};

// The fraction's magnitude is rounded to the nearest second. A fraction that rounds up to a whole
// day carries into the next calendar day, so the seconds end in 0..86399.
DayTime split(double serial) {
  const double whole = std::trunc(serial);
  // Serials between -1 and 0 truncate to day 0, so -0.25 splits like 0.25, as 06:00 on the zero
  // day.
  auto day = static_cast<std::int64_t>(whole);
  auto seconds = static_cast<std::int64_t>(std::llround(std::fabs(serial - whole) * kSecondsPerDay));
  if (seconds >= kSecondsPerDay) {
    seconds -= kSecondsPerDay;
    ++day;
  }
  return {day, seconds};
}

double join(std::int64_t day, std::int64_t seconds) {
  const double frac = static_cast<double>(seconds) / kSecondsPerDay;
  const auto d = static_cast<double>(day);
  // Keeps the fraction counted away from zero: join(-2, 21600) is -2.25.
  return day >= 0 ? d + frac : d - frac;
}

// Seconds on one continuous scale, so that time arithmetic crosses days correctly.
std::int64_t linearSeconds(Date d) {
  // Continuous because day numbers rise along the calendar whatever their sign, and seconds run
  // forward within the day: -1.25 gives -86400+21600 = -64800.
  const DayTime dt = split(d.serial());
  return dt.day * kSecondsPerDay + dt.seconds;
}

Date fromLinearSeconds(std::int64_t s) {
  // Floor division keeps sec in 0..86399: -64800 gives day -1 and 21600 seconds, which join turns
  // back into -1.25.
  std::int64_t day = s / kSecondsPerDay;
  std::int64_t sec = s % kSecondsPerDay;
  if (sec < 0) {
    sec += kSecondsPerDay;
    --day;
  }
  return Date::fromSerial(join(day, sec));
}

// Two digits of a number 0..99 at `out`.
char* two(char* out, int v) {
  out[0] = static_cast<char>('0' + v / 10);
  out[1] = static_cast<char>('0' + v % 10);
  return out + 2;
}

// "hh:mm:ss AM", twelve-hour clock.
char* timeText(char* out, int h, int m, int s) {
  // Hour 0 shows as 12 AM, 12 as 12 PM and 13 as 01 PM.
  const int h12 = h % 12 == 0 ? 12 : h % 12;
  out = two(out, h12);
  *out++ = ':';
  out = two(out, m);
  *out++ = ':';
  out = two(out, s);
  *out++ = ' ';
  *out++ = h < 12 ? 'A' : 'P';
  *out++ = 'M';
  return out;
}

std::atomic<Clock> g_clock{nullptr};

Date workstationNow() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  const auto d = Date::fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                 local.tm_min, local.tm_sec);
  // A local time that is not a valid date and time, such as a second of 60, gives the zero date.
  return d ? *d : Date();
}

}  // namespace

Date clockNow() {
  // Loaded once, so the named clock is called at most once per reading.
  const Clock clock = g_clock.load();
  return clock ? clock() : workstationNow();
}

// The previous clock is returned so that a caller can put it back.
Clock setClock(Clock clock) { return g_clock.exchange(clock); }

int yearOfTwoDigits(int twoDigits) {
  const int first = clockNow().year() - 80;
  // first is the window's earliest year, and the doubled modulo maps the digits onto
  // first..first+99 even when the difference is negative. In 2026 first is 1946, so 45 gives
  // (-1901 % 100 + 100) % 100 = 99, that is 2045, and 46 gives 1946.
  return first + ((twoDigits - first) % 100 + 100) % 100;
}

Date Date::fromSerial(double serial) {
  // The whole part must lie in kMinSerial..kMaxSerial and the value within a day beyond either
  // end. So -657434.5, noon of the first day with its time counted away from zero, passes, while
  // -657435, 2958466 and non-finite values fail.
  if (!std::isfinite(serial) || serial < kMinSerial - 1.0 || serial >= kMaxSerial + 1.0 ||
      std::trunc(serial) < kMinSerial || std::trunc(serial) > kMaxSerial) {
    detail::raise(ErrorNumber::Overflow);
  }
  return Date(serial);
}

std::optional<Date> Date::fromParts(int year, int month, int day, int hour, int minute, int second) {
  const auto date = fromParts(year, month, day);
  if (!date || static_cast<unsigned>(hour) > 23 || static_cast<unsigned>(minute) > 59 ||
      static_cast<unsigned>(second) > 59)
    return std::nullopt;
  const int seconds = hour * 3600 + minute * 60 + second;
  if (seconds == 0) return date;
  // The three-part fromParts gives a whole serial, so the cast recovers its day exactly before
  // join adds the time.
  return Date(join(static_cast<std::int64_t>(date->serial_), seconds));
}

Date Date::serial(int year, int month, int day) {
  // The two-digit window is applied before any rollover: in 2026, serial(26, 13, 1) reads 2026
  // first and then moves to January 2027.
  if (year >= 0 && year <= 99) year = yearOfTwoDigits(year);
  // Months beyond 1..12 move the year; days beyond the month move along the calendar.
  const int m0 = month - 1;
  // month-1 divided by 12, rounded toward negative infinity: month 13 gives shift 1 and January,
  // month 0 gives -1 and December, and month -11 gives -1 and January.
  const int yearShift = m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
  const int y = year + yearShift;
  const int m = m0 - yearShift * 12 + 1;
  if (y < 100 || y > 9999) detail::raise(ErrorNumber::InvalidCall);
  // Days roll by plain addition from the first of the month: day 0 is the last day of the month
  // before, and day 32 of January is 1 February.
  const std::int64_t dn = detail::dayNumber(y, m, 1) + day - 1;
  if (dn < static_cast<std::int64_t>(kMinSerial) || dn > static_cast<std::int64_t>(kMaxSerial)) detail::raise(ErrorNumber::InvalidCall);
  return Date(static_cast<double>(dn));
}

int Date::year() const {
  int y, m, d;
  // Each accessor splits the serial and runs the whole civil conversion again.
  detail::civilFromDayNumber(split(serial_).day, y, m, d);
  return y;
}
int Date::month() const {
  int y, m, d;
  detail::civilFromDayNumber(split(serial_).day, y, m, d);
  return m;
}
int Date::day() const {
  int y, m, d;
  detail::civilFromDayNumber(split(serial_).day, y, m, d);
  return d;
}
int Date::hour() const { return static_cast<int>(split(serial_).seconds / 3600); }
int Date::minute() const { return static_cast<int>(split(serial_).seconds / 60 % 60); }
int Date::second() const { return static_cast<int>(split(serial_).seconds % 60); }

// For negative serials this drops the fraction toward zero: -1.25 becomes -1.
Date Date::dateOnly() const { return Date(static_cast<double>(split(serial_).day)); }

bool Date::hasTime() const { return split(serial_).seconds != 0; }

std::string Date::toString() const {
  const DayTime dt = split(serial_);
  const int h = static_cast<int>(dt.seconds / 3600);
  const int mi = static_cast<int>(dt.seconds / 60 % 60);
  const int s = static_cast<int>(dt.seconds % 60);
  char buf[32];
  char* end = buf;
  // The zero day shows only the time of day, midnight included ("12:00:00 AM").
  if (dt.day == 0) {
    end = timeText(end, h, mi, s);
    return std::string(buf, end);
  }
  int y, m, d;
  detail::civilFromDayNumber(dt.day, y, m, d);
  end = two(end, d);
  *end++ = '/';
  end = two(end, m);
  *end++ = '/';
  // Four digits as two pairs: 2024 writes 20 then 24, and years below 1000 get a leading zero.
  end = two(two(end, y / 100), y % 100);  // years 100..9999
  // At midnight the time is left out.
  if (dt.seconds != 0) {
    *end++ = ' ';
    end = timeText(end, h, mi, s);
  }
  return std::string(buf, end);
}

Date Date::noDate1900() { return Date(2.0); }
Date Date::noDate1980() { return Date(29221.0); }

namespace {

enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

Interval parseInterval(std::string_view s) {
  std::string l;
  // Only ASCII letters are lower-cased, so "YYYY" matches; any unlisted text raises InvalidCall.
  for (char c : s) l += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (l == "yyyy") return Interval::Year;
  if (l == "q") return Interval::Quarter;
  if (l == "m") return Interval::Month;
  if (l == "y") return Interval::DayOfYear;
  if (l == "d") return Interval::Day;
  if (l == "w") return Interval::Weekday;
  if (l == "ww") return Interval::Week;
  if (l == "h") return Interval::Hour;
  if (l == "n") return Interval::Minute;
  if (l == "s") return Interval::Second;
  detail::raise(ErrorNumber::InvalidCall);
}

Date addMonths(Date date, std::int64_t months) {
  const DayTime dt = split(date.serial());
  int y, m, d;
  detail::civilFromDayNumber(dt.day, y, m, d);
  // A month count from year 0 lets additions carry across years, and floor division splits it back
  // into year and month.
  const std::int64_t total = static_cast<std::int64_t>(y) * 12 + (m - 1) + months;
  const std::int64_t ny = total >= 0 ? total / 12 : -((11 - total) / 12);
  const int nm = static_cast<int>(total - ny * 12) + 1;
  if (ny < 100 || ny > 9999) detail::raise(ErrorNumber::InvalidCall);
  // 31/01/2023 plus one month gives ny 2023, nm 2 and nd min(31, 28) = 28; the time of day is
  // kept.
  const int nd = std::min(d, detail::daysInMonth(static_cast<int>(ny), nm));
  return Date::fromSerial(join(detail::dayNumber(static_cast<int>(ny), nm, nd), dt.seconds));
}

std::int64_t wholeNumber(double number) {
  const double r = detail::roundHalfEven(number);
  // Values beyond 32 bits raise Overflow, which keeps the largest later product, n*7*86400 for
  // weeks, well inside 64 bits.
  if (!std::isfinite(r) || std::fabs(r) > 2147483647.0) detail::raise(ErrorNumber::Overflow);
  return static_cast<std::int64_t>(r);
}

}  // namespace

Date DateAdd(std::string_view interval, double number, Date date) {
  const Interval iv = parseInterval(interval);
  const std::int64_t n = wholeNumber(number);
  std::int64_t seconds = 0;
  switch (iv) {
    case Interval::Year:
      return addMonths(date, n * 12);
    case Interval::Quarter:
      return addMonths(date, n * 3);
    case Interval::Month:
      return addMonths(date, n);
    // The day-of-year and weekday letters add plain days, like "d".
    case Interval::DayOfYear:
    case Interval::Day:
    case Interval::Weekday:
      seconds = n * kSecondsPerDay;
      break;
    case Interval::Week:
      seconds = n * 7 * kSecondsPerDay;
      break;
    case Interval::Hour:
      seconds = n * 3600;
      break;
    case Interval::Minute:
      seconds = n * 60;
      break;
    case Interval::Second:
      seconds = n;
      break;
  }
  const std::int64_t target = linearSeconds(date) + seconds;
  // The bounds are the start of 01/01/0100 and the end of 31/12/9999, so an out-of-range result
  // raises InvalidCall before fromSerial would raise Overflow.
  if (target < static_cast<std::int64_t>(kMinSerial) * kSecondsPerDay ||
      target >= (static_cast<std::int64_t>(kMaxSerial) + 1) * kSecondsPerDay) {
    detail::raise(ErrorNumber::InvalidCall);
  }
  return fromLinearSeconds(target);
}

namespace {

// Rounds toward negative infinity: floorDiv(-1, 7) is -1 where -1 / 7 is 0, so buckets keep their
// width on both sides of zero.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

std::int64_t DateDiff(std::string_view interval, Date from, Date to, int firstDayOfWeek) {
  const Interval iv = parseInterval(interval);
  // The week start is checked for every interval, even those that ignore it, and 0 reads as
  // Sunday.
  if (firstDayOfWeek < 0 || firstDayOfWeek > 7) detail::raise(ErrorNumber::InvalidCall);
  if (firstDayOfWeek == 0) firstDayOfWeek = 1;
  const DayTime a = split(from.serial());
  const DayTime b = split(to.serial());
  int ya, ma, da, yb, mb, db;
  detail::civilFromDayNumber(a.day, ya, ma, da);
  detail::civilFromDayNumber(b.day, yb, mb, db);
  switch (iv) {
    case Interval::Year:
      // Only year numbers count: 31/12/2023 to 01/01/2024 is 1.
      return yb - ya;
    case Interval::Quarter:
      return (static_cast<std::int64_t>(yb) * 4 + (mb - 1) / 3) - (static_cast<std::int64_t>(ya) * 4 + (ma - 1) / 3);
    case Interval::Month:
      return (static_cast<std::int64_t>(yb) * 12 + mb) - (static_cast<std::int64_t>(ya) * 12 + ma);
    case Interval::DayOfYear:
    case Interval::Day:
      // The time of day is ignored: 23:59 to 00:01 of the next day is 1.
      return b.day - a.day;
    case Interval::Weekday:
      // Truncates toward zero, so -13 days count as -1 week.
      return (b.day - a.day) / 7;
    case Interval::Week: {
      // Day number 1 (31/12/1899) was a Sunday; weeks start on firstDayOfWeek.
      const std::int64_t offset = 1 + (firstDayOfWeek - 1);
      // With firstDayOfWeek 1, days 1..7 share bucket 0 and day 8 starts bucket 1. Each later
      // first day moves every boundary one day on.
      return floorDiv(b.day - offset, 7) - floorDiv(a.day - offset, 7);
    }
    case Interval::Hour:
      // Counts hour starts crossed on the continuous scale: 10:59:59 to 11:00:00 is 1.
      return floorDiv(linearSeconds(to), 3600) - floorDiv(linearSeconds(from), 3600);
    case Interval::Minute:
      return floorDiv(linearSeconds(to), 60) - floorDiv(linearSeconds(from), 60);
    case Interval::Second:
      return linearSeconds(to) - linearSeconds(from);
  }
  return 0;
}

int Weekday(Date date, int firstDayOfWeek) {
  if (firstDayOfWeek < 0 || firstDayOfWeek > 7) detail::raise(ErrorNumber::InvalidCall);
  if (firstDayOfWeek == 0) firstDayOfWeek = 1;
  const std::int64_t day = split(date.serial()).day;
  // Day number 0 was a Saturday: 7 counting from Sunday.
  const int sundayBased = static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
  // Rotates so firstDayOfWeek becomes 1: with Monday (2) first, a Saturday's 7 becomes 6.
  return (sundayBased - firstDayOfWeek + 7) % 7 + 1;
}

}  // namespace vb

namespace vb::detail {

namespace {

struct Token {
  enum Kind { Num, Word, Sep } kind;
  std::string text;  // digits, lower-case word, or the separator character
};

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Lower-cases and writes the "a.m."/"p. m." forms as "am"/"pm".
std::string normalise(std::string_view text) {
  std::string s;
  for (char c : text) s += lower(c);
  // Longer spellings are replaced first, so "a.m." does not leave a trailing dot as the "a.m"
  // pattern alone would; every occurrence is replaced.
  for (const char* from : {"a. m.", "a.m.", "a. m", "a.m"}) {
    for (std::size_t p; (p = s.find(from)) != std::string::npos;) s.replace(p, std::string_view(from).size(), "am");
  }
  for (const char* from : {"p. m.", "p.m.", "p. m", "p.m"}) {
    for (std::size_t p; (p = s.find(from)) != std::string::npos;) s.replace(p, std::string_view(from).size(), "pm");
  }
  return s;
}

// Bytes of 0x80 and above count as letters, so accented words such as "miércoles" stay whole. Tabs
// become spaces, and any other character rejects the whole text.
std::optional<std::vector<Token>> tokenize(const std::string& s) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= '0' && c <= '9') {
      std::size_t j = i;
      while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
      out.push_back({Token::Num, s.substr(i, j - i)});
      i = j;
    } else if ((c >= 'a' && c <= 'z') || c >= 0x80) {
      std::size_t j = i;
      while (j < s.size() && ((s[j] >= 'a' && s[j] <= 'z') || static_cast<unsigned char>(s[j]) >= 0x80)) ++j;
      out.push_back({Token::Word, s.substr(i, j - i)});
      i = j;
    } else if (c == '/' || c == '-' || c == '.' || c == ':' || c == ',' || c == ' ' || c == '\t') {
      out.push_back({Token::Sep, std::string(1, c == '\t' ? ' ' : static_cast<char>(c))});
      ++i;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// Expects lower-case input; gives 1..12 for Spanish or English names and abbreviations, and 0
// otherwise.
int monthFromWord(const std::string& w) {
  static const char* const kNames[][4] = {
      {"enero", "ene", "january", "jan"},      {"febrero", "feb", "february", "feb"},
      {"marzo", "mar", "march", "mar"},        {"abril", "abr", "april", "apr"},
      {"mayo", "may", "may", "may"},           {"junio", "jun", "june", "jun"},
      {"julio", "jul", "july", "jul"},         {"agosto", "ago", "august", "aug"},
      {"septiembre", "sep", "september", "sept"}, {"octubre", "oct", "october", "oct"},
      {"noviembre", "nov", "november", "nov"}, {"diciembre", "dic", "december", "dec"}};
  for (int m = 0; m < 12; ++m) {
    for (const char* name : kNames[m]) {
      if (w == name) return m + 1;
    }
  }
  if (w == "setiembre" || w == "set") return 9;
  return 0;
}

// Weekday names are only recognised so that the parser can skip them.
bool isWeekdayWord(const std::string& w) {
  static const char* const kDays[] = {"domingo", "lunes", "martes", "miércoles", "miercoles", "jueves",
                                      "viernes", "sábado", "sabado", "sunday", "monday", "tuesday",
                                      "wednesday", "thursday", "friday", "saturday"};
  for (const char* d : kDays) {
    if (w == d) return true;
  }
  return false;
}

int currentYear() { return clockNow().year(); }

struct Item {
  int value;   // the number, or the month of a month name
  int digits;  // 0 for a month name
};

// One- and two-digit years both go through the window, so "5" and "05" read alike.
int fullYear(const Item& it) { return it.digits <= 2 ? yearOfTwoDigits(it.value) : it.value; }

std::optional<std::int64_t> dateFromItems(const std::vector<Item>& items) {
  auto make = [](int y, int m, int d) -> std::optional<std::int64_t> {
    // Checks the full calendar date, leap days included, before computing the day number.
    if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) return std::nullopt;
    return dayNumber(y, m, d);
  };
  int named = -1;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].digits == 0) {
      // A second month name rejects the text.
      if (named >= 0) return std::nullopt;
      named = static_cast<int>(i);
    }
  }
  for (const Item& it : items) {
    if (it.digits > 4) return std::nullopt;
  }
  if (items.size() == 3) {
    if (named < 0) {
      const Item& a = items[0];
      const Item& b = items[1];
      const Item& c = items[2];
      // A leading number of three or four digits is the year: 2024-03-05 is 5 March 2024.
      if (a.digits >= 3) return make(a.value, b.value, c.value);  // yyyy-mm-dd
      // Day/month/year is tried next: 05/03/24 is 5 March of the year 24 stands for.
      if (auto d = make(fullYear(c), b.value, a.value)) return d;
      // Day first; a month beyond 12 with a possible day in front is read month first.
      if (b.value > 12 && a.value <= 12) return make(fullYear(c), a.value, b.value);
      return std::nullopt;
    }
    std::vector<Item> nums;
    for (const Item& it : items) {
      if (it.digits != 0) nums.push_back(it);
    }
    const int month = items[static_cast<std::size_t>(named)].value;
    // The numbers keep their order: a first number of three or four digits is the year (2024 mar
    // 5); otherwise it is the day and the second is the year (5 de marzo de 2024).
    if (nums[0].digits >= 3) return make(nums[0].value, month, nums[1].value);
    return make(fullYear(nums[1]), month, nums[0].value);
  }
  if (items.size() == 2) {
    if (named < 0) {
      const Item& a = items[0];
      const Item& b = items[1];
      // A year-like second number gives the first of a month, so 03/2024 is 01/03/2024; otherwise
      // the numbers are day and month of the current year, so 25/03 is 25 March.
      if (b.digits >= 3 || (b.value > 12 && a.value <= 12)) return make(fullYear(b), a.value, 1);
      return make(currentYear(), b.value, a.value);
    }
    const Item& num = items[named == 0 ? 1 : 0];
    const int month = items[static_cast<std::size_t>(named)].value;
    // The number is a year when it has three or more digits or exceeds 31 (marzo 2024); otherwise
    // it is a day of the current year.
    if (num.digits >= 3 || num.value > 31) return make(fullYear(num), month, 1);
    return make(currentYear(), month, num.value);
  }
  // One item, or four or more, never forms a date.
  return std::nullopt;
}

}  // namespace

std::optional<Date> parseDateText(std::string_view text) {
  // A text that reads as a number ("12.5", "1,234") is an amount, never a date.
  try {
    // An Error from the number reader also yields no date rather than passing the error on.
    if (parseNumberText(text)) return std::nullopt;
  } catch (const Error&) {
    return std::nullopt;
  }
  std::string s = normalise(text);
  // ISO date and time joined by a "t".
  for (std::size_t p = 1; p + 1 < s.size(); ++p) {
    // Lower-casing has turned the ISO "T" into "t", so 2024-03-05T10:30:00 tokenises as a date
    // followed by a time.
    if (s[p] == 't' && s[p - 1] >= '0' && s[p - 1] <= '9' && s[p + 1] >= '0' && s[p + 1] <= '9') s[p] = ' ';
  }
  auto tokens = tokenize(s);
  if (!tokens) return std::nullopt;
  std::vector<Token>& t = *tokens;

  // Where the time of day starts: the number before the first ":", or before "am"/"pm".
  std::size_t timeStart = t.size();
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].kind == Token::Sep && t[i].text == ":") {
      // A colon at the start, or after anything but a number, rejects the text.
      if (i == 0 || t[i - 1].kind != Token::Num) return std::nullopt;
      timeStart = i - 1;
      break;
    }
  }
  if (timeStart == t.size()) {
    for (std::size_t i = 0; i < t.size(); ++i) {
      // Without a colon, an hour with am/pm marks the time: in "5 pm" and "5pm" timeStart is the
      // 5.
      if (t[i].kind == Token::Word && (t[i].text == "am" || t[i].text == "pm")) {
        std::size_t j = i;
        while (j > 0 && t[j - 1].kind == Token::Sep && t[j - 1].text == " ") --j;
        if (j == 0 || t[j - 1].kind != Token::Num) return std::nullopt;
        timeStart = j - 1;
        break;
      }
    }
  }

  bool hasTime = false;
  std::int64_t seconds = 0;
  if (timeStart < t.size()) {
    hasTime = true;
    int parts[3] = {0, 0, 0};
    int count = 0;
    std::size_t i = timeStart;
    while (true) {
      // At most three parts of one or two digits each; a fourth part, or a colon with no number
      // after it, rejects the text.
      if (i >= t.size() || t[i].kind != Token::Num || t[i].text.size() > 2 || count == 3) return std::nullopt;
      parts[count++] = std::stoi(t[i].text);
      ++i;
      if (i < t.size() && t[i].kind == Token::Sep && t[i].text == ":") {
        ++i;
        continue;
      }
      break;
    }
    // Fractions of a second (as databases write them) are dropped.
    if (count == 3 && i + 1 < t.size() && t[i].kind == Token::Sep && t[i].text == "." && t[i + 1].kind == Token::Num) {
      i += 2;
    }
    while (i < t.size() && t[i].kind == Token::Sep && t[i].text == " ") ++i;
    int ampm = 0;  // 1 am, 2 pm
    if (i < t.size() && t[i].kind == Token::Word && (t[i].text == "am" || t[i].text == "pm")) {
      ampm = t[i].text == "am" ? 1 : 2;
      ++i;
    }
    while (i < t.size() && t[i].kind == Token::Sep && t[i].text == " ") ++i;
    // The time must end the text.
    if (i != t.size()) return std::nullopt;
    int h = parts[0];
    if (ampm != 0) {
      if (h > 12) return std::nullopt;
      // 12 am is hour 0 and 12 pm is hour 12.
      if (h == 12) h = 0;
      if (ampm == 2) h += 12;
    }
    if (h > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
    // Missing parts stay 0: "10:30" is 10:30:00 and "5 pm" is 17:00:00.
    seconds = h * 3600 + parts[1] * 60 + parts[2];
  }

  std::vector<Item> items;
  bool separated = true;
  // Only tokens before the time form the date, and the kind of separator does not matter:
  // 5-3-2024, 5/3/2024 and 5.3.2024 read alike.
  for (std::size_t i = 0; i < timeStart; ++i) {
    const Token& tok = t[i];
    if (tok.kind == Token::Sep) {
      separated = true;
      continue;
    }
    if (tok.kind == Token::Num) {
      if (!separated || tok.text.size() > 4) return std::nullopt;
      items.push_back({std::stoi(tok.text), static_cast<int>(tok.text.size())});
    } else if (const int m = monthFromWord(tok.text)) {
      items.push_back({m, 0});
    } else if (tok.text != "de" && tok.text != "del" && !isWeekdayWord(tok.text)) {
      return std::nullopt;
    }
    separated = tok.kind == Token::Word;
  }
  if (items.empty()) {
    if (!hasTime) return std::nullopt;
    // A time alone sits on the zero date: "6:00 pm" is serial 0.75.
    return Date::fromSerial(static_cast<double>(seconds) / kSecondsPerDay);
  }
  const auto day = dateFromItems(items);
  if (!day) return std::nullopt;
  // join keeps the time counted away from zero for dates before 30/12/1899.
  return Date::fromSerial(join(*day, seconds));
}

}  // namespace vb::detail
