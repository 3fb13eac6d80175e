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
};

Cursor& cursor() {
  static Cursor c;
  return c;
}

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
    c.pending.clear();
  } catch (const db::Error& e) {
    c.open = false;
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
    return true;
  }
  if (r.moreResults()) {
    c.beforeFirst = true;
    return false;
  }
  r.close();
  c.open = false;
  return false;
}

std::string Campo(int columna) {
  Cursor& c = cursor();
  if (!c.open || c.result->eof()) return {};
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
