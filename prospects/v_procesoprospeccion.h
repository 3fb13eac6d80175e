#pragma once
// The sales processes (table V_ProcesoProspeccion): one attempt to sell a vehicle to one prospect,
// worked by one salesperson from one activity-group template, whose lines became the process's
// agenda. Status 1 is the initial one, 2 finished (won or lost); any other the status a completed
// template activity led to. The finish date, reason and competing brand are written only when the
// process is finished.
//
// Trae loads a process with the catalogue rows its keys name; TraeProcesosXProspecto lists a
// prospect's processes into Arreglo, eight columns read by number: 0 template name, 1 start and
// 2 finish "dd/mm/yyyy", 3 salesperson's name, 4 status name, 5 IDProceso, 6 IDStatusP, 7 empty;
// newest start first, a process whose prospect, template, salesperson or status row is gone left
// out. The saves each run in one transaction with their agenda and models of interest, and show
// their own failures ("Se Generó el Siguiente Error: " in a critical box) answering False. Every
// value is bound; comments are cleaned (Publico::LimpiaCadena).
#include <cstdint>
#include <memory>
#include <string>

#include "core/v_agente.h"
#include "crm/v_grupoactividades.h"
#include "crm/v_motivos.h"
#include "crm/v_nivelinfluencia.h"
#include "crm/v_otrasmarcas.h"
#include "crm/v_statusproceso.h"
#include "platform/forms/xarray.h"
#include "platform/vb/date.h"
#include "prospects/v_prospecto.h"

class V_Agenda;

class V_ProcesoProspeccion {
 public:
  V_ProcesoProspeccion();
  ~V_ProcesoProspeccion();

  // The catalogue rows of the loaded process, loaded anew by each Trae that finds it.
  V_GrupoActividades oGrupoActividades;
  v_agente oAgente;
  v_prospecto oProspecto;
  V_StatusProceso oStatusProceso;
  V_Motivos oMotivo;
  V_OtrasMarcas oOtrasMarcas;
  V_NivelInfluencia oNivelInfluencia;
  // The agenda Guarda writes, FinalizaProceso cancels and EliminaProceso deletes; made on first
  // use. The process editor sets its own before Guarda.
  std::shared_ptr<V_Agenda> oAgenda;

  std::shared_ptr<forms::XArray> Arreglo();
  void Arreglo(std::shared_ptr<forms::XArray> arreglo) { arreglo_ = std::move(arreglo); }
  std::shared_ptr<forms::XArray> mvarArreglo() { return Arreglo(); }

  std::string Comentarios;
  std::int16_t IDNivel = 0;
  std::int16_t IDMarca = 0;
  std::int16_t IDMotivo = 0;
  std::int16_t IDStatusP = 0;
  std::int32_t IDProspecto = 0;
  std::int16_t IDAgente = 0;
  std::int16_t IDGrupo = 0;
  vb::Date FechaTer;
  vb::Date FechaIni;
  std::int32_t IDProceso = 0;

  // Loads process `proceso`; without one, False with the start date the work date, the finish
  // date 01/01/1900, every other key 0 and no comments (IDProceso and the catalogue rows stay).
  bool Trae(std::int32_t proceso);
  void TraeProcesosXProspecto(std::int32_t prospecto);
  // Finishes IDProceso with IDMotivo, IDStatusP, IDMarca, Comentarios and the desktop's date, and
  // cancels its pending agenda rows: both or neither.
  bool FinalizaProceso();
  // Inserts (`proceso` 0: the new key into IDProceso and the agenda) or updates process `proceso`
  // (never its dates, reason or brand) and, when `actualizaDetalles`, rewrites its agenda from
  // oAgenda: all or nothing. A process `proceso` that is gone is told and nothing is written.
  bool Guarda(std::int32_t proceso, bool actualizaDetalles);
  // Writes IDStatusP alone, in whatever transaction is open; a failure is shown and answers False.
  bool ActualizaStatusP();
  // Deletes process `proceso` with its agenda and its models of interest: all or nothing.
  bool EliminaProceso(std::int32_t proceso);

 private:
  V_Agenda& Agenda();
  std::shared_ptr<forms::XArray> arreglo_;
};
