#include "platform/vb/variant.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/vb/internal.h"

namespace vb {

namespace detail {

// Throws Error with the runtime's message for each listed number, and the generic
// application-defined message for any other; every path throws.
void raise(ErrorNumber number) {
  switch (number) {
    case ErrorNumber::InvalidCall:
      throw Error(number, "Invalid procedure call or argument");
    case ErrorNumber::Overflow:
      throw Error(number, "Overflow");
    case ErrorNumber::SubscriptOutOfRange:
      throw Error(number, "Subscript out of range");
    case ErrorNumber::DivisionByZero:
      throw Error(number, "Division by zero");
    case ErrorNumber::TypeMismatch:
      throw Error(number, "Type mismatch");
    case ErrorNumber::InvalidUseOfNull:
      throw Error(number, "Invalid use of Null");
  }
  throw Error(number, "Application-defined or object-defined error");
}

// Ties go to the even neighbour: 2.5 has floor 2 and diff 0.5, and 2 is even, so 2; 3.5 gives 4;
// -2.5 has floor -3, fmod(-3, 2) is -1, so -2. Infinities and NaN come back unchanged.
double roundHalfEven(double x) {
  if (!std::isfinite(x)) return x;
  const double f = std::floor(x);
  const double diff = x - f;  // exact: f and x share their exponent range
  if (diff > 0.5) return f + 1.0;
  if (diff < 0.5) return f;
  return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

namespace {

// Tab, CR and LF count as blanks here, unlike Trim, which removes only spaces.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Gives a digit's value up to 15, or -1; the caller rejects values not below the radix, so '8'
// fails in an "&O" number.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// "&H"/"&O" numbers: up to 16 bits read as a signed Integer, up to 32 bits as a signed Long.
std::optional<double> parseRadixNumber(std::string_view digits, int radix) {
  // "&H" or "&O" with no digits is not a number.
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    const int d = hexValue(c);
    if (d < 0 || d >= radix) return std::nullopt;
    value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(d);
    // Checked after each digit, so leading zeros never overflow, and value stays below 2^36 before
    // the next multiply, so the uint64 cannot wrap.
    if (value > 0xFFFFFFFFull) raise(ErrorNumber::Overflow);
  }
  // Sixteen bits read as a signed Integer, so "&HFFFF" is -1 and "&H8000" is -32768; "&H10000" is
  // 65536 and "&HFFFFFFFF" is -1 as a Long.
  if (value <= 0xFFFF) return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
  return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// Accepts only a text that is a number throughout, otherwise nullopt. After trimming it takes a
// radix prefix, or a leading sign, parenthesis or "$", grouped digits, a fraction, an exponent and
// a trailing sign or ")". The digits are rebuilt in clean for from_chars.
std::optional<double> parseNumberText(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && isBlank(text[b])) ++b;
  while (e > b && isBlank(text[e - 1])) --e;
  const std::string_view s = text.substr(b, e - b);
  if (s.empty()) return std::nullopt;
  // An '&' followed by any other letter is not a number.
  if (s.size() >= 2 && s[0] == '&') {
    if (s[1] == 'h' || s[1] == 'H') return parseRadixNumber(s.substr(2), 16);
    if (s[1] == 'o' || s[1] == 'O') return parseRadixNumber(s.substr(2), 8);
    return std::nullopt;
  }
  std::size_t i = 0;
  bool negative = false;
  bool signSeen = false;
  bool paren = false;
  auto skipBlanks = [&] {
    while (i < s.size() && isBlank(s[i])) ++i;
  };
  // Leading sign, parenthesis and dollar sign in any sensible order.
  for (int round = 0; round < 2; ++round) {
    // Two rounds allow "-$5", "$-5", "($5)" and "$(5)"; a sign and a parenthesis exclude each
    // other, so "-(5)" fails later.
    if (i < s.size() && (s[i] == '+' || s[i] == '-') && !signSeen && !paren) {
      negative = s[i] == '-';
      signSeen = true;
      ++i;
      skipBlanks();
    } else if (i < s.size() && s[i] == '(' && !signSeen && !paren) {
      paren = true;
      ++i;
      skipBlanks();
    }
    if (i < s.size() && s[i] == '$') {
      ++i;
      skipBlanks();
    }
  }
  // clean holds only digits, the point and the exponent; commas are dropped.
  std::string clean;
  int digits = 0;
  bool lastComma = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') {
      clean += s[i];
      ++digits;
      lastComma = false;
    } else if (s[i] == ',' && digits > 0 && !lastComma) {
      lastComma = true;
    } else {
      break;
    }
  }
  // A text ending in a comma, such as "12," or "1,.5", is rejected.
  if (lastComma) return std::nullopt;
  // Only a point marks decimals; ".5" passes because its fraction digits count toward digits.
  if (i < s.size() && s[i] == '.') {
    clean += '.';
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
      clean += s[i];
      ++digits;
    }
  }
  // "." or "$" alone, with no digit anywhere, is not a number.
  if (digits == 0) return std::nullopt;
  // 'D' is an exponent mark like 'E': "1D3" becomes "1e3", 1000. "1e" with no exponent digits is
  // rejected.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
    const std::size_t start = j;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') exp += s[j++];
    if (j == start) return std::nullopt;
    clean += exp;
    i = j;
  }
  skipBlanks();
  // Parentheses need their closing one and always make the value negative: "(5)" is -5.
  if (paren) {
    if (i >= s.size() || s[i] != ')') return std::nullopt;
    negative = true;
    ++i;
  } else if (!signSeen && i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  skipBlanks();
  if (i != s.size()) return std::nullopt;
  double value = 0;
  const auto res = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  // from_chars reports both overflow and underflow as out of range; "1e400" becomes infinity,
  // which textToDouble turns into Overflow, and "1e-400" becomes 0.
  if (res.ec == std::errc::result_out_of_range) {
    // Too large overflows; too small is zero.
    const bool huge = clean.find("e-") == std::string::npos;
    value = huge ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (res.ec != std::errc() || res.ptr != clean.data() + clean.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

// Rounds to `significant` figures through scientific to_chars, then keeps the digits without the
// point, with point as the number of digits before it. 2.345 with 15 gives "2.34500000000000e+00",
// so digits "2345", point 1; 0.05 gives digits "5", point -1. Zero and non-finite values give a
// default DecimalText.
DecimalText decimalOf(double value, int significant) {
  DecimalText d;
  if (value == 0.0 || !std::isfinite(value)) return d;
  d.negative = value < 0;
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significant - 1);
  const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
  const std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') d.digits += c;
  }
  int exponent = 0;
  // from_chars does not accept a leading '+', so it is skipped.
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
  d.point = exponent + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Reads a fixed-point integer with `scale` decimals: raw 12345 with scale 4 gives digits "12345",
// point 1, that is 1.2345. Negating in unsigned arithmetic keeps the smallest int64 from
// overflowing.
DecimalText decimalOfScaled(std::int64_t raw, int scale) {
  DecimalText d;
  if (raw == 0) return d;
  d.negative = raw < 0;
  const std::uint64_t mag = d.negative ? ~static_cast<std::uint64_t>(raw) + 1 : static_cast<std::uint64_t>(raw);
  d.digits = std::to_string(mag);
  d.point = static_cast<int>(d.digits.size()) - scale;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Keeps point + decimals digits. "2345", point 1, decimals 2: keep 3 and the cut digit is an exact
// 5; half-even looks at the '4', which is even, so "234" (2.34), otherwise "235". A negative keep
// clears the value to zero.
void roundDecimal(DecimalText& d, int decimals, bool halfEven) {
  const int keep = d.point + decimals;  // digits kept
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const auto k = static_cast<std::size_t>(keep);
  const char first = d.digits[k];
  const bool restNonZero = d.digits.find_first_not_of('0', k + 1) != std::string::npos;
  bool up = first > '5' || (first == '5' && restNonZero);
  if (first == '5' && !restNonZero) {
    // With k == 0 the digit before is an implicit 0, which is even, so 0.5 rounds half-even to 0
    // and otherwise to 1.
    up = !halfEven || (k > 0 && (d.digits[k - 1] - '0') % 2 == 1);
  }
  d.digits.resize(k);
  if (up) {
    std::size_t i = k;
    while (i > 0 && d.digits[i - 1] == '9') {
      d.digits[i - 1] = '0';
      --i;
    }
    // The carry ran through every digit: 9.99 to one decimal gives "99" going up, both become '0',
    // then "100" with point 2, trimmed to "1", that is 10.
    if (i == 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    } else {
      ++d.digits[i - 1];
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Uses point as the exponent of a leading-zero fraction: "234", point 1 gives "0.234e1", 2.34.
double toDouble(const DecimalText& d) {
  if (d.digits.empty()) return 0.0;
  const std::string text = "0." + d.digits + "e" + std::to_string(d.point);
  double v = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return d.negative ? -v : v;
}

}  // namespace detail

namespace {

// Marked noreturn since raise throws on every path.
[[noreturn]] void mismatch() { detail::raise(ErrorNumber::TypeMismatch); }

// An unreadable text raises TypeMismatch; an infinite result from an overflowing text raises
// Overflow.
double textToDouble(const std::string& s) {
  const auto v = detail::parseNumberText(s);
  if (!v) mismatch();
  if (!std::isfinite(*v)) detail::raise(ErrorNumber::Overflow);
  return *v;
}

// Zero, and so also -0.0, prints as "0"; others use general notation with 'E', as in "1E+20".
std::string doubleText(double d, int precision) {
  if (d == 0.0) return "0";
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, precision);
  std::string out(buf, res.ptr);
  for (char& c : out) {
    if (c == 'e') c = 'E';
  }
  return out;
}

template <typename T>
T roundedInto(double d) {
  if (!std::isfinite(d)) detail::raise(ErrorNumber::Overflow);
  const double r = detail::roundHalfEven(d);
  if (r < static_cast<double>(std::numeric_limits<T>::min()) || r > static_cast<double>(std::numeric_limits<T>::max())) {
    detail::raise(ErrorNumber::Overflow);
  }
  return static_cast<T>(r);
}

// Takes whole units of the currency after its own round(0) and checks them against T's range.
template <typename T>
T currencyInto(Currency c) {
  const std::int64_t whole = c.round(0).raw() / Currency::kScale;
  if (whole < std::numeric_limits<T>::min() || whole > std::numeric_limits<T>::max()) {
    detail::raise(ErrorNumber::Overflow);
  }
  return static_cast<T>(whole);
}

}  // namespace

// A Single shows 7 significant digits, a Double 15.
std::string detail::formatDouble(double d, bool single) { return doubleText(d, single ? 7 : 15); }

// Values in the 32-bit range become Long, others Double: 3000000000 is stored as a Double.
Variant::Variant(long i) {
  if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max()) {
    v_ = static_cast<std::int32_t>(i);
  } else {
    v_ = static_cast<double>(i);
  }
}

Variant::Variant(long long i) {
  if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max()) {
    v_ = static_cast<std::int32_t>(i);
  } else {
    v_ = static_cast<double>(i);
  }
}

Variant::Variant(unsigned long i) {
  if (i <= static_cast<unsigned long>(std::numeric_limits<std::int32_t>::max())) {
    v_ = static_cast<std::int32_t>(i);
  } else {
    v_ = static_cast<double>(i);
  }
}

Variant::Variant(unsigned long long i) {
  if (i <= static_cast<unsigned long long>(std::numeric_limits<std::int32_t>::max())) {
    v_ = static_cast<std::int32_t>(i);
  } else {
    v_ = static_cast<double>(i);
  }
}

// Stores the std::uint8_t alternative, so type() reports Byte.
Variant Variant::byte(std::uint8_t b) {
  Variant v;
  v.v_ = b;
  return v;
}

// The cases follow the alternative order of v_, so reordering v_ breaks this map; index 6 splits
// on single_.
VarType Variant::type() const {
  switch (v_.index()) {
    case 0:
      return VarType::Empty;
    case 1:
      return VarType::Null;
    case 2:
      return VarType::Boolean;
    case 3:
      return VarType::Byte;
    case 4:
      return VarType::Integer;
    case 5:
      return VarType::Long;
    case 6:
      return single_ ? VarType::Single : VarType::Double;
    case 7:
      return VarType::Currency;
    case 8:
      return VarType::Date;
    default:
      return VarType::String;
  }
}

// Dates and texts are not numeric here, even a text that reads as a number.
bool Variant::isNumeric() const {
  switch (type()) {
    case VarType::Boolean:
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
      return true;
    default:
      return false;
  }
}

// Null raises, and raise never returns, so nothing falls through into the Boolean case; booleans
// print "True" or "False".
std::string Variant::toString() const {
  switch (type()) {
    case VarType::Empty:
      return {};
    case VarType::Null:
      detail::raise(ErrorNumber::InvalidUseOfNull);
    case VarType::Boolean:
      return std::get<bool>(v_) ? "True" : "False";
    case VarType::Byte:
      return std::to_string(std::get<std::uint8_t>(v_));
    case VarType::Integer:
      return std::to_string(std::get<std::int16_t>(v_));
    case VarType::Long:
      return std::to_string(std::get<std::int32_t>(v_));
    case VarType::Single:
      return detail::formatDouble(std::get<double>(v_), true);
    case VarType::Double:
      return detail::formatDouble(std::get<double>(v_), false);
    case VarType::Currency:
      return std::get<Currency>(v_).toString();
    case VarType::Date:
      return std::get<Date>(v_).toString();
    case VarType::String:
      return std::get<std::string>(v_);
  }
  return {};
}

// True is -1, a Date gives its serial, and a text is parsed by textToDouble.
double Variant::toDouble() const {
  switch (type()) {
    case VarType::Empty:
      return 0.0;
    case VarType::Null:
      detail::raise(ErrorNumber::InvalidUseOfNull);
    case VarType::Boolean:
      return std::get<bool>(v_) ? -1.0 : 0.0;
    case VarType::Byte:
      return std::get<std::uint8_t>(v_);
    case VarType::Integer:
      return std::get<std::int16_t>(v_);
    case VarType::Long:
      return std::get<std::int32_t>(v_);
    case VarType::Single:
    case VarType::Double:
      return std::get<double>(v_);
    case VarType::Currency:
      return std::get<Currency>(v_).toDouble();
    case VarType::Date:
      return std::get<Date>(v_).serial();
    case VarType::String:
      return textToDouble(std::get<std::string>(v_));
  }
  return 0.0;
}

// A Currency is converted by currencyInto; every other kind rounds its Double half to even, so
// "3.5" gives 4 and 2.5 gives 2.
std::int16_t Variant::toInteger() const {
  if (const auto* c = std::get_if<Currency>(&v_)) return currencyInto<std::int16_t>(*c);
  return roundedInto<std::int16_t>(toDouble());
}

std::int32_t Variant::toLong() const {
  if (const auto* c = std::get_if<Currency>(&v_)) return currencyInto<std::int32_t>(*c);
  return roundedInto<std::int32_t>(toDouble());
}

// Empty goes to the default branch and becomes fromDouble(0); the integer kinds and Boolean go
// through fromInt, so True is -1.
Currency Variant::toCurrency() const {
  switch (type()) {
    case VarType::Null:
      detail::raise(ErrorNumber::InvalidUseOfNull);
    case VarType::Currency:
      return std::get<Currency>(v_);
    case VarType::String: {
      // Plain decimal texts convert exactly; others (exponents, "&H"...) through a Double.
      if (auto c = Currency::parse(std::get<std::string>(v_))) return *c;
      return Currency::fromDouble(toDouble());
    }
    case VarType::Boolean:
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
      return Currency::fromInt(static_cast<std::int64_t>(toDouble()));
    default:
      return Currency::fromDouble(toDouble());
  }
}

// Numbers and Empty are read as serials, Empty giving serial 0; only texts are parsed as dates.
Date Variant::toDate() const {
  switch (type()) {
    case VarType::Null:
      detail::raise(ErrorNumber::InvalidUseOfNull);
    case VarType::Date:
      return std::get<Date>(v_);
    case VarType::String: {
      const auto d = detail::parseDateText(std::get<std::string>(v_));
      if (!d) mismatch();
      return *d;
    }
    default:
      return Date::fromSerial(toDouble());
  }
}

// Spaces anywhere are removed and ASCII letters lowered, so " TRUE " and "Falso" are recognised.
// Other texts must read as numbers: "0" is false, "2" true, "abc" raises TypeMismatch.
bool Variant::toBool() const {
  switch (type()) {
    case VarType::Empty:
      return false;
    case VarType::Null:
      detail::raise(ErrorNumber::InvalidUseOfNull);
    case VarType::Boolean:
      return std::get<bool>(v_);
    case VarType::Currency:
      return std::get<Currency>(v_).raw() != 0;
    case VarType::String: {
      const std::string& s = std::get<std::string>(v_);
      std::string l;
      for (char c : s) {
        if (c != ' ') l += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      }
      if (l == "true" || l == "verdadero") return true;
      if (l == "false" || l == "falso") return false;
      const auto v = detail::parseNumberText(s);
      if (!v) mismatch();
      return *v != 0.0;
    }
    default:
      return toDouble() != 0.0;
  }
}

// Null is checked first, so even Null against Null is false. Empty equals "" or any zero. A text
// against a Date is read as a date, and against another kind as a number. An unreadable text
// compares false instead of raising, so "1,000" equals 1000 and "abc" does not equal 0. Two
// Currency values compare exactly; other pairs compare as doubles.
bool Variant::equals(const Variant& other) const {
  if (isNull() || other.isNull()) return false;
  const Variant& a = *this;
  const Variant& b = other;
  const bool aText = a.type() == VarType::String;
  const bool bText = b.type() == VarType::String;
  if (a.isEmpty() && b.isEmpty()) return true;
  if (aText && bText) return *a.ifString() == *b.ifString();
  if (a.isEmpty()) return bText ? b.ifString()->empty() : b.toDouble() == 0.0;
  if (b.isEmpty()) return aText ? a.ifString()->empty() : a.toDouble() == 0.0;
  if (aText || bText) {
    const std::string& s = aText ? *a.ifString() : *b.ifString();
    const Variant& n = aText ? b : a;
    if (n.type() == VarType::Date) {
      const auto d = detail::parseDateText(s);
      return d && *d == n.toDate();
    }
    const auto v = detail::parseNumberText(s);
    return v && *v == n.toDouble();
  }
  if (a.type() == VarType::Currency && b.type() == VarType::Currency) {
    return std::get<Currency>(a.v_) == std::get<Currency>(b.v_);
  }
  return a.toDouble() == b.toDouble();
}

}  // namespace vb
