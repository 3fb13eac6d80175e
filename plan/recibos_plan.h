#pragma once
// The cash-desk receipt lists of a plan, shared by the plan editor and the plan review window:
// the rows of v_anticipos written into a list bound to a grid (column 0 the row number from 1,
// 1 the ticked flag, -1 when ticked, 2 receipt, 3 movement description, 4 amount, 5 payment type,
// 6 cashier, 7 date "dd/mm/yyyy", 8 movement type, 9 remarks, 10 customer, and for the editor's
// down payments 11 invoice and 12 its stamp), and the ticking of the receipts a saved plan holds.
#include <cstdint>
#include <string>

#include "platform/db/resultset.h"
#include "platform/forms/xarray.h"

namespace plan {

// True when row `fila` of a receipt list is ticked (-1 in column 1).
bool ReciboMarcado(const forms::XArray& lista, int fila);

// Replaces the rows of `lista` (columns 0 to `ultimaColumna`, 10 or 12) with the receipts of `rs`
// from its current row on, in their order; a receipt ticked in `otra` (same receipt number and
// movement type) is left out, so that no receipt is offered in both lists.
void LlenaRecibos(db::Resultset& rs, forms::XArray& lista, const forms::XArray& otra, int ultimaColumna);

// Ticks the rows of `lista` that plan `numope` of customer `clave` holds: "E" its down payments
// (v_anticipo_ef), "C" its other charges (v_anticipo_ch); any other letter does nothing. A row
// matches by receipt number and amount as numbers and by payment type without surrounding blanks.
// Nothing is unticked. Database errors reach the caller.
void MarcaRecibosPlan(forms::XArray& lista, const std::string& tipo, std::int32_t numope, const std::string& clave);

}  // namespace plan
