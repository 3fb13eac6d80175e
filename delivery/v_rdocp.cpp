/*
 * Fills and stores one unit's document lines through Arreglo, the array the window's grid shares.
 * Both loads hand a result set and column specs to core::LlenaLista, which replaces the array's
 * contents; kTexto turns each value into its text. guarda_partidas writes the rows back one line
 * at a time inside a single transaction, then trims the stored file to the array's length.
 */
#include "delivery/v_rdocp.h"

#include <string_view>

#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/forms/desktop.h"
#include "platform/vb/strings.h"

namespace {

// Each value as its text.
const core::ColumnaLista::Conversion kTexto = [](std::string_view texto) { return std::string(texto); };

}  // namespace

void v_rdocp::trae_partidas(const std::string& tipovta, std::int16_t numinv1, std::int32_t numinv2) {
  // The join condition on numero drops any line whose document has no row in v_doctos.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT v_rdoc_p.*, descrip FROM v_rdoc_p, v_doctos WHERE numinv2 = $1 AND numinv1 = $2 AND tipovta = $3"
      " AND v_rdoc_p.numero = v_doctos.numero ORDER BY partida",
      {numinv2, numinv1, tipovta}, db::CursorType::Static);
  core::LlenaLista(*Arreglo, rs,
                   {{"Partida", db::NullFails, kTexto},
                    {"Numero", db::NullFails, kTexto},
                    {"Descrip", db::NullAsEmpty, kTexto},
                    {"REFER", db::NullAsEmpty, kTexto}});
}

void v_rdocp::Trae_Doctos() {
  // row_number numbers the active "E" documents 1, 2, 3… in numero order, and '0' fills every
  // reference.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT (row_number() OVER (ORDER BY numero))::smallint AS partida, numero, descrip, '0' AS refer"
      " FROM v_doctos WHERE tipo = 'E' AND status = 'A' ORDER BY numero",
      {}, db::CursorType::Static);
  core::LlenaLista(*Arreglo, rs,
                   {"partida", {"numero", db::NullFails, kTexto}, {"descrip", db::NullAsEmpty, kTexto}, "refer"});
}

void v_rdocp::guarda_partidas(std::int16_t localidad, std::int32_t factura) {
  const forms::XArray& lineas = *Arreglo;
  // UpperBound(1) is the last row index, so rows 0..4 give n = 5. An empty array's -1 gives 0,
  // which returns before the hourglass and the transaction start.
  const int n = lineas.UpperBound(1) + 1;
  if (n <= 0) return;
  forms::Hourglass espera;
  db::Connection& cn = *Publico::vg_Conexion;
  db::Transaction transaccion(cn);
  // Each row is stored as line i + 1 whatever column 0 holds, so the lines come out 1..n even
  // after rows were removed in the grid.
  for (int i = 0; i < n; ++i)
    cn.execute("SELECT v_ins_rdoc($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)",
               {static_cast<std::int16_t>(i + 1), lineas(i, 1), vb::UCase(vb::Trim(Publico::ValidaNulo(lineas(i, 2)))),
                vb::UCase(vb::Trim(Publico::ValidaNulo(lineas(i, 3)))), TIPOVTA, NumInv1, NumInv2, fepedido, localidad,
                factura});
  cn.execute("DELETE FROM v_rdoc_p WHERE tipovta = $1 AND numinv1 = $2 AND numinv2 = $3 AND partida > $4",
             {TIPOVTA, NumInv1, NumInv2, static_cast<std::int16_t>(n)});
  // Only the commit makes the inserts and the delete stand.
  transaccion.commit();
}
