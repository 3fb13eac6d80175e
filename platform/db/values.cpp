// Values between the server's text and Variants, both ways.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/db/internal.h"

namespace db::detail {

namespace {

// Type oids of the built-in types (stable across servers; see pg_type.dat).
enum : Oid {
  // kBytea also tags raw-byte parameters in Binding::addBinary, and kOid, an unsigned 32-bit type,
  // is read through Int8 in kindOf so its upper half still fits.
  kBool = 16, kBytea = 17, kChar = 18, kName = 19, kInt8 = 20, kInt2 = 21, kInt4 = 23,
  kText = 25, kOid = 26, kFloat4 = 700, kFloat8 = 701, kBpchar = 1042, kVarchar = 1043,
  kDate = 1082, kTime = 1083, kTimestamp = 1114, kTimestamptz = 1184, kTimetz = 1266,
  kNumeric = 1700,
};

// ---- The general way: any text of the type, its length known.

template <class T>
std::optional<T> parseInt(std::string_view s) {
  T v{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Empty text, a leading '+', any trailing character or a value past T's range all give nothing;
  // "300" fits std::int16_t, while "70000" fails with result_out_of_range.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

double parseDouble(std::string_view s) {
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // An out-of-range result becomes an infinity whose sign follows the text's leading '-'.
  if (ec == std::errc::result_out_of_range) return s.starts_with('-') ? -HUGE_VAL : HUGE_VAL;
  // Text with no leading number gives a quiet NaN rather than failing.
  if (ec != std::errc()) return std::numeric_limits<double>::quiet_NaN();
  return v;
}

// numeric: a Currency when the value has at most four decimals and fits its range.
vb::Variant numericValue(std::string_view s) {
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
  // A missing whole part (".5"), a sign or exponent inside the digits, "NaN" or a fifth
  // significant decimal all send the text to Double instead.
  if (whole.empty() || !digits(whole) || !digits(fraction) || fraction.size() > 4) return parseDouble(s);

  // Accumulate as a negative count so that the most negative Currency fits too.
  std::int64_t raw = 0;
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  auto push = [&](int digit) {
    // C++ division truncates toward zero, so this bound is the least raw for which raw * 10 -
    // digit stays at or above kMin.
    if (raw < (kMin + digit) / 10) return false;
    raw = raw * 10 - digit;
    return true;
  };
  for (char c : whole)
    if (!push(c - '0')) return parseDouble(s);
  // Exactly four fraction digits are pushed, padding with zeros, so raw is the value in
  // ten-thousandths: "-12.34" pushes 1,2,3,4,0,0 and gives -123400.
  for (std::size_t k = 0; k < 4; ++k)
    if (!push(k < fraction.size() ? fraction[k] - '0' : 0)) return parseDouble(s);
  if (!negative) {
    // The magnitude of kMin has no positive int64, so +922337203685477.5808 falls back to Double.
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
  // The search starts at 1 so that a sign at the front stays part of the year.
  std::size_t a = s.find('-', 1);
  if (a == std::string_view::npos) return std::nullopt;
  std::size_t b = s.find('-', a + 1);
  if (b == std::string_view::npos) return std::nullopt;
  auto y = parseInt<int>(s.substr(0, a));
  auto m = parseInt<int>(s.substr(a + 1, b - a - 1));
  // The day runs to the end of the text, so a trailing " BC" makes it fail to parse.
  auto d = parseInt<int>(s.substr(b + 1));
  if (!y || !m || !d) return std::nullopt;
  return Ymd{*y, *m, *d};
}

// "hh:mm:ss[.ffffff]" with an optional zone suffix; seconds of the day rounded to milliseconds.
std::optional<std::int64_t> parseTimeMs(std::string_view s) {
  // The zone search starts at 1; "12:30:00.5-03:30" is cut to "12:30:00.5" before the fixed
  // positions are checked.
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
    // The first fraction digit is worth 100000 microseconds; after six digits the scale reaches 0
    // and further digits add nothing.
    std::int64_t scale = 100000;
    for (char c : f) {
      if (c < '0' || c > '9') return std::nullopt;
      micros += (c - '0') * scale;
      scale /= 10;
    }
  }
  // Microseconds are rounded to the nearest millisecond: ".25" gives 250000 µs, hence 250 ms, and
  // ".0005" gives 1 ms.
  std::int64_t ms = ((*h * 60 + *m) * 60 + *sec) * std::int64_t{1000} + (micros + 500) / 1000;
  // The result never passes a whole day; "24:00:00" gives exactly 86,400,000.
  return std::min<std::int64_t>(ms, 86'400'000);
}

vb::Variant withMilliseconds(vb::Date date, std::int64_t ms) {
  // A time of exactly midnight returns the date unchanged.
  if (ms == 0) return date;
  double extra = static_cast<double>(ms) / 86'400'000.0;
  double serial = date.serial();
  // For serials below zero the day's fraction counts away from zero, so the time is subtracted:
  // 6:00 on serial -1 is -1.25.
  return vb::Date::fromSerial(serial < 0 ? serial - extra : serial + extra);
}

vb::Variant dateValue(std::string_view s) {
  auto ymd = parseYmd(s);
  // A date that does not parse, or a BC date, stays as the server's text in a String.
  if (!ymd || s.ends_with(" BC")) return vb::Variant(std::string(s));
  auto d = vb::Date::fromParts(ymd->year, ymd->month, ymd->day);
  if (!d) return vb::Variant(std::string(s));
  return *d;
}

vb::Variant timeValue(std::string_view s) {
  auto ms = parseTimeMs(s);
  if (!ms) return vb::Variant(std::string(s));
  // The time becomes a Date on day zero, its serial the fraction of the day: 06:00:00 gives 0.25.
  return vb::Date::fromSerial(static_cast<double>(*ms) / 86'400'000.0);
}

vb::Variant timestampValue(std::string_view s) {
  std::size_t space = s.find(' ');
  // The date and time are split at the first space; a BC timestamp stays as text.
  if (space == std::string_view::npos || s.ends_with(" BC")) return vb::Variant(std::string(s));
  auto ymd = parseYmd(s.substr(0, space));
  auto ms = parseTimeMs(s.substr(space + 1));
  if (!ymd || !ms) return vb::Variant(std::string(s));
  // The clamp keeps the hour at most 23; "2024-03-05 14:07:09.25" gives 50,829,250 ms, hence
  // 14:07:09 here and 250 ms added below.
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
  // Without a format, to_chars writes the shortest text that reads back to the same value, and the
  // float overload does so for float, so 0.1f is written "0.1".
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

std::size_t lengthOf(const char* text, std::size_t length) {
  // kUnknownLength marks a NUL-terminated text whose length must be counted.
  return length == kUnknownLength ? std::strlen(text) : length;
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
  // citext has no built-in oid, so the caller passes the oids it found; they read as Text.
  if (citextTypes.contains(type)) return {TypeCategory::Text, Conv::Text};
  // Any other type is read as its server text, with category Other.
  return {TypeCategory::Other, Conv::Text};
}

namespace {

// Any text of the column's type, the general way.
vb::Variant convertGeneral(Conv conv, std::string_view s) {
  switch (conv) {
    case Conv::Text: return vb::Variant(std::string(s));
    // Only the server's "t" or "true" read as True; any other text is False.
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
      // PQunescapeBytea decodes the server's text form of bytea; its buffer is copied into the
      // string, then released with PQfreemem.
      unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(s.data()), &n);
      if (!raw) throw Error(ErrorKind::Usage, "Sin memoria para leer un valor binario");
      std::string bytes(reinterpret_cast<const char*>(raw), n);
      PQfreemem(raw);
      return vb::Variant(std::move(bytes));
    }
  }
  // An integer text that does not parse for its width falls back to a String of the text.
  return vb::Variant(std::string(s));
}

}  // namespace

vb::Variant convert(Conv conv, const char* text, std::size_t length) {
  // Out-parameters of shortYmd and shortHms, set only when they succeed.
  int year, month, day, hour, minute, second;
  switch (conv) {
    case Conv::Text: return vb::Variant(std::string_view(text, lengthOf(text, length)));
    case Conv::Int2:
    case Conv::Int4:
    case Conv::Int8:
      // shortInt's result is checked against the column's width; a value outside it takes the
      // general path below.
      if (auto v = shortInt(text)) {
        if (conv == Conv::Int8) return vb::Variant(static_cast<long long>(*v));
        if (conv == Conv::Int4 && *v >= std::numeric_limits<std::int32_t>::min() &&
            *v <= std::numeric_limits<std::int32_t>::max())
          return vb::Variant(static_cast<int>(*v));
        if (conv == Conv::Int2 && *v >= std::numeric_limits<std::int16_t>::min() &&
            *v <= std::numeric_limits<std::int16_t>::max())
          return vb::Variant(static_cast<std::int16_t>(*v));
      }
      break;
    case Conv::Numeric:
      if (auto raw = shortCurrency(text)) return vb::Currency::fromRaw(*raw);
      break;
    case Conv::Date:
      if (auto date = shortDate(text)) return *date;
      break;
    case Conv::Timestamp:
      // Only the exact form "yyyy-mm-dd hh:mm:ss" is taken here: the NUL at position 19 excludes
      // fractions and zones, which go to convertGeneral.
      if (shortYmd(text, year, month, day) && text[10] == ' ' && shortHms(text + 11, hour, minute, second) &&
          text[19] == '\0')
        if (auto date = vb::Date::fromParts(year, month, day, hour, minute, second)) return *date;
      break;
    default: break;
  }
  // Each case that breaks, and every other conversion, parses the full text the general way.
  return convertGeneral(conv, std::string_view(text, lengthOf(text, length)));
}

namespace {

// " hh:mm:ss AM" from the server's "hh:mm:ss", as a Date's text shows the time of day.
char* timeOfDay(char* out, int hour, const char* hms) {
  // Midnight and noon both show 12: hour 14 with "14:07:09" gives " 02:07:09 PM".
  const int h12 = hour % 12 == 0 ? 12 : hour % 12;
  const char text[12] = {' ',    static_cast<char>('0' + h12 / 10), static_cast<char>('0' + h12 % 10),
                         ':',    hms[3],
                         hms[4], ':',
                         hms[6], hms[7],
                         ' ',    hour < 12 ? 'A' : 'P',
                         'M'};
  // The twelve characters are copied without a terminating NUL; the caller builds the string from
  // the returned end.
  std::memcpy(out, text, sizeof text);
  return out + sizeof text;
}

}  // namespace

std::string textOf(Conv conv, const char* text, std::size_t length) {
  // Each text is made once, where it is returned.
  char buffer[32];
  static_assert(sizeof buffer >= kShortText);
  // shortText returns 0 when it cannot write the text, and the cases below take over.
  if (const std::size_t n = shortText(conv, text, buffer); n != 0) return std::string(buffer, n);
  int year, month, day, hour, minute, second;
  switch (conv) {
    case Conv::Text: return std::string(text, length);
    case Conv::Int2:
    case Conv::Int4:
      // The server's text of a 16- or 32-bit integer is the one the runtime writes.
      return std::string(text, length);
    case Conv::Int8:
      // Beyond nine digits it may be a Double, written with 15 significant digits.
      if (length <= 9 || (length == 10 && text[0] == '-')) return std::string(text, length);
      break;
    case Conv::Timestamp:
      if (shortYmd(text, year, month, day) && text[10] == ' ' && shortHms(text + 11, hour, minute, second) &&
          text[19] == '\0' && plainDate(year, month, day)) {
        char* end = dayFirst(buffer, text);
        // A timestamp at 00:00:00 shows as its date alone.
        if (hour != 0 || minute != 0 || second != 0) end = timeOfDay(end, hour, text + 11);
        return std::string(buffer, end);
      }
      break;
    default: break;
  }
  // Every other value is shown as the Variant it converts to would show itself.
  return convert(conv, text, length).toString();
}

std::string isoText(const vb::Date& d) {
  double serial = d.serial();
  double day = std::trunc(serial);
  // fabs takes the time part's size for negative serials too; 45356.5 gives 43,200,000 ms, hence "
  // 12:00:00".
  auto ms = static_cast<std::int64_t>(std::llround(std::fabs(serial - day) * 86'400'000.0));
  // Rounding up to a full day is held at 23:59:59.999 so the date does not change.
  if (ms >= 86'400'000) ms = 86'399'999;
  vb::Date date = vb::Date::fromSerial(day);
  char buffer[64];
  int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year(), date.month(), date.day());
  // Midnight writes the date alone, and milliseconds appear only when nonzero.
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
    // Null and Empty give nothing, which Binding::add binds as SQL NULL.
    case vb::VarType::Null: return std::nullopt;
    case vb::VarType::Integer: return std::to_string(v.toInteger());
    case vb::VarType::Long:
    case vb::VarType::Byte: return std::to_string(v.toLong());
    // A Single is written at float precision, so it does not gain the digits of its double
    // widening.
    case vb::VarType::Single: return shortest(static_cast<float>(v.toDouble()));
    case vb::VarType::Double: return shortest(v.toDouble());
    case vb::VarType::Currency: return v.toCurrency().toString();
    case vb::VarType::Date: return isoText(v.toDate());
    case vb::VarType::Boolean: return std::string(v.toBool() ? "true" : "false");
    case vb::VarType::String: break;
  }
  const std::string* s = v.ifString();
  std::string text = s ? *s : v.toString();
  // A text parameter cannot carry NUL; raw bytes go as Bytes through addBinary instead.
  if (text.find('\0') != std::string::npos)
    throw Error(ErrorKind::Usage,
                "Un parámetro de texto no puede contener el carácter NUL; los datos binarios se "
                "pasan como bytes");
  return text;
}

void Binding::addNull() {
  // The four vectors grow together, one entry per parameter, and the empty text keeps a NULL's
  // index aligned with the others.
  texts_.push_back(std::string());
  nulls_.push_back(1);
  types_.push_back(0);
  formats_.push_back(0);
}

void Binding::addText(std::string text) {
  texts_.push_back(std::move(text));
  nulls_.push_back(0);
  types_.push_back(0);  // the server infers the type from where the parameter stands
  formats_.push_back(0);
}

void Binding::addBinary(std::string bytes) {
  texts_.push_back(std::move(bytes));
  nulls_.push_back(0);
  // Format 1 sends the bytes as binary, typed bytea, so no escaping is needed.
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
  // The pointers are rebuilt on each call because they point into texts_, which an add may
  // reallocate.
  pointers_.clear();
  // A null pointer is how libpq receives an SQL NULL.
  for (std::size_t i = 0; i < texts_.size(); ++i) pointers_.push_back(nulls_[i] ? nullptr : texts_[i].c_str());
  return pointers_.data();
}

const int* Binding::lengths() const {
  lengths_.clear();
  // libpq reads these lengths only for binary-format parameters; text ones are read up to their
  // NUL.
  for (std::size_t i = 0; i < texts_.size(); ++i) lengths_.push_back(nulls_[i] ? 0 : static_cast<int>(texts_[i].size()));
  return lengths_.data();
}

}  // namespace db::detail

namespace db {

std::string literal(std::string_view text) {
  std::string out;
  // The two quotes are reserved up front; "O'Neil" becomes 'O''Neil'.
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
