#pragma once
// The salesperson record: one row of v_agente, keyed by the salesperson number nume, each tied to
// a program user. The main window looks the signed-in user up as a salesperson before the
// commands that need one and for the stale-plan check.
//
// Runs on the shared connection with a result set of its own; the user id is a bound parameter
// compared without case and without trailing blanks. Database errors reach the caller.
#include <cstdint>
#include <string>
#include <string_view>

class v_agente {
 public:
  // The columns of v_agente (usuarioV is column usuario).
  std::int16_t nume = 0;  // 0: the user is not configured as a salesperson
  std::string Nombre;
  std::string Base;
  float Descuen = 0;
  std::string Iniciale;
  std::string usuarioV;
  std::string Promotor;
  std::string Status;  // "A" active
  std::string Alias;
  std::string MySales;

  // Loads the salesperson of the user `usuario` (the lowest number when several name him). Not
  // found: False, the texts emptied, Descuen 0, Status "A" and nume left as it was.
  bool Trae_usuario(std::string_view usuario);
};
