#pragma once
// Run-time errors of the values layer, numbered like the original runtime's trappable errors
// so that callers can test them (5 invalid call, 6 overflow, 9 subscript, 11 division by zero,
// 13 type mismatch, 94 invalid use of Null).
#include <stdexcept>
#include <string>

namespace vb {

enum class ErrorNumber : int {
  InvalidCall = 5,
  Overflow = 6,
  DivisionByZero = 11,
  SubscriptOutOfRange = 9,
  TypeMismatch = 13,
  InvalidUseOfNull = 94,
};

class Error : public std::runtime_error {
 public:
  Error(ErrorNumber number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  ErrorNumber number() const noexcept { return number_; }

 private:
  ErrorNumber number_;
};

// Boolean values as the original stored them in numbers: True is all bits set.
inline constexpr int True = -1;
inline constexpr int False = 0;
inline constexpr int fromBool(bool b) noexcept { return b ? True : False; }

}  // namespace vb
