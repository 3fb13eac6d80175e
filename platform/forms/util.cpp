// Text helpers of the forms runtime: UTF-8 positions, workstation character codes, the
// comparison lists sort by, access keys.
#include <algorithm>
#include <limits>

#include "platform/forms/constants.h"
#include "platform/forms/internal.h"
#include "platform/vb/strings.h"

namespace forms::detail {
namespace {

// Gives the byte count of a UTF-8 character from its lead byte: 0xxxxxxx is 1, 110xxxxx is 2,
// 1110xxxx is 3 and 11110xxx is 4. A stray continuation byte or an invalid lead counts as one
// byte, so a walk over damaged text still advances.
std::size_t charBytes(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// Upper-case base letter of a Latin-1 code for comparisons (accents folded).
int foldCode(int c) {
  // ASCII lower case is shifted up, so 'b' (98) becomes 'B' (66). The listed codes fold onto a
  // base letter, and anything else is returned unchanged.
  if (c >= 'a' && c <= 'z') return c - 32;
  switch (c) {
    case 0xE1: case 0xC1: case 0xE0: case 0xC0: case 0xE2: case 0xC2: case 0xE4: case 0xC4: return 'A';
    case 0xE9: case 0xC9: case 0xE8: case 0xC8: case 0xEA: case 0xCA: case 0xEB: case 0xCB: return 'E';
    case 0xED: case 0xCD: case 0xEC: case 0xCC: case 0xEE: case 0xCE: case 0xEF: case 0xCF: return 'I';
    case 0xF3: case 0xD3: case 0xF2: case 0xD2: case 0xF4: case 0xD4: case 0xF6: case 0xD6: return 'O';
    case 0xFA: case 0xDA: case 0xF9: case 0xD9: case 0xFB: case 0xDB: case 0xFC: case 0xDC: return 'U';
    // The value is 157. That lies between 'N' * 2 and 'O' * 2, so sortKey can tell it apart from a
    // plain letter.
    case 0xF1: case 0xD1: return 'N' * 2 + 1;  // ñ after n
    case 0xE7: case 0xC7: return 'C';
    default: break;
  }
  if (c >= 'A' && c <= 'Z') return c;
  return c;
}

// Letters A to Z become twice their code, leaving an odd gap after each: 'N' gives 156, the folded
// 157 comes next, and 'O' gives 158. Codes below 'A', such as digits and space, stay below every
// letter. Every other code gets +256, so '[' (91) becomes 347 and sorts after 'Z' (180).
int sortKey(int c) {
  const int f = foldCode(c);
  if (f >= 'A' && f <= 'Z') return f * 2;
  return f == 'N' * 2 + 1 ? f : (f < 'A' ? f : f + 256);
}

}  // namespace

std::size_t utf8Length(std::string_view s) {
  std::size_t n = 0;
  // A cut-short last character still counts as one, because i passes the end and the loop stops.
  for (std::size_t i = 0; i < s.size(); i += charBytes(static_cast<unsigned char>(s[i]))) ++n;
  return n;
}

std::size_t utf8Offset(std::string_view s, std::size_t chars) {
  std::size_t i = 0;
  while (chars > 0 && i < s.size()) {
    i += charBytes(static_cast<unsigned char>(s[i]));
    --chars;
  }
  // The min keeps the offset inside the string when the last character is cut short or chars runs
  // past the end.
  return std::min(i, s.size());
}

std::string utf8Mid(std::string_view s, std::size_t start, std::size_t count) {
  const std::size_t from = utf8Offset(s, start);
  // The count is measured from the start offset. If start is 1, count is 2 and the second
  // character is two bytes long, the result spans three bytes.
  const std::size_t to = from + utf8Offset(s.substr(from), count);
  return std::string(s.substr(from, to - from));
}

std::vector<std::string> utf8Chars(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    // The min stops a lead byte near the end from reading past it; the cut-short bytes become one
    // last element.
    const std::size_t n = std::min(charBytes(static_cast<unsigned char>(s[i])), s.size() - i);
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

// Drops NUL bytes and replaces each malformed UTF-8 sequence with kReplacement; well-formed
// characters pass through unchanged.
std::string editableText(std::string_view s) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead == 0) {
      ++i;
      continue;
    }
    if (lead < 0x80) {
      out += s[i++];
      continue;
    }
    // The length the lead byte announces and the least code point that length may carry.
    std::size_t n = 0;
    char32_t c = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
      n = 2;
      c = lead & 0x1Fu;
      least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      n = 3;
      c = lead & 0x0Fu;
      least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      n = 4;
      c = lead & 0x07u;
      least = 0x10000;
    }
    std::size_t k = 1;
    // Reads only continuation bytes (10xxxxxx), up to the announced length. It stops at the end of
    // s or at any other byte. An invalid lead leaves n at 0 and k at 1.
    while (n > 0 && k < n && i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80) {
      c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
      ++k;
    }
    // Rejects a cut-short sequence, an overlong form (for example C0 80 decodes to 0, below least
    // 0x80), anything above 0x10FFFF and the surrogate range.
    const bool wellFormed =
        n > 0 && k == n && c >= least && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
    if (wellFormed)
      out.append(s.substr(i, n));
    else
      out += kReplacement;
    // Advances past the bytes examined, so a bad sequence gives one replacement, and the byte that
    // stopped it is read again as a new lead.
    i += k;
  }
  return out;
}

// An empty character gives 0 without calling vb::Asc.
int ansiCode(std::string_view ch) { return ch.empty() ? 0 : vb::Asc(ch); }

// Only the low byte is used, so 0x141 gives the same character as 0x41.
std::string ansiChar(int code) { return vb::Chr(code & 0xFF); }

// Compares character by character through sortKey, so case and the folded accents do not separate
// two texts. When one text is a prefix of the other, the shorter sorts first.
int compareText(std::string_view a, std::string_view b) {
  const auto ca = utf8Chars(a);
  const auto cb = utf8Chars(b);
  const std::size_t n = std::min(ca.size(), cb.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int x = sortKey(ansiCode(ca[i]));
    const int y = sortKey(ansiCode(cb[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (ca.size() != cb.size()) return ca.size() < cb.size() ? -1 : 1;
  return 0;
}

std::string upper(std::string_view s) { return vb::UCase(s); }

// Keeps selStart within 0..length and the selection inside the text. insert, backspace and
// deleteForward call it first; caret calls it after setting the position.
void TextEdit::clamp() {
  const int len = static_cast<int>(utf8Length(text));
  selStart = std::clamp(selStart, 0, len);
  selLength = std::clamp(selLength, 0, len - selStart);
}

bool TextEdit::insert(std::string_view s, int maxLength) {
  clamp();
  const auto len = static_cast<int>(utf8Length(text));
  auto chars = utf8Chars(editableText(s));
  int room = static_cast<int>(chars.size());
  // maxLength counts the characters left once the selection is removed. With maxLength 5, four
  // characters and no selection, pasting three characters keeps only the first.
  if (maxLength > 0) room = std::min(room, std::max(0, maxLength - (len - selLength)));
  // Returns false only when nothing fits and nothing is selected; with a selection and no room,
  // the selection is still deleted.
  if (room <= 0 && selLength == 0) return false;
  std::string piece;
  for (int i = 0; i < room; ++i) piece += chars[static_cast<std::size_t>(i)];
  const std::size_t from = utf8Offset(text, static_cast<std::size_t>(selStart));
  const std::size_t to = utf8Offset(text, static_cast<std::size_t>(selStart + selLength));
  text.replace(from, to - from, piece);
  // The caret ends after the inserted piece, with no selection.
  selStart += room;
  selLength = 0;
  return true;
}

bool TextEdit::backspace() {
  clamp();
  // A selection is deleted by inserting nothing; a maxLength of 0 sets no limit in insert.
  if (selLength > 0) return insert("", 0);
  if (selStart == 0) return false;
  const std::size_t from = utf8Offset(text, static_cast<std::size_t>(selStart - 1));
  const std::size_t to = utf8Offset(text, static_cast<std::size_t>(selStart));
  text.erase(from, to - from);
  --selStart;
  return true;
}

bool TextEdit::deleteForward() {
  clamp();
  if (selLength > 0) return insert("", 0);
  const auto len = static_cast<int>(utf8Length(text));
  if (selStart >= len) return false;
  const std::size_t from = utf8Offset(text, static_cast<std::size_t>(selStart));
  const std::size_t to = utf8Offset(text, static_cast<std::size_t>(selStart + 1));
  text.erase(from, to - from);
  return true;
}

void TextEdit::caret(int position) {
  selStart = position;
  selLength = 0;
  clamp();
}

bool TextEdit::caretKey(int keyCode) {
  switch (keyCode) {
    // Left and Right collapse a selection to its start or end. Otherwise they step one character,
    // and caret() clamps a step past either end.
    case vbKeyLeft: caret(selLength > 0 ? selStart : selStart - 1); return true;
    case vbKeyRight: caret(selLength > 0 ? selStart + selLength : selStart + 1); return true;
    case vbKeyHome: caret(0); return true;
    // The largest int is clamped down to the text length, which puts the caret at the end.
    case vbKeyEnd: caret(std::numeric_limits<int>::max()); return true;
    default: return false;
  }
}

void TextEdit::selectAll() {
  selStart = 0;
  selLength = static_cast<int>(utf8Length(text));
}

// Returns the character after the first single '&', skipping each '&&' pair. For example, "Save &&
// E&xit" gives 'X'. A trailing '&' or no '&' gives 0, and only ASCII a-z are upper-cased.
char accessKeyOf(std::string_view caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    const char c = caption[i + 1];
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
    return c;
  }
  return 0;
}

}  // namespace forms::detail
