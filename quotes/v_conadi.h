#pragma once
// The catalogue of additional concepts a quotation may charge: one row of v_Conadi, keyed by
// Clave. Read only here: the concept dialog lists the concepts of type "V" and the quotation loads
// one by its key.
//
// Runs on the shared connection with result sets of its own; every value is bound. Database
// errors reach the caller.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"

class V_Conadi {
 public:
  // The columns of v_Conadi. Apli, IVA and Aplitot are further settings that no computation of
  // the quotation reads.
  std::string Aplitot;
  std::string IVA;
  std::string Apli;
  std::string Tipo;  // "V" the concepts a quotation offers
  std::string Descrip;
  std::int16_t Clave = 0;

  // Every concept, or those of type `sTipo` when it is not empty, ordered by the column
  // `strOrden` ("Descrip"; any case). Static, open on its first row, its row count known; the
  // caller closes it. An ordering that is not a column of v_Conadi raises db::Error (Usage) and
  // runs nothing.
  db::Resultset lista(std::string_view strOrden, std::string_view sTipo = {});

  // Loads the concept `clave`: True when it exists. Not found: False, the texts empty and Clave
  // as it was.
  bool Trae(std::int16_t clave);
};
