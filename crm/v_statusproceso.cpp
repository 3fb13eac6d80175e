/*
 * Serves the process status catalogue through the shared crm catalogue helpers. kTabla ties it to
 * v_grupoactividades_det, whose template lines turn a delete into a "B" mark.
 */
#include "crm/v_statusproceso.h"

#include "crm/catalogo.h"
#include "platform/vb/strings.h"

namespace {

const crm::Catalogo kTabla{"v_statusproceso", "idstatusp", false, "v_grupoactividades_det", "idstatusp"};

}  // namespace

db::Resultset V_StatusProceso::lista(std::string_view orden) {
  return crm::ListaEstatica("SELECT * FROM v_statusproceso ORDER BY " + crm::ColumnaOrden(kTabla, orden));
}

db::Resultset V_StatusProceso::ListaActivos(std::string_view orden) {
  // Returns only rows with status "A"; the ordering is checked by ColumnaOrden before being
  // spliced in.
  return crm::ListaEstatica("SELECT * FROM v_statusproceso WHERE status = 'A' ORDER BY " + crm::ColumnaOrden(kTabla, orden));
}

bool V_StatusProceso::Trae(std::int16_t clave) {
  // Seeding the int32 with the current key leaves IDStatusP unchanged when TraeFila finds no row.
  std::int32_t leida = IDStatusP;
  const bool hay = crm::TraeFila(kTabla, clave, leida, Descripcion, nullptr, Status);
  IDStatusP = static_cast<std::int16_t>(leida);
  return hay;
}

void V_StatusProceso::elimina(std::int32_t clave) { crm::EliminaFila(kTabla, clave); }

bool V_StatusProceso::Guarda() { return crm::GuardaFila(kTabla, IDStatusP, Descripcion, nullptr, Status); }
