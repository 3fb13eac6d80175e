#pragma once
// The competing brands a finished process names (table V_OtrasMarcas); key 1 is the dealership's own.
// A delete only marks "B" a brand some process names.
//
// One row held in plain members (a new record holds 0 and empty texts). Lists are static result
// sets, open on their first row with their row count known; the caller closes them. An ordering
// must be a column of the table. Lists and Trae let database errors reach the caller; elimina and
// Guarda show theirs.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"

class V_OtrasMarcas {
 public:
  std::string Status;
  std::string Descripcion;
  std::int16_t IDMarca = 0;

  // Every row, or only those of status `status` when it is not empty, ordered by `orden`.
  db::Resultset lista(std::string_view orden, std::string_view status);
  // Loads the row of `clave`; without one, False with the texts emptied and IDMarca untouched.
  bool Trae(std::int16_t clave);
  // Deletes the row of `clave`, or marks it "B" while v_procesoprospeccion refers to it.
  void elimina(std::int32_t clave);
  // Rewrites the row of IDMarca, or inserts one (under a new key; IDMarca stays) when IDMarca is 0 or
  // has no row. A refused save is shown and answers False.
  bool Guarda();
};
