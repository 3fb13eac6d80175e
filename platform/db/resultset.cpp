// Result sets: positions, values, and optimistic saves of a Keyset result set.
#include "platform/db/resultset.h"

#include <algorithm>

#include "platform/db/internal.h"

namespace db {

namespace {

using detail::kNoCurrentRow;

[[noreturn]] void usage(const std::string& description) { throw Error(ErrorKind::Usage, description); }

}  // namespace

Resultset::Resultset() : impl_(std::make_unique<detail::ResultsetState>()) {}
Resultset::Resultset(std::unique_ptr<detail::ResultsetState> state) : impl_(std::move(state)) {
  if (impl_) impl_->sync();
}
Resultset::~Resultset() = default;
Resultset::Resultset(Resultset&&) noexcept = default;
Resultset& Resultset::operator=(Resultset&&) noexcept = default;

namespace {

void leaveEdit(detail::ResultsetState& s) {
  s.setMode(EditMode::None);
  if (!s.pending.empty()) s.pending.clear();
}

const detail::Column& columnAt(const detail::ResultsetState& s, int index) {
  if (index < 0 || index >= s.width) detail::noColumn(index);
  return s.set->columns[static_cast<std::size_t>(index)];
}

}  // namespace

CursorType Resultset::cursorType() const { return state().cursor; }
bool Resultset::isOpen() const { return impl_ && impl_->open; }

void Resultset::close() {
  auto& s = state();
  leaveEdit(s);
  s.sets.clear();
  s.open = false;
  s.pos = 0;
  s.sync();
}

bool Resultset::bof() const {
  const auto& s = state();
  return s.total == 0 || s.pos < 0;
}

bool Resultset::eof() const {
  const auto& s = state();
  return s.total == 0 || s.pos >= s.total;
}

std::int64_t Resultset::rowCount() const { return state().total; }

void Resultset::moveFirst() {
  auto& s = state();
  if (s.cursor == CursorType::ForwardOnly && s.pos > 0)
    usage("El conjunto de registros es de sólo avance: no puede volver al primer registro");
  leaveEdit(s);
  s.pos = 0;
  s.sync();
}

void Resultset::moveLast() {
  auto& s = state();
  leaveEdit(s);
  s.pos = std::max<std::int64_t>(s.total - 1, 0);
  s.sync();
}

void Resultset::moveNext() {
  auto& s = state();
  // The usual step: from one row the server sent to the next, nothing edited or saved.
  if (s.plain && s.pos + 1 < s.set->fetched && s.set->replaced.empty()) {
    ++s.pos;
    ++s.serverRow;
    return;
  }
  if (s.total == 0 || s.pos >= s.total) throw Error(ErrorKind::NoCurrentRow, kNoCurrentRow);
  leaveEdit(s);
  ++s.pos;
  s.sync();
}

void Resultset::movePrevious() {
  auto& s = state();
  if (s.cursor == CursorType::ForwardOnly)
    usage("El conjunto de registros es de sólo avance: no puede retroceder");
  if (bof()) throw Error(ErrorKind::NoCurrentRow, kNoCurrentRow);
  leaveEdit(s);
  --s.pos;
  s.sync();
}

bool Resultset::moreResults() {
  auto& s = state();
  leaveEdit(s);
  if (!s.open || s.current >= s.sets.size()) return false;
  // The finished result set's rows are not needed again.
  s.sets[s.current] = detail::ResultData{};
  ++s.current;
  s.pos = 0;
  s.sync();
  return s.current < s.sets.size();
}

int Resultset::columnCount() const { return state().width; }

std::string Resultset::columnName(int index) const { return columnAt(state(), index).name; }
TypeCategory Resultset::columnType(int index) const { return columnAt(state(), index).category; }

std::optional<int> Resultset::columnScale(int index) const {
  const detail::Column& c = columnAt(state(), index);
  // A numeric's modifier is ((precision << 16) | scale) + 4; -1 when it was declared without one.
  constexpr int kHeader = 4;
  if (c.category != TypeCategory::Decimal || c.modifier < kHeader) return std::nullopt;
  return (c.modifier - kHeader) & 0xFFFF;
}
int Resultset::columnIndex(std::string_view name) const { return state().columnNamed(name); }

// ---- Optimistic saves

namespace {

// The table a Keyset result set saves to (the one named on open, else the one table its columns
// were read from) and what a save needs from it: worked out at the result set's first edit() or
// addNew() and kept with it, so that later saves only bind their values.
detail::SaveShape& shapeOf(detail::ResultsetState& s) {
  if (s.cursor != CursorType::Keyset)
    usage("El conjunto de registros no es actualizable: ábralo como Keyset");
  if (!s.set) usage("El conjunto de registros está cerrado");
  detail::Session& session = *s.session;
  session.requireOpen();
  detail::ResultData& set = s.sets[s.current];
  if (set.save) return *set.save;

  Oid oid = 0;
  if (!s.updateTable.empty()) {
    oid = session.tableOid(s.updateTable);
  } else {
    for (const auto& c : set.columns) {
      if (c.table == 0) continue;
      if (oid != 0 && oid != c.table)
        usage("El conjunto de registros lee columnas de varias tablas: indique la tabla que se actualiza");
      oid = c.table;
    }
    if (oid == 0) usage("El conjunto de registros no lee columnas de ninguna tabla");
  }
  // The same columns saved to the same table before, by this result set's statement or another.
  std::vector<detail::Origin> origins;
  origins.reserve(set.columns.size());
  for (const auto& c : set.columns) origins.push_back({c.table, c.attnum, c.category != TypeCategory::Other});
  detail::TableInfo* table = &session.table(oid);
  for (const auto& known : table->shapes) {
    if (known->origins == origins) {
      set.save = known;
      return *known;
    }
  }
  // A column added to the table since its description was cached: read the description again.
  for (const auto& c : set.columns) {
    if (c.table == oid && c.attnum > 0 && !table->columns.contains(c.attnum)) {
      session.tables.erase(oid);
      table = &session.table(oid);
      break;
    }
  }
  if (table->key.empty()) usage("La tabla " + table->name + " no tiene llave primaria: no se puede actualizar");

  auto shape = std::make_shared<detail::SaveShape>();
  shape->oid = oid;
  shape->table = table->name;
  shape->names.resize(set.columns.size());
  shape->key.assign(set.columns.size(), 0);
  shape->returned.assign(set.columns.size(), 0);
  // The result columns read straight from the table, one per table column.
  std::vector<int> seen;
  for (std::size_t i = 0; i < set.columns.size(); ++i) {
    const auto& c = set.columns[i];
    if (c.table != oid || c.attnum <= 0) continue;
    auto name = table->columns.find(c.attnum);
    if (name == table->columns.end()) continue;
    shape->names[i] = name->second;
    if (std::find(seen.begin(), seen.end(), c.attnum) != seen.end()) continue;
    seen.push_back(c.attnum);
    shape->columns.push_back(static_cast<int>(i));
    shape->returned[i] = 1;
    shape->key[i] = std::find(table->key.begin(), table->key.end(), c.attnum) != table->key.end();
    shape->returning += shape->returning.empty() ? " RETURNING " : ", ";
    shape->returning += name->second;
  }
  if (shape->returning.empty()) shape->returning = " RETURNING 1";
  // Every key column has to be among those read, so that the row is found by its key.
  shape->keyRead = std::all_of(table->key.begin(), table->key.end(), [&](int attnum) {
    return std::find(seen.begin(), seen.end(), attnum) != seen.end();
  });
  shape->origins = std::move(origins);
  constexpr std::size_t kKeptShapes = 8;
  if (table->shapes.size() == kKeptShapes) table->shapes.erase(table->shapes.begin());
  table->shapes.push_back(shape);
  set.save = std::move(shape);
  return *set.save;
}

// A value set on a column, bound the way the column takes it: texts as the runtime's text
// conversion, raw bytes for bytea, True as -1 in a number column.
void bindForColumn(detail::Binding& b, const vb::Variant& v, const detail::Column& c) {
  if (v.isNull() || v.isEmpty()) return b.addNull();
  if (c.conv == detail::Conv::Bytea && v.ifString()) return b.addBinary(*v.ifString());
  if (c.category == TypeCategory::Text) {
    std::string text = v.toString();
    if (text.find('\0') != std::string::npos) return b.add(vb::Variant(std::move(text)));  // refuses it
    return b.addText(std::move(text));
  }
  if (v.type() == vb::VarType::Boolean &&
      (c.category == TypeCategory::Integer || c.category == TypeCategory::Decimal ||
       c.category == TypeCategory::Float))
    return b.addText(v.toBool() ? "-1" : "0");
  b.add(v);
}

void appendPlaceholder(std::string& sql, const detail::Binding& b) {
  sql += '$';
  sql += std::to_string(b.size());
}

// Stores the row the server returned (RETURNING the table columns) into `row`.
void takeReturned(const PGresult* r, const std::vector<int>& columns, detail::RawRow& row) {
  for (std::size_t k = 0; k < columns.size(); ++k) {
    int field = static_cast<int>(k);
    auto& cell = row[static_cast<std::size_t>(columns[k])];
    if (PQgetisnull(r, 0, field))
      cell.reset();
    else
      cell.emplace(PQgetvalue(r, 0, field), static_cast<std::size_t>(PQgetlength(r, 0, field)));
  }
}

// The INSERT of the values set, reading back the table's columns.
std::string insertText(const detail::SaveShape& shape, const detail::ResultsetState& s, detail::Binding& b) {
  std::string names, values;
  for (const auto& [index, value] : s.pending) {
    bindForColumn(b, value, s.set->columns[static_cast<std::size_t>(index)]);
    if (!names.empty()) {
      names += ", ";
      values += ", ";
    }
    names += shape.names[static_cast<std::size_t>(index)];
    appendPlaceholder(values, b);
  }
  std::string sql = "INSERT INTO " + shape.table;
  sql += names.empty() ? std::string(" DEFAULT VALUES") : " (" + names + ") VALUES (" + values + ")";
  sql += shape.returning;
  return sql;
}

// Binds the UPDATE of the values set, where the row, found by its key, still holds every value
// read; the statement is made again only when other columns are set, or other values were read
// as NULL, than in the result set's last save.
const std::string& updateText(detail::SaveShape& shape, const detail::ResultsetState& s, detail::Binding& b) {
  std::vector<int> set;
  for (const auto& [index, value] : s.pending) {
    bindForColumn(b, value, s.set->columns[static_cast<std::size_t>(index)]);
    set.push_back(index);
  }
  // The row must still hold every value read: the key finds it, the rest proves it unchanged.
  // NULLs are compared in the statement's text, the other values bound.
  std::vector<char> nulls;
  for (int i : shape.columns) {
    if (s.set->columns[static_cast<std::size_t>(i)].category == TypeCategory::Other)
      continue;  // types without a plain equality
    auto raw = s.set->raw(s.pos, i);
    nulls.push_back(raw ? 0 : 1);
    if (raw) b.addText(std::string(*raw));
  }
  if (!shape.lastUpdate.empty() && set == shape.lastSet && nulls == shape.lastNulls) return shape.lastUpdate;

  std::string sql = "UPDATE " + shape.table + " SET ";
  int placeholder = 0;
  for (std::size_t k = 0; k < set.size(); ++k) {
    if (k != 0) sql += ", ";
    sql += shape.names[static_cast<std::size_t>(set[k])];
    sql += " = $";
    sql += std::to_string(++placeholder);
  }
  std::size_t condition = 0;
  for (int i : shape.columns) {
    if (s.set->columns[static_cast<std::size_t>(i)].category == TypeCategory::Other) continue;
    sql += condition == 0 ? " WHERE " : " AND ";
    sql += shape.names[static_cast<std::size_t>(i)];
    if (nulls[condition++]) {
      sql += " IS NULL";
      continue;
    }
    sql += shape.key[static_cast<std::size_t>(i)] ? " = $" : " IS NOT DISTINCT FROM $";
    sql += std::to_string(++placeholder);
  }
  sql += shape.returning;
  shape.lastUpdate = std::move(sql);
  shape.lastSet = std::move(set);
  shape.lastNulls = std::move(nulls);
  return shape.lastUpdate;
}

}  // namespace

void Resultset::edit() {
  auto& s = state();
  shapeOf(s);
  if (bof() || eof()) throw Error(ErrorKind::NoCurrentRow, kNoCurrentRow);
  leaveEdit(s);
  s.setMode(EditMode::Edit);
}

void Resultset::addNew() {
  auto& s = state();
  shapeOf(s);
  leaveEdit(s);
  s.setMode(EditMode::AddNew);
}

void Resultset::setValue(int index, const vb::Variant& v) {
  auto& s = state();
  if (s.mode == EditMode::None) usage("Llame a edit() o addNew() antes de asignar valores");
  const detail::Column& c = columnAt(s, index);
  if (c.table == 0 || c.attnum <= 0) usage("La columna '" + c.name + "' no se lee de una tabla: no se puede asignar");
  s.pending[index] = v;
}

void Resultset::setValue(std::string_view name, const vb::Variant& v) { setValue(state().requireColumn(name), v); }

void Resultset::cancelUpdate() { leaveEdit(state()); }

EditMode Resultset::editMode() const { return state().mode; }

void Resultset::update() {
  auto& s = state();
  if (s.mode == EditMode::None) usage("No hay una edición en curso: llame a edit() o addNew()");
  detail::SaveShape& shape = shapeOf(s);
  auto& set = s.sets[s.current];
  detail::Session& session = *s.session;
  for (const auto& [index, value] : s.pending)
    if (set.columns[static_cast<std::size_t>(index)].table != shape.oid)
      usage("La columna '" + set.columns[static_cast<std::size_t>(index)].name + "' no es de la tabla " + shape.table);

  detail::Binding b;
  std::string insert;
  const std::string* sql = &insert;
  if (s.mode == EditMode::AddNew) {
    insert = insertText(shape, s, b);
  } else {
    if (s.pending.empty()) return leaveEdit(s);
    if (!shape.keyRead) usage("El conjunto de registros no lee la llave primaria de " + shape.table);
    sql = &updateText(shape, s, b);
  }

  auto results = session.run(*sql, b);
  const PGresult* r = results.back().get();
  if (PQntuples(r) == 0)
    session.raiseRowChanged(
        "El registro fue modificado o eliminado por otro usuario desde que se leyó; no se guardaron los cambios");

  // The row as saved: the table's columns as the server returned them, the others as read.
  detail::RawRow row(set.columns.size());
  if (s.mode == EditMode::AddNew) {
    takeReturned(r, shape.columns, row);
    set.added.push_back(std::move(row));
    s.pos = set.rows() - 1;
  } else {
    for (std::size_t i = 0; i < set.columns.size(); ++i) {
      if (shape.returned[i]) continue;
      auto cell = set.raw(s.pos, static_cast<int>(i));
      if (cell) row[i].emplace(*cell);
    }
    takeReturned(r, shape.columns, row);
    if (s.pos >= set.fetched)
      set.added[static_cast<std::size_t>(s.pos - set.fetched)] = std::move(row);
    else
      set.replaced[static_cast<int>(s.pos)] = std::move(row);
  }
  leaveEdit(s);
  s.sync();
}

}  // namespace db
