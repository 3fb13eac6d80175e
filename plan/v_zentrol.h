#pragma once
// The operation type record: one row of v_zentrol, keyed by Clave, whose letter Tipo tells the
// plan editor whether a plan carries an amount to finance ("C" cash, "P" credit with payment
// documents, "B" and "A" financed without documents, "O", "F", "I" without prospect). The plan
// review, the delivery view and the quotation wizard load a plan's type with Trae or list the
// types with lista.
//
// Runs on the shared connection with result sets of its own; every value is bound.
#include <cstdint>
#include <string>

#include "platform/db/resultset.h"

class v_zentrol {
 public:
  // The columns of v_zentrol, in the table's order.
  std::int16_t Clave = 0;
  std::string Descripcion;
  std::string Tipo;
  std::int16_t Dias = 0;
  std::int16_t CveFormaPago = 0;
  std::int16_t CveCondpago = 0;
  std::int16_t CveLeyenda3 = 0;
  std::string TipoComi;
  std::string VtaProv;
  std::string Alias;

  // Every operation type ordered by `orden` (column names of the table), static, on its first
  // row with its row count known; the caller closes it.
  db::Resultset lista(const std::string& orden);

  // Loads the type `intClave`: True when it exists (a Null Descripcion reads as empty, any
  // other Null as empty or 0). Not found: False, texts empty, numbers 0, Clave as it was. A
  // failed read is shown ("Ocurrió el siguiente Error: ") and reads as no row.
  bool Trae(std::int16_t intClave);

  // Deletes the type of Clave; nothing with Clave 0. A row already gone shows "Este Registro ya
  // fue Eliminado..."; a type still used by documents (refusal 50020) "Existen Documentos
  // Pendientes. Imposible Eliminar..."; any other error is shown as it came.
  void elimina();

  // Writes the ten columns into the row of Clave, adding it when missing. Nothing with Clave 0.
  // True when the row was written; a failure is shown and answers False.
  bool Guarda();
};
