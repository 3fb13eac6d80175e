/*
 * Implements the plan receipt lists for the editor and the review window. LlenaRecibos rebuilds a
 * list from a v_anticipos result set, skipping receipts ticked in the other list. MarcaRecibosPlan
 * then ticks the rows a saved plan holds. ReciboMarcado is the tick test both use.
 */
#include "plan/recibos_plan.h"

#include "core/login_state.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace plan {

namespace {

std::string Texto(const vb::Variant& v) { return Publico::ValidaNulo(v); }

}  // namespace

bool ReciboMarcado(const forms::XArray& lista, int fila) {
  const vb::Variant& marca = lista(fila, 1);
  // Only -1 counts as ticked. Null and Empty read as unticked.
  return !marca.isNull() && !marca.isEmpty() && marca.toLong() == -1;
}

void LlenaRecibos(db::Resultset& rs, forms::XArray& lista, const forms::XArray& otra, int ultimaColumna) {
  // The list is emptied first, so rows from an earlier fill are gone even if no receipt follows.
  lista.ReDim(0, -1, 0, ultimaColumna);
  for (; !rs.eof(); rs.moveNext()) {
    const std::string recibo = Texto(rs.value("recibo"));
    const std::string tipomov = Texto(rs.value("tipomov"));
    bool enLaOtra = false;
    for (int i = 0; i <= otra.UpperBound(1); ++i)
      if (ReciboMarcado(otra, i) && Texto(otra(i, 2)) == recibo && Texto(otra(i, 8)) == tipomov) enLaOtra = true;
    if (enLaOtra) continue;
    // The next row index comes from the current upper bound: on an empty list, -1 gives row 0,
    // numbered 1.
    const int fila = lista.UpperBound(1) + 1;
    lista.ReDim(0, fila, 0, ultimaColumna);
    lista(fila, 0) = vb::Variant(static_cast<std::int16_t>(fila + 1));
    lista(fila, 1) = vb::Variant(std::int16_t{0});
    lista(fila, 2) = recibo;
    lista(fila, 3) = Texto(rs.value("desctipomov"));
    lista(fila, 4) = Texto(rs.value("importe"));
    lista(fila, 5) = Texto(rs.value("tipopago"));
    lista(fila, 6) = Texto(rs.value("cajero"));
    lista(fila, 7) = vb::Format(rs.value("fecha"), "dd/mm/yyyy");
    lista(fila, 8) = tipomov;
    lista(fila, 9) = Texto(rs.value("observ"));
    lista(fila, 10) = Texto(rs.value("cliente"));
    // Columns 11 and 12 are read only for lists that have them.
    if (ultimaColumna >= 12) {
      lista(fila, 11) = Texto(rs.value("factura"));
      lista(fila, 12) = Texto(rs.value("uuid"));
    }
  }
}

void MarcaRecibosPlan(forms::XArray& lista, const std::string& tipo, std::int32_t numope, const std::string& clave) {
  // Any other letter returns before the query runs.
  if (tipo != "E" && tipo != "C") return;
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      std::string("SELECT numfi, importe, tipmov FROM ") + (tipo == "E" ? "v_anticipo_ef" : "v_anticipo_ch") +
          " WHERE numope = $1 AND clacli = $2",
      {numope, vb::Trim(clave)}, db::CursorType::Static);
  // Rows already ticked stay ticked, and one plan receipt may tick several matching rows.
  for (; !rs.eof(); rs.moveNext())
    for (int i = 0; i <= lista.UpperBound(1); ++i)
      if (vb::Val(Texto(rs.value("numfi"))) == vb::Val(Texto(lista(i, 2))) &&
          vb::Val(Texto(rs.value("importe"))) == vb::Val(Texto(lista(i, 4))) &&
          vb::Trim(Texto(rs.value("tipmov"))) == vb::Trim(Texto(lista(i, 5))))
        lista(i, 1) = vb::Variant(std::int16_t{-1});
}

}  // namespace plan
