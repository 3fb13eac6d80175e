// Values between the server's text and Variants, both ways.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/db/internal.h"

namespace db::detail {

namespace {

// Type oids of the built-in types (stable across servers; see pg_type.dat).
enum : Oid {
  kBool = 16, kBytea = 17, kChar = 18, kName = 19, kInt8 = 20, kInt2 = 21, kInt4 = 23,
  kText = 25, kOid = 26, kFloat4 = 700, kFloat8 = 701, kBpchar = 1042, kVarchar = 1043,
  kDate = 1082, kTime = 1083, kTimestamp = 1114, kTimestamptz = 1184, kTimetz = 1266,
  kNumeric = 1700,
};

template <class T>
std::optional<T> parseInt(std::string_view s) {
  // The server writes integers as an optional minus and digits: read up to 18 of them in one
  // pass (no overflow possible), the rest the general way.
  const char* p = s.data();
  const char* const end = p + s.size();
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  if (p != end && end - p <= 18) {
    std::int64_t v = 0;
    for (; p != end; ++p) {
      auto digit = static_cast<unsigned>(*p - '0');
      if (digit > 9) return std::nullopt;
      v = v * 10 + digit;
    }
    if (negative) v = -v;
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(v);
  }
  T v{};
  auto [last, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || last != end) return std::nullopt;
  return v;
}

// Two digits at `p`, or -1.
int twoDigits(const char* p) {
  auto a = static_cast<unsigned>(p[0] - '0'), b = static_cast<unsigned>(p[1] - '0');
  return a > 9 || b > 9 ? -1 : static_cast<int>(a * 10 + b);
}

// "yyyy-mm-dd" exactly, as the server writes the dates of years 1000..9999 (and 0100..0999).
bool shortYmd(std::string_view s, int& year, int& month, int& day) {
  if (s.size() < 10 || s[4] != '-' || s[7] != '-') return false;
  int hi = twoDigits(s.data()), lo = twoDigits(s.data() + 2);
  month = twoDigits(s.data() + 5);
  day = twoDigits(s.data() + 8);
  if (hi < 0 || lo < 0 || month < 0 || day < 0) return false;
  year = hi * 100 + lo;
  return true;
}

// "hh:mm:ss" exactly, within a day.
bool shortHms(const char* p, int& hour, int& minute, int& second) {
  if (p[2] != ':' || p[5] != ':') return false;
  hour = twoDigits(p);
  minute = twoDigits(p + 3);
  second = twoDigits(p + 6);
  return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

double parseDouble(std::string_view s) {
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec == std::errc::result_out_of_range) return s.starts_with('-') ? -HUGE_VAL : HUGE_VAL;
  if (ec != std::errc()) return std::numeric_limits<double>::quiet_NaN();
  return v;
}

// numeric: a Currency when the value has at most four decimals and fits its range.
vb::Variant numericValueSlow(std::string_view s);

vb::Variant numericValue(std::string_view s) {
  // The usual case in one pass: [-]digits[.digits], up to 14 whole digits (so that no
  // overflow is possible) and no significant decimal beyond the fourth.
  const char* p = s.data();
  const char* const end = p + s.size();
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  const char* const whole = p;
  std::int64_t raw = 0;
  for (; p != end && static_cast<unsigned>(*p - '0') <= 9; ++p) raw = raw * 10 + (*p - '0');
  if (p == whole || p - whole > 14) return numericValueSlow(s);
  int decimals = 0;
  if (p != end) {
    if (*p != '.') return numericValueSlow(s);
    for (++p; p != end; ++p) {
      auto digit = static_cast<unsigned>(*p - '0');
      if (digit > 9) return numericValueSlow(s);
      if (decimals < 4) {
        raw = raw * 10 + digit;
        ++decimals;
      } else if (digit != 0) {
        return numericValueSlow(s);
      }
    }
  }
  for (; decimals < 4; ++decimals) raw *= 10;
  return vb::Currency::fromRaw(negative ? -raw : raw);
}

vb::Variant numericValueSlow(std::string_view s) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  std::size_t dot = s.find('.', i);
  std::string_view whole = dot == std::string_view::npos ? s.substr(i) : s.substr(i, dot - i);
  std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : s.substr(dot + 1);
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  auto digits = [](std::string_view d) {
    for (char c : d)
      if (c < '0' || c > '9') return false;
    return true;
  };
  if (whole.empty() || !digits(whole) || !digits(fraction) || fraction.size() > 4) return parseDouble(s);

  // Accumulate as a negative count so that the most negative Currency fits too.
  std::int64_t raw = 0;
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  auto push = [&](int digit) {
    if (raw < (kMin + digit) / 10) return false;
    raw = raw * 10 - digit;
    return true;
  };
  for (char c : whole)
    if (!push(c - '0')) return parseDouble(s);
  for (std::size_t k = 0; k < 4; ++k)
    if (!push(k < fraction.size() ? fraction[k] - '0' : 0)) return parseDouble(s);
  if (!negative) {
    if (raw == kMin) return parseDouble(s);
    raw = -raw;
  }
  return vb::Currency::fromRaw(raw);
}

struct Ymd {
  int year, month, day;
};

// "yyyy-mm-dd" (years of any width) with an optional " BC"; nothing for infinity and the like.
std::optional<Ymd> parseYmd(std::string_view s) {
  std::size_t a = s.find('-', 1);
  if (a == std::string_view::npos) return std::nullopt;
  std::size_t b = s.find('-', a + 1);
  if (b == std::string_view::npos) return std::nullopt;
  auto y = parseInt<int>(s.substr(0, a));
  auto m = parseInt<int>(s.substr(a + 1, b - a - 1));
  auto d = parseInt<int>(s.substr(b + 1));
  if (!y || !m || !d) return std::nullopt;
  return Ymd{*y, *m, *d};
}

// "hh:mm:ss[.ffffff]" with an optional zone suffix; seconds of the day rounded to milliseconds.
std::optional<std::int64_t> parseTimeMs(std::string_view s) {
  std::size_t zone = s.find_first_of("+-", 1);
  if (zone != std::string_view::npos) s = s.substr(0, zone);
  if (s.size() < 8 || s[2] != ':' || s[5] != ':') return std::nullopt;
  auto h = parseInt<int>(s.substr(0, 2));
  auto m = parseInt<int>(s.substr(3, 2));
  auto sec = parseInt<int>(s.substr(6, 2));
  if (!h || !m || !sec) return std::nullopt;
  std::int64_t micros = 0;
  if (s.size() > 8) {
    if (s[8] != '.') return std::nullopt;
    std::string_view f = s.substr(9);
    std::int64_t scale = 100000;
    for (char c : f) {
      if (c < '0' || c > '9') return std::nullopt;
      micros += (c - '0') * scale;
      scale /= 10;
    }
  }
  std::int64_t ms = ((*h * 60 + *m) * 60 + *sec) * std::int64_t{1000} + (micros + 500) / 1000;
  return std::min<std::int64_t>(ms, 86'400'000);
}

vb::Variant withMilliseconds(vb::Date date, std::int64_t ms) {
  if (ms == 0) return date;
  double extra = static_cast<double>(ms) / 86'400'000.0;
  double serial = date.serial();
  return vb::Date::fromSerial(serial < 0 ? serial - extra : serial + extra);
}

vb::Variant dateValue(std::string_view s) {
  int year, month, day;
  if (s.size() == 10 && shortYmd(s, year, month, day)) {
    if (auto date = vb::Date::fromParts(year, month, day)) return *date;
    return vb::Variant(std::string(s));
  }
  auto ymd = parseYmd(s);
  if (!ymd || s.ends_with(" BC")) return vb::Variant(std::string(s));
  auto d = vb::Date::fromParts(ymd->year, ymd->month, ymd->day);
  if (!d) return vb::Variant(std::string(s));
  return *d;
}

vb::Variant timeValue(std::string_view s) {
  auto ms = parseTimeMs(s);
  if (!ms) return vb::Variant(std::string(s));
  return vb::Date::fromSerial(static_cast<double>(*ms) / 86'400'000.0);
}

vb::Variant timestampValue(std::string_view s) {
  int year, month, day, hour, minute, second;
  if (s.size() == 19 && s[10] == ' ' && shortYmd(s, year, month, day) && shortHms(s.data() + 11, hour, minute, second)) {
    if (auto date = vb::Date::fromParts(year, month, day, hour, minute, second)) return *date;
    return vb::Variant(std::string(s));
  }
  std::size_t space = s.find(' ');
  if (space == std::string_view::npos || s.ends_with(" BC")) return vb::Variant(std::string(s));
  auto ymd = parseYmd(s.substr(0, space));
  auto ms = parseTimeMs(s.substr(space + 1));
  if (!ymd || !ms) return vb::Variant(std::string(s));
  std::int64_t secs = std::min<std::int64_t>(*ms, 86'399'999) / 1000;
  auto d = vb::Date::fromParts(ymd->year, ymd->month, ymd->day, static_cast<int>(secs / 3600),
                               static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60));
  if (!d) return vb::Variant(std::string(s));
  return withMilliseconds(*d, *ms % 1000);
}

template <class T>
std::string shortest(T value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

}  // namespace

ColumnKind kindOf(Oid type, const std::unordered_set<Oid>& citextTypes) {
  switch (type) {
    case kBool: return {TypeCategory::Bit, Conv::Bool};
    case kBytea: return {TypeCategory::Binary, Conv::Bytea};
    case kChar:
    case kName:
    case kText:
    case kBpchar:
    case kVarchar: return {TypeCategory::Text, Conv::Text};
    case kInt2: return {TypeCategory::Integer, Conv::Int2};
    case kInt4: return {TypeCategory::Integer, Conv::Int4};
    case kInt8:
    case kOid: return {TypeCategory::Integer, Conv::Int8};
    case kFloat4:
    case kFloat8: return {TypeCategory::Float, Conv::Float};
    case kNumeric: return {TypeCategory::Decimal, Conv::Numeric};
    case kDate: return {TypeCategory::Date, Conv::Date};
    case kTime:
    case kTimetz: return {TypeCategory::Time, Conv::Time};
    case kTimestamp:
    case kTimestamptz: return {TypeCategory::Timestamp, Conv::Timestamp};
    default: break;
  }
  if (citextTypes.contains(type)) return {TypeCategory::Text, Conv::Text};
  return {TypeCategory::Other, Conv::Text};
}

vb::Variant convert(Conv conv, const char* text, std::size_t length) {
  std::string_view s(text, length);
  switch (conv) {
    case Conv::Text: return vb::Variant(std::string(s));
    case Conv::Bool: return vb::Variant(s == "t" || s == "true");
    case Conv::Int2:
      if (auto v = parseInt<std::int16_t>(s)) return vb::Variant(*v);
      break;
    case Conv::Int4:
      if (auto v = parseInt<std::int32_t>(s)) return vb::Variant(static_cast<int>(*v));
      break;
    case Conv::Int8:
      if (auto v = parseInt<long long>(s)) return vb::Variant(*v);
      break;
    case Conv::Numeric: return numericValue(s);
    case Conv::Float: return vb::Variant(parseDouble(s));
    case Conv::Date: return dateValue(s);
    case Conv::Time: return timeValue(s);
    case Conv::Timestamp: return timestampValue(s);
    case Conv::Bytea: {
      std::size_t n = 0;
      unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &n);
      if (!raw) throw Error(ErrorKind::Usage, "Sin memoria para leer un valor binario");
      std::string bytes(reinterpret_cast<const char*>(raw), n);
      PQfreemem(raw);
      return vb::Variant(std::move(bytes));
    }
  }
  return vb::Variant(std::string(s));
}

namespace {

// "dd/mm/yyyy" from the server's "yyyy-mm-dd", as a Date's text shows it.
void appendDayFirst(std::string& out, const char* ymd) {
  const char text[10] = {ymd[8], ymd[9], '/', ymd[5], ymd[6], '/', ymd[0], ymd[1], ymd[2], ymd[3]};
  out.append(text, sizeof text);
}

// " hh:mm:ss AM", as a Date's text shows the time of day.
void appendTimeOfDay(std::string& out, int hour, const char* minutesAndSeconds) {
  const int h12 = hour % 12 == 0 ? 12 : hour % 12;
  const char text[12] = {' ',
                         static_cast<char>('0' + h12 / 10),
                         static_cast<char>('0' + h12 % 10),
                         ':',
                         minutesAndSeconds[0],
                         minutesAndSeconds[1],
                         ':',
                         minutesAndSeconds[3],
                         minutesAndSeconds[4],
                         ' ',
                         hour < 12 ? 'A' : 'P',
                         'M'};
  out.append(text, sizeof text);
}

// A date the fast way only when it is a valid calendar date other than the zero day (whose
// text is a time of day).
bool plainDate(int year, int month, int day) {
  return vb::Date::fromParts(year, month, day).has_value() && !(year == 1899 && month == 12 && day == 30);
}

// A numeric that converts to Currency, written as Currency writes it (no trailing zeros, no
// point without decimals, no minus on zero); false when it is not one.
bool currencyText(std::string_view s, std::string& out) {
  const char* p = s.data();
  const char* const end = p + s.size();
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  const char* const whole = p;
  while (p != end && static_cast<unsigned>(*p - '0') <= 9) ++p;
  const char* const wholeEnd = p;
  if (wholeEnd == whole || wholeEnd - whole > 14 || (*whole == '0' && wholeEnd - whole > 1)) return false;
  const char* fraction = wholeEnd;
  const char* significantEnd = wholeEnd;  // past the last non-zero decimal
  if (p != end) {
    if (*p != '.') return false;
    fraction = ++p;
    significantEnd = fraction;
    for (; p != end; ++p) {
      if (static_cast<unsigned>(*p - '0') > 9) return false;
      if (*p != '0') significantEnd = p + 1;
    }
    if (significantEnd - fraction > 4) return false;
  }
  const bool zero = *whole == '0' && significantEnd == fraction;
  out.reserve(s.size());
  if (negative && !zero) out += '-';
  out.append(whole, wholeEnd);
  if (significantEnd != fraction) {
    out += '.';
    out.append(fraction, significantEnd);
  }
  return true;
}

}  // namespace

std::string textOf(Conv conv, const char* text, std::size_t length) {
  std::string_view s(text, length);
  std::string out;
  int y, mo, d, h, mi, sec;
  switch (conv) {
    case Conv::Text: return std::string(s);
    case Conv::Bool: return s == "t" || s == "true" ? "True" : "False";
    case Conv::Int2:
    case Conv::Int4:
      // The server's text of a 16- or 32-bit integer is the one the runtime writes.
      return std::string(s);
    case Conv::Int8:
      // Beyond nine digits it may be a Double, written with 15 significant digits.
      if (s.size() <= 9 || (s.size() == 10 && s[0] == '-')) return std::string(s);
      break;
    case Conv::Numeric:
      if (currencyText(s, out)) return out;
      break;
    case Conv::Float: return vb::Variant(parseDouble(s)).toString();
    case Conv::Date:
      if (length == 10 && shortYmd(s, y, mo, d) && plainDate(y, mo, d)) {
        appendDayFirst(out, text);
        return out;
      }
      break;
    case Conv::Timestamp:
      if (length == 19 && s[10] == ' ' && shortYmd(s, y, mo, d) && plainDate(y, mo, d) &&
          shortHms(text + 11, h, mi, sec)) {
        out.reserve(22);
        appendDayFirst(out, text);
        if (h != 0 || mi != 0 || sec != 0) appendTimeOfDay(out, h, text + 14);
        return out;
      }
      break;
    case Conv::Time:
    case Conv::Bytea: break;
  }
  return convert(conv, text, length).toString();
}

std::string isoText(const vb::Date& d) {
  double serial = d.serial();
  double day = std::trunc(serial);
  auto ms = static_cast<std::int64_t>(std::llround(std::fabs(serial - day) * 86'400'000.0));
  if (ms >= 86'400'000) ms = 86'399'999;
  vb::Date date = vb::Date::fromSerial(day);
  char buffer[64];
  int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year(), date.month(), date.day());
  if (ms != 0) {
    std::int64_t secs = ms / 1000;
    n += std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), " %02d:%02d:%02d",
                       static_cast<int>(secs / 3600), static_cast<int>(secs / 60 % 60),
                       static_cast<int>(secs % 60));
    if (ms % 1000 != 0)
      n += std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), ".%03d",
                         static_cast<int>(ms % 1000));
  }
  return std::string(buffer, static_cast<std::size_t>(n));
}

std::optional<std::string> paramText(const vb::Variant& v) {
  switch (v.type()) {
    case vb::VarType::Empty:
    case vb::VarType::Null: return std::nullopt;
    case vb::VarType::Integer: return std::to_string(v.toInteger());
    case vb::VarType::Long:
    case vb::VarType::Byte: return std::to_string(v.toLong());
    case vb::VarType::Single: return shortest(static_cast<float>(v.toDouble()));
    case vb::VarType::Double: return shortest(v.toDouble());
    case vb::VarType::Currency: return v.toCurrency().toString();
    case vb::VarType::Date: return isoText(v.toDate());
    case vb::VarType::Boolean: return std::string(v.toBool() ? "true" : "false");
    case vb::VarType::String: break;
  }
  const std::string* s = v.ifString();
  std::string text = s ? *s : v.toString();
  if (text.find('\0') != std::string::npos)
    throw Error(ErrorKind::Usage,
                "Un parámetro de texto no puede contener el carácter NUL; los datos binarios se "
                "pasan como bytes");
  return text;
}

void Binding::addNull() {
  values_.emplace_back(std::nullopt);
  types_.push_back(0);
  formats_.push_back(0);
}

void Binding::addText(std::string text) {
  values_.emplace_back(std::move(text));
  types_.push_back(0);  // the server infers the type from where the parameter stands
  formats_.push_back(0);
}

void Binding::addBinary(std::string bytes) {
  values_.emplace_back(std::move(bytes));
  types_.push_back(kBytea);
  formats_.push_back(1);
}

void Binding::add(const vb::Variant& v) {
  if (auto text = paramText(v))
    addText(std::move(*text));
  else
    addNull();
}

void Binding::add(const Param& p) {
  if (const Bytes* b = p.bytes())
    addBinary(b->data);
  else
    add(*p.variant());
}

const char* const* Binding::values() const {
  pointers_.clear();
  for (const auto& v : values_) pointers_.push_back(v ? v->c_str() : nullptr);
  return pointers_.data();
}

const int* Binding::lengths() const {
  lengths_.clear();
  for (const auto& v : values_) lengths_.push_back(v ? static_cast<int>(v->size()) : 0);
  return lengths_.data();
}

std::optional<std::string_view> ResultData::raw(std::int64_t row, int col) const {
  if (row >= fetched) {
    const auto& cell = added[static_cast<std::size_t>(row - fetched)][static_cast<std::size_t>(col)];
    if (!cell) return std::nullopt;
    return std::string_view(*cell);
  }
  int r = static_cast<int>(row);
  if (!replaced.empty()) {
    auto it = replaced.find(r);
    if (it != replaced.end()) {
      const auto& cell = it->second[static_cast<std::size_t>(col)];
      if (!cell) return std::nullopt;
      return std::string_view(*cell);
    }
  }
  if (PQgetisnull(result.get(), r, col)) return std::nullopt;
  return std::string_view(PQgetvalue(result.get(), r, col),
                          static_cast<std::size_t>(PQgetlength(result.get(), r, col)));
}

namespace {

// Hands each byte of the name folded to lower case to `take`, in order; folding keeps the length.
template <class Take>
void foldEach(std::string_view name, Take&& take) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    auto c = static_cast<unsigned char>(name[i]);
    if (c >= 'A' && c <= 'Z') {
      take(static_cast<unsigned char>(c + 32));
    } else if (c == 0xC3 && i + 1 < name.size()) {
      // U+00C0..U+00DE (except U+00D7, the multiplication sign) -> U+00E0..U+00FE
      take(c);
      auto d = static_cast<unsigned char>(name[++i]);
      take(d >= 0x80 && d <= 0x9E && d != 0x97 ? static_cast<unsigned char>(d + 32) : d);
    } else {
      take(c);
    }
  }
}

std::uint32_t foldedHash(std::string_view name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  foldEach(name, [&h](unsigned char c) { h = (h ^ c) * 16777619u; });
  return h;
}

bool foldedEquals(std::string_view name, const std::string& folded) {
  if (name.size() != folded.size()) return false;
  std::size_t i = 0;
  bool same = true;
  foldEach(name, [&](unsigned char c) { same &= static_cast<unsigned char>(folded[i++]) == c; });
  return same;
}

}  // namespace

std::string foldName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  foldEach(name, [&out](unsigned char c) { out += static_cast<char>(c); });
  return out;
}

void ColumnNames::build(const std::vector<Column>& columns) {
  std::size_t size = 4;
  while (size < columns.size() * 2) size *= 2;
  slots_.assign(size, 0);
  mask_ = size - 1;
  hashes_.clear();
  hashes_.reserve(columns.size());
  for (const Column& c : columns) hashes_.push_back(foldedHash(c.folded));
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (find(columns[i].folded, columns) >= 0) continue;  // a repeated name finds the first
    std::size_t slot = hashes_[i] & mask_;
    while (slots_[slot] != 0) slot = (slot + 1) & mask_;
    slots_[slot] = static_cast<int>(i) + 1;
  }
}

int ColumnNames::find(std::string_view name, const std::vector<Column>& columns) const {
  if (slots_.empty()) return -1;
  const std::uint32_t h = foldedHash(name);
  for (std::size_t slot = h & mask_; slots_[slot] != 0; slot = (slot + 1) & mask_) {
    const auto i = static_cast<std::size_t>(slots_[slot] - 1);
    if (hashes_[i] == h && foldedEquals(name, columns[i].folded)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace db::detail

namespace db {

std::string literal(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '\'';
  for (char c : text) {
    if (c == '\'') out += '\'';
    out += c;
  }
  out += '\'';
  return out;
}

}  // namespace db
