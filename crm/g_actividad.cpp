/*
 * Serves the agenda activity catalogue through the shared crm catalogue helpers. kTabla names the
 * table, its key and the detail table whose references turn a delete into a "B" mark.
 */
#include "crm/g_actividad.h"

#include "core/publico.h"
#include "crm/catalogo.h"
#include "platform/vb/strings.h"

namespace {

const crm::Catalogo kTabla{"g_actividades", "idactividad", true, "v_grupoactividades_det", "idactividad"};

}  // namespace

db::Resultset G_Actividad::lista(std::string_view orden) {
  return crm::ListaEstatica("SELECT * FROM g_actividades WHERE status = 'A' ORDER BY " + crm::ColumnaOrden(kTabla, orden));
}

db::Resultset G_Actividad::ListaXDescripcion(std::string_view texto) {
  // The cleaned text, put in capitals and given a trailing "%", makes a prefix match; for example,
  // "llam" becomes "LLAM%".
  return crm::ListaEstatica(
      "SELECT idactividad, descripcion FROM g_actividades WHERE descripcion LIKE $1 AND status = 'A'"
      " ORDER BY descripcion",
      {vb::UCase(Publico::LimpiaCadena(texto)) + "%"});
}

bool G_Actividad::Trae(std::int16_t clave) {
  return crm::TraeFila(kTabla, clave, IDActividad, Descripcion, &Tipo, Status);
}

void G_Actividad::elimina(std::int32_t clave) { crm::EliminaFila(kTabla, clave); }

bool G_Actividad::Guarda() { return crm::GuardaFila(kTabla, IDActividad, Descripcion, &Tipo, Status); }
