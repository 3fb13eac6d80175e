#pragma once
// The activities of an agenda (table G_Actividades): key 2 is the quotation activity, and the active
// rows named "SMS", "EMAIL" and "LLAMADA TELEFONICA" are the contact media. Tipo: "V" sales, "P"
// after-sales, "S" credit follow-up. A delete only marks "B" an activity still on a template line.
//
// One row held in plain members (a new record holds 0 and empty texts). Lists are static result
// sets, open on their first row with their row count known; the caller closes them. An ordering
// must be a column of the table. Lists and Trae let database errors reach the caller; elimina and
// Guarda show theirs.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"

class G_Actividad {
 public:
  std::string Status;
  std::string Tipo;
  std::string Descripcion;
  std::int32_t IDActividad = 0;

  // The active rows only, ordered by the column `orden`.
  db::Resultset lista(std::string_view orden);
  // The active activities (IDActividad, Descripcion) whose description starts with `texto`, cleaned
  // (Publico::LimpiaCadena) and in capitals, by description.
  db::Resultset ListaXDescripcion(std::string_view texto);
  // Loads the row of `clave`; without one, False with the texts emptied and IDActividad untouched.
  bool Trae(std::int16_t clave);
  // Deletes the row of `clave`, or marks it "B" while v_grupoactividades_det refers to it.
  void elimina(std::int32_t clave);
  // Rewrites the row of IDActividad, or inserts one (under a new key; IDActividad stays) when IDActividad is 0 or
  // has no row. A refused save is shown and answers False.
  bool Guarda();
};
