#pragma once
// The salesperson record: one row of v_agente, keyed by the salesperson number nume, each tied to
// a program user. The main window looks the signed-in user up as a salesperson before the
// commands that need one and for the stale-plan check; the plan, quotation and prospect windows
// load salespeople by number and list them.
//
// Runs on the shared connection with result sets of its own; every text is a bound parameter.
// Database errors reach the caller, except the refusals of elimina, which it shows.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"
#include "platform/forms/xarray.h"

class v_agente {
 public:
  // The columns of v_agente (usuarioV is column usuario).
  std::int16_t nume = 0;  // 0: the user is not configured as a salesperson
  std::string Nombre;
  std::string Base;
  float descuen = 0;
  std::string iniciale;
  std::string usuarioV;
  std::string promotor;   // the promoter code that prospects carry
  std::string Status;     // "A" active, "B" deactivated
  std::string Alias;
  std::string MySales;

  // The list CargaAgente fills: made empty at the first read when none was set.
  std::shared_ptr<forms::XArray> Arreglo();
  void Arreglo(std::shared_ptr<forms::XArray> arreglo) { arreglo_ = std::move(arreglo); }

  // Every salesperson, or only those whose status is `sStatus` when it is not empty, ordered by
  // the column `str_nume` ("Nombre", "nume"; any case). Static, open on its first row, its row
  // count known; the caller closes it. An ordering that is not a column of v_agente raises
  // db::Error (Usage) and runs nothing.
  db::Resultset lista(std::string_view str_nume, std::string_view sStatus);

  // The loads: True when a row was found, then read into the properties. Not found: False, the
  // texts emptied, descuen 0, Status "A", nume and the list left as they were.
  // The salesperson `intnume`.
  bool Trae(std::int16_t intnume);
  // The first salesperson (by number) whose name holds `NombreCom` ("%" and "_" match as in LIKE;
  // the empty text matches everyone).
  bool traeLike(std::string_view NombreCom);
  // The salesperson of the user `vusur` (the lowest number when several name him); the id is
  // compared without case and without trailing blanks.
  bool Trae_usuario(std::string_view vusur);

  // True when the user `vusur` is linked to a salesperson other than `vnume`; loads nothing.
  bool Existe_usuario_Agente(std::int16_t vnume, std::string_view vusur);
  // The next free number: the highest plus 1; 1 on an empty table.
  std::int16_t traeMax();
  // Fills the list with every salesperson by name: rows 0.., column 0 the name and column 1 the
  // number, both as text. With no salesperson the list stays as it was.
  void CargaAgente();

  // Writes the ten columns into the row of nume, adding it when missing; nothing when nume is 0.
  // The row is written whole or not at all: a failure reaches the caller.
  void Guarda();
  // Deletes the row of nume; nothing when nume is 0. A row already gone shows "Este registro ya
  // fue eliminado..." (information); the database's refusals 50013 (sale orders), 50014 (units
  // and plans) and 50015 (quotations) show their messages (critical) and the row stays. Any other
  // failure reaches the caller.
  void elimina();

 private:
  bool carga(db::Resultset& rs);

  std::shared_ptr<forms::XArray> arreglo_;
};
