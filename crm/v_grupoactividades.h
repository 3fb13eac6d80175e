#pragma once
// Activity-group templates (tables V_GrupoActividades and V_GrupoActividades_Det): the ordered
// activities, days and target statuses from which a sales process's agenda is generated.
//
// V_GrupoActividades_Det holds one template's lines in Arreglo, eight columns read by number:
// 0 Orden, 1 activity name, 2 status name, 3 Tiempo (days after the line before), 4 IDDetalle,
// 5 IDActividad, 6 IDStatusP, 7 IDGrupo, every cell as text. A line whose activity or status row is
// gone is left out. Database errors reach the caller.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"
#include "platform/forms/xarray.h"

class V_GrupoActividades_Det {
 public:
  // The lines array; an empty one is made at the first read when none was set. Setting shares the
  // caller's array.
  std::shared_ptr<forms::XArray> Arreglo();
  void Arreglo(std::shared_ptr<forms::XArray> arreglo) { arreglo_ = std::move(arreglo); }

  // Fills Arreglo with the lines of template `grupo` in their order; False, Arreglo untouched, when
  // it has none.
  bool TraeDetallesGrupo(std::int16_t grupo);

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

  // The active templates, ordered by the column `orden`; static, its row count known.
  db::Resultset ListaActivos(std::string_view orden);
  // Loads template `grupo` and its lines (into oGrupoActDet); True only when it has lines. Without
  // a row the texts are emptied and IDGrupo and the lines stay as they were.
  bool TraeGrupo(std::int16_t grupo);
};
