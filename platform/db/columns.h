#pragma once
// Column tables: a record class's members mapped to its table's columns once, each with what a
// Null reads as. The table reads the current row of a result set into a record and writes a
// record into the row a Keyset result set is editing or adding.
//
//     struct Unit { std::int32_t number = 0; std::string color, state; double km = 0;
//                   vb::Currency price; vb::Date delivered; };
//     static const db::Columns<Unit> kColumns{
//         {"number", &Unit::number},                                 // a Null raises vb::Error 94
//         {"color", &Unit::color, db::NullAsEmpty},
//         {"state", &Unit::state, db::NullAs{"R"}},
//         {"km", &Unit::km, db::NullAsZero},
//         {"price", &Unit::price},
//         {"delivered", &Unit::delivered, db::NullAs{vb::Date::noDate1980()}},
//     };
//     kColumns.read(rs, unit);                           // the current row
//     rs.edit(); kColumns.write(unit, rs); rs.update();  // optimistic, as any keyset save
//
// Members are std::string, std::int16_t, std::int32_t, float, double, vb::Currency or vb::Date; a
// value is converted as the runtime's CStr/CInt/CLng/CSng/CDbl/CCur/CDate convert it (a text that is not a
// number raises vb::Error 13, a value out of range 6). A Null (or Empty) value takes the column's
// rule; without one it raises vb::Error 94, as those conversions do. A rule replaces only a Null:
// a present value is always converted. The usual values go from the row's text straight into the
// member (Resultset::read), with the result the conversion of their Variant gives. Another kind
// joins detail::ColumnMember, detail::as and Resultset::read when a record needs it.
//
// Columns are found by name without regard to case. A column the result set lacks raises
// db::Error (Usage) naming it, unless the table marks it db::Optional: the member is then left
// as it is and the column is not written. Reading goes column by column in the table's order and
// stops at the first value that fails, the members before it already read.
//
// read(rs, record) and write(record, rs) look the columns up for that one call; bind(rs) looks
// them up once for every row of the result set (the positions belong to its current result set:
// after moreResults() bind again).
//
// An ORDER BY takes no bound value, so the column a caller asks a list to be ordered by is pasted
// into the statement only once it is known to be a column of the table:
//
//     "SELECT * FROM unit ORDER BY " + kColumns.orderBy(asked, "unit")          // one column
//     "SELECT * FROM unit ORDER BY " + kColumns.orderBy(asked, "unit", db::OrderForm::Columns)
//
// db::orderBy and db::requireOrderBy do the same over a list of names, for a record without a
// column table (or one whose table leaves some column out).
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/db/resultset.h"
#include "platform/vb/currency.h"
#include "platform/vb/date.h"
#include "platform/vb/variant.h"

namespace db {

// ---- What a Null reads as.

// A Null raises vb::Error 94 (the rule of a column without one).
struct NullFailsRule {};
inline constexpr NullFailsRule NullFails{};
// A Null reads as the empty text (text members).
struct NullAsEmptyRule {};
inline constexpr NullAsEmptyRule NullAsEmpty{};
// A Null reads as 0 (number and Currency members).
struct NullAsZeroRule {};
inline constexpr NullAsZeroRule NullAsZero{};
// A Null leaves the member as it was (a record that keeps its earlier value there).
struct NullKeepsRule {};
inline constexpr NullKeepsRule NullKeeps{};
// A Null reads as the given value: db::NullAs{"A"}, db::NullAs{vb::Date::noDate1980()}.
template <class T>
struct NullAs {
  T value;
};
template <class T>
NullAs(T) -> NullAs<T>;

// Whether the result set must hold the column.
enum class Presence { Required, Optional };
inline constexpr Presence Required = Presence::Required;
inline constexpr Presence Optional = Presence::Optional;

// The position of column `name` in the current result set; db::Error (Usage) naming it when the
// result set has no such column.
int requireColumn(const Resultset& rs, std::string_view name);
// `position` (from 0) when the current result set has that column; db::Error (Usage) otherwise.
int requireColumn(const Resultset& rs, int position);

// ---- The ordering a caller asks for.

// How a list's ordering may be written. Names are compared without regard to case.
enum class OrderForm {
  Column,                // one column, as it is written: "nombre", "NOMBRE"
  TrimmedColumn,         // one column, blanks around it ignored: " nombre "
  Columns,               // columns separated by commas, blanks around each ignored: "tipo, numero"
  ColumnsWithDirection,  // the same, each may be followed by ASC or DESC in any case: "paterno, folio desc"
};

// The ORDER BY text `asked` stands for when it is written in `form` and names only columns among
// `names`: the columns in lower case, separated by ", ", a direction in capitals after its column
// ("paterno, folio DESC"). Nothing for anything else: an empty text or item, a name not listed,
// another word after a column, and so any other SQL ("nombre; DROP TABLE x", "nombre --").
std::optional<std::string> orderBy(std::string_view asked, OrderForm form, std::span<const std::string_view> names);

// The same, raising db::Error (Usage) "La tabla <table> no tiene la columna '<asked>'" when it is
// refused; for a list, the item refused (without blanks, in lower case) stands for <asked>.
std::string requireOrderBy(std::string_view asked, OrderForm form, std::span<const std::string_view> names,
                           std::string_view table);

namespace detail {

template <class M>
concept ColumnMember = std::same_as<M, std::string> || std::same_as<M, std::int16_t> ||
                       std::same_as<M, std::int32_t> || std::same_as<M, float> || std::same_as<M, double> ||
                       std::same_as<M, vb::Currency> || std::same_as<M, vb::Date>;

template <class M>
concept ZeroMember = std::same_as<M, std::int16_t> || std::same_as<M, std::int32_t> || std::same_as<M, float> ||
                     std::same_as<M, double> ||
                     std::same_as<M, vb::Currency>;

template <class M>
M as(const vb::Variant& v) {
  if constexpr (std::same_as<M, std::string>)
    return v.toString();
  else if constexpr (std::same_as<M, std::int16_t>)
    return v.toInteger();
  else if constexpr (std::same_as<M, std::int32_t>)
    return v.toLong();
  else if constexpr (std::same_as<M, float>)
    return static_cast<float>(v.toDouble());
  else if constexpr (std::same_as<M, double>)
    return v.toDouble();
  else if constexpr (std::same_as<M, vb::Currency>)
    return v.toCurrency();
  else
    return v.toDate();
}

template <class P>
struct MemberType;
template <class R, class M>
struct MemberType<M R::*> {
  using type = M;
};

}  // namespace detail

template <class R>
class Columns {
 public:
  // One column: its name, the member it fills, what a Null reads as, whether it must be there.
  class Column {
   public:
    template <detail::ColumnMember M>
    Column(std::string_view name, M R::*member, Presence presence = Required)
        : name_(name), member_(member), optional_(presence == Optional) {}
    template <detail::ColumnMember M>
    Column(std::string_view name, M R::*member, NullFailsRule, Presence presence = Required)
        : Column(name, member, presence) {}
    template <detail::ColumnMember M>
    Column(std::string_view name, M R::*member, NullKeepsRule, Presence presence = Required)
        : name_(name), member_(member), keepOnNull_(true), optional_(presence == Optional) {}
    template <detail::ColumnMember M>
      requires std::same_as<M, std::string>
    Column(std::string_view name, M R::*member, NullAsEmptyRule, Presence presence = Required)
        : name_(name), member_(member), ifNull_(std::string()), optional_(presence == Optional) {}
    template <detail::ZeroMember M>
    Column(std::string_view name, M R::*member, NullAsZeroRule, Presence presence = Required)
        : name_(name), member_(member), ifNull_(M{}), optional_(presence == Optional) {}
    template <detail::ColumnMember M, class T>
      requires std::constructible_from<M, T>
    Column(std::string_view name, M R::*member, NullAs<T> rule, Presence presence = Required)
        : name_(name), member_(member), ifNull_(M(rule.value)), optional_(presence == Optional) {}

    const std::string& name() const { return name_; }

   private:
    friend class Columns;
    using Member = std::variant<std::string R::*, std::int16_t R::*, std::int32_t R::*, float R::*, double R::*,
                                vb::Currency R::*, vb::Date R::*>;
    // Nothing (monostate): a Null raises.
    using Value =
        std::variant<std::monostate, std::string, std::int16_t, std::int32_t, float, double, vb::Currency, vb::Date>;

    // Column `at` of the current row into the member: as detail::as converts value(at), the
    // usual values straight from the row (Resultset::read).
    void read(const Resultset& rs, int at, R& record) const {
      std::visit(
          [&](auto member) {
            using M = typename detail::MemberType<decltype(member)>::type;
            if (rs.read(at, record.*member) || keepOnNull_) return;
            // Null (or, in an edit, Empty).
            if (!std::holds_alternative<std::monostate>(ifNull_))
              record.*member = std::get<M>(ifNull_);
            else
              record.*member = detail::as<M>(rs.value(at));  // a Null raises; Empty converts
          },
          member_);
    }
    vb::Variant value(const R& record) const {
      return std::visit([&](auto member) { return vb::Variant(record.*member); }, member_);
    }

    std::string name_;
    Member member_;
    Value ifNull_;
    bool keepOnNull_ = false;
    bool optional_ = false;
  };

  // The positions of the table's columns in one result set, looked up once.
  class Bound {
   public:
    // The current row into the record.
    void read(R& record) const { table_->readAt(*rs_, positions_, record); }
    // The record into the row being edited or added (edit() or addNew() first, update() after).
    void write(const R& record) const { table_->writeAt(record, *rs_, positions_); }

   private:
    friend class Columns;
    Bound(const Columns& table, Resultset& rs) : table_(&table), rs_(&rs), positions_(table.positions(rs)) {}
    const Columns* table_;
    Resultset* rs_;
    std::vector<int> positions_;
  };

  Columns(std::initializer_list<Column> columns) : columns_(columns) {}

  void read(const Resultset& rs, R& record) const { readAt(rs, positions(rs), record); }
  void write(const R& record, Resultset& rs) const { writeAt(record, rs, positions(rs)); }
  Bound bind(Resultset& rs) const { return Bound(*this, rs); }

  const std::vector<Column>& columns() const { return columns_; }
  // The columns' names, in the table's order.
  std::vector<std::string_view> names() const {
    std::vector<std::string_view> out;
    out.reserve(columns_.size());
    for (const Column& c : columns_) out.push_back(c.name_);
    return out;
  }
  // The ORDER BY text for `asked` among the table's columns (db::requireOrderBy): db::Error
  // (Usage) "La tabla <table> no tiene la columna '...'" for anything else.
  std::string orderBy(std::string_view asked, std::string_view table, OrderForm form = OrderForm::Column) const {
    return requireOrderBy(asked, form, names(), table);
  }

 private:
  // -1: an optional column the result set lacks.
  std::vector<int> positions(const Resultset& rs) const {
    std::vector<int> out;
    out.reserve(columns_.size());
    for (const Column& c : columns_) out.push_back(c.optional_ ? rs.columnIndex(c.name_) : requireColumn(rs, c.name_));
    return out;
  }
  void readAt(const Resultset& rs, const std::vector<int>& at, R& record) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
      if (at[i] >= 0) columns_[i].read(rs, at[i], record);
  }
  void writeAt(const R& record, Resultset& rs, const std::vector<int>& at) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
      if (at[i] >= 0) rs.setValue(at[i], columns_[i].value(record));
  }

  std::vector<Column> columns_;
};

}  // namespace db
