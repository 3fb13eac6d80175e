#pragma once
// The CRM catalogue of the sources through which prospects come to the dealership (table
// V_FuenteInformacion): one row per source, keyed by the database, with its description and its
// status ("A" active, "B" inactive). The prospect entry window fills its source list from it. A
// delete only marks "B" a source some prospect names.
//
// Runs on the shared connection with result sets of its own; the status is a bound value.
// Lists and Trae let database errors reach the caller; elimina and Guarda show theirs.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"

class V_FuenteInformacion {
 public:
  // The columns of the row held; a new instance holds 0 and empty texts.
  std::string Status;
  std::string Descripcion;
  std::int16_t IDFuente = 0;

  // Every source, or only those whose status is `status` when it is not empty, ordered by the
  // column `orden` ("Descripcion", "IDFuente"; any case). Static, open on its first row, its row
  // count known; an empty result is at its end with row count 0. The caller closes it. An
  // ordering that is not a column of the table raises db::Error (Usage) and runs nothing.
  db::Resultset lista(std::string_view orden, std::string_view status);
  // Loads the row of `clave`; without one, False with the texts emptied and IDFuente untouched.
  bool Trae(std::int16_t clave);
  // Deletes the row of `clave`, or marks it "B" while a prospect names it.
  void elimina(std::int32_t clave);
  // Rewrites the row of IDFuente, or inserts one (under a new key; IDFuente stays) when IDFuente
  // is 0 or has no row. A refused save is shown and answers False.
  bool Guarda();
};
