#pragma once
// Exact money: a 64-bit count of ten-thousandths, the original runtime's Currency.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vb {

class Currency {
 public:
  static constexpr std::int64_t kScale = 10'000;

  constexpr Currency() = default;
  static constexpr Currency fromRaw(std::int64_t tenThousandths) { return Currency(tenThousandths); }
  static constexpr Currency fromInt(std::int64_t units) { return Currency(units * kScale); }
  // Rounded half to even at the fourth decimal; Overflow when out of range.
  static Currency fromDouble(double value);
  // Accepts an optional sign, digits with optional thousands commas, an optional point and
  // up to any number of decimals (rounded half to even to four), surrounding blanks.
  static std::optional<Currency> parse(std::string_view text);

  constexpr std::int64_t raw() const { return raw_; }
  double toDouble() const { return static_cast<double>(raw_) / kScale; }
  // Default text conversion: no thousands separator, no trailing zeros ("1234.5", "-0.25", "10").
  std::string toString() const;
  // Half to even at `decimals` (0..4) places: 2.345 -> 2.34, 2.355 -> 2.36, 2.5 -> 2 at 0.
  Currency round(int decimals) const;

  constexpr auto operator<=>(const Currency&) const = default;
  Currency operator-() const;
  Currency operator+(Currency o) const;
  Currency operator-(Currency o) const;
  Currency operator*(std::int64_t n) const;
  Currency operator*(Currency o) const;  // exact product rounded half to even at four places
  double operator/(Currency o) const;    // the original divides currencies into a Double
  Currency& operator+=(Currency o) { return *this = *this + o; }
  Currency& operator-=(Currency o) { return *this = *this - o; }

 private:
  explicit constexpr Currency(std::int64_t raw) : raw_(raw) {}
  std::int64_t raw_ = 0;
};

}  // namespace vb
