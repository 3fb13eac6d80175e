/*
 * Turns a text file into a TextTable of typed rows, following the section of a schema.ini in the
 * same folder that bears the file's own name. readTextFile reads the bytes and the schema section
 * (readSchema, with columnSpec for each ColN key), decodes the text as UTF-8 or Windows-1252, and
 * splits it into records with splitDelimited or splitFixed. It then takes an optional header
 * record, widens the column list to the widest record, and converts each non-empty field with
 * typed (dateIn for a DateTimeFormat). Every failure is a TextFileError whose kind tells a missing
 * or unreadable file, a bad schema and a value that does not fit its column.
 */
#include "platform/db/text_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/os/os.h"
#include "platform/vb/currency.h"
#include "platform/vb/date.h"
#include "platform/vb/strings.h"

namespace db {

namespace fs = std::filesystem;

namespace {

// A table holds at most 255 columns, declared or found in a line.
constexpr int kMaxColumns = 255;

// Folds ASCII only; any byte beyond ASCII passes unchanged, so UTF-8 letters such as "í" must
// match byte for byte.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Case-insensitive equality for schema keys, type words, section names and Bit words; unequal
// lengths fail before any byte is compared.
bool same(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

// A view into `s`, not a copy, so it must not outlive the string it trims; an all-blank text gives
// an empty view. With the default blanks, "  a b\t" gives "a b".
std::string_view trimmed(std::string_view s, std::string_view blanks = " \t") {
  const auto first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(blanks);
  return s.substr(first, last - first + 1);
}

// Checks only the shape of each sequence: the lead byte gives the length (0xxxxxxx 1, 110xxxxx 2,
// 1110xxxx 3, 11110xxx 4, anything else fails) and each following byte must be 10xxxxxx. A lone
// Windows-1252 byte 0xE9 followed by ASCII fails, because 0xE9 asks for two continuation bytes.
bool validUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    }
    i += n;
  }
  return true;
}

// Missing path or a folder gives kFileNotFound; a failed open or read gives kFileAccess. Bytes are
// read in binary mode, so CR LF pairs reach the splitters intact; `shownName` only appears in
// messages.
std::string readBytes(const fs::path& file, const std::string& shownName) {
  std::error_code ec;
  if (!fs::exists(file, ec) || fs::is_directory(file, ec)) {
    throw TextFileError(TextFileError::kFileNotFound, "No se encontró el archivo " + shownName);
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) throw TextFileError(TextFileError::kFileAccess, "No se pudo leer el archivo " + shownName);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw TextFileError(TextFileError::kFileAccess, "No se pudo leer el archivo " + shownName);
  return bytes;
}

// The type's name as the kBadValue message shows it; Date is shown as "DateTime".
const char* typeName(TextType t) {
  switch (t) {
    case TextType::Text: return "Text";
    case TextType::Bit: return "Bit";
    case TextType::Byte: return "Byte";
    case TextType::Integer: return "Integer";
    case TextType::Long: return "Long";
    case TextType::Single: return "Single";
    case TextType::Double: return "Double";
    case TextType::Decimal: return "Decimal";
    case TextType::Currency: return "Currency";
    case TextType::Date: return "DateTime";
  }
  return "Text";
}

// Several words map to one type ("float" is Double, "numeric" is Decimal); nullopt for an unknown
// word, which columnSpec turns into a kSchema error.
std::optional<TextType> typeNamed(std::string_view word) {
  static const std::pair<const char*, TextType> kTypes[] = {
      {"text", TextType::Text},       {"char", TextType::Text},        {"memo", TextType::Text},
      {"longchar", TextType::Text},   {"bit", TextType::Bit},          {"byte", TextType::Byte},
      {"short", TextType::Integer},   {"integer", TextType::Integer},  {"long", TextType::Long},
      {"single", TextType::Single},   {"double", TextType::Double},    {"float", TextType::Double},
      {"decimal", TextType::Decimal}, {"numeric", TextType::Decimal},  {"currency", TextType::Currency},
      {"datetime", TextType::Date},   {"date", TextType::Date},
  };
  for (const auto& [name, type] : kTypes) {
    if (same(word, name)) return type;
  }
  return std::nullopt;
}

// What the schema file says of one file.
struct Schema {
  // The defaults hold when a key is absent: comma-delimited, no header row, ANSI text, no date
  // format. `columns` is keyed by the ColN number, so gaps are possible.
  enum class Format { Delimited, Fixed } format = Format::Delimited;
  char delimiter = ',';
  bool header = false;
  bool utf8 = false;
  std::string dateFormat;
  std::map<int, TextColumn> columns;  // by number, from 1
};

// "name type [Width n]" of a ColN key.
TextColumn columnSpec(std::string_view text, const std::string& key, const std::string& file) {
  // Builds the error without throwing it; each caller throws what it returns.
  const auto bad = [&](const std::string& why) {
    return TextFileError(TextFileError::kSchema, "El schema.ini describe mal la columna " + key + " del archivo " + file + ": " + why);
  };
  TextColumn c;
  std::string_view rest = trimmed(text);
  // A quoted name may hold blanks; an unquoted one ends at the first space or tab. From `"Full
  // Name" Text Width 30` come the name "Full Name", type Text and width 30.
  if (!rest.empty() && rest.front() == '"') {
    const auto close = rest.find('"', 1);
    if (close == std::string_view::npos) throw bad("su nombre no cierra las comillas");
    c.name = std::string(rest.substr(1, close - 1));
    rest = rest.substr(close + 1);
  } else {
    const auto end = rest.find_first_of(" \t");
    c.name = std::string(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
  }
  std::vector<std::string_view> words;
  for (std::size_t i = 0; i < rest.size();) {
    const auto start = rest.find_first_not_of(" \t", i);
    if (start == std::string_view::npos) break;
    const auto end = rest.find_first_of(" \t", start);
    words.push_back(rest.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    i = end == std::string_view::npos ? rest.size() : end;
  }
  // Checked after the split so that both `""` and an empty value are refused.
  if (c.name.empty()) throw bad("no tiene nombre");
  // Without a type word the column keeps TextColumn's default type.
  if (!words.empty()) {
    const auto type = typeNamed(words[0]);
    if (!type) throw bad("el tipo \"" + std::string(words[0]) + "\" no se conoce");
    c.type = *type;
  }
  // Only "Width n" pairs are read after the type; other words are ignored, and a trailing "Width"
  // without a number is skipped.
  for (std::size_t w = 1; w < words.size(); ++w) {
    if (same(words[w], "width") && w + 1 < words.size()) {
      int width = 0;
      const auto [p, ec] = std::from_chars(words[w + 1].data(), words[w + 1].data() + words[w + 1].size(), width);
      if (ec != std::errc() || p != words[w + 1].data() + words[w + 1].size() || width <= 0) throw bad("su ancho no es un número");
      c.width = width;
      ++w;
    }
  }
  return c;
}

// The section of `section` (the file's own name); the descriptions name the file as `file`.
Schema readSchema(const fs::path& folder, const std::string& section, const std::string& file) {
  const auto schemaPath = os::findNoCase(folder, "schema.ini");
  if (!schemaPath) {
    throw TextFileError(TextFileError::kSchema, "No hay un schema.ini en la carpeta del archivo " + file);
  }
  std::string text = readBytes(*schemaPath, "schema.ini");
  // Valid UTF-8 is kept as it is; any other text is passed through vb::fromWindows1252. The BOM is
  // removed afterwards, since it is itself valid UTF-8.
  if (!validUtf8(text)) text = vb::fromWindows1252(text);
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);

  Schema s;
  bool inSection = false, found = false;
  std::istringstream lines(text);
  for (std::string raw; std::getline(lines, raw);) {
    // Trimming "\r" lets CR LF schema files work; lines starting with ';' are comments.
    const std::string_view line = trimmed(raw, " \t\r");
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const auto close = line.find(']');
      // Only the first section whose name matches is read: once `found` is set, a repeated [name]
      // section leaves `inSection` false and its keys are skipped.
      inSection = !found && close != std::string_view::npos && same(trimmed(line.substr(1, close - 1)), section);
      found = found || inSection;
      continue;
    }
    if (!inSection) continue;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = trimmed(line.substr(0, eq));
    const std::string_view value = trimmed(line.substr(eq + 1));
    if (same(key, "Format")) {
      if (same(value, "CSVDelimited")) {
        s.format = Schema::Format::Delimited;
        s.delimiter = ',';
      } else if (same(value, "TabDelimited")) {
        s.format = Schema::Format::Delimited;
        s.delimiter = '\t';
      } else if (same(value, "FixedLength")) {
        s.format = Schema::Format::Fixed;
      } else if (value.size() == 12 && same(value.substr(0, 10), "Delimited(") && value.back() == ')' && value[10] != '"') {
        s.format = Schema::Format::Delimited;
        s.delimiter = value[10];
      } else {
        throw TextFileError(TextFileError::kSchema,
                            "El schema.ini da al archivo " + file + " el formato desconocido \"" + std::string(value) + "\"");
      }
    } else if (same(key, "ColNameHeader")) {
      // Any value other than "True" (any case) or "1" means no header.
      s.header = same(value, "True") || value == "1";
    } else if (same(key, "CharacterSet")) {
      if (same(value, "ANSI") || value == "1252") {
        s.utf8 = false;
      } else if (value == "65001" || same(value, "UTF-8") || same(value, "UTF8")) {
        s.utf8 = true;
      } else {
        throw TextFileError(TextFileError::kSchema, "El schema.ini da al archivo " + file +
                                                        " el juego de caracteres desconocido \"" + std::string(value) + "\"");
      }
    } else if (same(key, "DateTimeFormat")) {
      s.dateFormat = std::string(value);
    } else if (key.size() > 3 && same(key.substr(0, 3), "Col")) {
      int number = 0;
      const auto digits = key.substr(3);
      const auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
      if (ec != std::errc() || p != digits.data() + digits.size() || number < 1) continue;
      if (number > kMaxColumns) {
        throw TextFileError(TextFileError::kSchema, "El schema.ini describe la columna " + std::string(key) + " del archivo " +
                                                        file + ", más allá de las " + std::to_string(kMaxColumns) +
                                                        " columnas de una tabla");
      }
      s.columns[number] = columnSpec(value, std::string(key), file);
    }
  }
  if (!found) {
    // The section is named in the message only when the file is shown under another name.
    throw TextFileError(TextFileError::kSchema, "El schema.ini no describe el archivo " + file +
                                                    (section == file ? std::string() : " (sección [" + section + "])"));
  }
  if (s.format == Schema::Format::Fixed) {
    if (s.columns.empty()) {
      throw TextFileError(TextFileError::kSchema, "El schema.ini no da las columnas del archivo de ancho fijo " + file);
    }
    // A fixed-width file needs every column from Col1 to the highest number with a width; Col1 and
    // Col3 without Col2 is refused.
    for (int n = 1; n <= s.columns.rbegin()->first; ++n) {
      const auto it = s.columns.find(n);
      if (it == s.columns.end() || it->second.width <= 0) {
        throw TextFileError(TextFileError::kSchema,
                            "El schema.ini no da el ancho de la columna Col" + std::to_string(n) + " del archivo " + file);
      }
    }
  }
  return s;
}

// One field as the file holds it, and the line it starts on.
struct Field {
  std::string text;
  bool quoted = false;
};
struct Record {
  int line = 0;
  std::vector<Field> fields;
};

// A quoted field may hold delimiters and line breaks, and a doubled quote stands for one quote.
// Record line numbers count the LF bytes inside quotes. An unclosed quote runs to the end of the
// text.
std::vector<Record> splitDelimited(std::string_view s, char delimiter) {
  std::vector<Record> records;
  std::size_t i = 0;
  int line = 1;
  const std::size_t n = s.size();
  const auto endOfLine = [&](std::size_t at) { return at < n && (s[at] == '\r' || s[at] == '\n'); };
  while (i < n) {
    Record r;
    r.line = line;
    for (;;) {
      Field f;
      while (i < n && s[i] == ' ' && delimiter != ' ') ++i;
      if (i < n && s[i] == '"') {
        f.quoted = true;
        ++i;
        while (i < n) {
          if (s[i] == '"') {
            if (i + 1 < n && s[i + 1] == '"') {
              f.text += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          if (s[i] == '\n') ++line;
          f.text += s[i++];
        }
        // Anything between the closing quote and the delimiter belongs to the field.
        std::string after;
        while (i < n && s[i] != delimiter && !endOfLine(i)) after += s[i++];
        // `"a""b" x,` gives the text a"bx: the quotes are resolved, then " x" is trimmed and
        // appended.
        f.text += std::string(trimmed(after, " "));
      } else {
        const std::size_t start = i;
        while (i < n && s[i] != delimiter && !endOfLine(i)) ++i;
        // A tab-delimited field is trimmed of spaces only, because a tab there is the delimiter.
        f.text = std::string(trimmed(s.substr(start, i - start), delimiter == '\t' ? " " : " \t"));
      }
      r.fields.push_back(std::move(f));
      // A delimiter right before the line end still yields a field: "a," gives two fields, the
      // second empty.
      if (i < n && s[i] == delimiter) {
        ++i;
        continue;
      }
      // CR, LF or CR LF each end a record, and each end counts as one line.
      if (i < n && s[i] == '\r') ++i;
      if (i < n && s[i] == '\n') ++i;
      ++line;
      break;
    }
    // A line holding nothing is dropped, but `""` (one quoted empty field) is kept as a record.
    const bool blank = r.fields.size() == 1 && !r.fields[0].quoted && r.fields[0].text.empty();
    if (!blank) records.push_back(std::move(r));
  }
  return records;
}

// The characters (code points) of a UTF-8 text: their byte offsets, and the end.
std::vector<std::size_t> characterStarts(std::string_view s) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) >> 6) != 0x2) starts.push_back(i);
  }
  starts.push_back(s.size());
  return starts;
}

// Widths count characters, not bytes, so multibyte UTF-8 text lines up. Lines end at LF with a
// trailing CR dropped. Blank lines are skipped but still counted, so `line` stays the file's own
// numbering.
std::vector<Record> splitFixed(std::string_view s, const std::vector<int>& widths) {
  std::vector<Record> records;
  int line = 0;
  for (std::size_t i = 0; i < s.size();) {
    ++line;
    std::size_t end = s.find('\n', i);
    if (end == std::string_view::npos) end = s.size();
    std::string_view text = s.substr(i, end - i);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    i = end + 1;
    if (trimmed(text).empty()) continue;
    const auto starts = characterStarts(text);
    const std::size_t characters = starts.size() - 1;
    Record r;
    r.line = line;
    std::size_t at = 0;
    for (int w : widths) {
      // A short line gives fewer fields and its last field may be cut short; characters beyond the
      // sum of the widths are dropped. Widths {3,2} on "abcde fg" give "abc" and "de".
      if (at >= characters) break;
      const std::size_t to = std::min(characters, at + static_cast<std::size_t>(w));
      r.fields.push_back(Field{std::string(trimmed(text.substr(starts[at], starts[to] - starts[at]), " ")), false});
      at = to;
    }
    records.push_back(std::move(r));
  }
  return records;
}

template <class T>
std::optional<T> wholeNumber(std::string_view text) {
  // std::from_chars refuses a leading '+', so it is removed first; the whole text must be the
  // number.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long v = 0;
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return std::nullopt;
  // A value outside T's range is refused, not wrapped: "300" as a byte, "-5" as a byte, both fail.
  if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
  return static_cast<T>(v);
}

std::optional<double> realNumber(std::string_view text) {
  // The leading '+' is dropped for the same reason as in wholeNumber; an empty text or any
  // trailing character fails.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double v = 0;
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
  return v;
}

// A date laid out as `format` says (d, dd, m, mm, yy, yyyy, h, hh, n, nn, s, ss, literals).
std::optional<vb::Date> dateIn(std::string_view text, std::string_view format) {
  // Defaults give day zero of the date serial, so a format with only hours and minutes yields a
  // pure time.
  int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
  bool hasDate = false, afterHour = false;
  std::size_t t = 0;
  for (std::size_t f = 0; f < format.size();) {
    const char c = lower(format[f]);
    std::size_t run = 1;
    while (f + run < format.size() && lower(format[f + run]) == c) ++run;
    if (c == 'd' || c == 'm' || c == 'y' || c == 'h' || c == 'n' || c == 's') {
      // Year runs are exact: "yy" needs two digits, "yyy" or longer needs four. Other letters take
      // one or two digits, so "d" and "dd" both read "7" as well as "07".
      const std::size_t most = c == 'y' ? (run >= 3 ? 4 : 2) : 2;
      std::size_t digits = 0;
      int value = 0;
      while (t < text.size() && digits < most && text[t] >= '0' && text[t] <= '9') {
        value = value * 10 + (text[t++] - '0');
        ++digits;
      }
      if (digits == 0 || (c == 'y' && digits != most)) return std::nullopt;
      switch (c) {
        case 'd': day = value; hasDate = true; break;
        case 'm':
          // An 'm' after an hour field is read as minutes, so "hh:mm" works like "hh:nn".
          if (afterHour) {
            minute = value;
          } else {
            month = value;
            hasDate = true;
          }
          break;
        case 'y': year = most == 4 ? value : vb::yearOfTwoDigits(value); hasDate = true; break;
        case 'h': hour = value; afterHour = true; break;
        case 'n': minute = value; break;
        case 's': second = value; break;
        default: break;
      }
      f += run;
      continue;
    }
    // Any other format character must appear in the text as often as it repeats, compared without
    // regard to ASCII case.
    for (std::size_t k = 0; k < run; ++k) {
      if (t >= text.size() || lower(text[t]) != c) return std::nullopt;
      ++t;
    }
    f += run;
  }
  if (t != text.size()) return std::nullopt;
  // Only the time parts are range-checked here; day and month are left to vb::Date::fromParts.
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  // Format "hh:nn" with "9:05" gives the serial (9*3600 + 5*60) / 86400 = 32700 / 86400, about
  // 0.3785.
  if (!hasDate) {
    return vb::Date::fromSerial(static_cast<double>(hour * 3600 + minute * 60 + second) / 86400.0);
  }
  return vb::Date::fromParts(year, month, day, hour, minute, second);
}

// nullopt when the text does not fit the type; the caller turns that into kBadValue. Empty fields
// never reach here.
std::optional<vb::Variant> typed(const std::string& text, TextType type, const std::string& dateFormat) {
  switch (type) {
    case TextType::Text: return vb::Variant(text);
    case TextType::Bit:
      // Matched through same(), so "TRUE" and "Yes" match, but an upper-case "SÍ" does not, since
      // "í" is compared byte for byte.
      for (const char* yes : {"1", "-1", "true", "yes", "sí", "si", "verdadero"}) {
        if (same(text, yes)) return vb::Variant(true);
      }
      for (const char* no : {"0", "false", "no", "falso"}) {
        if (same(text, no)) return vb::Variant(false);
      }
      return std::nullopt;
    case TextType::Byte:
      if (auto v = wholeNumber<std::uint8_t>(text)) return vb::Variant::byte(*v);
      return std::nullopt;
    case TextType::Integer:
      if (auto v = wholeNumber<std::int16_t>(text)) return vb::Variant(*v);
      return std::nullopt;
    case TextType::Long:
      if (auto v = wholeNumber<std::int32_t>(text)) return vb::Variant(static_cast<int>(*v));
      return std::nullopt;
    case TextType::Single:
      if (auto v = realNumber(text)) return vb::Variant(static_cast<float>(*v));
      return std::nullopt;
    case TextType::Double:
    // A Decimal column is read as a Double.
    case TextType::Decimal:
      if (auto v = realNumber(text)) return vb::Variant(*v);
      return std::nullopt;
    // Takes one leading '-' and then an optional '$': "-$12.50" is the negative of 12.50. A second
    // sign, as in "$-5" or "-+5", is refused.
    case TextType::Currency: {
      std::string_view amount = text;
      bool negative = false;
      if (!amount.empty() && amount.front() == '-') {
        negative = true;
        amount.remove_prefix(1);
      }
      if (!amount.empty() && amount.front() == '$') amount.remove_prefix(1);
      if (amount.empty() || amount.front() == '-' || amount.front() == '+') return std::nullopt;
      auto v = vb::Currency::parse(amount);
      if (!v) return std::nullopt;
      return vb::Variant(negative ? -*v : *v);
    }
    case TextType::Date: {
      // With a DateTimeFormat only that layout is accepted; without one, whatever vb::IsDate
      // accepts is converted by vb::CDate.
      if (!dateFormat.empty()) {
        if (auto d = dateIn(text, dateFormat)) return vb::Variant(*d);
        return std::nullopt;
      }
      const vb::Variant v(text);
      if (!vb::IsDate(v)) return std::nullopt;
      return vb::Variant(vb::CDate(v));
    }
  }
  return std::nullopt;
}

}  // namespace

TextTable readTextFile(const fs::path& file, const std::string& shownAs) {
  // The schema section is always the file's own name; `shownAs` changes only the name in messages.
  const std::string section = file.filename().string();
  const std::string name = shownAs.empty() ? section : shownAs;
  std::string bytes = readBytes(file, name);
  // A bare file name has an empty parent, which would not name a folder; "." stands for the
  // current one.
  const Schema schema = readSchema(file.parent_path().empty() ? fs::path(".") : file.parent_path(), section, name);
  std::string text;
  // A UTF-8 file loses its BOM; an ANSI file is converted whole with no BOM handling.
  if (schema.utf8) {
    text = std::move(bytes);
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  } else {
    text = vb::fromWindows1252(bytes);
  }

  TextTable table;
  // The declared columns run up to the highest ColN; a gap becomes a column named F<n> with
  // default settings.
  const int declared = schema.columns.empty() ? 0 : schema.columns.rbegin()->first;
  for (int n = 1; n <= declared; ++n) {
    const auto it = schema.columns.find(n);
    table.columns.push_back(it != schema.columns.end() ? it->second : TextColumn{"F" + std::to_string(n)});
  }

  std::vector<Record> records;
  if (schema.format == Schema::Format::Fixed) {
    std::vector<int> widths;
    for (const TextColumn& c : table.columns) widths.push_back(c.width);
    records = splitFixed(text, widths);
  } else {
    records = splitDelimited(text, schema.delimiter);
  }

  std::vector<std::string> headerNames;
  // The header record is consumed whether or not its names are used: it only names the columns
  // beyond those declared, so ColN names take precedence.
  if (schema.header && !records.empty()) {
    for (const Field& f : records.front().fields) headerNames.push_back(f.text);
    records.erase(records.begin());
  }
  std::size_t width = table.columns.size();
  for (const Record& r : records) {
    // A record of more than 255 fields is refused even where the schema declared fewer columns.
    if (r.fields.size() > static_cast<std::size_t>(kMaxColumns)) {
      throw TextFileError(TextFileError::kSchema, "El archivo " + name + ", línea " + std::to_string(r.line) +
                                                      ", tiene más de " + std::to_string(kMaxColumns) + " columnas");
    }
    width = std::max(width, r.fields.size());
  }
  for (std::size_t c = table.columns.size(); c < width; ++c) {
    TextColumn extra;
    // An extra column takes the header's name in its position when there is one, else F<n> counted
    // from 1.
    extra.name = c < headerNames.size() && !headerNames[c].empty() ? headerNames[c] : "F" + std::to_string(c + 1);
    table.columns.push_back(extra);
  }

  table.rows.reserve(records.size());
  table.lines.reserve(records.size());
  for (const Record& r : records) {
    // Every row has `width` cells; a missing or empty field stays Null, even in a Text column and
    // even when quoted.
    std::vector<vb::Variant> row(width, vb::Variant(vb::Null));
    for (std::size_t c = 0; c < r.fields.size(); ++c) {
      const Field& f = r.fields[c];
      if (f.text.empty()) continue;
      const TextColumn& column = table.columns[c];
      auto value = typed(f.text, column.type, schema.dateFormat);
      // The error gives the record's starting line, the column number from 1, its name and its
      // type's name.
      if (!value) {
        throw TextFileError(TextFileError::kBadValue, "El archivo " + name + ", línea " + std::to_string(r.line) +
                                                          ", columna " + std::to_string(c + 1) + " (" + column.name +
                                                          "): \"" + f.text + "\" no es un valor de tipo " +
                                                          typeName(column.type));
      }
      row[c] = std::move(*value);
    }
    table.rows.push_back(std::move(row));
    // `lines` runs parallel to `rows`: each entry is the source line where that record starts.
    table.lines.push_back(r.line);
  }
  return table;
}

}  // namespace db
