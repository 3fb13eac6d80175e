#pragma once
// The inside of the database layer: libpq appears here and in the layer's .cpp files only.
#include <libpq-fe.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/resultset.h"
#include "platform/db/types.h"
#include "platform/vb/variant.h"

namespace db::detail {

struct ResultDeleter {
  void operator()(PGresult* r) const noexcept { PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

// How a column's text becomes a Variant.
enum class Conv { Text, Bool, Int2, Int4, Int8, Numeric, Float, Date, Time, Timestamp, Bytea };

struct ColumnKind {
  TypeCategory category;
  Conv conv;
};
ColumnKind kindOf(Oid type, const std::unordered_set<Oid>& citextTypes);
// `text` is the server's text of a value, NUL-terminated at `length` (libpq's values are, and
// so are std::string's); it holds no NUL (no text-format value does). Only a Text column needs
// the length: the others may pass kUnknownLength.
inline constexpr std::size_t kUnknownLength = static_cast<std::size_t>(-1);
vb::Variant convert(Conv conv, const char* text, std::size_t length);
// The text convert(...).toString() gives, made straight from the server's text where it can be.
std::string textOf(Conv conv, const char* text, std::size_t length);

// ---- The short way: the texts the server writes for the usual values, read in one pass from
// NUL-terminated text (libpq's values are NUL-terminated, and text-format values never hold NUL),
// without their length. Each check fails on the terminating NUL, so nothing past it is read.
// They decline (nothing) anything else, which convert() reads the general way.

// The value of the digit at `p`; above 9 for any other byte, NUL included.
inline unsigned digitAt(const char* p) { return static_cast<unsigned>(*p - '0'); }

// "yyyy-mm-dd" at the start of the text (years 0100..9999 as the server writes them).
inline bool shortYmd(const char* p, int& year, int& month, int& day) {
  unsigned a, b, c, d;
  if ((a = digitAt(p)) > 9 || (b = digitAt(p + 1)) > 9 || (c = digitAt(p + 2)) > 9 || (d = digitAt(p + 3)) > 9 ||
      p[4] != '-')
    return false;
  year = static_cast<int>(a * 1000 + b * 100 + c * 10 + d);
  if ((a = digitAt(p + 5)) > 9 || (b = digitAt(p + 6)) > 9 || p[7] != '-') return false;
  month = static_cast<int>(a * 10 + b);
  if ((a = digitAt(p + 8)) > 9 || (b = digitAt(p + 9)) > 9) return false;
  day = static_cast<int>(a * 10 + b);
  return true;
}

// "hh:mm:ss" at the start of the text, within a day.
inline bool shortHms(const char* p, int& hour, int& minute, int& second) {
  unsigned a, b;
  if ((a = digitAt(p)) > 9 || (b = digitAt(p + 1)) > 9 || p[2] != ':') return false;
  hour = static_cast<int>(a * 10 + b);
  if ((a = digitAt(p + 3)) > 9 || (b = digitAt(p + 4)) > 9 || p[5] != ':') return false;
  minute = static_cast<int>(a * 10 + b);
  if ((a = digitAt(p + 6)) > 9 || (b = digitAt(p + 7)) > 9) return false;
  second = static_cast<int>(a * 10 + b);
  return hour <= 23 && minute <= 59 && second <= 59;
}

// "[-]digits", at most 18 of them.
inline std::optional<std::int64_t> shortInt(const char* p) {
  const bool negative = *p == '-';
  if (negative) ++p;
  const char* const start = p;
  std::uint64_t v = 0;  // unsigned: a longer text wraps harmlessly before it is refused
  for (unsigned digit = digitAt(p); digit <= 9; digit = digitAt(++p)) v = v * 10 + digit;
  if (*p != '\0' || p == start || p - start > 18) return std::nullopt;
  const auto magnitude = static_cast<std::int64_t>(v);
  return negative ? -magnitude : magnitude;
}

// "[-]digits[.digits]" with at most 14 whole digits and nothing but zeros beyond the fourth
// decimal: the count of ten-thousandths a Currency holds.
inline std::optional<std::int64_t> shortCurrency(const char* p) {
  const bool negative = *p == '-';
  if (negative) ++p;
  const char* const start = p;
  std::uint64_t raw = 0;  // unsigned: a longer text wraps harmlessly before it is refused
  for (unsigned digit = digitAt(p); digit <= 9; digit = digitAt(++p)) raw = raw * 10 + digit;
  if (p == start || p - start > 14) return std::nullopt;
  int decimals = 0;
  if (*p == '.') {
    // The usual: four decimals and the end, as a numeric(19,4) column writes its values.
    unsigned a, b, c, d;
    if ((a = digitAt(p + 1)) <= 9 && (b = digitAt(p + 2)) <= 9 && (c = digitAt(p + 3)) <= 9 &&
        (d = digitAt(p + 4)) <= 9 && p[5] == '\0') {
      const auto magnitude = static_cast<std::int64_t>(raw * 10000 + a * 1000 + b * 100 + c * 10 + d);
      return negative ? -magnitude : magnitude;
    }
    for (unsigned digit = digitAt(++p); digit <= 9; digit = digitAt(++p)) {
      if (decimals < 4) {
        raw = raw * 10 + digit;
        ++decimals;
      } else if (digit != 0) {
        return std::nullopt;
      }
    }
  }
  if (*p != '\0') return std::nullopt;
  for (; decimals < 4; ++decimals) raw *= 10;
  const auto magnitude = static_cast<std::int64_t>(raw);
  return negative ? -magnitude : magnitude;
}

// A date column's "yyyy-mm-dd".
inline std::optional<vb::Date> shortDate(const char* p) {
  int year, month, day;
  if (!shortYmd(p, year, month, day) || p[10] != '\0') return std::nullopt;
  return vb::Date::fromParts(year, month, day);
}

// ---- Texts as the runtime writes the values (vb::Variant::toString()), made straight from the
// server's usual texts, NUL-terminated as above. Each writes at `out` and declines (0 or false)
// anything else, which textOf() then writes the general way.

// A date written straight from the server's text only when it is a date of the runtime's
// calendar (years 100..9999) other than the zero day (whose text is a time of day).
inline bool plainDate(int year, int month, int day) {
  static constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return false;
  if (month == 2 && day == 29 && !(year % 4 == 0 && (year % 100 != 0 || year % 400 == 0))) return false;
  return !(year == 1899 && month == 12 && day == 30);
}

// "dd/mm/yyyy" from the server's "yyyy-mm-dd", as a Date's text shows it; the end of what it wrote.
inline char* dayFirst(char* out, const char* ymd) {
  const char text[10] = {ymd[8], ymd[9], '/', ymd[5], ymd[6], '/', ymd[0], ymd[1], ymd[2], ymd[3]};
  std::memcpy(out, text, sizeof text);
  return out + sizeof text;
}

// A date column's "yyyy-mm-dd" as "dd/mm/yyyy": the length written (kDateText), 0 when it is not one.
inline constexpr std::size_t kDateText = 10;
inline std::size_t dateText(const char* p, char* out) {
  int year, month, day;
  if (!shortYmd(p, year, month, day) || p[10] != '\0' || !plainDate(year, month, day)) return 0;
  dayFirst(out, p);
  return kDateText;
}

// The longest numeric text currencyText writes: a sign, 14 whole digits, a point, 4 decimals.
inline constexpr std::size_t kCurrencyText = 20;

// A numeric that converts to Currency, written as Currency writes it (no trailing zeros, no
// point without decimals, no minus on zero), in one pass; the length written, 0 when it is not one.
inline std::size_t currencyText(const char* p, char* out) {
  char* o = out;
  const bool negative = *p == '-';
  if (negative) *o++ = *p++;
  const char* const whole = p;
  for (; digitAt(p) <= 9; *o++ = *p++)
    if (p - whole == 14) return 0;
  if (p == whole || (*whole == '0' && p - whole > 1)) return 0;
  char* const wholeEnd = o;
  char* kept = o;  // past the last non-zero decimal
  if (*p == '.' && digitAt(p + 1) <= 9 && digitAt(p + 2) <= 9 && digitAt(p + 3) <= 9 && digitAt(p + 4) <= 9 &&
      p[5] == '\0') {
    // The usual: four decimals, as a numeric(19,4) column writes its values.
    *o++ = '.';
    std::memcpy(o, p + 1, 4);
    for (int n = 4; n > 0; --n)
      if (o[n - 1] != '0') {
        kept = o + n;
        break;
      }
  } else if (*p != '\0') {
    if (*p++ != '.') return 0;
    *o++ = '.';
    for (int n = 0; *p != '\0'; ++p, ++n) {
      const unsigned digit = digitAt(p);
      if (digit > 9) return 0;
      if (n < 4) {
        *o++ = *p;
        if (digit != 0) kept = o;
      } else if (digit != 0) {
        return 0;
      }
    }
  }
  if (negative && kept == wholeEnd && *whole == '0') {  // -0, however many zero decimals
    out[0] = '0';
    return 1;
  }
  return static_cast<std::size_t>(kept - out);
}

// The usual date or amount of a column of that kind written at `out` (kShortText characters at
// most); the length written, 0 for anything else (NULL, the empty text, other kinds included).
inline constexpr std::size_t kShortText = std::max(kDateText, kCurrencyText);
inline std::size_t shortText(Conv conv, const char* text, char* out) {
  if (conv == Conv::Date) return dateText(text, out);
  if (conv == Conv::Numeric) return currencyText(text, out);
  return 0;
}

// The text a Variant binds as; nothing for SQL NULL. Raises Usage for a text holding NUL.
std::optional<std::string> paramText(const vb::Variant& v);
// Dates as the server reads them whatever its DateStyle: "yyyy-mm-dd[ hh:mm:ss[.fff]]".
std::string isoText(const vb::Date& d);

// A sequence whose first N elements live in the object itself: a handful of them costs no
// allocation. Elements past N move to the heap together.
template <class T, std::size_t N>
class Small {
 public:
  void push_back(T value) {
    if (size_ < N) {
      inline_[size_++] = std::move(value);
      return;
    }
    if (size_ == N) {
      heap_.reserve(2 * N);
      for (T& kept : inline_) heap_.push_back(std::move(kept));
    }
    heap_.push_back(std::move(value));
    ++size_;
  }
  void clear() {
    for (std::size_t i = 0; i < size_ && i < N; ++i) inline_[i] = T{};  // nothing held past its time
    size_ = 0;
    heap_.clear();
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* data() { return size_ <= N ? inline_.data() : heap_.data(); }
  const T* data() const { return size_ <= N ? inline_.data() : heap_.data(); }
  T& operator[](std::size_t i) { return data()[i]; }
  const T& operator[](std::size_t i) const { return data()[i]; }
  T* begin() { return data(); }
  T* end() { return data() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }
  T& back() { return data()[size_ - 1]; }

 private:
  std::array<T, N> inline_{};
  std::vector<T> heap_;
  std::size_t size_ = 0;
};

// Parameters in the arrays libpq takes; a statement's first few parameters bind without
// allocating. The arrays point into the texts the binding holds: it is neither copied nor moved.
class Binding {
 public:
  Binding() = default;
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

  void addNull();
  void addText(std::string text);
  void addBinary(std::string bytes);  // as bytea
  void add(const Param& p);
  void add(const vb::Variant& v);
  int size() const { return static_cast<int>(texts_.size()); }
  bool empty() const { return texts_.empty(); }

  const Oid* types() const { return types_.data(); }
  const char* const* values() const;
  const int* lengths() const;
  const int* formats() const { return formats_.data(); }

 private:
  static constexpr std::size_t kInline = 8;
  Small<std::string, kInline> texts_;
  Small<char, kInline> nulls_;  // 1 for NULL
  Small<Oid, kInline> types_;
  Small<int, kInline> formats_;
  mutable Small<const char*, kInline> pointers_;
  mutable Small<int, kInline> lengths_;
};

struct SaveShape;

// The results of a statement or a batch, in order; one or two held without allocating.
using Results = Small<ResultPtr, 2>;

// A table a Keyset result set saves to.
struct TableInfo {
  std::string name;                              // as SQL text, quoted where needed
  std::unordered_map<int, std::string> columns;  // attribute number -> quoted column name
  std::vector<int> key;                          // attribute numbers of the primary key
  // What saving needs, for each list of columns result sets saving here have read (the most
  // recent last, a few kept): a statement opened again saves without working it out again.
  std::vector<std::shared_ptr<SaveShape>> shapes;
};

// One session with the server, shared by a connection and the result sets it opened, so that
// a result set outliving its connection fails cleanly instead of touching freed memory.
struct Session {
  PGconn* conn = nullptr;
  int connectTimeout = 15;
  std::vector<ErrorItem> errors;   // of the last failed call
  std::unordered_set<Oid> citext;  // the citext type's oids in this database
  int level = 0;                   // transaction scopes open
  bool doomed = false;             // a failure inside the open scopes: the outermost commit rolls back
  std::vector<ErrorItem> doomedBy;
  std::unordered_map<Oid, TableInfo> tables;
  std::int64_t roundTrips = 0;     // requests sent and answered since the session opened
  // What goes out with the next request: the outermost BEGIN not sent yet, and the statements
  // of the open transaction sent with executeLater().
  bool beginWaits = false;
  struct Later {
    std::string sql;
    std::unique_ptr<Binding> params;
  };
  std::vector<Later> later;
  // What begins and ends the outermost scope's transaction on the server (savepoint statements
  // under the benchmark's switch of platform/db/testing.h).
  const char* beginWord = "BEGIN";
  const char* commitWord = "COMMIT";
  const char* rollbackWord = "ROLLBACK";
  bool doomedByLater = false;  // the failure that doomed the transaction was a later statement's
  // The tables named as a Keyset result set's updateTable whose description came with its rows.
  std::unordered_map<std::string, Oid> named;
  std::string openedWith;  // the connection arguments of the last open
  // The server or the network ended the session (not the caller): the transaction scopes open
  // then stay counted until their callers end them, each statement inside them fails with the
  // loss's error, and the next request outside them opens a new session with openedWith.
  bool lost = false;
  std::vector<ErrorItem> lostWith;
  // The outermost scope is ending (its COMMIT or ROLLBACK is going out): the server's
  // transaction is still open although no scope is, so a lost session must not reconnect.
  bool ending = false;
  // The test switch of platform/db/testing.h: the session ends on the server right after the
  // statement `after` of those counted since the switch was set. Nothing else sets it.
  struct Drop {
    std::int64_t after = 0;  // 0: off
    std::int64_t counted = 0;
    bool everyStatement = false;  // count statements outside a transaction too
    bool fired = false;
    void (*end)(Session&) = nullptr;  // ends the session on the server, from a side connection
  };
  Drop drop;

  Session() = default;
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void open(const std::string& conninfo);
  void close() noexcept;
  bool isOpen() const;
  // Raises NotOpen on a closed session, the loss's error on a lost one inside a transaction;
  // outside one, a lost session is opened again with the same arguments first.
  void requireOpen();
  // Closes a session the server or the network ended, keeping the open scopes (see `lost`).
  void lose(const std::vector<ErrorItem>& items);
  bool lostInTransaction() const { return lost && !isOpen() && level > 0; }

  // Records the error as the last failed call's, dooms the open transaction when a statement
  // failed, and throws it.
  [[noreturn]] void raise(const Error& e);
  [[noreturn]] void raise(ErrorKind kind, const std::string& description);
  [[noreturn]] void raiseRowChanged(const std::string& description);

  // Sends `sql` (a batch when there are no parameters) and returns every result in order, rows
  // or not; raises the error list when any statement failed.
  Results run(std::string_view sql, const Binding& params);
  Results run(std::string_view sql, const Params& params);

  // True when a begin or later statements wait for the next request.
  bool waiting() const { return beginWaits || !later.empty(); }
  // One statement (with parameters: the extended protocol takes one statement each) whose
  // results the caller wants.
  struct Wanted {
    const char* sql;
    const Binding* params;
  };
  // Sends what waits, then `wanted` in order, as one request in pipeline mode, and answers each
  // wanted statement's results; raises the first failure (a later statement's dooms as such).
  std::vector<Results> pipeline(const Wanted* wanted, std::size_t count);
  // pipeline() without the test switch's count.
  std::vector<Results> sendPipeline(const Wanted* wanted, std::size_t count);
  // Whether the test switch is set and has not fired; the switch's end of the session.
  bool dropPending() const { return drop.after > 0 && !drop.fired; }
  void endSessionNow();

  TableInfo& table(Oid oid);
  Oid tableOid(std::string_view name);
};

// A table's description from the rows of the layer's catalogue query (connection.cpp).
TableInfo describe(const PGresult* r);

struct Column {
  std::string name;
  std::string folded;  // for lookups without regard to case (set when the names are mapped)
  Oid type = 0;
  Oid table = 0;  // the table the column was read from (0 for an expression)
  int attnum = 0;
  int modifier = -1;  // the type modifier the server reports (-1: none)
  TypeCategory category = TypeCategory::Other;
  Conv conv = Conv::Text;
  bool firstOfName = false;  // no column before it has the same name (set when the names are mapped)
};

// A row's raw texts, as the server sent them (nothing for NULL).
using RawRow = std::vector<std::optional<std::string>>;

// The positions of a result set's columns by name, without regard to case: built once, at the
// first look-up by name, so that finding a column costs one pass over the name, not a scan.
class ColumnNames {
 public:
  // What a read by name compares first, for each column in order: its folded name, its length
  // (none, the largest length, when a column before it has the same name) and the column after it.
  struct Key {
    const char* folded;
    std::uint32_t size;
    int next;
  };
  bool built() const { return !slots_.empty(); }
  // Also folds each column's name and marks the first column of each name.
  void build(std::vector<Column>& columns);
  // The first column of that name; -1 when there is none.
  int find(std::string_view name, const std::vector<Column>& columns) const;
  const Key* keys() const { return keys_.data(); }

 private:
  std::vector<Key> keys_;
  std::vector<std::uint32_t> hashes_;  // of each column's folded name
  std::vector<int> slots_;             // open addressing: column position + 1, 0 when free
  std::size_t mask_ = 0;
};

// Where a result column comes from, as far as saving to a table goes.
struct Origin {
  Oid table = 0;
  int attnum = 0;
  bool comparable = false;  // its type has a plain equality (not TypeCategory::Other)
  bool operator==(const Origin&) const = default;
};

// What saving a row of a Keyset result set needs from its table, per result column.
struct SaveShape {
  std::vector<Origin> origins;     // the result columns it was worked out for
  Oid oid = 0;
  std::string table;               // the table's name, quoted where needed
  std::vector<int> columns;        // result columns read straight from the table, one per table column
  std::vector<std::string> names;  // each result column's quoted name in the table ("" when none)
  std::vector<char> key;           // 1: among `columns`, a column of the primary key
  std::vector<char> returned;      // 1: among `columns`, read back by RETURNING
  bool keyRead = false;            // every column of the primary key is among `columns`
  std::string returning;           // " RETURNING ..." those columns
  // The last UPDATE made: for the columns set, in order, and the conditions' values read as NULL.
  std::string lastUpdate;
  std::vector<int> lastSet;
  std::vector<char> lastNulls;
};

struct ResultData {
  ResultPtr result;
  std::vector<Column> columns;
  Small<Conv, 16> convs;  // each column's, in order: what the short read of a value looks at
  ColumnNames names;
  int scans = 0;  // look-ups by name made before the names were mapped
  int fetched = 0;                            // rows the server sent
  std::unordered_map<int, RawRow> replaced;  // rows rewritten by an update
  std::vector<RawRow> added;                  // rows inserted through addNew
  std::shared_ptr<SaveShape> save;            // found or made at the first edit() or addNew()

  std::int64_t rows() const { return fetched + static_cast<std::int64_t>(added.size()); }
  // The raw text of a cell; nothing for NULL.
  std::optional<std::string_view> raw(std::int64_t row, int col) const;
};

struct ResultsetState {
  std::shared_ptr<Session> session;
  CursorType cursor = CursorType::ForwardOnly;
  std::string updateTable;  // named on open; else found from the columns
  std::vector<ResultData> sets;
  std::size_t current = 0;
  bool open = false;
  std::int64_t pos = 0;
  EditMode mode = EditMode::None;
  std::map<int, vb::Variant> pending;  // column -> value set since edit()/addNew()

  // Where the position stands, worked out again by sync() after every change of set, row or
  // rows, so that reading a value checks no more than its column number.
  const ResultData* set = nullptr;  // the current result set; none when closed or past the last
  int width = 0;                    // its columns
  std::int64_t total = 0;           // its rows
  bool onRow = false;               // a row is current (neither BOF nor EOF)
  int serverRow = -1;               // the current row among those the server sent, as it sent it
  const RawRow* keptRow = nullptr;  // or the current row as rewritten by an update or added
  // The result a value is read from the short way: set when the current row is one the server
  // sent, as it sent it, and nothing is being edited; none otherwise.
  const PGresult* plain = nullptr;
  const Conv* convs = nullptr;  // the current result set's

  void setMode(EditMode m) {
    mode = m;
    plain = m == EditMode::None && serverRow >= 0 ? set->result.get() : nullptr;
  }

  int nextColumn = 0;  // where a read by name looks first: code reads a row's columns in order
  const ColumnNames::Key* keys = nullptr;  // the current result set's, once its names are mapped

  void sync();
  // The column of that name, without regard to case (the first of a repeated name); -1 when
  // none. requireColumn() raises Usage instead.
  int columnNamed(std::string_view name);
  int requireColumn(std::string_view name);
  [[gnu::noinline]] int lookUpColumn(std::string_view name);  // through the map of names
};

inline const char* const kNoCurrentRow = "No hay un registro actual";
// Raises Usage for a column number beyond the list.
[[noreturn]] void noColumn(int index);

// ASCII and Latin-1 letters folded to lower case, for names compared without case.
std::string foldName(std::string_view name);

}  // namespace db::detail

namespace db {

inline detail::ResultsetState& Resultset::state() const {
  if (!impl_) [[unlikely]]
    throw Error(ErrorKind::Usage, "El conjunto de registros no existe (fue movido)");
  return *impl_;
}

}  // namespace db
