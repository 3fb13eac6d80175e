/*
 * Currency keeps raw_ as a signed 64-bit count of 1/kScale units; toString and round work to four
 * decimal places. Sums, differences and products are taken in 128 bits and pass through checked,
 * which raises Overflow outside the 64-bit range. Multiplication and round use half-to-even
 * division. fromDouble raises on non-finite or out-of-range input. parse returns nothing instead
 * of raising.
 */
#include "platform/vb/currency.h"

#include <cmath>
#include <limits>

#include "platform/vb/error.h"
#include "platform/vb/internal.h"

namespace vb {

namespace {

using i128 = detail::Int128;

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

std::int64_t checked(i128 v) {
  if (v < kMin || v > kMax) detail::raise(ErrorNumber::Overflow);
  return static_cast<std::int64_t>(v);
}

// q = n / d rounded half to even (d > 0).
i128 divideHalfEven(i128 n, i128 d) {
  i128 q = n / d;
  i128 r = n % d;
  if (r < 0) r = -r;
  const i128 twice = r * 2;
  // Ties go to the even quotient: 25/10 gives 2, 35/10 gives 4 and -35/10 gives -4.
  if (twice > d || (twice == d && (q % 2) != 0)) q += (n < 0) ? -1 : 1;
  return q;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

Currency Currency::fromDouble(double value) {
  if (!std::isfinite(value)) detail::raise(ErrorNumber::Overflow);
  // 1.23456 scales to 12345.6 and rounds to 12346.
  const double scaled = detail::roundHalfEven(value * static_cast<double>(kScale));
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (scaled >= 9223372036854775808.0 || scaled < -9223372036854775808.0) {
    detail::raise(ErrorNumber::Overflow);
  }
  return Currency(static_cast<std::int64_t>(scaled));
}

std::optional<Currency> Currency::parse(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && isBlank(text[b])) ++b;
  while (e > b && isBlank(text[e - 1])) --e;
  text = text.substr(b, e - b);
  if (text.empty()) return std::nullopt;
  std::size_t i = 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') {
    negative = text[i] == '-';
    ++i;
  }
  i128 units = 0;
  int intDigits = 0;
  bool lastWasComma = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      units = units * 10 + (c - '0');
      // Stopping at the 64-bit maximum keeps units bounded before it is multiplied by kScale.
      if (units > static_cast<i128>(kMax)) return std::nullopt;
      ++intDigits;
      lastWasComma = false;
    } else if (c == ',' && intDigits > 0 && !lastWasComma) {
      lastWasComma = true;
    } else {
      break;
    }
  }
  // A trailing comma ("1,") or a doubled one ("1,,2") rejects the text.
  if (lastWasComma) return std::nullopt;
  // Decimals: keep five for the rounding decision, note whether anything non-zero follows.
  i128 frac = 0;
  int fracDigits = 0;
  bool stickyNonZero = false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      if (fracDigits < 5) {
        frac = frac * 10 + (text[i] - '0');
        ++fracDigits;
      } else if (text[i] != '0') {
        stickyNonZero = true;
      }
    }
  }
  // Trailing characters are rejected, as is a text with no digits at all such as "-" or "."; ".5"
  // is accepted.
  if (i != text.size() || (intDigits == 0 && fracDigits == 0)) return std::nullopt;
  while (fracDigits < 5) {
    frac *= 10;
    ++fracDigits;
  }
  // frac now holds five decimals; round the fifth half to even (sticky digits break ties).
  i128 scaled = units * kScale + frac / 10;
  const int fifth = static_cast<int>(frac % 10);
  // "0.00005" stays 0 (tie, even), "0.00015" becomes 2 (tie, odd, rounds up) and "0.000051"
  // becomes 1 (a sticky digit breaks the tie). The sign is applied afterwards, so rounding is
  // symmetric.
  if (fifth > 5 || (fifth == 5 && (stickyNonZero || (scaled % 2) != 0))) ++scaled;
  if (negative) scaled = -scaled;
  if (scaled < kMin || scaled > kMax) return std::nullopt;
  return Currency(static_cast<std::int64_t>(scaled));
}

std::string Currency::toString() const {
  const bool negative = raw_ < 0;
  // Work on the magnitude as unsigned so that the most negative value has one too.
  const std::uint64_t mag = negative ? (~static_cast<std::uint64_t>(raw_) + 1) : static_cast<std::uint64_t>(raw_);
  std::string out = negative ? "-" : "";
  out += std::to_string(mag / kScale);
  std::uint64_t frac = mag % kScale;
  if (frac != 0) {
    std::string digits = std::to_string(frac);
    // Padding to four digits and then stripping zeros turns a fraction of 50 into "005", giving
    // "x.005".
    digits.insert(0, 4 - digits.size(), '0');
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    out += '.';
    out += digits;
  }
  return out;
}

Currency Currency::round(int decimals) const {
  if (decimals < 0) detail::raise(ErrorNumber::InvalidCall);
  if (decimals >= 4) return *this;
  i128 unit = 1;
  // For 2 decimals unit is 100: raw 12350 (1.235) divides to 123.5, rounds to 124 and gives 12400
  // (1.24).
  for (int i = decimals; i < 4; ++i) unit *= 10;
  return Currency(checked(divideHalfEven(raw_, unit) * unit));
}

Currency Currency::operator-() const {
  if (raw_ == kMin) detail::raise(ErrorNumber::Overflow);
  return Currency(-raw_);
}

Currency Currency::operator+(Currency o) const { return Currency(checked(static_cast<i128>(raw_) + o.raw_)); }

Currency Currency::operator-(Currency o) const { return Currency(checked(static_cast<i128>(raw_) - o.raw_)); }

Currency Currency::operator*(std::int64_t n) const { return Currency(checked(static_cast<i128>(raw_) * n)); }

Currency Currency::operator*(Currency o) const {
  // A product of two scaled values carries the scale twice, so it is divided by kScale once.
  return Currency(checked(divideHalfEven(static_cast<i128>(raw_) * o.raw_, kScale)));
}

double Currency::operator/(Currency o) const {
  if (o.raw_ == 0) detail::raise(ErrorNumber::DivisionByZero);
  // Both operands carry the same scale, so the plain ratio of the raw values is the quotient.
  return static_cast<double>(raw_) / static_cast<double>(o.raw_);
}

}  // namespace vb
