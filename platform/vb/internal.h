#pragma once
// Helpers shared by the values layer's sources; not part of its public interface.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/vb/date.h"
#include "platform/vb/error.h"

namespace vb::detail {

// 128-bit integers for exact products of 64-bit amounts.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// UTF-8: decodes one character at `pos` (advancing it); a byte that does not start a valid
// sequence is returned as itself (0x80..0xFF) and counts as one character.
char32_t decodeUtf8(std::string_view s, std::size_t& pos);
void appendUtf8(std::string& out, char32_t c);

// A number written as text the way conversions accept it: surrounding blanks, a sign before or
// after, "$", parentheses for negatives, thousands commas, a decimal point, an exponent, or
// "&H"/"&O" radix prefixes. Nothing when the text is not a number.
std::optional<double> parseNumberText(std::string_view text);

// "&H"/"&O" digits (without the prefix): 16 bits read as a signed Integer, 32 as a signed Long;
// Overflow beyond 32 bits.
std::optional<double> parseRadixNumber(std::string_view digits, int radix);

// The default text of a Double (15 significant digits) or a Single (7): "0.1", "1E+20".
std::string formatDouble(double d, bool single);

// A decimal number as digits: value = 0.d1d2d3... x 10^point (so `point` digits stand before the
// decimal mark). No leading zeros; zero has no digits.
struct DecimalText {
  bool negative = false;
  std::string digits;
  int point = 0;
};
// The decimal value of a double at `significant` digits (correctly rounded from the binary value).
DecimalText decimalOf(double value, int significant);
// Exact decimal of a scaled integer: raw / 10^scale.
DecimalText decimalOfScaled(std::int64_t raw, int scale);
// Rounds to `decimals` places after the decimal mark (negative: to tens, hundreds...), ties
// half to even or half away from zero.
void roundDecimal(DecimalText& d, int decimals, bool halfEven);
double toDouble(const DecimalText& d);

// A date and/or time written day first. Nothing when the text is not one.
std::optional<Date> parseDateText(std::string_view text);

// Half to even to a whole number, on the exact binary value.
double roundHalfEven(double x);

[[noreturn]] void raise(ErrorNumber number);

// Calendar arithmetic on day numbers (0 = 30/12/1899).
std::int64_t dayNumber(int year, int month, int day);
void civilFromDayNumber(std::int64_t dn, int& year, int& month, int& day);
int daysInMonth(int year, int month);

}  // namespace vb::detail
