/*
 * Keeps a quotation's concept lines in one array that is created on first use, and moves that
 * array to and from table v_cotiza_a. The load replaces the array with the folio's rows, and the
 * save replaces the folio's rows with the array. The total and the renumbering work on the array
 * in place. Every method reaches the array through Arreglo, so it exists before it is read.
 */
#include "quotes/v_cotiza_a.h"

#include "core/llena_lista.h"
#include "core/login_state.h"
#include "platform/db/connection.h"
#include "quotes/partidas.h"

std::shared_ptr<forms::XArray> V_Cotiza_A::Arreglo() {
  // The array is created only when none is set, so later reads and the caller that set it all
  // share one array.
  if (!arreglo_) arreglo_ = std::make_shared<forms::XArray>();
  return arreglo_;
}

bool V_Cotiza_A::TraeAdicionalesCotiza(std::int32_t folio) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT partida, adic, descripcion, total, iva, precio FROM v_cotiza_a WHERE folio = $1 ORDER BY partida",
      {folio}, db::CursorType::ForwardOnly);
  // The columns are filled in the list's column order, and a Null in any of them fails the fill.
  return core::LlenaLista(*Arreglo(), rs,
                          {{"partida", db::NullFails, quotes::ComoTexto},
                           {"adic", db::NullFails, quotes::ComoTexto},
                           {"descripcion", db::NullFails, quotes::ComoTexto},
                           {"total", db::NullFails, quotes::ComoTexto},
                           {"iva", db::NullFails, quotes::ComoTexto},
                           {"precio", db::NullFails, quotes::ComoTexto}}) > 0;
}

bool V_Cotiza_A::GuardaAdicionales() {
  try {
    db::Connection& cn = *Publico::vg_Conexion;
    db::Transaction transaccion(cn);
    // Every stored line is deleted first, which makes the save a full replacement: a row removed
    // from the list leaves no stored line behind.
    cn.execute("DELETE FROM v_cotiza_a WHERE folio = $1", {Folio});
    const forms::XArray& lista = *Arreglo();
    // Rows run from LowerBound to UpperBound of dimension 1. Column 2 passes through TextoCelda
    // and columns 3 to 5 through toCurrency.
    for (int r = lista.LowerBound(1); r <= lista.UpperBound(1); ++r)
      cn.execute(
          "INSERT INTO v_cotiza_a (folio, partida, adic, descripcion, total, iva, precio)"
          " VALUES ($1, $2, $3, $4, $5, $6, $7)",
          {Folio, lista(r, 0), lista(r, 1), quotes::TextoCelda(lista(r, 2)), lista(r, 3).toCurrency(),
           lista(r, 4).toCurrency(), lista(r, 5).toCurrency()});
    transaccion.commit();
    return true;
  } catch (const std::exception& e) {
    quotes::MuestraErrorGuardado(e);
    return false;
  }
}

vb::Currency V_Cotiza_A::TotalAdicionales() {
  const forms::XArray& lista = *Arreglo();
  vb::Currency total;
  // Example: cells "1,160.00" and 580 give 1,740.00.
  for (int r = lista.LowerBound(1); r <= lista.UpperBound(1); ++r) total += lista(r, 3).toCurrency();
  return total;
}

void V_Cotiza_A::RenumeraOrdenArreglo() { quotes::RenumeraOrden(*Arreglo()); }
