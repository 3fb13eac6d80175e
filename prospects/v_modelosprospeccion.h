#pragma once
// The models of interest of the sales processes (table V_ModelosProspeccion): one row per version
// and exterior colour ever saved for a process, "S" the current one, "N" superseded. A row without
// a catalogue version has PresNume 0 and colour "0", and its texts are rewritten by each save;
// a catalogue version keeps the texts of its first save.
//
// Every value is bound. Guarda runs in one transaction (joining its caller's) and shows its own
// failure ("Se Generó el Siguiente Error: "); the loads let database errors reach the caller and
// never read the status.
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogs/v_presen.h"

class V_ModelosProspeccion {
 public:
  v_presen oPresen;  // the version of the loaded row

  std::string DescColor;
  std::string Marca;
  std::int16_t AnioMod = 0;
  std::string Descripcion;
  std::string Status;
  std::string ColorExt;
  std::string Presenta;
  std::string PresAlfa;
  std::int16_t PresNume = 0;
  std::int32_t IDProceso = 0;
  std::int32_t IDModelo = 0;

  // The first row of process `proceso` (of status `status` when it is not empty); without one,
  // False with every member but Status cleared.
  bool TraeXProceso(std::int32_t proceso, std::string_view status);
  // The first row of process `proceso` for that version, whatever its colour and status.
  bool TraeXPresentacion(std::int32_t proceso, std::int16_t presNume, std::string_view presAlfa,
                         std::string_view presenta);
  // The description of exterior colour `clave` of the loaded version; empty when there is none.
  std::string Trae_DescripColor(std::string_view clave);
  // Saves the row of IDProceso, PresNume, PresAlfa, Presenta and ColorExt with Status (inserting
  // it when new) and makes every other row of the process "N": all or nothing. IDModelo stays.
  bool Guarda();
  // Deletes the rows of process `proceso`, in its caller's transaction; a failure is shown
  // ("Ocurrió el Siguiente Error: ") and answers False.
  bool EliminaModelosXProceso(std::int32_t proceso);

 private:
  bool Carga(db::Resultset& rs);
};
