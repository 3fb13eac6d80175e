#pragma once
// The optional-equipment record: one item of a model's optional equipment (v_eqiopc, keyed by the
// model-year number, the model code and the item number), and the mark that says a version of the
// model carries the item (a row of v_eqoppre, written only through v_Actualiza_EqOpPre). The
// equipment-per-version window lists a model's items and writes each item's mark.
//
// Runs on the shared connection; every value is bound and errors reach the caller.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"
#include "platform/vb/currency.h"

class v_eqiopc {
 public:
  std::string Present;  // the version whose mark ACTUALIZA_EQUIPO writes (no column of v_eqiopc)
  std::string sel20, sel19, sel18, sel17, sel16, sel15, sel14, sel13, sel12, sel11, sel10, sel9, sel8, sel7, sel6,
      sel5, sel4, sel3, sel2;
  std::string sel1;  // the mark ACTUALIZA_EQUIPO sends: "X" marks the item for Present, "" clears it
  vb::Currency p_distr;
  vb::Currency P_Venta;
  std::string Descrip;
  std::string codigo;  // the item code the marks name
  std::int16_t Partida = 0;
  std::string Clave_Alf;  // the model code
  std::int16_t Clave_Num = 0;  // the model-year number

  // Every column of the model's items (the code cleaned by Publico::LimpiaCadena), by item number.
  // Static, open on its first row with its row count known (at its end when there is none); the
  // caller closes it.
  db::Resultset lista(std::int16_t intnum, std::string_view stralf);
  // Reads nothing: always False, every property as it was.
  bool Trae(std::int16_t intnum, std::string_view stralf, std::int16_t intpartida);
  // Deletes every item of the model Clave_Num + Clave_Alf.
  void elimina_todos();
  // Inserts the item (the first seven columns; sel1..sel20 take the table's defaults). A key that
  // exists is refused by the database.
  void Guarda();
  // Writes the mark of item codigo for version Present of the model through v_Actualiza_EqOpPre:
  // sel1 "X" makes it, "" removes it; either way twice is the same as once.
  void ACTUALIZA_EQUIPO();
};
