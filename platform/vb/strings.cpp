/*
 * Text functions over UTF-8 strings: lengths, positions and slices count characters as decodeUtf8
 * splits them, so a byte that does not start a valid sequence counts as one character. Case
 * mapping covers ASCII, Latin-1 letters and a few further letters, and Asc, Chr and the conversion
 * pair map characters to and from Windows-1252 bytes through one shared table. Val parses its own
 * number syntax, while IsNumeric, IsDate and the C* conversions defer to the Variant and to the
 * parsing helpers. Invalid arguments raise InvalidCall through detail::raise.
 */
#include "platform/vb/strings.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/vb/internal.h"

namespace vb {

namespace detail {

// Requires pos < s.size(); pos always advances by at least one byte, so loops over a string end.
char32_t decodeUtf8(std::string_view s, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int extra = 0;
  char32_t c = 0;
  char32_t min = 0;
  // Lead bytes 110xxxxx, 1110xxxx and 11110xxx take 1, 2 and 3 continuation bytes; a stray
  // continuation byte or a 0xF8+ byte is returned as itself.
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    c = b0 & 0x1F;
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    c = b0 & 0x0F;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    c = b0 & 0x07;
    min = 0x10000;
  } else {
    ++pos;
    return b0;
  }
  // The continuation bytes sit at pos + 1 .. pos + extra, so all of them exist only when pos +
  // extra < s.size().
  if (pos + static_cast<std::size_t>(extra) >= s.size()) {  // the sequence is cut short
    ++pos;
    return b0;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return b0;
    }
    c = (c << 6) | (b & 0x3F);
  }
  // Overlong forms, values above U+10FFFF and surrogates are rejected: C0 80 decodes to 0, which
  // is below 0x80, so 0xC0 comes back alone.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++pos;
    return b0;
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return c;
}

// Writes 1 to 4 bytes chosen by the code point's range.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t upperChar(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // Latin-1 lowercase E0–FE shifts down by 32, except F7, which is not a letter.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  switch (c) {
    case 0xFF: return 0x178;
    case 0x161: return 0x160;
    case 0x153: return 0x152;
    case 0x17E: return 0x17D;
    default: return c;
  }
}

char32_t lowerChar(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  // Latin-1 uppercase C0–DE shifts up by 32, except D7, which is not a letter.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  switch (c) {
    case 0x178: return 0xFF;
    case 0x160: return 0x161;
    case 0x152: return 0x153;
    case 0x17D: return 0x17E;
    default: return c;
  }
}

}  // namespace detail

namespace {

[[noreturn]] void invalidCall() { detail::raise(ErrorNumber::InvalidCall); }

// Byte offset of the character at `index` (from 0), or the size when beyond the end.
std::size_t offsetOf(std::string_view s, std::int64_t index) {
  std::size_t pos = 0;
  // Stops at the end, so an index past the last character gives s.size(), and Left, Right and Mid
  // then clip to the string.
  for (std::int64_t i = 0; i < index && pos < s.size(); ++i) detail::decodeUtf8(s, pos);
  return pos;
}

std::vector<char32_t> codePoints(std::string_view s, bool fold) {
  std::vector<char32_t> out;
  for (std::size_t pos = 0; pos < s.size();) {
    const char32_t c = detail::decodeUtf8(s, pos);
    // fold upper-cases each character, which gives InStr its case-insensitive compare.
    out.push_back(fold ? detail::upperChar(c) : c);
  }
  return out;
}

constexpr char32_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Only bytes 0x80–0x9F go through the table, indexed by byte − 0x80; every other byte keeps its
// value.
char32_t fromCodePage(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return kWindows1252High[b - 0x80];
  return b;
}

// The code page byte of a character, or -1 when the code page lacks it.
int toCodePage(char32_t c) {
  // ASCII and A0–FF map to themselves; other characters are looked up in the shared table.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i) {
    if (kWindows1252High[i] == c) return 0x80 + i;
  }
  return -1;
}

bool isValBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::string LTrim(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  return std::string(s.substr(b));
}

std::string RTrim(std::string_view s) {
  std::size_t e = s.size();
  while (e > 0 && s[e - 1] == ' ') --e;
  return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::int64_t Len(std::string_view s) {
  std::int64_t n = 0;
  for (std::size_t pos = 0; pos < s.size(); ++n) detail::decodeUtf8(s, pos);
  return n;
}

std::string Left(std::string_view s, std::int64_t n) {
  if (n < 0) invalidCall();
  return std::string(s.substr(0, offsetOf(s, n)));
}

std::string Right(std::string_view s, std::int64_t n) {
  if (n < 0) invalidCall();
  const std::int64_t len = Len(s);
  // Asking for at least the whole length returns the whole string.
  if (n >= len) return std::string(s);
  return std::string(s.substr(offsetOf(s, len - n)));
}

std::string Mid(std::string_view s, std::int64_t start) {
  if (start < 1) invalidCall();
  // A start past the end gives an empty string; start is 1-based.
  return std::string(s.substr(offsetOf(s, start - 1)));
}

std::string Mid(std::string_view s, std::int64_t start, std::int64_t length) {
  if (start < 1 || length < 0) invalidCall();
  const std::size_t b = offsetOf(s, start - 1);
  const std::string_view rest = s.substr(b);
  // length counts characters within the rest, clipped at its end.
  return std::string(rest.substr(0, offsetOf(rest, length)));
}

std::int64_t InStr(std::int64_t start, std::string_view s, std::string_view find, bool textCompare) {
  if (start < 1) invalidCall();
  // Empty text gives 0 even for an empty find; an empty find otherwise returns start, even past
  // the end.
  if (s.empty()) return 0;
  if (find.empty()) return start;
  const std::vector<char32_t> hay = codePoints(s, textCompare);
  const std::vector<char32_t> needle = codePoints(find, textCompare);
  if (needle.size() > hay.size()) return 0;
  const auto last = static_cast<std::int64_t>(hay.size() - needle.size());
  // The result is a 1-based character position; a start beyond the last possible match skips the
  // loop and gives 0.
  for (std::int64_t i = start - 1; i <= last; ++i) {
    bool match = true;
    for (std::size_t j = 0; j < needle.size() && match; ++j) {
      match = hay[static_cast<std::size_t>(i) + j] == needle[j];
    }
    if (match) return i + 1;
  }
  return 0;
}

std::int64_t InStr(std::string_view s, std::string_view find) { return InStr(1, s, find, false); }

std::int64_t InStrRev(std::string_view s, std::string_view find, std::int64_t start) {
  // −1 means "from the end"; 0 and anything below −1 are invalid.
  if (start == 0 || start < -1) invalidCall();
  const std::vector<char32_t> hay = codePoints(s, false);
  const std::vector<char32_t> needle = codePoints(find, false);
  const auto len = static_cast<std::int64_t>(hay.size());
  if (start == -1) start = len;
  if (hay.empty() || start > len) return 0;
  if (needle.empty()) return start;
  // The match must end at or before position start: "abcabc" with "bc" and start 5 tries positions
  // 4, 3 and 2 and returns 2.
  for (std::int64_t i = start - static_cast<std::int64_t>(needle.size()); i >= 0; --i) {
    bool match = true;
    for (std::size_t j = 0; j < needle.size() && match; ++j) match = hay[static_cast<std::size_t>(i) + j] == needle[j];
    if (match) return i + 1;
  }
  return 0;
}

std::string UCase(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) detail::appendUtf8(out, detail::upperChar(detail::decodeUtf8(s, pos)));
  return out;
}

std::string LCase(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) detail::appendUtf8(out, detail::lowerChar(detail::decodeUtf8(s, pos)));
  return out;
}

std::string Space(std::int64_t n) {
  if (n < 0) invalidCall();
  return std::string(static_cast<std::size_t>(n), ' ');
}

std::string String(std::int64_t n, std::string_view character) {
  if (n < 0 || character.empty()) invalidCall();
  // Only the first character repeats: String(3, "ab") gives "aaa".
  const std::string one = Left(character, 1);
  std::string out;
  out.reserve(one.size() * static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) out += one;
  return out;
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with) {
  if (find.empty()) return std::string(s);
  std::string out;
  std::size_t pos = 0;
  // Matches are byte-wise, left to right and non-overlapping: Replace("aaa", "aa", "b") gives
  // "ba".
  for (std::size_t hit; (hit = s.find(find, pos)) != std::string_view::npos; pos = hit + find.size()) {
    out.append(s.substr(pos, hit - pos));
    out.append(with);
  }
  out.append(s.substr(pos));
  return out;
}

std::string StrReverse(std::string_view s) {
  std::vector<std::string_view> chars;
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t b = pos;
    detail::decodeUtf8(s, pos);
    // Each character's whole UTF-8 sequence is kept, so reversing never splits a multi-byte
    // character.
    chars.push_back(s.substr(b, pos - b));
  }
  std::string out;
  out.reserve(s.size());
  for (auto it = chars.rbegin(); it != chars.rend(); ++it) out.append(*it);
  return out;
}

std::vector<std::string> Split(std::string_view s, std::string_view delimiter) {
  std::vector<std::string> out;
  // Empty text gives no fields; "a,,b" split at "," gives "a", "" and "b", and a trailing
  // delimiter adds an empty last field.
  if (s.empty()) return out;
  if (delimiter.empty()) {
    out.emplace_back(s);
    return out;
  }
  std::size_t pos = 0;
  for (std::size_t hit; (hit = s.find(delimiter, pos)) != std::string_view::npos; pos = hit + delimiter.size()) {
    out.emplace_back(s.substr(pos, hit - pos));
  }
  out.emplace_back(s.substr(pos));
  return out;
}

std::string Join(const std::vector<std::string>& fields, std::string_view delimiter) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out.append(delimiter);
    out.append(fields[i]);
  }
  return out;
}

int Asc(std::string_view s) {
  if (s.empty()) invalidCall();
  std::size_t pos = 0;
  const int code = toCodePage(detail::decodeUtf8(s, pos));
  // A character the code page lacks gives the code of "?".
  return code < 0 ? '?' : code;
}

std::string Chr(int code) {
  if (code < 0 || code > 255) invalidCall();
  std::string out;
  detail::appendUtf8(out, fromCodePage(static_cast<unsigned char>(code)));
  return out;
}

std::string fromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) detail::appendUtf8(out, fromCodePage(static_cast<unsigned char>(b)));
  return out;
}

std::string toWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const int code = toCodePage(detail::decodeUtf8(utf8, pos));
    out += static_cast<char>(code < 0 ? '?' : code);
  }
  return out;
}

double Val(std::string_view s) {
  // Blanks are ignored wherever they are.
  std::string t;
  // Blanks are removed before parsing, so "1 2 3" reads as 123.
  for (char c : s) {
    if (!isValBlank(c)) t += c;
  }
  if (t.size() >= 2 && t[0] == '&' && (t[1] == 'h' || t[1] == 'H' || t[1] == 'o' || t[1] == 'O')) {
    const int radix = (t[1] == 'h' || t[1] == 'H') ? 16 : 8;
    std::size_t e = 2;
    while (e < t.size()) {
      const char c = t[e];
      // Digits are read up to the first character invalid for the radix: "&HFFxyz" passes "FF";
      // when parseRadixNumber returns nothing the result is 0.
      const bool digit = (c >= '0' && c <= '7') || (radix == 16 && ((c >= '8' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
      if (!digit) break;
      ++e;
    }
    const auto v = detail::parseRadixNumber(std::string_view(t).substr(2, e - 2), radix);
    return v ? *v : 0.0;
  }
  std::size_t i = 0;
  std::string clean;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    if (t[i] == '-') clean += '-';
    ++i;
  }
  int digits = 0;
  // Parsing stops at the first character outside the number, so "12abc" gives 12.
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++digits) clean += t[i];
  if (i < t.size() && t[i] == '.') {
    clean += '.';
    for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++digits) clean += t[i];
  }
  // Text without digits, such as "." or "-", gives 0.
  if (digits == 0) return 0.0;
  // "d"/"D" also marks the exponent, so "1d3" gives 1000; an exponent mark without digits is
  // ignored, so "1e" gives 1.
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) exp += t[j++];
    const std::size_t start = j;
    while (j < t.size() && t[j] >= '0' && t[j] <= '9') exp += t[j++];
    if (j > start) clean += exp;
  }
  double value = 0.0;
  const char* b = clean.data();
  // The sign is stripped before from_chars and applied afterwards.
  if (*b == '-') ++b;
  const auto res = std::from_chars(b, clean.data() + clean.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    // A magnitude too large raises Overflow; one too small, with a negative exponent, gives 0.
    if (clean.find("e-") == std::string::npos) detail::raise(ErrorNumber::Overflow);
    value = 0.0;
  }
  return clean[0] == '-' ? -value : value;
}

bool IsNumeric(const Variant& v) {
  // Empty counts as numeric; for a string, an Error raised while parsing counts as not numeric.
  if (v.isEmpty() || v.isNumeric()) return true;
  if (const std::string* s = v.ifString()) {
    try {
      return detail::parseNumberText(*s).has_value();
    } catch (const Error&) {
      return false;
    }
  }
  return false;
}

bool IsDate(const Variant& v) {
  if (v.type() == VarType::Date) return true;
  if (const std::string* s = v.ifString()) {
    try {
      return detail::parseDateText(*s).has_value();
    } catch (const Error&) {
      return false;
    }
  }
  return false;
}

Date CDate(const Variant& v) { return v.toDate(); }
std::int16_t CInt(const Variant& v) { return v.toInteger(); }
std::int32_t CLng(const Variant& v) { return v.toLong(); }
double CDbl(const Variant& v) { return v.toDouble(); }
Currency CCur(const Variant& v) { return v.toCurrency(); }
std::string CStr(const Variant& v) { return v.toString(); }
bool CBool(const Variant& v) { return v.toBool(); }
// Int rounds down and Fix toward zero: Int(−2.5) is −3 and Fix(−2.5) is −2.
double Int(double value) { return std::floor(value); }
double Fix(double value) { return std::trunc(value); }

std::string Str(const Variant& number) {
  if (number.isNull()) detail::raise(ErrorNumber::InvalidUseOfNull);
  if (!number.isNumeric() && number.type() != VarType::Date && !number.isEmpty()) {
    // Texts go through their numeric value.
    return Str(Variant(number.toDouble()));
  }
  // Boolean shows "-1" or "0", and a Date shows its serial number rather than its date text.
  std::string text = number.type() == VarType::Boolean ? (number.toBool() ? "-1" : "0")
                     : number.type() == VarType::Date  ? detail::formatDouble(number.toDouble(), false)
                                                       : number.toString();
  // An empty text shows as "0"; a non-negative number gets a leading space, so Str(5) is " 5" and
  // Str(−5) is "-5".
  if (text.empty()) text = "0";
  return text[0] == '-' ? text : " " + text;
}

double Round(double value, int decimals) {
  if (decimals < 0) invalidCall();
  // Infinite, NaN and zero values come back unchanged.
  if (!std::isfinite(value) || value == 0.0) return value;
  // The value the runtime shows for the double (15 significant digits), rounded half to even:
  // Round(2.345, 2) = 2.34 and Round(2.355, 2) = 2.36 whatever the binary value's last bits.
  detail::DecimalText d = detail::decimalOf(value, 15);
  detail::roundDecimal(d, decimals, true);
  return detail::toDouble(d);
}

Currency Round(Currency value, int decimals) { return value.round(decimals); }

}  // namespace vb
