// Reading result sets: columns found by name, the current row's values.
#include <concepts>
#include <cstring>
#include <limits>

#include "platform/db/internal.h"

namespace db::detail {

// ---- Column names

namespace {

// Hands each byte of the name folded to lower case to `take`, in order; folding keeps the length.
template <class Take>
void foldEach(std::string_view name, Take&& take) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    auto c = static_cast<unsigned char>(name[i]);
    if (c >= 'A' && c <= 'Z') {
      take(static_cast<unsigned char>(c + 32));
    } else if (c == 0xC3 && i + 1 < name.size()) {
      // U+00C0..U+00DE (except U+00D7, the multiplication sign) -> U+00E0..U+00FE
      take(c);
      auto d = static_cast<unsigned char>(name[++i]);
      take(d >= 0x80 && d <= 0x9E && d != 0x97 ? static_cast<unsigned char>(d + 32) : d);
    } else {
      take(c);
    }
  }
}

// An ASCII byte folded to lower case.
unsigned asciiLower(unsigned c) { return c - 'A' < 26u ? c + 32u : c; }

// The hash of the folded name (FNV-1a). Names in plain ASCII, nearly all, fold one byte at a
// time on the way; the others through foldEach.
std::uint32_t foldedHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char ch : name) {
    auto c = static_cast<unsigned char>(ch);
    if (c >= 0x80) {
      h = 2166136261u;
      foldEach(name, [&h](unsigned char b) { h = (h ^ b) * 16777619u; });
      return h;
    }
    h = (h ^ asciiLower(c)) * 16777619u;
  }
  return h;
}

template <class Word>
Word load(const char* p) {
  Word w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// Whether two texts of the same length hold the same bytes. Names are short: two overlapping
// loads of a word from each end, no call.
bool sameBytes(const char* a, const char* b, std::size_t n) {
  if (n >= 8) {
    if (n > 16) return std::memcmp(a, b, n) == 0;
    return load<std::uint64_t>(a) == load<std::uint64_t>(b) &&
           load<std::uint64_t>(a + n - 8) == load<std::uint64_t>(b + n - 8);
  }
  if (n >= 4)
    return load<std::uint32_t>(a) == load<std::uint32_t>(b) &&
           load<std::uint32_t>(a + n - 4) == load<std::uint32_t>(b + n - 4);
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Whether the name folds to `folded`.
bool foldedEquals(std::string_view name, std::string_view folded) {
  if (name.size() != folded.size()) return false;
  unsigned seen = 0;  // the bytes that matched as they stand, or-ed together
  for (std::size_t i = 0; i < name.size(); ++i) {
    auto c = static_cast<unsigned char>(name[i]);
    auto f = static_cast<unsigned char>(folded[i]);
    if (c == f) {
      seen |= c;
      continue;
    }
    // A byte beyond ASCII anywhere in the name: the careful way, byte pairs and all.
    if (((seen | c) & 0x80) != 0) {
      std::size_t k = 0;
      bool same = true;
      foldEach(name, [&](unsigned char b) { same &= static_cast<unsigned char>(folded[k++]) == b; });
      return same;
    }
    if (asciiLower(c) != f) return false;
  }
  return true;
}

}  // namespace

std::string foldName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  foldEach(name, [&out](unsigned char c) { out += static_cast<char>(c); });
  return out;
}

void ColumnNames::build(std::vector<Column>& columns) {
  std::size_t size = 4;
  while (size < columns.size() * 2) size *= 2;
  slots_.assign(size, 0);
  mask_ = size - 1;
  hashes_.clear();
  hashes_.reserve(columns.size());
  for (std::size_t i = 0; i < columns.size(); ++i) {
    Column& c = columns[i];
    c.folded = foldName(c.name);
    const std::uint32_t h = foldedHash(c.folded);
    hashes_.push_back(h);
    // A repeated name keeps finding the first column of that name.
    std::size_t slot = h & mask_;
    c.firstOfName = true;
    for (; slots_[slot] != 0; slot = (slot + 1) & mask_) {
      const auto j = static_cast<std::size_t>(slots_[slot] - 1);
      if (hashes_[j] == h && columns[j].folded == c.folded) {
        c.firstOfName = false;
        break;
      }
    }
    if (c.firstOfName) slots_[slot] = static_cast<int>(i) + 1;
  }
  keys_.clear();
  keys_.reserve(columns.size());
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const Column& c = columns[i];
    keys_.push_back(Key{c.folded.data(), c.firstOfName ? static_cast<std::uint32_t>(c.folded.size()) : std::numeric_limits<std::uint32_t>::max(),
                        i + 1 < columns.size() ? static_cast<int>(i) + 1 : 0});
  }
}

int ColumnNames::find(std::string_view name, const std::vector<Column>& columns) const {
  if (slots_.empty()) return -1;
  const std::uint32_t h = foldedHash(name);
  for (std::size_t slot = h & mask_; slots_[slot] != 0; slot = (slot + 1) & mask_) {
    const auto i = static_cast<std::size_t>(slots_[slot] - 1);
    if (hashes_[i] == h && foldedEquals(name, columns[i].folded)) return static_cast<int>(i);
  }
  return -1;
}

int ResultsetState::columnNamed(std::string_view name) {
  // The column after the last one found first: code reads a row's columns in order.
  if (keys) {
    const ColumnNames::Key& k = keys[nextColumn];
    if (k.size == name.size() && (sameBytes(name.data(), k.folded, name.size()) ||
                                  foldedEquals(name, std::string_view(k.folded, name.size())))) {
      const int i = nextColumn;
      nextColumn = k.next;
      return i;
    }
  }
  return lookUpColumn(name);
}

namespace {

// Whether two names are the same without regard to case.
bool sameName(std::string_view a, const std::string& b) {
  if (a.size() != b.size()) return false;  // folding keeps the length
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (((x | y) & 0x80) != 0) return foldName(a) == foldName(b);  // beyond ASCII: the careful way
    if (asciiLower(x) != asciiLower(y)) return false;
  }
  return true;
}

}  // namespace

int ResultsetState::lookUpColumn(std::string_view name) {
  if (!set) return -1;
  ResultData& data = sets[current];
  int i = -1;
  if (!data.names.built() && data.scans < width) {
    // About a row's worth of look-ups compare the names in turn: a result set read by name once
    // (a record, a save) never pays for mapping them. Past that the names are mapped.
    ++data.scans;
    for (int k = 0; k < width && i < 0; ++k)
      if (sameName(name, data.columns[static_cast<std::size_t>(k)].name)) i = k;
  } else {
    if (!data.names.built()) data.names.build(data.columns);
    keys = width > 0 ? data.names.keys() : nullptr;
    i = data.names.find(name, data.columns);
  }
  if (i >= 0) nextColumn = i + 1 < width ? i + 1 : 0;
  return i;
}

namespace {

[[noreturn]] void missingColumn(std::string_view name) {
  throw Error(ErrorKind::Usage, "No existe la columna '" + std::string(name) + "'");
}

}  // namespace

int ResultsetState::requireColumn(std::string_view name) {
  int i = columnNamed(name);
  if (i < 0) [[unlikely]] missingColumn(name);
  return i;
}

// ---- The current row

std::optional<std::string_view> ResultData::raw(std::int64_t row, int col) const {
  if (row >= fetched) {
    const auto& cell = added[static_cast<std::size_t>(row - fetched)][static_cast<std::size_t>(col)];
    if (!cell) return std::nullopt;
    return std::string_view(*cell);
  }
  int r = static_cast<int>(row);
  if (!replaced.empty()) {
    auto it = replaced.find(r);
    if (it != replaced.end()) {
      const auto& cell = it->second[static_cast<std::size_t>(col)];
      if (!cell) return std::nullopt;
      return std::string_view(*cell);
    }
  }
  if (PQgetisnull(result.get(), r, col)) return std::nullopt;
  return std::string_view(PQgetvalue(result.get(), r, col),
                          static_cast<std::size_t>(PQgetlength(result.get(), r, col)));
}

void ResultsetState::sync() {
  set = open && current < sets.size() ? &sets[current] : nullptr;
  width = set ? static_cast<int>(set->columns.size()) : 0;
  total = set ? set->rows() : 0;
  onRow = pos >= 0 && pos < total;
  serverRow = -1;
  keptRow = nullptr;
  convs = set ? set->convs.data() : nullptr;
  keys = width > 0 && set->names.built() ? set->names.keys() : nullptr;
  if (nextColumn >= width) nextColumn = 0;
  if (onRow) {
    if (pos >= set->fetched) {
      keptRow = &set->added[static_cast<std::size_t>(pos - set->fetched)];
    } else if (auto it = set->replaced.find(static_cast<int>(pos)); it != set->replaced.end()) {
      keptRow = &it->second;
    } else {
      serverRow = static_cast<int>(pos);
    }
  }
  setMode(mode);
}

void noColumn(int index) { throw Error(ErrorKind::Usage, "No existe la columna número " + std::to_string(index)); }

namespace {

// A column of the current row as read: its text (nullptr for NULL) and length (kUnknownLength
// when not asked for), or in an edit the value set on the column.
struct Cell {
  const char* text = nullptr;
  std::size_t length = kUnknownLength;
  const vb::Variant* pending = nullptr;
};

// Raises Usage for a column beyond the list and NoCurrentRow at BOF/EOF; in an edit, a column
// set reads its new value and, after addNew, the others read as NULL. Only a Text column (or
// `withLength`) asks the server's result for the length; libpq gives NULL as an empty text, so
// only an empty value needs asking whether it is NULL.
Cell cellOf(const ResultsetState& s, int index, bool withLength) {
  if (index < 0 || index >= s.width) noColumn(index);
  if (s.mode != EditMode::None) [[unlikely]] {
    auto it = s.pending.find(index);
    if (it != s.pending.end()) return Cell{nullptr, 0, &it->second};
    if (s.mode == EditMode::AddNew) return Cell{};
  }
  if (!s.onRow) throw Error(ErrorKind::NoCurrentRow, kNoCurrentRow);
  if (s.keptRow) [[unlikely]] {
    const auto& kept = (*s.keptRow)[static_cast<std::size_t>(index)];
    if (!kept) return Cell{};
    return Cell{kept->c_str(), kept->size()};
  }
  const PGresult* r = s.set->result.get();
  const char* text = PQgetvalue(r, s.serverRow, index);
  if (!withLength && *text != '\0' && s.set->columns[static_cast<std::size_t>(index)].conv != Conv::Text)
    return Cell{text};
  const int length = PQgetlength(r, s.serverRow, index);
  if (length == 0 && PQgetisnull(r, s.serverRow, index)) return Cell{};
  return Cell{text, static_cast<std::size_t>(length)};
}

}  // namespace

}  // namespace db::detail

namespace db {

namespace {

// Every case the short way below leaves: checks and their errors, NULL, texts, edits, rows kept.
[[gnu::noinline]] vb::Variant valueChecked(const detail::ResultsetState& s, int index) {
  const detail::Cell c = detail::cellOf(s, index, false);
  if (c.pending) return *c.pending;
  if (!c.text) return vb::Null;
  return detail::convert(s.set->columns[static_cast<std::size_t>(index)].conv, c.text, c.length);
}

// The usual read: a column in the list, a row the server sent, nothing edited. Only a text needs
// its length, which strlen gives for less than libpq's PQgetlength (a value in text format holds
// no NUL); libpq gives NULL as an empty text, so only an empty value needs asking whether it is
// NULL. The usual values in the form the server writes them are read here; the short parses
// declining, anything else is read by convert().
inline vb::Variant valueAt(const detail::ResultsetState& s, int index) {
  using detail::Conv;
  if (s.plain && static_cast<unsigned>(index) < static_cast<unsigned>(s.width)) [[likely]] {
    const char* text = PQgetvalue(s.plain, s.serverRow, index);
    const Conv conv = s.convs[index];
    if (conv == Conv::Text) {
      if (const std::size_t length = std::strlen(text); length != 0) return vb::Variant(std::string_view(text, length));
    } else if (*text != '\0') {
      switch (conv) {
        case Conv::Int4:
          if (auto v = detail::shortInt(text);
              v && *v >= std::numeric_limits<std::int32_t>::min() && *v <= std::numeric_limits<std::int32_t>::max())
            return vb::Variant(static_cast<int>(*v));
          break;
        case Conv::Numeric:
          if (auto raw = detail::shortCurrency(text)) return vb::Currency::fromRaw(*raw);
          break;
        case Conv::Date:
          if (auto date = detail::shortDate(text)) return *date;
          break;
        default: break;
      }
      return detail::convert(conv, text, detail::kUnknownLength);
    }
    if (PQgetisnull(s.plain, s.serverRow, index)) return vb::Null;
    return detail::convert(conv, text, 0);
  }
  return valueChecked(s, index);
}

}  // namespace

vb::Variant Resultset::value(int index) const { return valueAt(state(), index); }

vb::Variant Resultset::value(std::string_view name) const {
  auto& s = state();
  return valueAt(s, s.requireColumn(name));
}

// ---- Values straight into variables

namespace {

// The Variant way, for every case the short ways below leave.
template <class M>
[[gnu::noinline]] bool readThroughVariant(const detail::ResultsetState& s, int index, M& out) {
  const vb::Variant v = valueAt(s, index);
  if (v.isNull() || v.isEmpty()) return false;
  if constexpr (std::same_as<M, std::string>)
    out = v.toString();
  else if constexpr (std::same_as<M, std::int16_t>)
    out = v.toInteger();
  else if constexpr (std::same_as<M, std::int32_t>)
    out = v.toLong();
  else if constexpr (std::same_as<M, float>)
    out = static_cast<float>(v.toDouble());
  else if constexpr (std::same_as<M, double>)
    out = v.toDouble();
  else if constexpr (std::same_as<M, vb::Currency>)
    out = v.toCurrency();
  else
    out = v.toDate();
  return true;
}

// A whole number of the column's short text within [low, high]; the value a Variant of it
// converts to, since a whole number within a target's range converts to itself.
bool shortWhole(const char* text, std::int64_t low, std::int64_t high, std::int64_t& out) {
  auto v = detail::shortInt(text);
  if (!v || *v < low || *v > high) return false;
  out = *v;
  return true;
}

// The short ways: a value of a row the server sent, nothing edited, of a column whose server text
// converts to the variable's kind without a Variant (see valueAt for what each column gives).
template <class M>
inline bool readMember(const detail::ResultsetState& s, int index, M& out) {
  using detail::Conv;
  if constexpr (std::same_as<M, float> || std::same_as<M, double>) {
    return readThroughVariant(s, index, out);  // a float's text is read once, into a Double
  }
  if (!s.plain || static_cast<unsigned>(index) >= static_cast<unsigned>(s.width)) [[unlikely]]
    return readThroughVariant(s, index, out);
  const Conv conv = s.convs[index];
  const char* text = PQgetvalue(s.plain, s.serverRow, index);
  if constexpr (std::same_as<M, std::string>) {
    // A text as it stands; any other value as the runtime writes it, straight from its text.
    const std::size_t length = std::strlen(text);
    if (length == 0 && PQgetisnull(s.plain, s.serverRow, index)) return false;
    if (conv == Conv::Text)
      out.assign(text, length);
    else
      out = detail::textOf(conv, text, length);
    return true;
  } else {
    if (*text != '\0') {
      std::int64_t whole;
      if constexpr (std::same_as<M, std::int16_t> || std::same_as<M, std::int32_t>) {
        if ((conv == Conv::Int2 || conv == Conv::Int4) &&
            shortWhole(text, std::numeric_limits<M>::min(), std::numeric_limits<M>::max(), whole)) {
          out = static_cast<M>(whole);
          return true;
        }
      } else if constexpr (std::same_as<M, vb::Currency>) {
        if (conv == Conv::Numeric) {
          if (auto raw = detail::shortCurrency(text)) {
            out = vb::Currency::fromRaw(*raw);
            return true;
          }
        }
      } else if constexpr (std::same_as<M, vb::Date>) {
        if (conv == Conv::Date) {
          if (auto date = detail::shortDate(text)) {
            out = *date;
            return true;
          }
        }
      }
    }
    return readThroughVariant(s, index, out);
  }
}

}  // namespace

bool Resultset::read(int index, std::string& out) const { return readMember(state(), index, out); }
bool Resultset::read(int index, std::int16_t& out) const { return readMember(state(), index, out); }
bool Resultset::read(int index, std::int32_t& out) const { return readMember(state(), index, out); }
bool Resultset::read(int index, float& out) const { return readMember(state(), index, out); }
bool Resultset::read(int index, double& out) const { return readMember(state(), index, out); }
bool Resultset::read(int index, vb::Currency& out) const { return readMember(state(), index, out); }
bool Resultset::read(int index, vb::Date& out) const { return readMember(state(), index, out); }

namespace {

// Every case the short way of text() leaves: checks and their errors, edits, rows kept.
[[gnu::noinline]] std::string textChecked(const detail::ResultsetState& s, int index) {
  const detail::Cell c = detail::cellOf(s, index, true);
  if (c.pending) return c.pending->isNull() ? std::string() : c.pending->toString();
  if (!c.text) return {};
  return detail::textOf(s.convs[index], c.text, c.length);
}

}  // namespace

std::string Resultset::text(int index) const {
  const auto& s = state();
  if (s.plain && static_cast<unsigned>(index) < static_cast<unsigned>(s.width)) [[likely]] {
    using detail::Conv;
    const char* text = PQgetvalue(s.plain, s.serverRow, index);
    const Conv conv = s.convs[index];
    // The usual dates and amounts written here, as textOf writes them; NULL (an empty text)
    // and anything else go on below. (The text member's read above is the same rule; each makes
    // its string where it returns it, which one shared helper made markedly slower.)
    char buffer[detail::kShortText];
    if (const std::size_t n = detail::shortText(conv, text, buffer); n != 0) return std::string(buffer, n);
    const std::size_t length = std::strlen(text);
    if (length == 0 && PQgetisnull(s.plain, s.serverRow, index)) return {};
    // A text, and a 16- or 32-bit integer, read as the server wrote them (as textOf does).
    if (conv == Conv::Text || conv == Conv::Int4 || conv == Conv::Int2) return std::string(text, length);
    return detail::textOf(conv, text, length);
  }
  return textChecked(s, index);
}

std::string Resultset::text(std::string_view name) const { return text(state().requireColumn(name)); }

}  // namespace db
