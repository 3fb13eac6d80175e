/*
 * Reads a model's optional-equipment items from v_eqiopc, adds and deletes them, and sets each
 * item's per-version mark through v_actualiza_eqoppre, all on the shared connection. Each method
 * runs one bound statement keyed by the model-year number and model code. Guarda only inserts, so
 * replacing a model's items means elimina_todos first and then one Guarda per item.
 */
#include "catalogs/v_eqiopc.h"

#include "core/login_state.h"
#include "core/publico.h"
#include "platform/db/connection.h"

db::Resultset v_eqiopc::lista(std::int16_t intnum, std::string_view stralf) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_eqiopc WHERE clave_alf = $1 AND clave_num = $2 ORDER BY partida",
      {Publico::LimpiaCadena(stralf), intnum}, db::CursorType::Static);
  // Moving to the last row and back makes the static set know its row count. The moves are skipped
  // on an empty set, which stays at its end.
  if (!rs.eof()) {
    rs.moveLast();
    rs.moveFirst();
  }
  return rs;
}

bool v_eqiopc::Trae(std::int16_t /*intnum*/, std::string_view /*stralf*/, std::int16_t /*intpartida*/) {
  return false;
}

void v_eqiopc::elimina_todos() {
  Publico::vg_Conexion->execute("DELETE FROM v_eqiopc WHERE clave_alf = $1 AND clave_num = $2", {Clave_Alf, Clave_Num});
}

void v_eqiopc::Guarda() {
  Publico::vg_Conexion->execute(
      "INSERT INTO v_eqiopc (clave_num, clave_alf, partida, codigo, descrip, p_venta, p_distr)"
      " VALUES ($1, $2, $3, $4, $5, $6, $7)",
      {Clave_Num, Clave_Alf, Partida, codigo, Descrip, P_Venta, p_distr});
}

void v_eqiopc::ACTUALIZA_EQUIPO() {
  Publico::vg_Conexion->execute("SELECT v_actualiza_eqoppre($1, $2, $3, $4, $5, $6)",
                                {Clave_Num, Clave_Alf, Present, codigo, Descrip, sel1});
}
