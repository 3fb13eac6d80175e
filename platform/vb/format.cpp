// Format: numbers, dates and texts shown through the patterns of the original runtime.
#include <cstdio>
#include <vector>

#include "platform/vb/internal.h"
#include "platform/vb/strings.h"

namespace vb {

namespace {

using detail::DecimalText;

// Formats a Variant through a pattern string: Format first handles an empty pattern and the named
// formats, then classifies the pattern as numeric, date/time or text and hands the value to
// formatNumber, formatDate or formatText. Each of these splits the pattern at unquoted ";" with
// sections, picks a section, parses it into a list of placeholders and merged literal runs, and
// renders by walking that list. Numbers travel as DecimalText digit strings, so scaling, rounding
// and digit placement act on decimal digits, not binary doubles. Text values that read as numbers
// or dates are converted before numeric or date formatting. Month and weekday names come from the
// Spanish tables below, and lowerAscii folds only A–Z, so every case-insensitive match in this
// file is ASCII-only.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  }
  return true;
}

// Compares the prefix.size() characters starting at pos, ignoring ASCII case; callers pass pos no
// greater than s.size(), and the length test keeps substr from reading past the end.
bool startsWithNoCase(std::string_view s, std::size_t pos, std::string_view prefix) {
  return s.size() - pos >= prefix.size() && equalsNoCase(s.substr(pos, prefix.size()), prefix);
}

// Splits a pattern at the ";" that are not quoted or escaped.
std::vector<std::string_view> sections(std::string_view pattern) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // A quote toggles the quoted state, and a backslash outside quotes skips the next character,
    // so an escaped or quoted ";" does not split.
    if (c == '"') {
      quoted = !quoted;
    } else if (c == '\\' && !quoted) {
      ++i;
    } else if (c == ';' && !quoted) {
      out.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  // The last piece is always pushed, so the result has at least one element even for an empty
  // pattern, and callers index [0] without checking; "a;;b" gives "a", "" and "b".
  out.push_back(pattern.substr(start));
  return out;
}

enum class Kind { Number, DateTime, Text };

// What a pattern formats: digit placeholders make it numeric, "@"/"&" textual, date and time
// letters a date; a pattern of only case marks and literals is textual too.
Kind classify(std::string_view pattern) {
  bool digits = false, text = false, date = false;
  bool quoted = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Everything between quotes is literal and ignored until the closing quote.
    if (quoted) {
      if (c == '"') quoted = false;
      continue;
    }
    if (c == '"') {
      quoted = true;
    } else if (c == '\\') {
      ++i;
    } else if (c == '0' || c == '#') {
      digits = true;
    } else if (c == '@' || c == '&') {
      text = true;
    } else {
      switch (lowerAscii(c)) {
        case 'd': case 'm': case 'y': case 'h': case 'n': case 's': case 'w': case 'q': case 'c':
          date = true;
          break;
        // A lone "a" is a literal; only the AM/PM forms make the pattern a date.
        case 'a':
          if (startsWithNoCase(pattern, i, "am/pm") || startsWithNoCase(pattern, i, "a/p") ||
              startsWithNoCase(pattern, i, "ampm")) {
            date = true;
          }
          break;
        case 't':
          if (startsWithNoCase(pattern, i, "ttttt")) date = true;
          break;
        default:
          break;
      }
    }
  }
  // Digits outrank text, and text outranks date letters, so "0 d" is numeric and "@ dd" is
  // textual.
  if (digits) return Kind::Number;
  if (text) return Kind::Text;
  if (date) return Kind::DateTime;
  // With no placeholders or date letters, a pattern made only of "<", ">" and "!" is textual; any
  // other, such as "x", is numeric.
  bool marksOnly = true;
  for (char c : pattern) marksOnly = marksOnly && (c == '<' || c == '>' || c == '!');
  return marksOnly ? Kind::Text : Kind::Number;
}

// ---------------------------------------------------------------------------------------------
// Numbers

struct NumberPattern {
  // One parsed piece of a numeric section, in pattern order; renderNumber walks these in sequence.
  struct Element {
    enum Type { Literal, IntDigit, Point, FracDigit, Exponent } type;
    std::string text;  // literal text; the placeholder character; "E+"/"E-" with its case
  };
  std::vector<Element> elements;
  // Count of integer digit placeholders; "?" is counted as "#".
  int intPlaceholders = 0;
  int fracPlaceholders = 0;
  // For "#,#00" this is 2, so at least 4 − 2 = 2 whole digits are printed.
  int firstZero = -1;  // index of the first "0" among the integer placeholders
  // Set by a comma that has an integer placeholder before it and a digit placeholder after it.
  bool grouping = false;
  // Each comma after the integer placeholders that is not followed by a digit placeholder divides
  // by a thousand: "0,," shows 5000000 as "5".
  int scaleThousands = 0;
  // Each "%" multiplies by a hundred; the sign itself is kept as a literal.
  int percent = 0;
  bool scientific = false;
  // Minimum digit count of the exponent, from the "0" placeholders after "E+"/"E-".
  int exponentZeros = 0;
  std::string fracKinds;  // "0" or "#" per fraction placeholder
};

NumberPattern parseNumberPattern(std::string_view p) {
  NumberPattern np;
  bool afterPoint = false;
  bool inExponent = false;
  // Adjacent literal pieces are merged into one element, so the element list alternates
  // placeholders with whole literal runs.
  auto literal = [&np](std::string text) {
    if (!np.elements.empty() && np.elements.back().type == NumberPattern::Element::Literal) {
      np.elements.back().text += text;
    } else {
      np.elements.push_back({NumberPattern::Element::Literal, std::move(text)});
    }
  };
  for (std::size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    if (c == '"') {
      const std::size_t end = p.find('"', i + 1);
      // An unterminated quote takes the rest of the pattern as literal text.
      literal(std::string(p.substr(i + 1, (end == std::string_view::npos ? p.size() : end) - i - 1)));
      i = end == std::string_view::npos ? p.size() : end;
    } else if (c == '\\') {
      if (i + 1 < p.size()) literal(std::string(1, p[++i]));
    } else if (c == '0' || c == '#' || c == '?') {
      const char kind = c == '0' ? '0' : '#';
      // Placeholders after the exponent mark only set its minimum width and add no element.
      if (inExponent) {
        if (kind == '0') ++np.exponentZeros;
      } else if (afterPoint) {
        np.elements.push_back({NumberPattern::Element::FracDigit, std::string(1, kind)});
        np.fracKinds += kind;
        ++np.fracPlaceholders;
      } else {
        if (kind == '0' && np.firstZero < 0) np.firstZero = np.intPlaceholders;
        np.elements.push_back({NumberPattern::Element::IntDigit, std::string(1, kind)});
        ++np.intPlaceholders;
      }
    } else if (c == '.' && !afterPoint && !inExponent) {
      afterPoint = true;
      np.elements.push_back({NumberPattern::Element::Point, "."});
    } else if (c == ',' && !afterPoint && !inExponent) {
      // Between digit placeholders: thousands separators; before the point or the end: each
      // one divides by a thousand.
      std::size_t j = i;
      while (j < p.size() && p[j] == ',') ++j;
      // The run of commas is handled at once; a comma run before any integer placeholder is
      // dropped.
      const bool digitFollows = j < p.size() && (p[j] == '0' || p[j] == '#' || p[j] == '?');
      if (digitFollows && np.intPlaceholders > 0) {
        np.grouping = true;
      } else if (np.intPlaceholders > 0) {
        np.scaleThousands += static_cast<int>(j - i);
      }
      // Leaves i on the last comma so the loop's increment lands on the next character.
      i = j - 1;
    } else if (c == '%') {
      ++np.percent;
      literal("%");
    } else if ((c == 'E' || c == 'e') && i + 1 < p.size() && (p[i + 1] == '+' || p[i + 1] == '-') &&
               !np.scientific) {
      np.scientific = true;
      inExponent = true;
      np.elements.push_back({NumberPattern::Element::Exponent, std::string{c, p[i + 1]}});
      ++i;
    } else {
      literal(std::string(1, c));
    }
  }
  return np;
}

std::string renderNumber(const NumberPattern& np, DecimalText d) {
  // Moves the decimal point instead of multiplying: 0.125 (digits "125", point 0) with "0.0%" gets
  // point 2, i.e. 12.5.
  d.point += 2 * np.percent - 3 * np.scaleThousands;
  int exponent = 0;
  if (np.scientific) {
    // Zero has no digits, so it keeps exponent 0 and needs no normalising.
    if (!d.digits.empty()) {
      // Normalises so exactly intPlaceholders digits stand before the point: 12345 with "0.00E+00"
      // has point 5, so exponent 4 and point 1, and rounding to 2 decimals gives 1.23E+04.
      exponent = d.point - np.intPlaceholders;
      d.point = np.intPlaceholders;
      detail::roundDecimal(d, np.fracPlaceholders, false);
      // Rounding can carry into a new leading digit: 9.996 with "0.00E+00" rounds to 10.00 with
      // point 2, so the exponent grows by one and the result is 1.00E+01.
      if (d.point > np.intPlaceholders) {
        exponent += d.point - np.intPlaceholders;
        d.point = np.intPlaceholders;
      }
    }
  } else {
    detail::roundDecimal(d, np.fracPlaceholders, false);
  }
  // The whole part's digits, at least as many as the "0" placeholders require.
  std::string whole;
  // Takes point digits, filling with zeros past the stored digits: digits "12" with point 4 give
  // "1200"; when point is 0 or less the whole part is empty.
  for (int i = 0; i < d.point; ++i) {
    whole += static_cast<std::size_t>(i) < d.digits.size() ? d.digits[static_cast<std::size_t>(i)] : '0';
  }
  const int required = np.firstZero < 0 ? 0 : np.intPlaceholders - np.firstZero;
  // "0" placeholders force leading zeros: with "#,#00" the value 5 becomes "05".
  if (static_cast<int>(whole.size()) < required) whole.insert(0, static_cast<std::size_t>(required) - whole.size(), '0');
  // Fraction digits, trailing zeros dropped where their placeholder is "#".
  std::string frac;
  for (int i = 0; i < np.fracPlaceholders; ++i) {
    const int idx = d.point + i;
    // A negative index falls before the first digit and reads as zero: 0.005 (digits "5", point
    // −2) with three places gives "005".
    frac += (idx >= 0 && static_cast<std::size_t>(idx) < d.digits.size()) ? d.digits[static_cast<std::size_t>(idx)] : '0';
  }
  std::size_t shownFrac = frac.size();
  while (shownFrac > 0 && np.fracKinds[shownFrac - 1] == '#' && frac[shownFrac - 1] == '0') --shownFrac;

  const auto len = static_cast<int>(whole.size());
  std::string out;
  auto emitWholeDigits = [&](int from, int to) {
    for (int j = from; j < to; ++j) {
      out += whole[static_cast<std::size_t>(j)];
      const int fromRight = len - 1 - j;
      // A comma follows a digit when the count of digits to its right is a positive multiple of 3,
      // so "1234567" prints as 1,234,567.
      if (np.grouping && fromRight > 0 && fromRight % 3 == 0) out += ',';
    }
  };
  int intIndex = 0;
  int fracIndex = 0;
  for (const auto& el : np.elements) {
    switch (el.type) {
      case NumberPattern::Element::Literal:
        out += el.text;
        break;
      case NumberPattern::Element::IntDigit: {
        // Digits are matched to placeholders from the right; the first takes any surplus.
        const int offset = np.intPlaceholders - len;  // placeholders with no digit of their own
        // With more digits than placeholders the first placeholder prints the surplus: 12345 with
        // "#0" has offset −3, so it prints "1234" and the second prints "5".
        if (intIndex == 0 && offset < 0) {
          emitWholeDigits(0, 1 - offset);
        } else if (intIndex >= offset) {
          const int j = intIndex - offset;
          emitWholeDigits(j, j + 1);
        }
        ++intIndex;
        break;
      }
      case NumberPattern::Element::Point:
        // With no integer placeholders the whole digits still appear, before the point: ".00"
        // shows 3.5 as "3.50".
        if (np.intPlaceholders == 0) emitWholeDigits(0, len);
        out += '.';
        break;
      case NumberPattern::Element::FracDigit:
        // Placeholders past the trimmed fraction print nothing.
        if (static_cast<std::size_t>(fracIndex) < shownFrac) out += frac[static_cast<std::size_t>(fracIndex)];
        ++fracIndex;
        break;
      case NumberPattern::Element::Exponent: {
        out += el.text[0];
        // A negative exponent always shows "-", while "+" appears only for the "E+" form; exponent
        // 4 with "E+00" prints "E+04".
        if (exponent < 0) {
          out += '-';
        } else if (el.text[1] == '+') {
          out += '+';
        }
        std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
        if (static_cast<int>(e.size()) < np.exponentZeros) e.insert(0, static_cast<std::size_t>(np.exponentZeros) - e.size(), '0');
        out += e;
        break;
      }
    }
  }
  return out;
}

bool isZero(const DecimalText& d) { return d.digits.empty(); }

// Whether the value rounds to zero at the decimals the pattern shows.
bool roundsToZero(const NumberPattern& np, DecimalText d) {
  // In scientific form only a value with no digits counts as zero.
  if (np.scientific) return d.digits.empty();
  // Applies the same scaling and rounding as renderNumber, so the answer matches the digits that
  // would be printed.
  d.point += 2 * np.percent - 3 * np.scaleThousands;
  detail::roundDecimal(d, np.fracPlaceholders, false);
  return d.digits.empty();
}

std::string formatNumber(const DecimalText& value, std::string_view pattern) {
  const std::vector<std::string_view> secs = sections(pattern);
  std::string_view section = secs[0];
  bool addMinus = false;
  // Zero takes the third section and a negative the second, each only when present and non-empty;
  // a dedicated negative section gets no automatic minus, so "0;(0)" shows −5 as "(5)".
  if (isZero(value)) {
    // The zero test is on the exact value before rounding, so 0.001 uses the first section even
    // when it prints as zero.
    if (secs.size() >= 3 && !secs[2].empty()) section = secs[2];
  } else if (value.negative) {
    if (secs.size() >= 2 && !secs[1].empty()) {
      section = secs[1];
    } else {
      addMinus = true;
    }
  }
  DecimalText magnitude = value;
  magnitude.negative = false;
  const NumberPattern np = parseNumberPattern(section);
  // A negative amount that shows as zero carries no sign.
  if (addMinus && roundsToZero(np, magnitude)) addMinus = false;
  return (addMinus ? "-" : "") + renderNumber(np, magnitude);
}

// ---------------------------------------------------------------------------------------------
// Dates and times

const char* const kMonthShort[] = {"ene", "feb", "mar", "abr", "may", "jun",
                                   "jul", "ago", "sep", "oct", "nov", "dic"};
// Indexed by month − 1; the day tables are indexed by weekday − 1 with Sunday first.
const char* const kMonthLong[] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                  "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
const char* const kDayShort[] = {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"};
const char* const kDayLong[] = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};

// These three patterns also serve the named formats and the "ddddd", "dddddd" and "ttttt"
// expansions.
constexpr std::string_view kShortDate = "dd/mm/yyyy";
constexpr std::string_view kLongDate = "dddd, d \"de\" mmmm \"de\" yyyy";
constexpr std::string_view kLongTime = "hh:mm:ss AM/PM";

// Pads to at least two digits; larger values keep all their digits.
std::string pad2(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

// One parsed piece of a date section; count is the run length that selects the rendering, such as
// "d" versus "dddd".
struct DateToken {
  enum Type { Literal, Day, Month, MinuteOrMonth, Year, Hour, Minute, Second, WeekDay, Week, Quarter,
              General, LongTime, AmPm } type;
  int count = 0;      // letters in the token
  std::string text;   // literal text, or the AM/PM form
};

std::vector<DateToken> parseDatePattern(std::string_view p) {
  std::vector<DateToken> out;
  auto literal = [&out](std::string text) {
    if (!out.empty() && out.back().type == DateToken::Literal) {
      out.back().text += text;
    } else {
      out.push_back({DateToken::Literal, 0, std::move(text)});
    }
  };
  for (std::size_t i = 0; i < p.size();) {
    const char c = p[i];
    const char l = lowerAscii(c);
    // Consumes a run of the same letter in either case, advances i past it and returns the run
    // length.
    auto run = [&](char letter) {
      std::size_t j = i;
      while (j < p.size() && lowerAscii(p[j]) == letter) ++j;
      const int n = static_cast<int>(j - i);
      i = j;
      return n;
    };
    if (c == '"') {
      const std::size_t end = p.find('"', i + 1);
      literal(std::string(p.substr(i + 1, (end == std::string_view::npos ? p.size() : end) - i - 1)));
      // end + 1 also skips the closing quote; an unterminated quote runs to the end of the
      // pattern.
      i = end == std::string_view::npos ? p.size() : end + 1;
    } else if (c == '\\') {
      // A trailing backslash with nothing after it emits nothing.
      if (i + 1 < p.size()) literal(std::string(1, p[i + 1]));
      i += 2;
    } else if (startsWithNoCase(p, i, "am/pm")) {
      // The lowercase form is kept only when the pattern writes a lowercase "a"; "ampm" always
      // renders upper case.
      out.push_back({DateToken::AmPm, 0, c == 'a' ? "am/pm" : "AM/PM"});
      i += 5;
    } else if (startsWithNoCase(p, i, "a/p")) {
      out.push_back({DateToken::AmPm, 0, c == 'a' ? "a/p" : "A/P"});
      i += 3;
    } else if (startsWithNoCase(p, i, "ampm")) {
      out.push_back({DateToken::AmPm, 0, "AM/PM"});
      i += 4;
    } else if (l == 'd') {
      out.push_back({DateToken::Day, run('d'), {}});
    } else if (l == 'm') {
      const int n = run('m');
      // One or two "m" are ambiguous until the second pass; three or more always mean the month
      // name.
      out.push_back({n <= 2 ? DateToken::MinuteOrMonth : DateToken::Month, n, {}});
    } else if (l == 'y') {
      out.push_back({DateToken::Year, run('y'), {}});
    } else if (l == 'h') {
      out.push_back({DateToken::Hour, run('h'), {}});
    } else if (l == 'n') {
      out.push_back({DateToken::Minute, run('n'), {}});
    } else if (l == 's') {
      out.push_back({DateToken::Second, run('s'), {}});
    } else if (l == 'w') {
      out.push_back({DateToken::Week, run('w'), {}});
      // A single "w" is the weekday number, two or more the week of the year.
      if (out.back().count == 1) out.back().type = DateToken::WeekDay;
    } else if (l == 'q') {
      // "q" and "c" take one character each, so "qq" yields two quarter tokens.
      ++i;
      out.push_back({DateToken::Quarter, 1, {}});
    } else if (l == 'c') {
      ++i;
      out.push_back({DateToken::General, 1, {}});
    } else if (startsWithNoCase(p, i, "ttttt")) {
      i += 5;
      out.push_back({DateToken::LongTime, 5, {}});
    } else {
      literal(std::string(1, c));
      ++i;
    }
  }
  // "m" and "mm" are minutes right after an hour or right before seconds.
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i].type != DateToken::MinuteOrMonth) continue;
    bool minute = false;
    // Looks back past literals to the nearest token: an hour makes it a minute; otherwise looks
    // forward, where a second makes it a minute; else it is the month. "hh:mm" and "mm:ss" give
    // minutes, while "dd/mm" gives the month.
    for (std::size_t j = i; j-- > 0;) {
      if (out[j].type == DateToken::Literal) continue;
      minute = out[j].type == DateToken::Hour;
      break;
    }
    for (std::size_t j = i + 1; !minute && j < out.size(); ++j) {
      if (out[j].type == DateToken::Literal) continue;
      minute = out[j].type == DateToken::Second;
      break;
    }
    out[i].type = minute ? DateToken::Minute : DateToken::Month;
  }
  return out;
}

// Declared ahead because renderDate expands "ddddd", "dddddd" and "ttttt" by formatting another
// pattern.
std::string formatDate(Date date, std::string_view pattern);

std::string renderDate(Date date, const std::vector<DateToken>& tokens) {
  bool twelveHour = false;
  // One AM/PM token anywhere switches every hour in the pattern to the 12-hour clock.
  for (const auto& t : tokens) twelveHour = twelveHour || t.type == DateToken::AmPm;
  const int y = date.year(), mo = date.month(), d = date.day();
  const int h = date.hour(), mi = date.minute(), s = date.second();
  const int wd = Weekday(date);
  std::string out;
  for (const auto& t : tokens) {
    switch (t.type) {
      case DateToken::Literal:
        out += t.text;
        break;
      // Counts 1 and 2 show the day number, 3 and 4 the weekday name, 5 the short date, and 6 or
      // more the long date.
      case DateToken::Day:
        if (t.count == 1) out += std::to_string(d);
        else if (t.count == 2) out += pad2(d);
        else if (t.count == 3) out += kDayShort[wd - 1];
        else if (t.count == 4) out += kDayLong[wd - 1];
        else if (t.count == 5) out += formatDate(date, kShortDate);
        else out += formatDate(date, kLongDate);
        break;
      case DateToken::Month:
      case DateToken::MinuteOrMonth:
        // Counts 1 and 2 show the number, 3 the short name, and 4 or more the long name.
        if (t.count == 1) out += std::to_string(mo);
        else if (t.count == 2) out += pad2(mo);
        else if (t.count == 3) out += kMonthShort[mo - 1];
        else out += kMonthLong[mo - 1];
        break;
      case DateToken::Year:
        if (t.count == 1) {
          // "y" is the day of the year: February 1 is 31 days after January 1, so it shows 32.
          out += std::to_string(DateDiff("d", *Date::fromParts(y, 1, 1), date) + 1);
        } else if (t.count <= 3) {
          out += pad2(y % 100);
        } else {
          out += std::to_string(y);
        }
        break;
      case DateToken::Hour: {
        // Midnight shows 12, 13 shows 1, and noon stays 12.
        const int shown = twelveHour ? (h % 12 == 0 ? 12 : h % 12) : h;
        out += t.count == 1 ? std::to_string(shown) : pad2(shown);
        break;
      }
      case DateToken::Minute:
        out += t.count == 1 ? std::to_string(mi) : pad2(mi);
        break;
      case DateToken::Second:
        out += t.count == 1 ? std::to_string(s) : pad2(s);
        break;
      case DateToken::WeekDay:
        out += std::to_string(wd);
        break;
      case DateToken::Week:
        out += std::to_string(DateDiff("ww", *Date::fromParts(y, 1, 1), date) + 1);
        break;
      case DateToken::Quarter:
        // May gives (5 − 1) / 3 + 1 = 2.
        out += std::to_string((mo - 1) / 3 + 1);
        break;
      case DateToken::General:
        out += date.toString();
        break;
      case DateToken::LongTime:
        out += formatDate(date, kLongTime);
        break;
      case DateToken::AmPm: {
        // Noon and later count as PM; the stored form picks the case and length of the marker.
        const bool pm = h >= 12;
        if (t.text == "AM/PM") out += pm ? "PM" : "AM";
        else if (t.text == "am/pm") out += pm ? "pm" : "am";
        else if (t.text == "A/P") out += pm ? "P" : "A";
        else out += pm ? "p" : "a";
        break;
      }
    }
  }
  return out;
}

std::string formatDate(Date date, std::string_view pattern) {
  // Only the first section of a date pattern is used.
  return renderDate(date, parseDatePattern(sections(pattern)[0]));
}

// ---------------------------------------------------------------------------------------------
// Texts

std::string formatText(const std::string& text, std::string_view pattern) {
  std::string_view p = sections(pattern)[0];
  struct Element {
    bool placeholder;
    char kind;  // '@' or '&'
    std::string text;
  };
  std::vector<Element> elements;
  // The last "<" or ">" wins and applies to the whole text before it is distributed over the
  // placeholders.
  int caseMode = 0;  // 1 upper, -1 lower
  bool leftToRight = false;
  int placeholders = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    if (c == '@' || c == '&') {
      elements.push_back({true, c, {}});
      ++placeholders;
    } else if (c == '>') {
      caseMode = 1;
    } else if (c == '<') {
      caseMode = -1;
    } else if (c == '!') {
      leftToRight = true;
    } else if (c == '"') {
      const std::size_t end = p.find('"', i + 1);
      elements.push_back({false, 0, std::string(p.substr(i + 1, (end == std::string_view::npos ? p.size() : end) - i - 1))});
      i = end == std::string_view::npos ? p.size() : end;
    } else if (c == '\\') {
      if (i + 1 < p.size()) elements.push_back({false, 0, std::string(1, p[++i])});
    } else {
      elements.push_back({false, 0, std::string(1, c)});
    }
  }
  const std::string value = caseMode > 0 ? UCase(text) : caseMode < 0 ? LCase(text) : text;
  if (placeholders == 0) {
    // Without placeholders the cased text comes first and every literal follows it, so ">" shows
    // "abc" as "ABC".
    std::string out = value;
    for (const auto& e : elements) out += e.text;
    return out;
  }
  // One character per placeholder; surplus characters stay with the first placeholder (right
  // aligned) or the last one (left aligned with "!").
  std::vector<std::string> chars;
  // Splits by characters rather than bytes, through Len and Mid.
  for (std::int64_t i = 1, n = Len(value); i <= n; ++i) chars.push_back(Mid(value, i, 1));
  const auto count = static_cast<int>(chars.size());
  std::vector<std::string> slot(static_cast<std::size_t>(placeholders));
  std::vector<bool> filled(static_cast<std::size_t>(placeholders), false);
  if (!leftToRight) {
    // Right aligned: "@@@" with "ab" has offset 1, so slot 0 stays empty and slots 1–2 get "a" and
    // "b"; "@@" with "abcd" puts "abc" in slot 0 and "d" in slot 1.
    const int offset = placeholders - count;
    for (int k = 0; k < placeholders; ++k) {
      const int idx = k - offset;
      if (k == 0 && offset < 0) {
        for (int j = 0; j <= -offset; ++j) slot[0] += chars[static_cast<std::size_t>(j)];
        filled[0] = true;
      } else if (idx >= 0 && idx < count) {
        slot[static_cast<std::size_t>(k)] = chars[static_cast<std::size_t>(idx)];
        filled[static_cast<std::size_t>(k)] = true;
      }
    }
  } else {
    // Left aligned: "!@@" with "abcd" fills slot 0 with "a", and the surplus "bcd" joins the last
    // slot.
    for (int k = 0; k < placeholders; ++k) {
      if (k < count) {
        slot[static_cast<std::size_t>(k)] = chars[static_cast<std::size_t>(k)];
        filled[static_cast<std::size_t>(k)] = true;
      }
    }
    for (int j = placeholders; j < count; ++j) slot[static_cast<std::size_t>(placeholders - 1)] += chars[static_cast<std::size_t>(j)];
  }
  std::string out;
  int k = 0;
  for (const auto& e : elements) {
    if (!e.placeholder) {
      out += e.text;
      continue;
    }
    const auto idx = static_cast<std::size_t>(k++);
    // An unfilled "@" prints a space and an unfilled "&" prints nothing, so "@@@" shows "ab" as "
    // ab".
    if (filled[idx]) {
      out += slot[idx];
    } else if (e.kind == '@') {
      out += ' ';
    }
  }
  return out;
}

// ---------------------------------------------------------------------------------------------

DecimalText decimalOfVariant(const Variant& v) {
  // Currency is exact from its value scaled by 10^4, Single uses 7 significant digits, and the
  // integer kinds, Boolean and Empty become exact whole numbers; everything else uses 15
  // significant digits.
  switch (v.type()) {
    case VarType::Currency:
      return detail::decimalOfScaled(v.toCurrency().raw(), 4);
    case VarType::Single:
      return detail::decimalOf(v.toDouble(), 7);
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Boolean:
    case VarType::Empty:
      return detail::decimalOfScaled(static_cast<std::int64_t>(v.toDouble()), 0);
    default:
      return detail::decimalOf(v.toDouble(), 15);
  }
}

// pattern is in/out: a pattern-based name rewrites it and returns nothing so Format continues with
// the new pattern; a result-producing name returns the finished text; any other name returns
// nothing and leaves pattern as the literal pattern.
std::optional<std::string> namedFormat(const Variant& value, std::string_view name, std::string_view& pattern) {
  struct Named {
    std::string_view name;
    std::string_view pattern;
  };
  static constexpr Named kNamed[] = {
      {"Currency", "$#,##0.00"},       {"Fixed", "0.00"},         {"Standard", "#,##0.00"},
      {"Percent", "0.00%"},            {"Scientific", "0.00E+00"}, {"Short Date", kShortDate},
      {"Long Date", kLongDate},        {"Medium Date", "dd-mmm-yy"}, {"Long Time", kLongTime},
      {"Medium Time", "hh:mm AM/PM"},  {"Short Time", "hh:mm"},
  };
  for (const auto& n : kNamed) {
    // Names match ignoring ASCII case, so "short date" finds "Short Date".
    if (equalsNoCase(name, n.name)) {
      pattern = n.pattern;
      return std::nullopt;
    }
  }
  // A string that reads as a number is tested by that number, and an unreadable string comes back
  // unchanged; other values are tested as doubles, where any non-zero value is the first word.
  auto truth = [&](const char* yes, const char* no) -> std::string {
    if (const std::string* s = value.ifString()) {
      const auto num = detail::parseNumberText(*s);
      if (!num) return *s;
      return *num != 0.0 ? yes : no;
    }
    return value.toDouble() != 0.0 ? yes : no;
  };
  if (equalsNoCase(name, "Yes/No")) return truth("Yes", "No");
  if (equalsNoCase(name, "True/False")) return truth("True", "False");
  if (equalsNoCase(name, "On/Off")) return truth("On", "Off");
  if (equalsNoCase(name, "General Number")) {
    // Numeric text is shown as the default double text, a Date as its serial number, and any other
    // value through toString.
    if (const std::string* s = value.ifString()) {
      const auto num = detail::parseNumberText(*s);
      return num ? detail::formatDouble(*num, false) : *s;
    }
    if (value.type() == VarType::Date) return detail::formatDouble(value.toDouble(), false);
    return value.toString();
  }
  if (equalsNoCase(name, "General Date")) {
    // A string is tried as a date first, then as a serial number, and otherwise returned
    // unchanged.
    if (const std::string* s = value.ifString()) {
      if (const auto d = detail::parseDateText(*s)) return d->toString();
      if (const auto num = detail::parseNumberText(*s)) return Date::fromSerial(*num).toString();
      return *s;
    }
    return value.toDate().toString();
  }
  return std::nullopt;
}

}  // namespace

std::string Format(const Variant& value, std::string_view pattern) {
  // An empty pattern gives the plain text of the value, or an empty string for Null.
  if (pattern.empty()) return value.isNull() ? std::string() : value.toString();
  // name and pattern are separate views, so namedFormat can rewrite pattern while still reading
  // the original name; it sees Empty in place of Null, and any text it makes for Null is replaced
  // by an empty string.
  if (auto named = namedFormat(value.isNull() ? Variant() : value, pattern, pattern)) {
    return value.isNull() ? std::string() : *named;
  }
  const Kind kind = classify(pattern);
  if (value.isNull()) {
    // A fourth section is the text for Null.
    const auto secs = sections(pattern);
    // Only a numeric pattern with a fourth section prints anything for Null; that section has no
    // unquoted ";", so formatNumber formats zero with it.
    if (kind == Kind::Number && secs.size() >= 4) return formatNumber(DecimalText{}, secs[3]);
    return {};
  }
  switch (kind) {
    case Kind::Number: {
      if (const std::string* s = value.ifString()) {
        // Text is tried as a number first, then as a date shown by its serial number, and is
        // otherwise returned unchanged.
        if (const auto num = detail::parseNumberText(*s)) return formatNumber(detail::decimalOf(*num, 15), pattern);
        if (const auto d = detail::parseDateText(*s)) return formatNumber(detail::decimalOf(d->serial(), 15), pattern);
        return *s;
      }
      return formatNumber(decimalOfVariant(value), pattern);
    }
    case Kind::DateTime: {
      if (const std::string* s = value.ifString()) {
        if (const auto d = detail::parseDateText(*s)) return formatDate(*d, pattern);
        if (const auto num = detail::parseNumberText(*s)) return formatDate(Date::fromSerial(*num), pattern);
        return *s;
      }
      return formatDate(value.toDate(), pattern);
    }
    case Kind::Text:
      return formatText(value.toString(), pattern);
  }
  return value.toString();
}

}  // namespace vb
