/*
 * Implements the behaviour of masked, numeric, date and time entry boxes and a date picker:
 * parsing values from text, formatting them for display, and applying keystrokes, pastes and focus
 * changes. MaskEdBox keeps one cell per parsed mask position and builds its shown text from cells,
 * literals and the prompt. NumberBox, DateBox and TimeBox share the ValueBox edit cycle: focus
 * copies the value into editText as "fresh" fully selected text, keys change editText and reparse
 * it, and leaving focus returns to the formatted value. Changes of value go through store-like
 * helpers that compare with sameValue, so Change is raised only when the value really differs.
 */
#include "platform/forms/inputs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

#include "platform/forms/desktop.h"
#include "platform/forms/internal.h"
#include "platform/forms/props.h"
#include "platform/vb/strings.h"

namespace forms {

using detail::raise;
using detail::TextEdit;

namespace {

[[noreturn]] void invalidValue() { raise(kErrInvalidPropertyValue, "Invalid property value"); }

// Accepts ASCII letters plus a fixed set of codes above 127, as produced by detail::ansiCode.
bool isLetterCode(int c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7) ||
         c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}

// Each mask character becomes one position; ">" and "<" produce no position and only set the case
// mode applied to every later position until the other marker appears.
std::vector<MaskPosition> parseMask(std::string_view mask) {
  std::vector<MaskPosition> out;
  int caseMode = 0;
  const auto chars = detail::utf8Chars(mask);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const std::string& c = chars[i];
    MaskPosition p;
    p.caseConversion = caseMode;
    // A backslash makes the next character a literal; a backslash that ends the mask has nothing
    // to escape and falls through to the final branch, becoming a literal itself.
    if (c == "\\" && i + 1 < chars.size()) {
      p.literal = chars[++i];
    } else if (c == ">") {
      caseMode = 1;
      continue;
    } else if (c == "<") {
      caseMode = -1;
      continue;
    } else if (c == "#") {
      p.type = MaskPosition::Type::Digit;
    } else if (c == "9") {
      p.type = MaskPosition::Type::Digit;
      p.optional = true;
    } else if (c == "?") {
      p.type = MaskPosition::Type::Letter;
    } else if (c == "A") {
      p.type = MaskPosition::Type::AlphaNumeric;
    } else if (c == "a") {
      p.type = MaskPosition::Type::AlphaNumeric;
      p.optional = true;
    } else if (c == "&") {
      p.type = MaskPosition::Type::Any;
    } else if (c == "C") {
      p.type = MaskPosition::Type::Any;
      p.optional = true;
    } else {
      p.literal = c;
    }
    out.push_back(p);
  }
  return out;
}

// Null and Empty each match only themselves, and other values must share a type as well as be
// equal, so Currency 1 and Double 1 count as different and a store of one over the other still
// raises Change.
bool sameValue(const vb::Variant& a, const vb::Variant& b) {
  if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
  if (a.isEmpty() || b.isEmpty()) return a.isEmpty() && b.isEmpty();
  return a.type() == b.type() && a.equals(b);
}

// Null shows as empty text rather than going through Format.
std::string numberText(const vb::Variant& v, const std::string& pattern) {
  if (v.isNull()) return {};
  return vb::Format(v, pattern);
}

// A plain decimal ("-1500.10", "7", ".5": sign, digits, point) whose value has at most four
// decimals, as the Currency it is exactly; nothing for any other text or beyond Currency's range.
std::optional<vb::Currency> exactAmount(std::string_view text) {
  std::size_t i = 0;
  // A single leading sign is allowed; "+" and "-" add no digit, so "-" alone is refused by the
  // digits check below.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::size_t digits = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++digits;
  std::size_t decimals = 0;
  if (i < text.size() && text[i] == '.') {
    std::size_t zeros = 0;  // trailing zeros add no decimal to the value
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      ++digits;
      zeros = text[i] == '0' ? zeros + 1 : 0;
      ++decimals;
    }
    // Example: "1.2500" counts 5 digits and 4 decimals, but the 2 trailing zeros bring decimals to
    // 2, so it is accepted; "0.00001" keeps 5 decimals and is refused.
    decimals -= zeros;
  }
  // Any character left unread (an exponent, a second point, a letter) refuses the text, as does
  // text with no digit at all.
  if (i != text.size() || digits == 0 || decimals > 4) return std::nullopt;
  return vb::Currency::parse(text);
}

// A number as the box holds it: a Currency when its shortest decimal form has at most four
// decimals and fits, else the Double itself.
vb::Variant amountOf(double d) {
  // Infinities, NaN and magnitudes of 1e15 or more stay Double without trying the fixed form.
  if (!std::isfinite(d) || std::fabs(d) >= 1e15) return vb::Variant(d);
  char buffer[64];
  // With no precision given, to_chars writes the shortest fixed text that reads back as the same
  // double, so 0.1 gives "0.1" and becomes Currency, while 0.1 + 0.2 gives "0.30000000000000004"
  // and stays Double.
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::fixed);
  // Tiny magnitudes such as 1e-300 need hundreds of characters in fixed form, overflow the buffer
  // and are kept as Double.
  if (r.ec != std::errc()) return vb::Variant(d);
  if (auto c = exactAmount(std::string_view(buffer, static_cast<std::size_t>(r.ptr - buffer)))) {
    return vb::Variant(*c);
  }
  return vb::Variant(d);
}

// The number a text shows: thousands commas, dollar signs and blanks ignored; read exactly when
// it is a plain decimal, else as Val reads it; Null for nothing.
vb::Variant parseNumber(std::string_view text) {
  std::string cleaned;
  for (char c : text) {
    // Example: "$1,500.10" is cleaned to "1500.10" and read exactly as Currency; "1e3" fails the
    // exact reading and goes through Val to 1000, which amountOf turns into Currency.
    if (c == ',' || c == '$' || c == ' ') continue;
    cleaned += c;
  }
  if (cleaned.empty()) return vb::Variant(vb::Null);
  if (auto c = exactAmount(cleaned)) return vb::Variant(*c);
  return amountOf(vb::Val(cleaned));
}

// The picker's custom format letters in the pattern letters of Format.
std::string pickerPattern(std::string_view custom) {
  std::string out;
  bool ampm = false;
  // Letters are read in runs of the same character so the run length can pick the Format letter
  // count, e.g. "dd MMM yyyy" becomes "dd mmm yyyy" and "h:mm tt" becomes "h:nn AM/PM".
  for (std::size_t i = 0; i < custom.size();) {
    const char c = custom[i];
    std::size_t run = 1;
    while (i + run < custom.size() && custom[i + run] == c) ++run;
    if (c == '\'') {
      // Text between single quotes is copied with each character escaped so Format shows it as is;
      // an unclosed quote makes the rest of the pattern literal.
      const std::size_t end = custom.find('\'', i + 1);
      const std::string_view literal =
          custom.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1);
      for (char l : literal) {
        out += '\\';
        out += l;
      }
      i = end == std::string_view::npos ? custom.size() : end + 1;
      continue;
    }
    switch (c) {
      case 'd': out += std::string(run, 'd'); break;
      case 'M': out += std::string(run, 'm'); break;
      // One or two "y" give a two-digit year, three or more a four-digit year.
      case 'y': out += run >= 3 ? "yyyy" : "yy"; break;
      // A 12-hour "h" notes that an AM/PM marker is needed; "H" gives the same hour letters
      // without one.
      case 'h': out += std::string(std::min<std::size_t>(run, 2), 'h'); ampm = true; break;
      case 'H': out += std::string(std::min<std::size_t>(run, 2), 'h'); break;
      // Minutes use "n" in Format because "m" there means month.
      case 'm': out += std::string(std::min<std::size_t>(run, 2), 'n'); break;
      case 's': out += std::string(std::min<std::size_t>(run, 2), 's'); break;
      case 't': out += "AM/PM"; ampm = false; break;
      default: out += std::string(run, c); break;
    }
    i += run;
  }
  // A 12-hour hour with no "t" in the custom format still gets " AM/PM" appended; the find keeps
  // it from appearing twice when "h" follows a "t".
  if (ampm && out.find("AM/PM") == std::string::npos) out += " AM/PM";
  return out;
}

}  // namespace

// ---- What the boxes of shaped values share.

template <class D, class S>
int ShownTextBox<D, S>::SelStart() const {
  this->touch();
  return this->s_.selStart;
}
template <class D, class S>
D& ShownTextBox<D, S>::SelStart(int v) {
  this->touch();
  // Positions are counted in UTF-8 characters of the shown text; e.g. with 5 shown characters
  // SelStart(9) becomes 5, and any selection length is dropped.
  const int len = static_cast<int>(detail::utf8Length(shown()));
  this->s_.selStart = std::clamp(v, 0, len);
  this->s_.selLength = 0;
  this->changed(Prop::Selection);
  return this->self();
}
template <class D, class S>
int ShownTextBox<D, S>::SelLength() const {
  this->touch();
  return this->s_.selLength;
}
template <class D, class S>
D& ShownTextBox<D, S>::SelLength(int v) {
  this->touch();
  const int len = static_cast<int>(detail::utf8Length(shown()));
  // The length is clamped to what remains after SelStart, so with 5 characters and SelStart 3,
  // SelLength(10) becomes 2.
  this->s_.selLength = std::clamp(v, 0, len - this->s_.selStart);
  this->changed(Prop::Selection);
  return this->self();
}

// The member templates are defined here, so each box type that uses them is instantiated
// explicitly for other translation units to link against.
template class ShownTextBox<MaskEdBox, MaskState>;
template class ShownTextBox<NumberBox, NumberBoxState>;
template class ShownTextBox<DateBox, DateBoxState>;
template class ShownTextBox<TimeBox, DateBoxState>;

template <class D, class S>
void ValueBox<D, S>::beginEdit(std::string text) {
  auto& s = this->s_;
  s.editing = true;
  // Fresh marks the fully selected starting text: the first typed key goes through dropFreshText
  // and replaces it all.
  s.fresh = true;
  s.editText = std::move(text);
  s.selStart = 0;
  s.selLength = static_cast<int>(detail::utf8Length(s.editText));
  this->changed(Prop::Text);
}
template <class D, class S>
void ValueBox<D, S>::dropFreshText() {
  auto& s = this->s_;
  // Once fresh has been cleared by a caret move or an earlier key, the text is kept and edited in
  // place.
  if (!s.fresh) return;
  s.editText.clear();
  s.selStart = s.selLength = 0;
  s.fresh = false;
}

template <class D, class S>
bool ValueBox<D, S>::caretKey(int keyCode) {
  auto& s = this->s_;
  // Caret keys act only while editing; moving the caret also clears fresh, so the next key inserts
  // at the caret instead of replacing the whole text.
  if (!s.editing || !TextEdit{s.editText, s.selStart, s.selLength}.caretKey(keyCode)) return false;
  s.fresh = false;
  this->changed(Prop::Selection);
  return true;
}

template class ValueBox<NumberBox, NumberBoxState>;
template class ValueBox<DateBox, DateBoxState>;
template class ValueBox<TimeBox, DateBoxState>;

// ---- MaskEdBox.

MaskEdBox::MaskEdBox(Host host, std::string name, std::string mask)
    : ShownTextBox(host, std::move(name), Kind::MaskEdBox) {
  s_.mask = std::move(mask);
  s_.positions = parseMask(s_.mask);
  // An empty cell means an unfilled position; cells always has one entry per position.
  s_.cells.assign(s_.positions.size(), std::string());
  useWindowColours();
}

const std::string& MaskEdBox::Mask() const {
  touch();
  return s_.mask;
}

MaskEdBox& MaskEdBox::Mask(std::string v) {
  touch();
  const std::string before = shown();
  s_.mask = std::move(v);
  s_.positions = parseMask(s_.mask);
  // Setting a mask drops every typed cell; edited then raises Change only if the shown text
  // differs.
  s_.cells.assign(s_.positions.size(), std::string());
  s_.selStart = s_.selLength = 0;
  changed(Prop::Format);
  edited(before);
  return *this;
}

std::string MaskEdBox::shown() const {
  // With no mask the box behaves as a plain text box over s_.plain.
  if (s_.positions.empty()) return s_.plain;
  std::string out;
  for (std::size_t i = 0; i < s_.positions.size(); ++i) {
    const auto& p = s_.positions[i];
    if (p.type == MaskPosition::Type::Literal) {
      out += p.literal;
    } else if (!s_.cells[i].empty()) {
      out += s_.cells[i];
    } else {
      // Unfilled positions show the prompt character only when PromptInclude is set, otherwise a
      // blank; e.g. mask "##/##" with cells "1" and "2" shows "12/  ".
      out += s_.promptInclude ? s_.promptChar : std::string(" ");
    }
  }
  return out;
}

std::string MaskEdBox::Text() const {
  touch();
  return shown();
}

// Checks one character against one position and, when accepted, rewrites ch in place with the
// position's case conversion; literal positions never accept input.
bool MaskEdBox::accepts(const MaskPosition& p, std::string& ch) const {
  const int code = detail::ansiCode(ch);
  bool ok = false;
  switch (p.type) {
    case MaskPosition::Type::Literal: return false;
    // Only optional positions ("9", "a") accept a space as an entry.
    case MaskPosition::Type::Digit: ok = (code >= '0' && code <= '9') || (p.optional && code == ' '); break;
    case MaskPosition::Type::Letter: ok = isLetterCode(code); break;
    case MaskPosition::Type::AlphaNumeric:
      ok = isLetterCode(code) || (code >= '0' && code <= '9') || (p.optional && code == ' ');
      break;
    case MaskPosition::Type::Any: ok = code >= 32; break;
  }
  if (!ok) return false;
  if (p.caseConversion > 0) ch = vb::UCase(ch);
  if (p.caseConversion < 0) ch = vb::LCase(ch);
  return true;
}

// Returns the first non-literal position at or after from, or the position count when none is
// left.
int MaskEdBox::nextInput(int from) const {
  const int n = static_cast<int>(s_.positions.size());
  int p = std::max(0, from);
  while (p < n && s_.positions[static_cast<std::size_t>(p)].type == MaskPosition::Type::Literal) ++p;
  return p;
}

MaskEdBox& MaskEdBox::Text(std::string_view v) {
  touch();
  const std::string before = shown();
  if (s_.positions.empty()) {
    s_.plain = std::string(v);
  } else {
    // Cells are built in a local vector, so a text refused part-way throws before s_.cells is
    // touched and the old content stays.
    std::vector<std::string> cells(s_.positions.size());
    const int n = static_cast<int>(s_.positions.size());
    int pos = 0;
    for (const std::string& ch : detail::utf8Chars(v)) {
      if (pos >= n) invalidValue();
      const auto& here = s_.positions[static_cast<std::size_t>(pos)];
      if (here.type == MaskPosition::Type::Literal) {
        // A character equal to the literal steps over it; any other character skips forward to the
        // next input position and is tried there, so for mask "(###)" the text "123" fills the
        // three digits.
        if (ch == here.literal) {
          ++pos;
          continue;
        }
        pos = nextInput(pos);
        if (pos >= n) invalidValue();
      }
      std::string copy = ch;
      // A prompt character or a blank leaves the cell unfilled, except that a blank is stored
      // where an optional position accepts it.
      if (ch == s_.promptChar || ch == " ") {
        if (ch == " " && accepts(s_.positions[static_cast<std::size_t>(pos)], copy)) {
          cells[static_cast<std::size_t>(pos)] = copy;
        }
        ++pos;
        continue;
      }
      if (!accepts(s_.positions[static_cast<std::size_t>(pos)], copy)) invalidValue();
      cells[static_cast<std::size_t>(pos)] = copy;
      ++pos;
    }
    s_.cells = std::move(cells);
  }
  s_.selStart = s_.selLength = 0;
  edited(before);
  return *this;
}

std::string MaskEdBox::ClipText() const {
  touch();
  // ClipText drops literals and unfilled cells, so "12/  " from the example above gives "12".
  if (s_.positions.empty()) return s_.plain;
  std::string out;
  for (std::size_t i = 0; i < s_.positions.size(); ++i) {
    if (s_.positions[i].type != MaskPosition::Type::Literal) out += s_.cells[i];
  }
  return out;
}

ZEN_PROP(MaskEdBox, const std::string&, std::string, PromptChar, promptChar, Prop::Text)
ZEN_PROP(MaskEdBox, bool, bool, PromptInclude, promptInclude, Prop::Text)
ZEN_PROP(MaskEdBox, const std::string&, std::string, Format, format, Prop::Format)
ZEN_PROP(MaskEdBox, bool, bool, Locked, locked, Prop::Locked)

int MaskEdBox::MaxLength() const {
  touch();
  // With a mask the length is the number of positions; the stored MaxLength only limits plain,
  // unmasked text.
  return s_.positions.empty() ? s_.maxLength : static_cast<int>(s_.positions.size());
}
MaskEdBox& MaskEdBox::MaxLength(int v) {
  touch();
  s_.maxLength = std::max(0, v);
  return *this;
}
std::string MaskEdBox::SelText() const {
  touch();
  return detail::utf8Mid(shown(), static_cast<std::size_t>(s_.selStart), static_cast<std::size_t>(s_.selLength));
}

// Compares with the shown text captured before the edit; an unchanged text only refreshes the
// selection and raises no Change.
void MaskEdBox::edited(const std::string& before) {
  if (shown() == before) {
    changed(Prop::Selection);
    return;
  }
  changed(Prop::Text);
  ev().Change(Index());
}

bool MaskEdBox::put(const std::string& ch) {
  const int n = static_cast<int>(s_.positions.size());
  // Typing over a selection first clears every cell in it.
  for (int i = s_.selStart; i < std::min(n, s_.selStart + s_.selLength); ++i) s_.cells[static_cast<std::size_t>(i)].clear();
  s_.selLength = 0;
  int pos = s_.selStart;
  // Typing the literal under the caret just steps over it, e.g. "/" in "##/##".
  if (pos < n && s_.positions[static_cast<std::size_t>(pos)].type == MaskPosition::Type::Literal &&
      s_.positions[static_cast<std::size_t>(pos)].literal == ch) {
    s_.selStart = pos + 1;
    return true;
  }
  pos = nextInput(pos);
  if (pos >= n) return false;
  std::string copy = ch;
  if (!accepts(s_.positions[static_cast<std::size_t>(pos)], copy)) return false;
  s_.cells[static_cast<std::size_t>(pos)] = copy;
  // After a stored character the caret lands on the next input position, skipping literals, or at
  // the end.
  s_.selStart = std::min(nextInput(pos + 1), n);
  return true;
}

void MaskEdBox::keyPressDefault(int keyAscii) {
  if (s_.locked) return;
  const std::string before = shown();
  if (s_.positions.empty()) {
    TextEdit e{s_.plain, s_.selStart, s_.selLength};
    if (keyAscii == vbKeyBack) {
      e.backspace();
    } else if (keyAscii >= 32) {
      e.insert(detail::ansiChar(keyAscii), s_.maxLength);
    }
    edited(before);
    return;
  }
  if (keyAscii == vbKeyBack) {
    const int n = static_cast<int>(s_.positions.size());
    if (s_.selLength > 0) {
      for (int i = s_.selStart; i < std::min(n, s_.selStart + s_.selLength); ++i) s_.cells[static_cast<std::size_t>(i)].clear();
      s_.selLength = 0;
    } else {
      // Backspace with no selection clears the nearest input cell before the caret, skipping
      // literals, and moves the caret onto it; at the start it does nothing.
      int p = s_.selStart - 1;
      while (p >= 0 && s_.positions[static_cast<std::size_t>(p)].type == MaskPosition::Type::Literal) --p;
      if (p >= 0) {
        s_.cells[static_cast<std::size_t>(p)].clear();
        s_.selStart = p;
      }
    }
  } else if (keyAscii >= 32) {
    if (!put(detail::ansiChar(keyAscii))) desktop().beep();
  }
  edited(before);
}

bool MaskEdBox::keyDownDefault(int keyCode, int) {
  const int len = static_cast<int>(detail::utf8Length(shown()));
  const std::string before = shown();
  switch (keyCode) {
    case vbKeyDelete:
      // Delete is swallowed on a locked box so no other handling runs.
      if (s_.locked) return true;
      if (s_.positions.empty()) {
        TextEdit{s_.plain, s_.selStart, s_.selLength}.deleteForward();
      } else {
        const int n = static_cast<int>(s_.positions.size());
        // With no selection Delete clears from the caret through the next input position, so a
        // literal under the caret is stepped past and the input after it is cleared.
        const int end = s_.selLength > 0 ? s_.selStart + s_.selLength : nextInput(s_.selStart) + 1;
        for (int i = s_.selStart; i < std::min(n, end); ++i) s_.cells[static_cast<std::size_t>(i)].clear();
        s_.selLength = 0;
      }
      edited(before);
      return true;
    // Arrow, Home and End keys move within the shown characters and always collapse the selection.
    case vbKeyLeft: s_.selStart = std::max(0, s_.selStart - 1); break;
    case vbKeyRight: s_.selStart = std::min(len, s_.selStart + 1); break;
    case vbKeyHome: s_.selStart = 0; break;
    case vbKeyEnd: s_.selStart = len; break;
    default: return false;
  }
  s_.selLength = 0;
  changed(Prop::Selection);
  return true;
}

bool MaskEdBox::paste(std::string_view text) {
  if (s_.locked) return false;
  const std::string before = shown();
  if (s_.positions.empty()) {
    TextEdit{s_.plain, s_.selStart, s_.selLength}.insert(text, s_.maxLength);
  } else {
    for (const auto& ch : detail::utf8Chars(text)) {
      // Pasting stops at the first character no position accepts; what was placed before it stays,
      // and true is returned unless the box is locked.
      if (!put(ch)) break;
    }
  }
  edited(before);
  return true;
}

void MaskEdBox::focusArrived(bool byTab) {
  const int len = static_cast<int>(detail::utf8Length(shown()));
  if (byTab) {
    // Tabbing in selects the whole shown text.
    s_.selStart = 0;
    s_.selLength = len;
  } else {
    // A click puts the caret after the last character typed.
    int end = 0;
    for (std::size_t i = 0; i < s_.cells.size(); ++i) {
      if (!s_.cells[i].empty()) end = static_cast<int>(i) + 1;
    }
    s_.selStart = s_.positions.empty() ? len : end;
    s_.selLength = 0;
  }
  changed(Prop::Selection);
}

// ---- DTPicker.

DTPicker::DTPicker(Host host, std::string name) : Widget(host, std::move(name), Kind::DTPicker) {
  // Starts on today's date without a time, within a range from 1601-01-01 to 9999-12-31.
  s_.value = vb::Variant(desktop().now().dateOnly());
  s_.minDate = *vb::Date::fromParts(1601, 1, 1);
  s_.maxDate = *vb::Date::fromParts(9999, 12, 31);
  useWindowColours();
}

vb::Variant DTPicker::Value() const {
  touch();
  return s_.value;
}

DTPicker& DTPicker::Value(const vb::Variant& v) {
  touch();
  vb::Variant next;
  // Null or Empty is allowed only when the picker has a check box and is stored as Null;
  // out-of-range dates throw.
  if (v.isNull() || v.isEmpty()) {
    if (!s_.checkBox) invalidValue();
    next = vb::Variant(vb::Null);
  } else {
    const vb::Date d = v.toDate();
    if (d < s_.minDate || d > s_.maxDate) invalidValue();
    next = vb::Variant(d);
  }
  // Setting the current value again raises no Change.
  if (sameValue(next, s_.value)) return *this;
  s_.value = next;
  changed(Prop::Value);
  ev().Change(Index());
  return *this;
}

vb::Date DTPicker::MinDate() const {
  touch();
  return s_.minDate;
}
DTPicker& DTPicker::MinDate(vb::Date v) {
  touch();
  s_.minDate = v;
  return *this;
}
vb::Date DTPicker::MaxDate() const {
  touch();
  return s_.maxDate;
}
DTPicker& DTPicker::MaxDate(vb::Date v) {
  touch();
  s_.maxDate = v;
  return *this;
}
ZEN_PROP(DTPicker, bool, bool, CheckBox, checkBox, Prop::Appearance)
ZEN_PROP(DTPicker, int, int, Format, format, Prop::Format)
ZEN_PROP(DTPicker, const std::string&, std::string, CustomFormat, customFormat, Prop::Format)

int DTPicker::Year() const {
  const auto v = Value();
  // Year, Month and Day read 0 while the value is Null.
  return v.isNull() ? 0 : v.toDate().year();
}
int DTPicker::Month() const {
  const auto v = Value();
  return v.isNull() ? 0 : v.toDate().month();
}
int DTPicker::Day() const {
  const auto v = Value();
  return v.isNull() ? 0 : v.toDate().day();
}

std::string DTPicker::Text() const {
  touch();
  if (s_.value.isNull()) return {};
  switch (s_.format) {
    case dtpLongDate: return vb::Format(s_.value, "Long Date");
    case dtpTime: return vb::Format(s_.value, "Long Time");
    case dtpCustom: return vb::Format(s_.value, pickerPattern(s_.customFormat));
    // Any format other than long date, time or custom shows the short "dd/mm/yyyy" form.
    default: return vb::Format(s_.value, "dd/mm/yyyy");
  }
}

// Refused values return false before any event, so DropDown and CloseUp are raised only around a
// value that will be accepted, with Change between them when it differs.
bool DTPicker::pick(const vb::Variant& v) {
  if (v.isNull() || v.isEmpty()) {
    if (!s_.checkBox) return false;
  } else {
    const vb::Date d = v.toDate();
    if (d < s_.minDate || d > s_.maxDate) return false;
  }
  ev().DropDown(Index());
  Value(v);
  ev().CloseUp(Index());
  return true;
}

bool DTPicker::keyDownDefault(int keyCode, int) {
  if ((keyCode != vbKeyUp && keyCode != vbKeyDown) || s_.value.isNull()) return false;
  // Up and Down step one day; a step past MinDate or MaxDate is ignored but the key is still
  // reported as handled.
  const vb::Date d = vb::DateAdd("d", keyCode == vbKeyUp ? 1 : -1, s_.value.toDate());
  if (d >= s_.minDate && d <= s_.maxDate) Value(vb::Variant(d));
  return true;
}

void DTPicker::userClick() { ev().Click(Index()); }

// ---- NumberBox.

NumberBox::NumberBox(Host host, std::string name, std::string displayFormat)
    : ValueBox(host, std::move(name), Kind::NumberBox) {
  // A new box holds Currency zero rather than Null.
  s_.value = vb::Variant(vb::Currency());
  s_.displayFormat = std::move(displayFormat);
  useWindowColours();
}

std::string NumberBox::shown() const {
  if (s_.editing) return s_.editText;
  // DisplayFormat applies when not editing; when it is empty, Format is used instead.
  return numberText(s_.value, s_.displayFormat.empty() ? s_.format : s_.displayFormat);
}

vb::Variant NumberBox::Value() const {
  touch();
  return s_.value;
}

NumberBox& NumberBox::Value(const vb::Variant& v) {
  touch();
  if (v.isNull() || v.isEmpty()) {
    store(vb::Variant(vb::Null));
    return *this;
  }
  vb::Variant next;
  // Currency is kept as given; strings are read exactly when they are a plain decimal and
  // otherwise through Val; other types go through Double and amountOf.
  if (v.type() == vb::VarType::Currency) {
    next = v;
  } else if (const std::string* text = v.ifString()) {
    const auto exact = exactAmount(vb::Trim(*text));
    next = exact ? vb::Variant(*exact) : amountOf(vb::Val(*text));
  } else {
    next = amountOf(v.toDouble());
  }
  const double d = next.toDouble();
  // The range check throws for a value outside MinValue..MaxValue; Null never reaches it and is
  // always accepted.
  if (d < s_.minValue || d > s_.maxValue) invalidValue();
  store(std::move(next));
  return *this;
}

void NumberBox::store(vb::Variant v) {
  if (sameValue(v, s_.value)) return;
  s_.value = std::move(v);
  // While editing, the typed text is replaced by the new value in the edit Format and the caret
  // goes to the start.
  if (s_.editing) {
    s_.editText = numberText(s_.value, s_.format);
    s_.selStart = s_.selLength = 0;
  }
  changed(Prop::Value);
  ev().Change(Index());
}

bool NumberBox::ValueIsNull() const {
  touch();
  return s_.value.isNull();
}

NumberBox& NumberBox::ValueIsNull(bool v) {
  touch();
  // Clearing ValueIsNull restores zero only when the value is actually Null; a non-null value is
  // left alone.
  if (v) store(vb::Variant(vb::Null));
  else if (s_.value.isNull()) store(vb::Variant(vb::Currency()));
  return *this;
}

std::string NumberBox::Text() const {
  touch();
  return shown();
}

// Text goes through parseNumber, so empty or blank-only text sets Null and commas and dollar signs
// are ignored.
NumberBox& NumberBox::Text(std::string_view v) { return Value(parseNumber(v)); }

ZEN_PROP(NumberBox, const std::string&, std::string, Format, format, Prop::Format)
ZEN_PROP(NumberBox, const std::string&, std::string, DisplayFormat, displayFormat, Prop::Format)
ZEN_PROP(NumberBox, double, double, MinValue, minValue, Prop::Format)
ZEN_PROP(NumberBox, double, double, MaxValue, maxValue, Prop::Format)
ZEN_PROP(NumberBox, bool, bool, ReadOnly, readOnly, Prop::Locked)
ZEN_PROP(NumberBox, int, int, Alignment, alignment, Prop::Appearance)

void NumberBox::onGotFocus() { beginEdit(numberText(s_.value, s_.format)); }

void NumberBox::onLostFocus() {
  s_.editing = false;
  s_.fresh = false;
  if (!s_.value.isNull()) {
    const double d = s_.value.toDouble();
    // Leaving focus pulls a typed value back into range, e.g. with MinValue 10 a typed 5 becomes
    // Currency 10.
    const double clamped = std::clamp(d, s_.minValue, s_.maxValue);
    if (clamped != d) store(amountOf(clamped));
  }
  changed(Prop::Text);
}

// Each change of the typed text raises Change, as a text box does.
void NumberBox::editedText() {
  vb::Variant v = parseNumber(s_.editText);
  // A lone sign or point counts as zero while typing.
  if (s_.editText == "-" || s_.editText == "." || s_.editText == "-.") v = vb::Variant(vb::Currency());
  s_.value = v;
  changed(Prop::Value);
  ev().Change(Index());
}

void NumberBox::keyPressDefault(int keyAscii) {
  if (s_.readOnly) return;
  if (!s_.editing) {
    s_.editing = true;
    s_.editText = numberText(s_.value, s_.format);
  }
  // The text and caret are saved so a keystroke that would leave the value out of range can be
  // undone.
  const std::string saved = s_.editText;
  const int savedStart = s_.selStart, savedLength = s_.selLength;
  const bool digit = keyAscii >= '0' && keyAscii <= '9';
  // Only digits, a point, a minus and Backspace are let through; anything else beeps and changes
  // nothing.
  if (!digit && keyAscii != '.' && keyAscii != '-' && keyAscii != vbKeyBack) {
    desktop().beep();
    return;
  }
  dropFreshText();
  TextEdit e{s_.editText, s_.selStart, s_.selLength};
  if (keyAscii == vbKeyBack) {
    e.backspace();
  } else if (digit) {
    e.insert(std::string(1, static_cast<char>(keyAscii)), 0);
  } else if (keyAscii == '.') {
    // A second point is ignored.
    if (s_.editText.find('.') == std::string::npos) e.insert(".", 0);
  } else if (keyAscii == '-') {
    // The minus always goes to the front, only when negatives are allowed and none is there yet;
    // the caret shifts right by one to stay on the same character.
    if (s_.minValue < 0 && s_.editText.find('-') == std::string::npos) {
      s_.editText.insert(0, "-");
      ++s_.selStart;
    }
  }
  const vb::Variant v = parseNumber(s_.editText);
  // Values above MaxValue are refused at once, but a positive value below MinValue is let through
  // while typing and clamped on leaving focus; e.g. with MaxValue 100, "10" then "0" gives "100",
  // and one more "0" is refused and beeps.
  if (!v.isNull() && (v.toDouble() > s_.maxValue || (v.toDouble() < 0 && v.toDouble() < s_.minValue))) {
    s_.editText = saved;
    s_.selStart = savedStart;
    s_.selLength = savedLength;
    desktop().beep();
    return;
  }
  if (s_.editText != saved) editedText();
}

// Tabbing in, or the program's SetFocus (a box set back after a refusal, even while it kept the
// focus): the whole text is selected and the first key typed replaces it.
void NumberBox::focusArrived(bool byTab) {
  if (byTab) beginEdit(numberText(s_.value, s_.format));
}

bool NumberBox::keyDownDefault(int keyCode, int) {
  if (caretKey(keyCode)) return true;
  if (keyCode != vbKeyDelete) return false;
  if (s_.readOnly) return true;
  // Delete on the fresh text removes all of it; otherwise it deletes forward at the caret.
  if (s_.fresh) {
    dropFreshText();
  } else {
    TextEdit{s_.editText, s_.selStart, s_.selLength}.deleteForward();
  }
  editedText();
  return true;
}

// ---- DateBox and TimeBox.

template <class D>
std::string DateWidget<D>::shown() const {
  const auto& s = this->s_;
  if (s.editing) return s.editText;
  // Text that did not parse is kept and shown as typed, in place of the Null value it leaves.
  if (!s.invalidText.empty()) return s.invalidText;
  if (s.value.isNull() || s.value.isEmpty()) return {};
  return vb::Format(s.value, s.displayFormat.empty() ? s.format : s.displayFormat);
}

template <class D>
vb::Variant DateWidget<D>::Value() const {
  this->touch();
  // Empty is reported as Null.
  return this->s_.value.isEmpty() ? vb::Variant(vb::Null) : this->s_.value;
}

template <class D>
D& DateWidget<D>::Value(const vb::Variant& v) {
  this->touch();
  if (v.isNull() || v.isEmpty()) {
    store(vb::Variant(vb::Null), {});
  } else if (const std::string* text = v.ifString()) {
    vb::Variant parsed = parse(*text);
    if (parsed.isNull() || !inRange(parsed)) invalidValue();
    store(parsed, {});
  } else {
    vb::Variant d{v.toDate()};
    if (!inRange(d)) invalidValue();
    store(d, {});
  }
  return this->self();
}

template <class D>
bool DateWidget<D>::inRange(const vb::Variant& v) const {
  if (v.isNull() || v.isEmpty()) return true;
  const vb::Date d = v.toDate();
  // An unset MinDate or MaxDate leaves that side unbounded.
  return (!this->s_.minDate || d >= *this->s_.minDate) && (!this->s_.maxDate || d <= *this->s_.maxDate);
}

template <class D>
D& DateWidget<D>::MinDate(vb::Date v) {
  this->touch();
  this->s_.minDate = v;
  return this->self();
}

template <class D>
D& DateWidget<D>::MaxDate(vb::Date v) {
  this->touch();
  this->s_.maxDate = v;
  return this->self();
}

template <class D>
void DateWidget<D>::store(vb::Variant v, std::string invalidText) {
  auto& s = this->s_;
  // A store counts as a change when either the value or the kept invalid text differs.
  if (sameValue(v, s.value) && invalidText == s.invalidText) return;
  s.value = std::move(v);
  s.invalidText = std::move(invalidText);
  if (s.editing) {
    s.editText = !s.invalidText.empty() ? s.invalidText
                 : s.value.isNull()     ? std::string()
                                        : vb::Format(s.value, s.format);
    s.selStart = s.selLength = 0;
  }
  this->changed(Prop::Value);
  this->ev().Change(this->Index());
}

template <class D>
bool DateWidget<D>::ValueIsNull() const {
  return Value().isNull();
}

template <class D>
std::string DateWidget<D>::Text() const {
  this->touch();
  return shown();
}

template <class D>
D& DateWidget<D>::Text(std::string_view v) {
  this->touch();
  const std::string trimmed = vb::Trim(v);
  if (trimmed.empty()) {
    store(vb::Variant(vb::Null), {});
    return this->self();
  }
  vb::Variant parsed = parse(trimmed);
  if (parsed.isNull() || !inRange(parsed)) {
    // Unparseable or out-of-range text is kept untrimmed, exactly as given, with the value Null.
    store(vb::Variant(vb::Null), std::string(v));
  } else {
    store(parsed, {});
  }
  return this->self();
}

template <class D>
const std::string& DateWidget<D>::Format() const {
  this->touch();
  return this->s_.format;
}
template <class D>
D& DateWidget<D>::Format(std::string v) {
  this->touch();
  this->s_.format = std::move(v);
  this->changed(Prop::Format);
  return this->self();
}
template <class D>
const std::string& DateWidget<D>::DisplayFormat() const {
  this->touch();
  return this->s_.displayFormat;
}
template <class D>
D& DateWidget<D>::DisplayFormat(std::string v) {
  this->touch();
  this->s_.displayFormat = std::move(v);
  this->changed(Prop::Format);
  return this->self();
}
template <class D>
bool DateWidget<D>::ReadOnly() const {
  this->touch();
  return this->s_.readOnly;
}
template <class D>
D& DateWidget<D>::ReadOnly(bool v) {
  this->touch();
  this->s_.readOnly = v;
  this->changed(Prop::Locked);
  return this->self();
}
template <class D>
void DateWidget<D>::onGotFocus() {
  const auto& s = this->s_;
  // Editing starts from the invalid text if there is one, otherwise from the value in the edit
  // Format, not DisplayFormat.
  this->beginEdit(!s.invalidText.empty()                     ? s.invalidText
                  : (s.value.isNull() || s.value.isEmpty()) ? std::string()
                                                            : vb::Format(s.value, s.format));
}

template <class D>
void DateWidget<D>::onLostFocus() {
  this->s_.editing = false;
  this->s_.fresh = false;
  this->changed(Prop::Text);
}

template <class D>
void DateWidget<D>::keyPressDefault(int keyAscii) {
  auto& s = this->s_;
  if (s.readOnly) return;
  // Control characters other than Backspace are ignored.
  if (keyAscii != vbKeyBack && keyAscii < 32) return;
  if (!s.editing) {
    s.editing = true;
    s.editText = shown();
  }
  this->dropFreshText();
  TextEdit e{s.editText, s.selStart, s.selLength};
  if (keyAscii == vbKeyBack) {
    e.backspace();
  } else {
    e.insert(detail::ansiChar(keyAscii), 0);
  }
  const std::string typed = s.editText;
  const int start = s.selStart;
  // The typed text is reparsed after every key; blank text is Null, and a parsed date outside the
  // range is treated as unparsed.
  vb::Variant parsed = vb::Trim(typed).empty() ? vb::Variant(vb::Null) : parse(typed);
  if (!inRange(parsed)) parsed = vb::Variant(vb::Null);
  std::string invalid = parsed.isNull() && !vb::Trim(typed).empty() ? typed : std::string();
  if (!sameValue(parsed, s.value) || invalid != s.invalidText) {
    s.value = parsed;
    s.invalidText = invalid;
    this->changed(Prop::Value);
    this->ev().Change(this->Index());
  } else {
    // When neither the value nor the invalid text changed, only the text display is refreshed and
    // no Change is raised.
    this->changed(Prop::Text);
  }
  // Anything run by Change that goes through store would rewrite editText and reset the caret
  // while editing; putting them back keeps what was typed and where the caret was.
  s.editText = typed;
  s.selStart = start;
  s.selLength = 0;
}

template <class D>
void DateWidget<D>::focusArrived(bool byTab) {
  if (byTab) onGotFocus();
}

template <class D>
bool DateWidget<D>::keyDownDefault(int keyCode, int) {
  if (this->caretKey(keyCode)) return true;
  if (keyCode != vbKeyDelete) return false;
  if (this->s_.readOnly) return true;
  this->s_.fresh = false;
  TextEdit{this->s_.editText, this->s_.selStart, this->s_.selLength}.deleteForward();
  const std::string typed = this->s_.editText;
  // The Text setter reparses the remaining text, and store rewrites editText while editing, so the
  // typed text is put back after it.
  Text(typed);
  this->s_.editText = typed;
  return true;
}

template <class D>
DateWidget<D>::DateWidget(Host host, std::string name, Kind kind, std::string format)
    : ValueBox<D, DateBoxState>(host, std::move(name), kind) {
  this->s_.format = std::move(format);
  // Date and time boxes start empty (Null), unlike NumberBox.
  this->s_.value = vb::Variant(vb::Null);
  this->useWindowColours();
}

template class DateWidget<DateBox>;
template class DateWidget<TimeBox>;

DateBox::DateBox(Host host, std::string name, std::string format)
    : DateWidget(host, std::move(name), Kind::DateBox, std::move(format)) {}

vb::Variant DateBox::parse(std::string_view text) const {
  const vb::Variant t{std::string(text)};
  // Text is accepted only when vb::IsDate accepts it, and is then converted with CDate.
  if (!vb::IsDate(t)) return vb::Variant(vb::Null);
  return vb::Variant(vb::CDate(t));
}

TimeBox::TimeBox(Host host, std::string name, std::string format)
    : DateWidget(host, std::move(name), Kind::TimeBox, std::move(format)) {}

vb::Variant TimeBox::parse(std::string_view text) const {
  // The strict time-of-day form is tried first; anything else falls back to the general date
  // reading.
  if (auto t = parseTimeOfDay(text)) return vb::Variant(*t);
  const vb::Variant v{std::string(text)};
  if (!vb::IsDate(v)) return vb::Variant(vb::Null);
  return vb::Variant(vb::CDate(v));
}

std::optional<vb::Date> parseTimeOfDay(std::string_view text) {
  std::string t = vb::UCase(vb::Trim(text));
  int half = 0;
  // A suffix counts only when something precedes it; e.g. "12:30 PM" leaves "12:30" with the PM
  // half.
  for (const char* suffix : {"AM", "A.M.", "PM", "P.M."}) {
    const std::string sfx = suffix;
    if (t.size() > sfx.size() && t.compare(t.size() - sfx.size(), sfx.size(), sfx) == 0) {
      half = sfx[0] == 'A' ? 1 : 2;
      t = vb::Trim(t.substr(0, t.size() - sfx.size()));
      break;
    }
  }
  int parts[3] = {0, 0, 0};
  int count = 0;
  std::size_t i = 0;
  // Reads at most three colon-separated numbers of up to three digits each; a trailing colon, any
  // other character, or a leading non-digit refuses the text.
  while (i < t.size() && count < 3) {
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return std::nullopt;
    int value = 0;
    int digits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])) && digits < 3) {
      value = value * 10 + (t[i] - '0');
      ++i;
      ++digits;
    }
    parts[count++] = value;
    if (i < t.size()) {
      if (t[i] != ':') return std::nullopt;
      ++i;
      if (i == t.size()) return std::nullopt;
    }
  }
  // At least hours and minutes are required, so "7" alone is refused while "7:05" and "7:05:30"
  // are read.
  if (i != t.size() || count < 2) return std::nullopt;
  int h = parts[0];
  if (half) {
    if (h < 1 || h > 12) return std::nullopt;
    // Converts to 24 hours: 12 AM becomes 0, 12 PM stays 12, 3 PM becomes 15.
    h = h % 12 + (half == 2 ? 12 : 0);
  }
  if (h > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
  // The result is a fraction of a day with no date part, e.g. 18:00 gives 64800 / 86400 = 0.75.
  return vb::Date::fromSerial((h * 3600 + parts[1] * 60 + parts[2]) / 86400.0);
}

}  // namespace forms
