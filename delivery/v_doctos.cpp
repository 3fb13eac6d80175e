/*
 * Reads, lists, writes and deletes rows of the v_doctos catalogue on the shared connection. Trae
 * and Guarda share the query by number, and kColumnas maps the columns in both directions.
 */
#include "delivery/v_doctos.h"

#include <string>

#include "core/aviso.h"
#include "core/login_state.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/forms/msgbox.h"

namespace {

constexpr int kDocumentoEnUso = 50020;
constexpr const char* kPorNumero = "SELECT * FROM v_doctos WHERE numero = $1";

const db::Columns<v_doctos> kColumnas{
    {"Numero", &v_doctos::Numero},
    {"Descrip", &v_doctos::Descrip, db::NullAsEmpty},
    {"Tipo", &v_doctos::Tipo},
    {"Requerido", &v_doctos::Requerido},
    {"Status", &v_doctos::Status},
};

}  // namespace

bool v_doctos::Trae(std::int16_t numero) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(kPorNumero, {numero}, db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) {
    Descrip.clear();
    Tipo.clear();
    Requerido.clear();
    // An unknown document reads as active with no type, so callers tell it apart only by Trae's
    // answer.
    Status = "A";
    return false;
  }
  kColumnas.read(rs, *this);
  return true;
}

db::Resultset v_doctos::lista(std::string_view orden) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_doctos ORDER BY " + kColumnas.orderBy(orden, "v_doctos", db::OrderForm::Columns), {},
      db::CursorType::Static);
  if (!rs.eof()) {
    rs.moveLast();
    rs.moveFirst();
  }
  return rs;
}

void v_doctos::Guarda() {
  if (Numero == 0) return;
  db::Resultset rs = Publico::vg_Conexion->openResultset(kPorNumero, {Numero}, db::CursorType::Keyset);
  // A number with no row adds one; an existing row is edited in place through the keyset cursor.
  if (rs.bof() && rs.eof())
    rs.addNew();
  else
    rs.edit();
  kColumnas.write(*this, rs);
  rs.update();
}

void v_doctos::elimina() {
  if (Numero == 0) return;
  try {
    // execute answers the number of rows deleted; 0 means no row had this number.
    if (Publico::vg_Conexion->execute("DELETE FROM v_doctos WHERE numero = $1", {Numero}) == 0)
      Publico::Aviso("Este Registro ya fue Eliminado...", forms::vbInformation);
  } catch (const db::Error& error) {
    // Only refusal 50020 becomes a message; every other database error is rethrown.
    if (error.number() != kDocumentoEnUso) throw;
    Publico::Aviso("Existen Documentos Pendientes. Imposible Eliminar...", forms::vbCritical);
  }
}
