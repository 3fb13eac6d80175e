#pragma once
// The suite's closing calendar (G_Calend): per kind, area and day, the day's status, its number
// of movements, its closing date and the user who closed it. The stored procedures trae_GCalend
// (the days of a period) and actualiza_Gcalend (an operation on one day) read and change it.
//
// Operations run on the shared connection; database errors reach the caller.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/forms/xarray.h"
#include "platform/vb/date.h"

class g_calend {
 public:
  std::string Usuario;
  vb::Date FCierre;
  std::string Status;       // set by Trae_Registro
  std::int16_t NMovs = 0;
  std::int16_t Rango = 0;   // days from the day to the server's date; set by Trae_Registro
  vb::Date Fecha;
  std::uint8_t Area = 0;
  std::string Tipo;

  // The calendar of the last Trae; an empty array when read before any was set.
  std::shared_ptr<forms::XArray> Arreglo();
  void Arreglo(std::shared_ptr<forms::XArray> arreglo) { arreglo_ = std::move(arreglo); }

  // The days of the period into Arreglo, one row each in the procedure's order, plus one empty
  // row at the end: columns 0 kind, 1 its description, 2 area, 3 day "dd/mm/yyyy", 4 movements,
  // 5 status, 6 closing date "dd/mm/yyyy", 7 user, 8 the mark (False; the grid ticks it). An
  // empty period gives an array without rows, and False.
  bool Trae(vb::Date Pm_Fecha_Inicial, vb::Date Pm_Fecha_Final);
  // Applies `operacion` to every marked row of Arreglo but its last (the empty row of a load), on
  // behalf of the signed-in user, all of them or none.
  void actualiza(std::string_view operacion);
  // Loads the status and the age in days of one day of the calendar; False, the properties left
  // as they were, when the calendar does not hold it.
  bool Trae_Registro(std::string_view tipo, std::int16_t area, vb::Date fecha);

 private:
  std::shared_ptr<forms::XArray> arreglo_;
};
