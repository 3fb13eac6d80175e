#pragma once
// Kinds and values shared by connections and result sets.
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/vb/variant.h"

namespace db {

enum class CursorType {
  ForwardOnly,  // read from first to last, once
  Static,       // every move, row count known
  Keyset,       // like Static, and the rows of one table can be edited and added (optimistically)
};

// What kind of value a column holds, for code that formats by type.
enum class TypeCategory { Text, Integer, Decimal, Float, Date, Time, Timestamp, Bit, Binary, Other };

// Raw bytes for a bytea parameter: any byte value, NUL included.
struct Bytes {
  std::string data;
};
inline Bytes bytes(std::string_view raw) { return Bytes{std::string(raw)}; }

// One bound parameter: a Variant (Null and Empty bind SQL NULL) or raw bytes.
class Param {
 public:
  template <class T>
    requires(!std::same_as<std::remove_cvref_t<T>, Param> && std::constructible_from<vb::Variant, T &&>)
  Param(T&& value) : value_(vb::Variant(std::forward<T>(value))) {}
  Param(Bytes raw) : value_(std::move(raw)) {}

  const vb::Variant* variant() const { return std::get_if<vb::Variant>(&value_); }
  const Bytes* bytes() const { return std::get_if<Bytes>(&value_); }

 private:
  std::variant<vb::Variant, Bytes> value_;
};

// The parameters $1..$n of a statement, in order.
class Params {
 public:
  Params() = default;
  Params(std::initializer_list<Param> list) : items_(list) {}
  Params(std::vector<Param> list) : items_(std::move(list)) {}
  Params(const std::vector<vb::Variant>& values) : items_(values.begin(), values.end()) {}

  void add(Param p) { items_.push_back(std::move(p)); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const Param& operator[](std::size_t i) const { return items_[i]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<Param> items_;
};

// A text as an SQL string literal, apostrophes doubled: for the few statements whose text is
// built rather than bound. Prefer bound parameters.
std::string literal(std::string_view text);

}  // namespace db
