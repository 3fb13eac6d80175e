#pragma once
// The inventory's world: the signed-in desk (tests/support/desk.h) on the server date 15/06/2024,
// for LUIS, who typed his id in lower case at the sign-in, with the new units he works on.
#include <string>

#include "inventory/v_unidad.h"
#include "tests/support/desk.h"

namespace zen::testing {

class Inventario : public Desk {
 protected:
  Inventario() {
    usuario_.id = "luis";
    usuario_.password = "luis1";
    usuario_.nombre = "LUIS ARMANDO PEÑA";
    fechaServidor_ = dia(2024, 6, 15);
  }

  static vb::Date dia(int anio, int mes, int d) { return *vb::Date::fromParts(anio, mes, d); }
  static vb::Currency importe(const char* texto) { return *vb::Currency::parse(texto); }

  // The new unit (tipovta, numinv1, numinv2) with the desk's defaults and its location row; then
  // `columnas` ("p_basev = 1000, ferecep = '2024-01-10'") when given.
  void nueva(const std::string& tipovta, std::int16_t numinv1, std::int32_t numinv2,
             const std::string& columnas = "", const std::string& serie = "") {
    unidad({.tipovta = tipovta, .numinv1 = numinv1, .numinv2 = numinv2,
            .numserie = serie.empty() ? "SERIE" + std::to_string(numinv2) : serie});
    if (!columnas.empty())
      exec("UPDATE v_unidad SET " + columnas + " WHERE tipovta = '" + tipovta + "' AND numinv1 = " +
           std::to_string(numinv1) + " AND numinv2 = " + std::to_string(numinv2));
  }
  // How many rows `where` (a table and its condition) finds.
  int cuenta(const std::string& where) const { return std::stoi(valor("SELECT count(*) FROM " + where)); }
  // The whole row of a unit as one text, to see that nothing changed.
  std::string fila(const std::string& tipovta, std::int16_t numinv1, std::int32_t numinv2) const {
    return valor("SELECT u::text FROM v_unidad u WHERE tipovta = '" + tipovta + "' AND numinv1 = " +
                 std::to_string(numinv1) + " AND numinv2 = " + std::to_string(numinv2));
  }
  // The record of a unit, its key set as a unit window sets it.
  static v_unidad conLlave(const std::string& tipovta, std::int16_t numinv1, std::int32_t numinv2) {
    v_unidad u;
    u.TIPOVTA = tipovta;
    u.NumInv1 = numinv1;
    u.NumInv2 = numinv2;
    return u;
  }
  // The plan the server chooses for `sql` once the table holds many rows (run with ANALYZE first).
  std::string plan(const std::string& sql) const {
    std::string texto;
    db::Resultset rs = Publico::vg_Conexion->openResultset("EXPLAIN (COSTS OFF) " + sql);
    for (; !rs.eof(); rs.moveNext()) texto += rs.value(0).toString() + "\n";
    return texto;
  }
};

}  // namespace zen::testing
