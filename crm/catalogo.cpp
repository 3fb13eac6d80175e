/*
 * Implements the shared catalogue operations over the tables a Catalogo names. Ordering columns
 * are checked against a fixed list. Reads open their own result sets on the shared connection.
 * Writes run inside core::Escribe, which is given MuestraFalla to show a failure. Table and column
 * names come from the Catalogo and are spliced into the SQL, while every value is bound as a
 * parameter.
 */
#include "crm/catalogo.h"

#include <span>

#include "core/aviso.h"
#include "core/escritura.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"

namespace crm {

namespace {

// The catalogues' box for a failed write: the error's description alone, critical.
void MuestraFalla(std::string_view descripcion) { Publico::Aviso(std::string(descripcion), forms::vbCritical); }

}  // namespace

std::string ColumnaOrden(const Catalogo& c, std::string_view orden) {
  // The tipo column is offered only when the table has one; with conTipo false, only the first
  // three names are allowed.
  const std::string_view columnas[] = {c.clave, "descripcion", "status", "tipo"};
  return db::requireOrderBy(orden, db::OrderForm::TrimmedColumn, std::span(columnas).first(c.conTipo ? 4 : 3),
                            c.tabla);
}

db::Resultset ListaEstatica(const std::string& sql, const db::Params& parametros) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql, parametros, db::CursorType::Static);
  if (!rs.eof()) {
    rs.moveLast();
    rs.moveFirst();
  }
  return rs;
}

bool TraeFila(const Catalogo& c, std::int32_t clave, std::int32_t& miClave, std::string& descripcion,
              std::string* tipo, std::string& status) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM " + std::string(c.tabla) + " WHERE " + c.clave + " = $1", {clave}, db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) {
    descripcion.clear();
    if (tipo) tipo->clear();
    status.clear();
    return false;
  }
  miClave = rs.value(c.clave).toLong();
  descripcion = Publico::ValidaNulo(rs.value("descripcion"));
  if (tipo) *tipo = rs.value("tipo").toString();
  status = rs.value("status").toString();
  return true;
}

void EliminaFila(const Catalogo& c, std::int32_t clave) {
  core::Escribe(MuestraFalla, [&](db::Connection& cn) {
    const std::string donde = std::string(" WHERE ") + c.clave + " = $1";
    // The row is checked inside the write, so a row already removed is reported instead of
    // deleting nothing; returning false leaves nothing written.
    if (cn.openResultset("SELECT 1 FROM " + std::string(c.tabla) + donde, {clave}).eof()) {
      Publico::Aviso("Este Registro ya fue Eliminado...", forms::vbInformation);
      return false;
    }
    const bool enUso = !cn.openResultset("SELECT 1 FROM " + std::string(c.tablaUso) + " WHERE " + c.columnaUso +
                                         " = $1 LIMIT 1",
                                         {clave})
                            .eof();
    // A row that another table still refers to is only marked 'B', so the referring rows keep a
    // key that exists.
    if (enUso)
      cn.execute("UPDATE " + std::string(c.tabla) + " SET status = 'B'" + donde, {clave});
    else
      cn.execute("DELETE FROM " + std::string(c.tabla) + donde, {clave});
    return true;
  });
}

bool GuardaFila(const Catalogo& c, std::int32_t clave, const std::string& descripcion, const std::string* tipo,
                const std::string& status) {
  return core::Escribe(MuestraFalla, [&](db::Connection& cn) {
    db::Params valores;
    valores.add(descripcion);
    if (tipo) valores.add(*tipo);
    valores.add(status);
    // Zero means a new row. For any other key, an UPDATE that touches no row falls through to the
    // INSERT below.
    if (clave != 0) {
      db::Params conClave = valores;
      conClave.add(clave);
      // The key follows the bound values. With tipo the values are description, tipo and status,
      // so the key is $4; without tipo it is $3.
      const std::string n = tipo ? "4" : "3";
      const std::string sql = "UPDATE " + std::string(c.tabla) + " SET descripcion = $1" +
                              (tipo ? ", tipo = $2, status = $3" : ", status = $2") + " WHERE " + c.clave +
                              " = $" + n;
      if (cn.execute(sql, conClave) > 0) return true;
    }
    // The insert lists no key column, so the new row gets the key the database gives, not the
    // clave passed in.
    cn.execute("INSERT INTO " + std::string(c.tabla) +
                   (tipo ? " (descripcion, tipo, status) VALUES ($1, $2, $3)" : " (descripcion, status) VALUES ($1, $2)"),
               valores);
    return true;
  });
}

}  // namespace crm
