#pragma once
// The identification record's world: the signed-in desk (VENTAS1, salesperson 12) on 15/06/2024
// by the server's date, the demo's natural-person customer 000101 JUAN PEREZ LOPEZ and his plan
// 1001 with salesperson 12 (plans and unit invoices: the desk's builders); a builder for
// identification rows, and the stored rows read back column by column.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/login_state.h"
#include "identification/v_cedulaclientes.h"
#include "platform/db/connection.h"
#include "tests/support/desk.h"

namespace zen::testing {

// An identification row as another program could have stored it: the columns named, the rest
// the table's defaults.
struct FilaCedula {
  std::int32_t numope = 1001;
  std::string tipocli = "F";
  std::int16_t tipoformato = 5;
  std::map<std::string, std::string> columnas = {};  // column -> value as SQL reads it ("1985-03-14")
};

class Cedulas : public Desk {
 protected:
  void SetUp() override {
    Desk::SetUp();
    Publico::vg_FechaServidor = hoy();
    agente({});
    cliente({});
    plan({});
  }

  static vb::Date fecha(int y, int m, int d) { return *vb::Date::fromParts(y, m, d); }
  static vb::Date hoy() { return fecha(2024, 6, 15); }

  void fila(const FilaCedula& f) {
    std::string columnas = "numope, tipocli, tipoformato", marcas = "$1, $2, $3";
    db::Params valores{f.numope, f.tipocli, f.tipoformato};
    for (const auto& [columna, valor] : f.columnas) {
      valores.add(valor);
      columnas += ", " + columna;
      marcas += ", $" + std::to_string(valores.size());
    }
    Publico::vg_Conexion->execute("INSERT INTO v_cedulaclientes (" + columnas + ") VALUES (" + marcas + ")", valores);
  }

  // One stored column of plan `numope`, kind `tipo` (with case); "(null)" when there is no row.
  std::string columna(std::int32_t numope, const std::string& tipo, const std::string& nombre) const {
    return valor("SELECT " + nombre + "::text FROM v_cedulaclientes WHERE numope = " + std::to_string(numope) +
                 " AND tipocli::text = '" + tipo + "'");
  }
  // The kinds stored for plan `numope`, in order ("B F").
  std::string tipos(std::int32_t numope) const {
    return valor("SELECT coalesce(string_agg(tipocli::text, ' ' ORDER BY tipocli::text), '') FROM v_cedulaclientes"
                 " WHERE numope = " + std::to_string(numope));
  }
  // Every column of the stored row, column -> text (dates "yyyy-mm-dd"); empty when there is none.
  std::map<std::string, std::string> filaGuardada(std::int32_t numope, const std::string& tipo) const {
    std::map<std::string, std::string> out;
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT key, value FROM v_cedulaclientes c, jsonb_each_text(to_jsonb(c))"
        " WHERE numope = $1 AND tipocli::text = $2",
        {numope, tipo}, db::CursorType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext()) out[rs.value(0).toString()] = rs.value(1).toString();
    return out;
  }
};

}  // namespace zen::testing
