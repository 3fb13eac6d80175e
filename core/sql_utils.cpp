#include "core/sql_utils.h"

#include <optional>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/forms/msgbox.h"

namespace SQL_utils {
namespace {

struct Cursor {
  std::string pending;                  // vg_SQL
  std::optional<db::Resultset> result;  // vg_Resultado
  bool open = false;                    // vg_CursorAbierto
  bool beforeFirst = false;             // vg_AntesDelPrimero
  // A row is current: the cursor is open and its result set is on a row. Kept at each step, so
  // that reading a column asks the result set nothing more.
  bool onRow = false;
};

// Made before anything runs: reading it costs no check of whether it is made yet.
constinit Cursor theCursor;

Cursor& cursor() { return theCursor; }

void showDriverErrors(const std::vector<db::ErrorItem>& errors) {
  std::string message;
  for (const db::ErrorItem& e : errors) {
    message += "\r\n";
    message += e.description;
  }
  forms::MsgBox(message, forms::vbOKOnly, forms::kAppTitle);
}

}  // namespace

void AgregaSQL(std::string_view linea) {
  std::string& pending = cursor().pending;
  if (pending.empty()) {
    pending = linea;
  } else {
    pending += "\r\n";
    pending += linea;
  }
}

void EjecutaSQL(std::string_view texto) { EjecutaSQL(texto, {}); }

void EjecutaSQL(std::string_view texto, const db::Params& valores) {
  Cursor& c = cursor();
  c.pending += texto;
  if (c.pending.empty()) return;
  try {
    // The earlier result set is replaced only by a successful run.
    db::Resultset fresh = Publico::vg_Conexion->openResultset(c.pending, valores, db::CursorType::ForwardOnly);
    c.result = std::move(fresh);
    c.open = true;
    c.beforeFirst = true;
    c.onRow = !c.result->eof();
    c.pending.clear();
  } catch (const db::Error& e) {
    c.open = false;
    c.onRow = false;
    c.pending.clear();
    showDriverErrors(e.errors());
  }
}

bool SiguienteRenglon() {
  Cursor& c = cursor();
  if (!c.open) return false;
  db::Resultset& r = *c.result;
  if (!c.beforeFirst) r.moveNext();
  if (!r.eof()) {
    c.beforeFirst = false;
    c.onRow = true;
    return true;
  }
  if (r.moreResults()) {
    // The next set's first row is current until the caller steps onto it.
    c.beforeFirst = true;
    c.onRow = !r.eof();
    return false;
  }
  r.close();
  c.open = false;
  c.onRow = false;
  return false;
}

std::string Campo(int columna) {
  const Cursor& c = cursor();
  if (!c.onRow) return {};
  return c.result->text(columna - 1);
}

std::string CadenaSQL(std::string_view texto) {
  std::string literal = "'";
  for (char ch : texto) {
    literal += ch;
    if (ch == '\'') literal += '\'';
  }
  literal += '\'';
  return literal;
}

std::string NuloSQL(std::string_view texto) { return texto.empty() ? std::string("null") : std::string(texto); }

const std::string& vg_SQL() { return cursor().pending; }

void DescartaPendiente() { cursor().pending.clear(); }

bool vg_CursorAbierto() { return cursor().open; }

void Reinicia() { cursor() = Cursor{}; }

}  // namespace SQL_utils
