/*
 * Helpers shared by the quotation's line lists: reading a cell as text, numbering the rows, and
 * showing the box for a failed save.
 */
#include "quotes/partidas.h"

#include <cstdint>
#include <limits>

#include "core/aviso.h"
#include "core/mensaje_error.h"
#include "platform/vb/error.h"

namespace quotes {

std::string TextoCelda(const vb::Variant& celda) {
  return celda.isNull() || celda.isEmpty() ? std::string() : celda.toString();
}

void RenumeraOrden(forms::XArray& lista) {
  if (lista.Count(1) <= 0) return;
  if (lista.Count(1) > std::numeric_limits<std::int16_t>::max()) throw vb::Error(vb::ErrorNumber::Overflow, "Overflow");
  // Numbering counts from the lower bound. Rows 1..3 of a list that starts at 1 get 1, 2, 3, just
  // as rows 0..2 of a list that starts at 0 would.
  const int primera = lista.LowerBound(1);
  for (int r = primera; r <= lista.UpperBound(1); ++r) lista(r, 0) = static_cast<std::int16_t>(r - primera + 1);
}

void MuestraErrorGuardado(const std::exception& error) {
  Publico::Aviso("Se Generó el Siguiente Error: " + core::DescripcionError(error), forms::vbCritical);
}

}  // namespace quotes
