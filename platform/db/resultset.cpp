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

struct Target {
  Oid oid = 0;
  const detail::TableInfo* table = nullptr;
};

// The table a Keyset result set saves to: the one named on open, else the one table its
// columns were read from.
Target targetOf(detail::ResultsetState& s) {
  if (s.cursor != CursorType::Keyset)
    usage("El conjunto de registros no es actualizable: ábralo como Keyset");
  const auto* set = s.set;
  if (!set) usage("El conjunto de registros está cerrado");
  detail::Session& session = *s.session;
  session.requireOpen();
  Target t;
  if (!s.updateTable.empty()) {
    t.oid = session.tableOid(s.updateTable);
  } else {
    for (const auto& c : set->columns) {
      if (c.table == 0) continue;
      if (t.oid != 0 && t.oid != c.table)
        usage("El conjunto de registros lee columnas de varias tablas: indique la tabla que se actualiza");
      t.oid = c.table;
    }
    if (t.oid == 0) usage("El conjunto de registros no lee columnas de ninguna tabla");
  }
  t.table = &session.table(t.oid);
  // A column added to the table since its description was cached: read the description again.
  for (const auto& c : set->columns) {
    if (c.table == t.oid && c.attnum > 0 && !t.table->columns.contains(c.attnum)) {
      session.tables.erase(t.oid);
      t.table = &session.table(t.oid);
      break;
    }
  }
  if (t.table->key.empty())
    usage("La tabla " + t.table->name + " no tiene llave primaria: no se puede actualizar");
  return t;
}

// Result columns read straight from the target table, one per table column.
std::vector<int> tableColumns(const detail::ResultData& set, const Target& t) {
  std::vector<int> out;
  std::vector<int> seen;
  for (std::size_t i = 0; i < set.columns.size(); ++i) {
    const auto& c = set.columns[i];
    if (c.table != t.oid || c.attnum <= 0 || !t.table->columns.contains(c.attnum)) continue;
    if (std::find(seen.begin(), seen.end(), c.attnum) != seen.end()) continue;
    seen.push_back(c.attnum);
    out.push_back(static_cast<int>(i));
  }
  return out;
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

std::string placeholder(const detail::Binding& b) {
  std::string p = "$";
  p += std::to_string(b.size());
  return p;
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

}  // namespace

void Resultset::edit() {
  auto& s = state();
  targetOf(s);
  if (bof() || eof()) throw Error(ErrorKind::NoCurrentRow, kNoCurrentRow);
  leaveEdit(s);
  s.setMode(EditMode::Edit);
}

void Resultset::addNew() {
  auto& s = state();
  targetOf(s);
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
  Target t = targetOf(s);
  auto& set = s.sets[s.current];
  detail::Session& session = *s.session;
  std::vector<int> columns = tableColumns(set, t);
  for (const auto& [index, value] : s.pending)
    if (set.columns[static_cast<std::size_t>(index)].table != t.oid)
      usage("La columna '" + set.columns[static_cast<std::size_t>(index)].name + "' no es de la tabla " +
            t.table->name);

  std::string returning;
  for (int i : columns) {
    returning += returning.empty() ? " RETURNING " : ", ";
    returning += t.table->columns.at(set.columns[static_cast<std::size_t>(i)].attnum);
  }
  if (returning.empty()) returning = " RETURNING 1";

  detail::Binding b;
  std::string sql;
  if (s.mode == EditMode::AddNew) {
    std::string names, values;
    for (const auto& [index, value] : s.pending) {
      const auto& c = set.columns[static_cast<std::size_t>(index)];
      bindForColumn(b, value, c);
      names += (names.empty() ? "" : ", ") + t.table->columns.at(c.attnum);
      values += (values.empty() ? "" : ", ") + placeholder(b);
    }
    sql = "INSERT INTO " + t.table->name +
          (names.empty() ? std::string(" DEFAULT VALUES") : " (" + names + ") VALUES (" + values + ")") + returning;
  } else {
    if (s.pending.empty()) return leaveEdit(s);
    // Every key column has to be among those read, so that the row is found by its key.
    for (int attnum : t.table->key) {
      bool read = std::any_of(columns.begin(), columns.end(), [&](int i) {
        return set.columns[static_cast<std::size_t>(i)].attnum == attnum;
      });
      if (!read) usage("El conjunto de registros no lee la llave primaria de " + t.table->name);
    }
    std::string assignments;
    for (const auto& [index, value] : s.pending) {
      const auto& c = set.columns[static_cast<std::size_t>(index)];
      bindForColumn(b, value, c);
      assignments += (assignments.empty() ? "" : ", ") + t.table->columns.at(c.attnum) + " = " + placeholder(b);
    }
    // The row must still hold every value read: the key finds it, the rest proves it unchanged.
    std::string conditions;
    for (int i : columns) {
      const auto& c = set.columns[static_cast<std::size_t>(i)];
      if (c.category == TypeCategory::Other) continue;  // types without a plain equality
      auto raw = set.raw(s.pos, i);
      bool key = std::find(t.table->key.begin(), t.table->key.end(), c.attnum) != t.table->key.end();
      const std::string& name = t.table->columns.at(c.attnum);
      conditions += conditions.empty() ? " WHERE " : " AND ";
      if (!raw) {
        conditions += name + " IS NULL";
        continue;
      }
      b.addText(std::string(*raw));
      conditions += name + (key ? " = " : " IS NOT DISTINCT FROM ") + placeholder(b);
    }
    sql = "UPDATE " + t.table->name + " SET " + assignments + conditions + returning;
  }

  auto results = session.run(sql, b);
  const PGresult* r = results.back().get();
  if (PQntuples(r) == 0)
    session.raiseRowChanged(
        "El registro fue modificado o eliminado por otro usuario desde que se leyó; no se guardaron los cambios");

  detail::RawRow row(set.columns.size());
  if (s.mode == EditMode::AddNew) {
    takeReturned(r, columns, row);
    set.added.push_back(std::move(row));
    s.pos = set.rows() - 1;
  } else {
    for (std::size_t i = 0; i < set.columns.size(); ++i) {
      auto cell = set.raw(s.pos, static_cast<int>(i));
      if (cell) row[i].emplace(*cell);
    }
    takeReturned(r, columns, row);
    if (s.pos >= set.fetched)
      set.added[static_cast<std::size_t>(s.pos - set.fetched)] = std::move(row);
    else
      set.replaced[static_cast<int>(s.pos)] = std::move(row);
  }
  leaveEdit(s);
  s.sync();
}

}  // namespace db
