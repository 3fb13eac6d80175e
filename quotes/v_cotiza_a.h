#pragma once
// The additional-concept lines of one quotation (table V_Cotiza_A), held as one list bound to
// the wizard's concept list; the concept dialog writes its rows.
//
// The list: rows 0.., exactly six columns: 0 the line number, 1 the concept's key (v_Conadi.Clave),
// 2 the description, 3 the amount including IVA, 4 the IVA it contains, 5 the amount net of IVA.
// Amount cells may be numbers or texts, thousands separators included ("1,160.00").
//
// The quotation header (V_Cotiza_E) owns one of these: its load fills the list, its save gives it
// the folio and, when the concepts changed, saves it inside the header's transaction. Runs on
// the shared connection; every value is bound.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/xarray.h"
#include "platform/vb/currency.h"

class V_Cotiza_A {
 public:
  // The list, made empty at the first read when none was set; mvarArreglo and Arreglo are one
  // and the same array.
  std::shared_ptr<forms::XArray> mvarArreglo() { return Arreglo(); }
  std::shared_ptr<forms::XArray> Arreglo();
  void Arreglo(std::shared_ptr<forms::XArray> arreglo) { arreglo_ = std::move(arreglo); }

  // One line's columns; only Folio, the quotation the save writes under, is used.
  vb::Currency Total;
  vb::Currency IVA;
  vb::Currency PRECIO;
  std::string Descripcion;
  std::int16_t Adic = 0;
  std::int16_t Partida = 0;
  std::int32_t Folio = 0;
  std::int32_t IDAdicionales = 0;

  // Replaces the list with the saved lines of the quotation `folio`, by line number, every value
  // as text. True when there is at least one. An error reaches the caller with the list as it was.
  bool TraeAdicionalesCotiza(std::int32_t folio);
  // Deletes the quotation's saved lines and inserts every row of the list: its line number and
  // key as they stand, the description as typed and the three amounts read as currency (a
  // thousands separator allowed). All of it or nothing: it joins the caller's transaction (the
  // header's save) or runs in its own. Any failure (a refused row, an empty key or line number,
  // an amount that is not a number) shows "Se Generó el Siguiente Error: " with its description
  // (critical) and answers False; the caller's transaction is then doomed.
  bool GuardaAdicionales();
  // The sum of column 3 over every row, exact; 0 for an empty list. A cell that is not an amount
  // raises vb::Error 13.
  vb::Currency TotalAdicionales();
  // Column 0 of row r (from 0) becomes r + 1; an empty list is not touched.
  void RenumeraOrdenArreglo();

 private:
  std::shared_ptr<forms::XArray> arreglo_;
};
