#pragma once
// The agenda of the sales processes (table V_Agenda): one row per activity of a process, with its
// planned date and time, the date and time it was closed, comments, a status letter ("P" pending,
// "R" done, "C" cancelled, "E" rescheduled) and an origin letter ("A" from the process's template,
// "M" by hand). One record serves one row loaded by key and changed, a list of rows in Arreglo,
// and one new row written from the members.
//
// Arreglo has two layouts, every loaded cell as text. The process layout (TraeDetallesAgenda, the
// generation, GuardaDetalles), ten columns: 0 Orden, 1 planned "dd/mm/yyyy hh:mm AM", 2 activity
// name, 3 done date and time as column 1 ("01/01/1900 12:00 AM" while pending), 4 status text
// ("P - PENDIENTE"...), 5 comments, 6 IDAgenda, 7 IDActividad, 8 IDProceso, 9 Tipo. The
// salesperson layout (TraeAgenda), eight columns: 0 planned, 1 activity, 2 status text, 3 done,
// 4 IDAgenda, 5 IDActividad, 6 IDProceso, 7 IDProspecto.
//
// Every value is bound. The writes report their own failures in a critical box ("Se Generó el
// Siguiente Error: " from GuardaDetalles, "Ocurrió el Siguiente Error: " from the others) and answer
// False; the reads let database errors reach the caller. GuardaDetalles, CancelaPendientes and
// EliminaDetallesAgenda join their caller's transaction (a failure dooms it).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "crm/g_actividad.h"
#include "platform/forms/xarray.h"
#include "platform/vb/date.h"

class V_Agenda {
 public:
  G_Actividad oActividad;  // the activity of the row Trae loaded
  // The list; an empty one is made at the first read when none was set. Setting shares the
  // caller's array (the process editor's list and this record change one array).
  std::shared_ptr<forms::XArray> Arreglo();
  void Arreglo(std::shared_ptr<forms::XArray> arreglo) { arreglo_ = std::move(arreglo); }

  std::string Tipo;
  std::string Status;
  std::string Comentarios;
  vb::Date HoraTer;
  vb::Date FechaTer;
  vb::Date HoraPro;
  vb::Date FechaPro;
  std::int32_t IDActividad = 0;
  std::int16_t Orden = 0;
  std::int32_t IDProceso = 0;
  std::int32_t IDAgenda = 0;

  // Rewrites the agenda of IDProceso from Arreglo (process layout): every row of the process is
  // deleted and each array row inserted with its Orden, activity, both dates and times (read with
  // or without seconds), comments in capitals, status letter and origin.
  bool GuardaDetalles();
  // Loads row `agenda`; without one, False and the members reset (status "P", the work date,
  // midnight, empty texts, zeros).
  bool Trae(std::int32_t agenda);
  // Asks the customer's preferred hour (08:00 AM to 07:00 PM) and fills Arreglo with one pending row
  // per line of template `grupo`, dated from the work date by the lines' days (a Sunday moves to
  // Monday, and the following lines count from there). An empty answer or a template without lines
  // keeps Arreglo as it was.
  void GeneraActividades(std::int16_t grupo);
  // The whole agenda of process `proceso`, by planned date and time; False when it has none.
  bool TraeDetallesAgenda(std::int32_t proceso);
  // The pending rows of salesperson `agente`: planned from `inicio` to `fin` (both included) when
  // `xFechas`, otherwise those of prospect `prospecto`; by planned date and time.
  bool TraeAgenda(bool xFechas, std::int16_t agente, std::int32_t prospecto, vb::Date inicio, vb::Date fin);
  // Closes row `agenda` as rescheduled (the work date, the desktop's time) and inserts its pending
  // copy ("M", "REPROGRAMADA", the next Orden of the process) at `fecha` and `hora`, both or neither.
  bool ReprogramaActividad(std::int32_t agenda, vb::Date fecha, vb::Date hora);
  // Rewrites the loaded row's process, Orden, done date and time and comments (cleaned).
  bool ActualizaAgenda();
  // Marks the loaded row `status` ("R" or "C") with the desktop's date and time; completing an "A"
  // row moves process `proceso` to the status of its activity's first template line. Row and
  // process change together or not at all.
  bool ActualizaStatus(std::string_view status, std::int32_t proceso);
  // Cancels the pending rows of process `proceso` with the desktop's date and time.
  bool CancelaPendientes(std::int32_t proceso);
  // True when process `proceso` has a done row.
  bool ExisteActividadRealizada(std::int32_t proceso);
  // Deletes every row of process `proceso`.
  bool EliminaDetallesAgenda(std::int32_t proceso);
  // Inserts one row for process `proceso` from the members, texts as they stand; Orden becomes the
  // process's largest plus 1 (1 for the first row).
  bool InsertaActividad(std::int32_t proceso);

  // The list text of a status letter ("P - PENDIENTE"...); empty for any other letter.
  static std::string TextoStatus(std::string_view letra);
  // "dd/mm/yyyy hh:mm AM" of a date and a time of day.
  static std::string FechaHora(vb::Date fecha, vb::Date hora);

 private:
  std::shared_ptr<forms::XArray> arreglo_;
};
