/*
 * Loads and saves the optional-equipment list of one quotation over the shared connection. Both
 * loads replace the lazily made array through LlenaLista with the same five-column layout. They
 * differ only in where the tick of column 1 comes from. GuardaPartidas reads that array back,
 * rewrites the quotation's rows in one transaction and writes the joined descriptions on the
 * header.
 */
#include "quotes/v_cotiza_p.h"

#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"
#include "quotes/partidas.h"

namespace {

// The tick of column 1: -1 (or True) ticked, anything else not.
bool Marcado(const vb::Variant& celda) {
  // Null and empty cells count as not ticked; text is trimmed first, so " -1 " counts, and a
  // number counts only when it equals -1.
  if (celda.isNull() || celda.isEmpty()) return false;
  if (const std::string* texto = celda.ifString()) return vb::Trim(*texto) == "-1";
  return celda.isNumeric() && celda.toDouble() == -1;
}

std::vector<core::ColumnaLista> ColumnasLista() {
  // The order gives the list's columns 0 to 4; marca is the only column read without NullFails and
  // text conversion, so the tick keeps the value the query gives it.
  return {{"partida", db::NullFails, quotes::ComoTexto},
          "marca",
          {"codigo", db::NullFails, quotes::ComoTexto},
          {"descrip", db::NullFails, quotes::ComoTexto},
          {"p_venta", db::NullFails, quotes::ComoTexto}};
}

}  // namespace

std::shared_ptr<forms::XArray> V_Cotiza_P::Arreglo() {
  if (!arreglo_) arreglo_ = std::make_shared<forms::XArray>();
  return arreglo_;
}

bool V_Cotiza_P::TraePartidasCotiza(std::int32_t folio) {
  // marca is a constant -1 here, so every saved line loads ticked, in partida order.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT partida, (-1)::smallint AS marca, codigo, descrip, p_venta FROM v_cotiza_p"
      " WHERE folio = $1 ORDER BY partida",
      {folio}, db::CursorType::ForwardOnly);
  return core::LlenaLista(*Arreglo(), rs, ColumnasLista()) > 0;
}

bool V_Cotiza_P::TraeEqOpcional(std::int16_t iClave_Num, std::string_view sClave_Alf, std::string_view sPresent) {
  // An item gets -1 when v_eqoppre lists its code for this model and version sPresent, and 0
  // otherwise; $1 and $2 serve both the outer query and the EXISTS.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT e.partida,"
      " CASE WHEN EXISTS (SELECT 1 FROM v_eqoppre m WHERE m.clave_num = $1 AND m.clave_alf = $2"
      " AND m.present = $3 AND m.cve_eqopc = e.codigo) THEN -1 ELSE 0 END::smallint AS marca,"
      " e.codigo, e.descrip, e.p_venta"
      " FROM v_eqiopc e WHERE e.clave_num = $1 AND e.clave_alf = $2 ORDER BY e.partida",
      {iClave_Num, std::string(sClave_Alf), std::string(sPresent)}, db::CursorType::ForwardOnly);
  return core::LlenaLista(*Arreglo(), rs, ColumnasLista()) > 0;
}

void V_Cotiza_P::RenumeraOrdenArreglo() { quotes::RenumeraOrden(*Arreglo()); }

bool V_Cotiza_P::GuardaPartidas() {
  try {
    db::Connection& cn = *Publico::vg_Conexion;
    db::Transaction transaccion(cn);
    cn.execute("DELETE FROM v_cotiza_p WHERE folio = $1", {Folio});
    const forms::XArray& lista = *Arreglo();
    int linea = 1;
    std::string descripciones;
    for (int r = lista.LowerBound(1); r <= lista.UpperBound(1); ++r) {
      const std::string celdaCodigo = quotes::TextoCelda(lista(r, 2));
      // codigo and P_Venta are set before the tick test, so after the loop they hold the last
      // row's values even when that row was skipped.
      codigo = vb::Trim(celdaCodigo).empty() ? "0" : celdaCodigo;
      P_Venta = vb::Trim(quotes::TextoCelda(lista(r, 4))).empty() ? vb::Currency() : lista(r, 4).toCurrency();
      // With Clave_Num 0 every row is saved; otherwise an unticked row is skipped and uses no line
      // number.
      if (Clave_Num != 0 && !Marcado(lista(r, 1))) continue;
      const std::string descripcion = vb::Trim(Publico::LimpiaCadena(quotes::TextoCelda(lista(r, 3))));
      cn.execute(
          "INSERT INTO v_cotiza_p (folio, clave_num, clave_alf, present, partida, codigo, descrip, p_venta)"
          " VALUES ($1, $2, $3, $4, $5, $6, $7, $8)",
          {Folio, Clave_Num, Clave_Alf, Present, linea, codigo, descripcion, P_Venta});
      // Descriptions "A" then "B" give "A, B".
      descripciones = descripciones.empty() ? descripcion : descripciones + ", " + descripcion;
      // linea counts only saved rows: rows ticked, unticked, ticked are saved as partida 1 and 2.
      ++linea;
    }
    if (!descripciones.empty())
      cn.execute("UPDATE v_cotiza_e SET descripeqopcional = $1 WHERE folio = $2", {descripciones, Folio});
    // The commit comes after the header update, so the delete, the inserts and the update are
    // committed together.
    transaccion.commit();
    return true;
  } catch (const std::exception& e) {
    quotes::MuestraErrorGuardado(e);
    return false;
  }
}
