#pragma once
// Text functions of the original runtime. Texts are UTF-8; lengths and positions count
// characters (code points), not bytes, and positions start at 1.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/variant.h"

namespace vb {

std::string Trim(std::string_view s);   // removes spaces (code 32) only, as the original
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string Left(std::string_view s, std::int64_t n);
std::string Right(std::string_view s, std::int64_t n);
std::string Mid(std::string_view s, std::int64_t start);  // to the end
std::string Mid(std::string_view s, std::int64_t start, std::int64_t length);
std::int64_t Len(std::string_view s);
// Position (from 1) of `find` in `s` at or after `start`; 0 when absent; `start` when `find` is
// empty. textCompare compares without case (accented letters included).
std::int64_t InStr(std::int64_t start, std::string_view s, std::string_view find, bool textCompare = false);
std::int64_t InStr(std::string_view s, std::string_view find);
// Position (from 1) of the last `find` in `s` that ends at or before `start` (-1: the end).
std::int64_t InStrRev(std::string_view s, std::string_view find, std::int64_t start = -1);
std::string UCase(std::string_view s);  // Spanish accented letters and ñ included
std::string LCase(std::string_view s);
std::string Space(std::int64_t n);
std::string String(std::int64_t n, std::string_view character);
std::string Replace(std::string_view s, std::string_view find, std::string_view with);
std::string StrReverse(std::string_view s);
// Fields of `s` between the delimiters (one field, `s`, when the delimiter is empty; none for "").
std::vector<std::string> Split(std::string_view s, std::string_view delimiter = " ");
std::string Join(const std::vector<std::string>& fields, std::string_view delimiter = " ");

// Windows-1252 single-byte code of a character and back (the workstation's ANSI code page).
int Asc(std::string_view s);  // code of the first character; InvalidCall for an empty text
std::string Chr(int code);    // 0..255 as Windows-1252, returned as UTF-8
std::string fromWindows1252(std::string_view bytes);
// Characters outside the code page become "?".
std::string toWindows1252(std::string_view utf8);

// Val: the leading number of a text (blanks ignored, "&H" hex, a point as decimal mark), 0 when none.
double Val(std::string_view s);
inline bool IsNull(const Variant& v) { return v.isNull(); }
inline bool IsEmpty(const Variant& v) { return v.isEmpty(); }
bool IsNumeric(const Variant& v);  // texts: optional sign, thousands commas, point, exponent
// Date texts are read day first: "dd/mm/yyyy", "d/m/yy" (the year read by yearOfTwoDigits),
// "yyyy-mm-dd", "14-jun-2024", "14 de junio de 2024", "d/m" (the clock's year), each with an
// optional time "15:30", "15:30:45", "3:30 PM", "3:30 p.m."; or a time alone. A day/month pair
// whose month cannot be one (13 and over) is read month first ("06/14/2024"). Impossible dates
// ("31/02/2024") and texts that read as numbers ("12.5", "1,234") are not dates.
bool IsDate(const Variant& v);
Date CDate(const Variant& v);      // TypeMismatch when not a date
std::int16_t CInt(const Variant& v);
std::int32_t CLng(const Variant& v);
double CDbl(const Variant& v);
Currency CCur(const Variant& v);
std::string CStr(const Variant& v);
bool CBool(const Variant& v);
// Whole part: Int rounds down (Int(-2.5) = -3), Fix toward zero (Fix(-2.5) = -2).
double Int(double value);
double Fix(double value);
// A number as text with a leading blank for positives ("Str(5)" is " 5", "Str(-5)" is "-5").
std::string Str(const Variant& number);
// Half to even on the value as the runtime shows it (15 significant digits): Round(2.5) = 2,
// Round(3.5) = 4, Round(2.345, 2) = 2.34, Round(2.355, 2) = 2.36. InvalidCall for decimals < 0.
double Round(double value, int decimals = 0);
Currency Round(Currency value, int decimals = 0);

// Format with the patterns the windows use: numeric ("#,##0.00", "#,###,##0.00", "#####",
// "00", "0.00%", sections separated by ";"), date and time ("dd/mm/yyyy", "hh:mm",
// "dd/mmm/yyyy" with Spanish month abbreviations, "hh:mm AM/PM", "yyyymmdd", named formats
// "Short Date", "General Number"...), text ("@@@@@@@@", ">" upper, "<" lower). An empty pattern
// gives the default text conversion. Null formats as "" (or as a numeric pattern's fourth
// section). Numbers round half away from zero on their shown decimal value (15 significant
// digits for a Double: 2.345 with "0.00" is "2.35"); a negative that shows as zero has no sign.
// Numeric texts format as numbers and date texts as dates; other texts come back unchanged.
std::string Format(const Variant& value, std::string_view pattern = {});

}  // namespace vb
