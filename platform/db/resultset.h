#pragma once
// The rows a statement or a batch returned. A batch gives one result set per statement that
// returns rows (an empty SELECT included), in order; moreResults() moves to the next one.
//
// Position: on open the first row is current (BOF and EOF are both true when there is none);
// moving past the last row sets EOF, before the first BOF. Reading or moving past either end
// raises db::Error (NoCurrentRow).
//
// A Keyset result set whose columns come from one table (or whose table is named on open) can
// edit the current row and add rows. The update is optimistic: it writes only the columns set
// and only if the row, found by its primary key, still holds every value read; otherwise it
// raises db::RowChangedError and writes nothing. An added row is read back after the insert
// (keys assigned by the database included) and becomes the current row.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/types.h"
#include "platform/vb/variant.h"

namespace db {

class Connection;
namespace detail {
struct ResultsetState;
}

enum class EditMode { None, Edit, AddNew };

class Resultset {
 public:
  Resultset();  // closed: no columns, no rows
  ~Resultset();
  Resultset(Resultset&&) noexcept;
  Resultset& operator=(Resultset&&) noexcept;
  Resultset(const Resultset&) = delete;
  Resultset& operator=(const Resultset&) = delete;

  CursorType cursorType() const;
  bool isOpen() const;
  void close();

  bool bof() const;
  bool eof() const;
  std::int64_t rowCount() const;  // of the current result set
  void moveFirst();               // a forward-only result set refuses to move back
  void moveLast();
  void moveNext();
  void movePrevious();            // refused by a forward-only result set
  // Moves to the next result set of the batch; false (and no columns, no rows) when none is left.
  bool moreResults();

  int columnCount() const;
  std::string columnName(int index) const;  // 0-based
  TypeCategory columnType(int index) const;
  // The scale a Decimal column was declared with (numeric(19,4) gives 4); nothing for a numeric
  // of free scale (most computed values) and for every other category.
  std::optional<int> columnScale(int index) const;
  // The position of a column, without regard to case; the first of a repeated name; -1 when
  // absent. Names are mapped once per result set: a read by name costs what one by position does.
  int columnIndex(std::string_view name) const;

  // The current row's value; SQL NULL is vb::Null. Names are matched without regard to case.
  vb::Variant value(int index) const;
  vb::Variant value(std::string_view name) const;
  // The current row's value as the runtime's text conversion writes it (value(...).toString()),
  // "" for SQL NULL; made from the server's text without a Variant where it can be.
  std::string text(int index) const;
  std::string text(std::string_view name) const;

  // The current row's value straight into a variable of a kind records hold: converted as
  // value(index).toString(), .toInteger(), .toLong(), .toDouble() (narrowed for a float),
  // .toCurrency() or .toDate() converts it, with the same errors; false, and the variable left
  // as it was, when the value is Null (or, in an edit, Empty). The usual values go from the
  // server's text to the variable without a Variant.
  bool read(int index, std::string& out) const;
  bool read(int index, std::int16_t& out) const;
  bool read(int index, std::int32_t& out) const;
  bool read(int index, float& out) const;
  bool read(int index, double& out) const;
  bool read(int index, vb::Currency& out) const;
  bool read(int index, vb::Date& out) const;

  // Optimistic saves (Keyset only).
  void edit();
  void addNew();
  void setValue(std::string_view name, const vb::Variant& value);
  void setValue(int index, const vb::Variant& value);
  void update();
  void cancelUpdate();
  EditMode editMode() const;

  explicit Resultset(std::unique_ptr<detail::ResultsetState> state);  // made by Connection

 private:
  inline detail::ResultsetState& state() const;  // defined where the layer's sources see it
  std::unique_ptr<detail::ResultsetState> impl_;
};

}  // namespace db
