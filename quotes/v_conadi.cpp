/*
 * Reads the v_Conadi concept catalogue on the shared connection. lista builds an optionally
 * filtered, ordered statement and returns a static result set. Trae loads one row into the record
 * through the same column map.
 */
#include "quotes/v_conadi.h"

#include "core/login_state.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"

namespace {

// Each column is mapped to its member. The nullable texts read a Null as empty, while clave must
// hold a value.
const db::Columns<V_Conadi> kColumnas{
    {"clave", &V_Conadi::Clave},
    {"descrip", &V_Conadi::Descrip, db::NullAsEmpty},
    {"tipo", &V_Conadi::Tipo, db::NullAsEmpty},
    {"apli", &V_Conadi::Apli, db::NullAsEmpty},
    {"iva", &V_Conadi::IVA, db::NullAsEmpty},
    {"aplitot", &V_Conadi::Aplitot, db::NullAsEmpty},
};

}  // namespace

db::Resultset V_Conadi::lista(std::string_view strOrden, std::string_view sTipo) {
  // The ORDER BY text is the column name taken from this map, never strOrden itself, so only a
  // mapped name can reach the statement.
  const std::string columna = kColumnas.orderBy(strOrden, "v_Conadi", db::OrderForm::TrimmedColumn);
  std::string sql = "SELECT * FROM v_conadi";
  db::Params valores;
  if (!sTipo.empty()) {
    sql += " WHERE tipo = $1";
    valores.add(std::string(sTipo));
  }
  sql += " ORDER BY " + columna;
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql, valores, db::CursorType::Static);
  if (!rs.eof()) {
    // Moving to the last row and back lets the static cursor learn its row count, and it ends on
    // the first row again.
    rs.moveLast();
    rs.moveFirst();
  }
  return rs;
}

bool V_Conadi::Trae(std::int16_t clave) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM v_conadi WHERE clave = $1", {clave},
                                                         db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) {
    // Clave is kept across the reset, which returns every other member to its default.
    const std::int16_t guardada = Clave;
    *this = V_Conadi{};
    Clave = guardada;
    return false;
  }
  kColumnas.read(rs, *this);
  return true;
}
