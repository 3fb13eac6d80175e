#pragma once
// What the quotation's two line lists (equipment and concepts) share: reading a cell, numbering
// the rows and reporting a failed save.
#include <exception>
#include <string>
#include <string_view>

#include "platform/forms/xarray.h"
#include "platform/vb/variant.h"

namespace quotes {

// The cell's text; "" for an Empty or Null cell.
std::string TextoCelda(const vb::Variant& celda);
// A value's text as the line loads put it in the list.
inline std::string ComoTexto(std::string_view valor) { return std::string(valor); }
// Column 0 of row r (from the first) becomes r + 1 as a 16-bit number; an empty list is not
// touched. A list of more than 32,767 rows raises vb::Error 6 (overflow) and changes nothing.
void RenumeraOrden(forms::XArray& lista);
// The box of a failed quotation save: "Se Generó el Siguiente Error: " and the error's
// description (the database's first driver error for a database error); critical, OK.
void MuestraErrorGuardado(const std::exception& error);

}  // namespace quotes
