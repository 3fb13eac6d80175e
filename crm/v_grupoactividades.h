#pragma once
// Activity-group templates (tables V_GrupoActividades and
// V_GrupoActividades_Det): the ordered activities, days and target statuses
// from which a sales process's agenda is generated.
//
// V_GrupoActividades_Det holds one template's lines in Arreglo, eight columns
// read by number: 0 Orden, 1 activity name, 2 status name, 3 Tiempo (days after
// the line before), 4 IDDetalle, 5 IDActividad, 6 IDStatusP, 7 IDGrupo, every
// cell as text when read (the line dialog writes numbers). A line whose
// activity or status row is gone is left out. Loads let database errors reach
// the caller; writes show theirs (critical, "Velquor") and answer False.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"
#include "platform/forms/xarray.h"

class V_GrupoActividades_Det {
 public:
  // The lines array; an empty one is made at the first read when none was set.
  // Setting shares the caller's array.
  std::shared_ptr<forms::XArray> Arreglo();
  void Arreglo(std::shared_ptr<forms::XArray> arreglo) { arreglo_ = std::move(arreglo); }

  // Fills Arreglo with the lines of template `grupo` in their order; False,
  // Arreglo untouched, when it has none.
  bool TraeDetallesGrupo(std::int16_t grupo);

  std::int16_t Orden = 0;
  std::int16_t Tiempo = 0;
  std::int16_t IDStatusP = 0;
  std::int32_t IDActividad = 0;
  std::int16_t IDGrupo = 0;
  std::int16_t IDDetalle = 0;

  // Loads line `detalle` into the six numbers; without one, all six 0 and
  // False.
  bool Trae(std::int32_t detalle);
  // Replaces the lines of template IDGrupo by the rows of Arreglo (columns 5,
  // 6, 3 and 0; an empty cell is 0), inside the caller's transaction; an error
  // is shown ("Se Generó el Siguiente Error: ") and answers False, for the
  // caller to roll back.
  bool GuardaDetalles();
  // Deletes every line of template `grupo`; an error is shown with the
  // database's text alone.
  bool EliminaDetallesxGrupo(std::int16_t grupo);

 private:
  std::shared_ptr<forms::XArray> arreglo_;
};

class V_GrupoActividades {
 public:
  std::shared_ptr<V_GrupoActividades_Det> oGrupoActDet;  // the lines, made by TraeGrupo
  std::string Status;
  std::string Notas;
  std::string Descripcion;
  std::int16_t IDGrupo = 0;

  // The header list filled by lista: 0 IDGrupo, 1 Descripcion, 2 Status, as
  // texts.
  std::shared_ptr<forms::XArray> Arreglo();
  void Arreglo(std::shared_ptr<forms::XArray> arreglo) { arreglo_ = std::move(arreglo); }

  // The active templates, ordered by the column `orden`; static, its row count
  // known.
  db::Resultset ListaActivos(std::string_view orden);
  // Loads template `grupo` and its lines (into oGrupoActDet); True only when it
  // has lines. Without a row the texts are emptied and IDGrupo and the lines
  // stay as they were.
  bool TraeGrupo(std::int16_t grupo);
  // Every template, active or not, into Arreglo by key.
  void lista();
  // Deletes template `grupo` with its lines (together), or marks it "B", lines
  // kept, while a sales process uses it. A template already gone is told ("Este
  // Registro ya fue Eliminado...") and answers False, as does an error ("Se
  // Generó el siguiente Error: ").
  bool elimina(std::int32_t grupo);
  // Saves the header from the properties in one transaction: a new template
  // (IDGrupo 0) is inserted with its lines under the key its insert gives
  // (IDGrupo stays 0; oGrupoActDet->IDGrupo holds the key); an existing one is
  // rewritten, and its lines replaced when `bInsertaDetalles`. A template whose
  // row is gone writes nothing: "Este Registro ya fue Eliminado...", False.
  bool Guarda(bool bInsertaDetalles);

 private:
  std::shared_ptr<forms::XArray> arreglo_;
};
