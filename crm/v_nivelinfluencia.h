#pragma once
// The influence levels of a sales process (table V_NivelInfluencia). A delete only marks "B" a
// level some process names.
//
// One row held in plain members (a new record holds 0 and empty texts). Lists are static result
// sets, open on their first row with their row count known; the caller closes them. An ordering
// must be a column of the table. Lists and Trae let database errors reach the caller; elimina and
// Guarda show theirs.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"

class V_NivelInfluencia {
 public:
  std::string Status;
  std::string Descripcion;
  std::int16_t IDNivel = 0;

  // Every row, ordered by the column `orden`.
  db::Resultset lista(std::string_view orden);
  // The active rows, ordered by the column `orden`.
  db::Resultset ListaActivos(std::string_view orden);
  // Loads the row of `clave`; without one, False with the texts emptied and IDNivel untouched.
  bool Trae(std::int16_t clave);
  // Deletes the row of `clave`, or marks it "B" while v_procesoprospeccion refers to it.
  void elimina(std::int32_t clave);
  // Rewrites the row of IDNivel, or inserts one (under a new key; IDNivel stays) when IDNivel is 0 or
  // has no row. A refused save is shown and answers False.
  bool Guarda();
};
