#pragma once
// The receivables interface parameters: one row of a_parint maps a key of a module of the suite
// (module letter, unit type, sale type, sale, payment form and a branch, cashier or workshop
// number) to a receivables portfolio (Cartera) and the receivables movement codes (cargo,
// pago...).
//
// The desk reads the sales rows (module "V"): the plan review and the delivery view find the
// portfolio of a plan's sale with Trae("V", unit sale type, "", "", operation type letter,
// branch). The cash-desk rows (module "C": one per cashier and cash-desk concept) have their own
// look-up, list, save and delete (the *_Movto members and Lista_Conceptos). No window writes the
// table; the writing members are complete all the same.
//
// Every operation runs on the shared connection with a result set of its own, never through the
// SQL cursor layer; keys and typed texts travel as bound parameters. Text keys compare without
// regard to case.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"
#include "platform/forms/xarray.h"

class a_parint {
 public:
  // The list array Lista_Conceptos fills (a grid binds to it), created empty on first read;
  // assigning another array replaces it.
  std::shared_ptr<forms::XArray> Arreglo();
  void Arreglo(std::shared_ptr<forms::XArray> arreglo) { arreglo_ = std::move(arreglo); }

  // The columns of a_parint. A new object holds empty texts and 0.
  std::string financ;
  std::string platen;
  std::string uniusa;
  std::string pago;     // receivables movement code of the payment (a_tipmov)
  std::string nocar;
  std::string nocre;
  std::string cargo;    // receivables movement code of the charge (a_tipmov)
  std::string Cartera;  // receivables portfolio (a_carter; the Area of the receivables account)
  // The key.
  std::int16_t almacen = 0;  // branch (module "V"), cashier (module "C") or workshop number
  std::string Forma;         // payment form (module "V": the operation type's letter)
  std::string venta;         // sale
  std::string tipven;        // sale type (module "C": the cash-desk concept, c_conceptos)
  std::string TipUni;        // unit type (module "V": the plan's unit sale type)
  std::string Modulo;        // module letter: "V" sales, "C" cash desk

  // Every row of module `strmodulo`, ordered by number and portfolio, as a static result set
  // on its first row that the caller reads and closes. Errors reach the caller.
  db::Resultset lista(std::string_view strmodulo);
  // Loads the row of that key: the module as given, the unit type, sale type, sale and payment
  // form cleaned by Publico::LimpiaCadena (a sale type "A-1" finds "A1"). True when it exists:
  // every property takes its column (Null as ""). False when it does not: the eight properties
  // outside the key become "" and the key properties keep what they held. Errors reach the
  // caller.
  bool Trae(std::string_view strmodulo, std::string_view strtipuni, std::string_view strtipven,
            std::string_view strventa, std::string_view strforma, std::int16_t intalmacen);
  // Deletes the row of the object's key. Nothing for an empty Modulo; "Este registro ya fue
  // eliminado..." (information) when the key has no row. Errors reach the caller, with nothing
  // deleted.
  void elimina();
  // Deletes the cash-desk row of the cashier almacen and the concept tipven (module "C"). "El
  // Registro No Existe en la BD..." (information) when it has no row. Errors reach the caller,
  // with nothing deleted.
  void elimina_Movto();
  // Inserts the row of the object's key, or overwrites the one there, with the 14 properties,
  // keys included: all of them or nothing. Nothing for an empty TipUni. Errors reach the caller.
  void Guarda();
  // Loads the cash-desk row of cashier `iCajero` and concept `sConcepto` (as given, not
  // cleaned). True when it exists: Modulo, cargo, pago, Cartera and almacen take its columns and
  // nothing else changes. False when it does not: Cartera becomes "". Errors reach the caller.
  bool existe_Movto(std::string_view sConcepto, std::int16_t iCajero);
  // Inserts the row of cashier almacen and concept tipven (looked up in module "C"), or
  // overwrites the one there, with the 14 properties, all of them or nothing; the row takes the
  // object's Modulo, whatever it is. A failure shows "Ocurrió el siguiente Error: " and its
  // description and goes no further.
  void Guarda_Movto();
  // True when a row of module `strmodulo`, sale type `strtipven` (cleaned) and number `intaller`
  // exists; Cartera takes its portfolio ("" when none) and nothing else changes. Errors reach
  // the caller.
  bool existe_placa(std::string_view strmodulo, std::string_view strtipven, std::int16_t intaller);
  // Fills Arreglo (four columns, one row per concept) and answers whether it holds a row.
  // Configured (bConfigurados True): the rows of cashier `iCajero` (every cashier and module for
  // 0) joined to their concept, those of the concepts whose description contains `sConcepto`
  // (cleaned; "" every one), ordered by description: 0 concept key " - " description, 1 Cartera
  // " - " portfolio description, 2 the movement code (cargo, or pago when cargo is "", "0" or
  // Null) " - " the description of the charge (of pago when cargo is ""), 3 the cashier. Not
  // configured (False): the active cash-desk concepts of no row of that number (of any module),
  // unordered, `sConcepto` not used: 0 key " - " description, the rest "". A Null adds nothing to
  // a joined text. Errors reach the caller.
  bool Lista_Conceptos(bool bConfigurados, std::string_view sConcepto, std::int16_t iCajero);

 private:
  std::shared_ptr<forms::XArray> arreglo_;
};
