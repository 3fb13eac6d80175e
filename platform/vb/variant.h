#pragma once
// The original runtime's Variant: Empty, Null, numbers, currency, date, text, boolean.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/vb/currency.h"
#include "platform/vb/date.h"
#include "platform/vb/error.h"

namespace vb {

// Numbers as the original's VarType reports them.
enum class VarType : int {
  Empty = 0,
  Null = 1,
  Integer = 2,
  Long = 3,
  Single = 4,
  Double = 5,
  Currency = 6,
  Date = 7,
  String = 8,
  Boolean = 11,
  Byte = 17,
};

struct NullTag {
  bool operator==(const NullTag&) const = default;
};
inline constexpr NullTag Null{};

class Variant {
 public:
  Variant() = default;  // Empty
  Variant(NullTag) : v_(NullTag{}) {}
  Variant(bool b) : v_(b) {}
  Variant(std::int16_t i) : v_(i) {}
  Variant(int i) : v_(static_cast<std::int32_t>(i)) {}  // Long
  Variant(long i);                                      // Long, or Double when it does not fit
  Variant(long long i);                                 // Long, or Double when it does not fit
  Variant(unsigned int i) : Variant(static_cast<long long>(i)) {}
  Variant(unsigned long i);                             // Long, or Double when it does not fit
  Variant(unsigned long long i);                        // Long, or Double when it does not fit
  Variant(float f) : v_(static_cast<double>(f)), single_(true) {}
  Variant(double d) : v_(d) {}
  Variant(Currency c) : v_(c) {}
  Variant(Date d) : v_(d) {}
  Variant(std::string s) : v_(std::move(s)) {}
  Variant(std::string_view s) : v_(std::in_place_type<std::string>, s) {}
  Variant(const char* s) : v_(std::in_place_type<std::string>, s) {}
  static Variant byte(std::uint8_t b);

  VarType type() const;
  bool isEmpty() const { return std::holds_alternative<std::monostate>(v_); }
  bool isNull() const { return std::holds_alternative<NullTag>(v_); }
  bool isNumeric() const;  // a number, currency or boolean held (not a text that looks numeric)

  // Conversions as the original's CStr/CDbl/CInt/CLng/CCur/CDate/CBool. Null raises
  // InvalidUseOfNull, an unconvertible text TypeMismatch, a value out of range Overflow.
  // Empty converts to "" / 0 / the zero date / False. Texts are read day first for dates.
  std::string toString() const;
  double toDouble() const;
  std::int16_t toInteger() const;  // half to even
  std::int32_t toLong() const;     // half to even
  Currency toCurrency() const;
  Date toDate() const;
  bool toBool() const;

  // The stored alternatives, for code that switches on the kind.
  const std::string* ifString() const { return std::get_if<std::string>(&v_); }

  // The original's "=" between two Variants: numbers compare numerically, texts as texts
  // (binary), a number with a numeric text numerically; Null is never equal to anything.
  bool equals(const Variant& other) const;
  bool operator==(const Variant& other) const { return equals(other); }

 private:
  std::variant<std::monostate, NullTag, bool, std::uint8_t, std::int16_t, std::int32_t, double,
               Currency, Date, std::string>
      v_;
  bool single_ = false;  // a double that came from a Single
};

}  // namespace vb
