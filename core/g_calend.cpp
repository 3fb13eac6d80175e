/*
 * Reads and changes the closing calendar through the stored procedures trae_gcalend and
 * actualiza_gcalend, and looks up one day directly in g_calend. Trae fills the array that
 * actualiza later walks: a grid loads with Trae, the user ticks the mark column, then actualiza
 * sends each ticked day. Arreglo creates an empty array on first read, so either method works
 * before any load.
 */
#include "core/g_calend.h"

#include "core/llena_lista.h"
#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// Column indexes of the array, in the order of the SELECT list and of the names handed to
// LlenaLista; kMarca is the last and fixes the width of every ReDim.
enum Columna { kTipo = 0, kDescrip, kArea, kFecha, kNMovs, kStatus, kFCierre, kUsuario, kMarca };

}  // namespace

std::shared_ptr<forms::XArray> g_calend::Arreglo() {
  if (!arreglo_) arreglo_ = std::make_shared<forms::XArray>();
  return arreglo_;
}

bool g_calend::Trae(vb::Date Pm_Fecha_Inicial, vb::Date Pm_Fecha_Final) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT tipo, descrip, area, to_char(fecha, 'DD/MM/YYYY') AS fecha, nmovs, status,"
      " to_char(fcierre, 'DD/MM/YYYY') AS fcierre, usuario, false AS marca FROM trae_gcalend($1::date, $2::date)",
      {Pm_Fecha_Inicial.dateOnly(), Pm_Fecha_Final.dateOnly()}, db::CursorType::Static);
  forms::XArray& arreglo = *Arreglo();
  // Empties the array first, so a period without days leaves no rows from an earlier load.
  arreglo.ReDim(0, -1, 0, kMarca);
  const int filas =
      core::LlenaLista(arreglo, rs, {"tipo", "descrip", "area", "fecha", "nmovs", "status", "fcierre", "usuario", "marca"});
  if (filas == 0) return false;
  // One empty row after the days, for the grid's new row.
  arreglo.ReDim(0, filas, 0, kMarca);
  return true;
}

void g_calend::actualiza(std::string_view operacion) {
  const forms::XArray& arreglo = *Arreglo();
  db::Connection& conexion = *Publico::vg_Conexion;
  // The marked days change together: a failure on one leaves every day as it was.
  db::Transaction transaccion(conexion);
  // Stops one short of the upper bound to skip the empty row Trae appends: with days in rows 0 to
  // 4 and the blank row 5, rows 0 to 4 are visited.
  for (int i = arreglo.LowerBound(1); i <= arreglo.UpperBound(1) - 1; ++i) {
    const vb::Variant& marca = arreglo(i, kMarca);
    // A mark that was never set or is Null counts as not ticked.
    if (marca.isNull() || marca.isEmpty() || !vb::CBool(marca)) continue;
    conexion.execute("SELECT actualiza_gcalend($1, $2::smallint, $3, $4, $5)",
                     {vb::Trim(arreglo(i, kTipo).toString()), arreglo(i, kArea).toInteger(),
                      arreglo(i, kFecha).toString(), std::string(operacion), vb::UCase(vb::RTrim(Publico::vg_Usuario))});
  }
  transaccion.commit();
}

bool g_calend::Trae_Registro(std::string_view tipo, std::int16_t area, vb::Date fecha) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT *, current_date - fecha AS rango FROM g_calend WHERE tipo = $1 AND area = $2 AND fecha = $3::date",
      {std::string(tipo), area, fecha.dateOnly()}, db::CursorType::ForwardOnly);
  if (rs.eof()) return false;
  Status = rs.value("Status").toString();
  // Rango is computed by the server as current_date minus the day, so a day three days back gives
  // 3.
  Rango = rs.value("Rango").toInteger();
  return true;
}
