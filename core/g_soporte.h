#pragma once
// A support request of the suite's users (G_SOPORTE): who asks, from where, what, its status and
// the adviser's answer. Numbered by the stored procedure G_Ins_Soporte, which saves it.
#include <cstdint>
#include <string>

#include "platform/vb/date.h"

class G_Soporte {
 public:
  std::string Observaciones;
  std::string respuesta;
  vb::Date FechaResp;
  std::string Asesor;
  std::string Status;
  std::string solicitud;
  std::string Modulo;
  std::string Depto;
  std::string Solicitante;
  std::string Agencia;
  std::string NumIP;
  std::string Usuario;
  vb::Date Fecha;
  std::int32_t NumSolicitud = 0;

  // Loads request `Dato`; True when it exists. Without it the properties take NumSolicitud 0,
  // both dates today (the workstation's), Status "P" and empty texts. Database errors, and a Null
  // in a column, reach the caller.
  bool Trae(std::int32_t Dato);
  // Deletes request NumSolicitud; nothing for 0. A request already gone shows "Este registro ya
  // fue eliminado..." (information, OK, "Velquor"). A failure of the database is ignored.
  void elimina();
  // Saves the request through G_Ins_Soporte and returns the number it gives (0 for a new one asks
  // for a new number); 0 when the save did not run (failures are ignored). NumSolicitud is not
  // changed. `nuevo` is not used.
  std::int32_t Guarda(bool nuevo);
};
