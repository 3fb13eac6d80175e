#pragma once
// The optional-equipment lines of one quotation (table V_Cotiza_P), held as one list bound to the
// wizard's equipment grid. For a new unit the list holds the items of the model's catalogue, those
// marked for the version ticked, and only the ticked ones are saved; for a used or other unit it
// holds the lines typed in the grid, all of which are saved.
//
// The list: rows 0.., exactly five columns: 0 the line number shown, 1 the tick (-1 ticked, 0
// not), 2 the item code, 3 the description, 4 the price. The save reads columns 1 to 4.
//
// The quotation header (V_Cotiza_E) owns one of these: its load fills the list, its save gives
// it the folio and the version key and saves it inside the header's transaction. Runs on the
// shared connection; every value is bound.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/forms/xarray.h"
#include "platform/vb/currency.h"

class V_Cotiza_P {
 public:
  // The list, made empty at the first read when none was set; mvarArreglo and Arreglo are one
  // and the same array.
  std::shared_ptr<forms::XArray> mvarArreglo() { return Arreglo(); }
  std::shared_ptr<forms::XArray> Arreglo();
  void Arreglo(std::shared_ptr<forms::XArray> arreglo) { arreglo_ = std::move(arreglo); }

  // One line's columns. Folio and the version key (Clave_Num, Clave_Alf, Present) are those the
  // save writes under; codigo and P_Venta hold the last row's after a save. IDEquipo is not used.
  vb::Currency P_Venta;
  std::string Descrip;
  std::string codigo;
  std::int16_t Partida = 0;
  std::string Present;         // the version code; "0" for used and other units
  std::string Clave_Alf;       // the model code; "USADO" or "OTROS" for used and other units
  std::int16_t Clave_Num = 0;  // the model number; 0 for used and other units
  std::int32_t Folio = 0;
  std::int32_t IDEquipo = 0;

  // Replaces the list with the saved lines of the quotation `folio`, by line number: columns 0
  // the line number, 2 the code, 3 the description and 4 the price as text, 1 ticked (-1). True
  // when there is at least one. An error reaches the caller with the list as it was.
  bool TraePartidasCotiza(std::int32_t folio);
  // Replaces the list with the optional-equipment items of the model (iClave_Num, sClave_Alf)
  // in their order: columns 0 the item number, 2 its code, 3 its description and 4 its price as
  // text; 1 is -1 for the items marked for the version sPresent and 0 for the others. True when
  // the model has at least one item.
  bool TraeEqOpcional(std::int16_t iClave_Num, std::string_view sClave_Alf, std::string_view sPresent);
  // Column 0 of row r (from 0) becomes r + 1; an empty list is not touched.
  void RenumeraOrdenArreglo();
  // Deletes the quotation's saved lines and inserts the list's, numbered 1, 2... in list order:
  // for a new unit's version (Clave_Num not 0) only the ticked rows, otherwise every row. A blank
  // code is saved as "0", a blank price as 0; the description is cleaned (Publico::LimpiaCadena)
  // and trimmed. The saved descriptions, joined by ", ", become the header's DescripEqOpcional
  // (not written when none was saved). All of it or nothing: it joins the caller's transaction
  // (the header's save) or runs in its own. Any failure shows "Se Generó el Siguiente Error: "
  // with its description (critical) and answers False; the caller's transaction is then doomed.
  bool GuardaPartidas();

 private:
  std::shared_ptr<forms::XArray> arreglo_;
};
