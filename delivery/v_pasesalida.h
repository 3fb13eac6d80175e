#pragma once
// The exit pass record: one row of v_pasesalida, the delivery record of a sold and invoiced unit
// (at most one per unit, keyed by the unit key TIPOVTA + NumInv1 + NumInv2). It says what was
// handed to the customer and verified before the unit left, the numbers of those documents, the
// kind of operation and credit, the managers, the dates and the status ("P" saved, delivery
// pending; "A" delivered).
//
// The exit-pass window keeps one instance: the delivery view sets its key, the window loads it
// with Trae, fills it while the person works, saves it with inserta_pase and confirms the
// delivery with Actualiza_Status("A"). Runs on the shared connection with result sets of its own;
// every value is bound.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"
#include "platform/forms/xarray.h"
#include "platform/vb/date.h"

class v_pasesalida {
 public:
  // A list array of the record's; nothing of the record fills it.
  std::shared_ptr<forms::XArray> Arreglo = std::make_shared<forms::XArray>();
  std::string Status;   // "P" saved, delivery pending; "A" delivered
  std::string TIPOVTA;  // the unit key
  std::int32_t NumInv2 = 0;
  std::int16_t NumInv1 = 0;
  std::int32_t Folio = 0;  // the pass number, given by the database; never sent
  vb::Date fechapase;
  std::int32_t zentrolia = 0;  // the unit's sale plan (a new pass: its sale order)
  vb::Date fechaplan;
  std::int32_t numfac = 0;  // the unit's invoice
  vb::Date fechafac;
  // Flags: "X" handed over or verified, "0" not.
  std::string cartafac;  // invoice letter
  std::int32_t numcartafac = 0;
  std::string seguro;  // insurance
  std::int32_t polseguro = 0;
  std::string gtiaext;  // extended warranty
  std::int32_t numgtiaext = 0;
  std::string contrato;
  std::int32_t numcontrato = 0;
  std::string manual;  // owner's manual
  std::string pase;    // the pass itself
  std::string tipocred;  // "B" bank, "F" finance company, "C" own credit, "0" cash
  std::string tipoope;   // "C" cash, "R" credit
  std::string gtecredito;  // the credit manager's name
  std::string gteventas;   // the sales manager's name
  std::string engcompleto;   // down payment complete
  std::string comxapert;     // credit-opening fee paid
  std::string deposito;      // deposit of the bank or finance company received
  std::string idvendedor;    // customer's identification seen by the salesperson
  std::string idfinanciero;  // ... by the financial officer
  std::string idgteventas;   // ... by the manager

  // Loads the pass of the unit (`tipovta` cleaned by LimpiaCadena): True when it has one. Without
  // one: False, and every property but the key and Arreglo takes a new pass's value: Folio and the
  // numbers 0, the three dates the workstation's today, every flag "0", tipocred "F", tipoope "R",
  // the managers empty and Status "P". The key properties are neither read nor written. Errors
  // reach the caller (a Null column among them, the columns before it already read).
  bool Trae(std::string_view tipovta, std::int16_t numinv1, std::int32_t numinv2);

  // Stores the pass through ins_pase_salida: the unit's pass inserted (its Folio given by the
  // database) or every column rewritten (its Folio kept). The dates travel as "dd/mm/yyyy"; Folio
  // is not sent. True once stored; a failure reaches the caller.
  bool inserta_pase();

  // Sets the status of the stored pass of the record's key (none: nothing changes). A failure
  // shows "Ocurrió el siguiente Error: " with its description and answers False, so a caller's
  // transaction, which the update joins, can be rolled back; True otherwise.
  bool Actualiza_Status(std::string_view status);

  // Every stored pass, ordered by the unit key; static, on its first row with its row count
  // known. The caller closes it.
  db::Resultset lista();
};
