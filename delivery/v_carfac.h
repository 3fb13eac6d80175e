#pragma once
// The invoice letter record: one row of v_carfac, a letter ("carta factura") by which the invoice
// of a sold unit is held for, or is to be delivered to, the party financing the sale, signed by a
// manager. Keyed by its number Folio (0: a letter not yet saved); an invoice's letters are listed
// by the invoice number. The letters list loads the picked letter with Trae to print it.
//
// Invoice and inventory numbers are 32-bit here as everywhere else in the desk. Runs on the shared
// connection with result sets of its own; every value is bound. Errors reach the caller without a
// message.
#include <cstdint>
#include <string>

#include "platform/db/resultset.h"

class V_Carfac {
 public:
  // In the order of the table's columns and of the save procedure's values.
  std::int32_t Folio = 0;      // the letter number, the key; 0 a letter not yet saved
  std::int16_t localidad = 0;  // branch of the invoice
  std::int32_t factura = 0;    // the unit's invoice; the list key
  std::string TIPOVTA;         // the unit key: sale type ("U" a used unit)
  std::int16_t NumInv1 = 0;
  std::int32_t NumInv2 = 0;
  std::string cliente;
  std::string ATRAVEZ;         // the party through which the sale goes
  std::int16_t PLAZO = 0;      // term in months
  std::string ENTREGARA;       // to whom the invoice is to be delivered
  std::string GERENTE;         // the manager who signs
  std::string PUESTO;          // his position
  std::string Y_O;             // the letter's "and/or" addition

  // Loads the letter Folio: True when it exists. Not found: False, every field but Folio back to 0
  // or empty. Folio is never read back. A failure (a Null, a number out of range) stops the load
  // with the fields before it already read.
  bool Trae();

  // Every letter of invoice `factura`, every column in the table's order; static, on its first row
  // with its row count known (past its end when there is none). The caller closes it.
  db::Resultset lista(std::int32_t factura);

  // Deletes the letter Folio; nothing is said whether there was one or not.
  void elimina();

  // Stores the letter through v_ins_carta_factura and shows its number ("Se Regitro la Carta
  // Factura No. " for a new one, "Se Actualizo la Carta Factura No. " for Folio not 0). A new
  // letter's number goes into Folio, so a second save updates it. A Folio that names no letter
  // is refused by the database: nothing is written or shown and the error reaches the caller.
  void Guarda();
};
