#pragma once
// The cash-desk receipts a sale plan shows in its two lists (down payments and other charges),
// as the plan editor and the delivery view both fill and tick them.
//
// A list is an XArray, one row per receipt: 0 the row number from 1, 1 the tick (-1 ticked, 0
// not), 2 the receipt number, 3 the movement type's description, 4 the amount, 5 the payment
// type, 6 the cashier, 7 the date "dd/mm/yyyy", 8 the movement type, 9 the remarks, 10 the
// customer and, in a list of 13 columns, 11 the down-payment invoice and 12 its stamp (UUID).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"
#include "platform/forms/xarray.h"
#include "platform/vb/currency.h"

namespace plan {

// True when row `fila` of a receipt list is ticked (-1 in column 1).
bool ReciboMarcado(const forms::XArray& lista, int fila);

// True when receipt `numero` is one of the comma-separated receipt numbers of `listados` (whole
// numbers: 12 is not in "112").
bool ReciboListado(const std::string& listados, const std::string& numero);

// The ticked receipts of `lista` that the comma-separated receipt numbers of `listados` do not
// name yet, each once: their amounts are added up and their numbers appended to `listados`,
// which is answered as the sum.
vb::Currency AgregaMarcados(const forms::XArray& lista, std::string& listados);

// A receipt total brought in step with the ticks of `lista` as the person accepts the list: the
// receipts `listados` names that the list shows with none of their rows ticked leave it (the
// amount of their first row taken off), then the ticked ones it does not name yet join it as
// AgregaMarcados adds them. Receipts the list does not show stay named. Answers the change of
// the total.
vb::Currency SigueMarcados(const forms::XArray& lista, std::string& listados);

// The condition on v_anticipos that keeps the receipts plan $`parametro` may show: those no plan
// holds and not applied elsewhere, and those the plan holds. A receipt of another plan never
// shows.
std::string RecibosLibresODelPlan(int parametro);

// Replaces the rows of `lista` (columns 0 to `ultimaColumna`, 10 or 12) by the receipts of
// `recibos` (rows of v_anticipos, from the current one), unticked, leaving out each receipt that
// `otra` holds ticked with the same receipt number and movement type (compared as texts). A value
// that fails leaves `lista` as it was. Answers the rows listed.
int LlenaRecibos(db::Resultset& recibos, forms::XArray& lista, const forms::XArray& otra, int ultimaColumna);

// Ticks every row of `lista` that a receipt plan `numope` of customer `cliente` (trimmed) holds
// matches: its down payments (v_anticipo_ef) when `anticipos`, else its other charges
// (v_anticipo_ch); a row matches by receipt number and amount as numbers and payment type
// trimmed. A ticked row stays ticked.
void MarcaRecibos(forms::XArray& lista, bool anticipos, std::int32_t numope, std::string_view cliente);

}  // namespace plan
