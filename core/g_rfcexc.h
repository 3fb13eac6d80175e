#pragma once
// The record of one RFC exception (table G_RFC_EXC): a taxpayer id accepted without asking the
// SAT registry until its validity date. Read by the registry check (Publico::ValidaRfcSAT).
#include <cstdint>
#include <string>

#include "platform/vb/date.h"

class g_RfcExc {
 public:
  std::int32_t IDRegistro = 0;
  std::string RFC;  // as typed, with dashes
  std::string Nombre;
  std::string Motivo;
  std::string Usuario;
  vb::Date Vigencia;  // last day the exception applies
  vb::Date Fecapli;   // day it was recorded

  // Loads the exception of `rfc` (as given, dashes included); True when it exists. Without a
  // row RFC keeps its value, IDRegistro is 0, the texts are empty, Vigencia is the login's date
  // and Fecapli 01/01/1980. Database errors reach the caller.
  bool Trae(const std::string& rfc);
  // Inserts the exception (recording Usuario and the login's date as Fecapli) or updates the row
  // of IDRegistro (RFC, Nombre, Motivo, Vigencia). A failure is shown ("Ocurrió el siguiente
  // Error: ...") and nothing is saved.
  void Guarda();
};
