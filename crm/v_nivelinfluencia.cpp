/*
 * Serves the influence level catalogue through the shared crm catalogue helpers. kTabla ties it to
 * v_procesoprospeccion, whose references turn a delete into a "B" mark.
 */
#include "crm/v_nivelinfluencia.h"

#include "crm/catalogo.h"
#include "platform/vb/strings.h"

namespace {

const crm::Catalogo kTabla{"v_nivelinfluencia", "idnivel", false, "v_procesoprospeccion", "idnivel"};

}  // namespace

db::Resultset V_NivelInfluencia::lista(std::string_view orden) {
  return crm::ListaEstatica("SELECT * FROM v_nivelinfluencia ORDER BY " + crm::ColumnaOrden(kTabla, orden));
}

db::Resultset V_NivelInfluencia::ListaActivos(std::string_view orden) {
  // Returns the same rows as lista, less those whose status is not "A"; the ordering is checked by
  // ColumnaOrden before being spliced in.
  return crm::ListaEstatica("SELECT * FROM v_nivelinfluencia WHERE status = 'A' ORDER BY " + crm::ColumnaOrden(kTabla, orden));
}

bool V_NivelInfluencia::Trae(std::int16_t clave) {
  // Seeding the int32 with the current key leaves IDNivel unchanged when TraeFila finds no row.
  std::int32_t leida = IDNivel;
  const bool hay = crm::TraeFila(kTabla, clave, leida, Descripcion, nullptr, Status);
  IDNivel = static_cast<std::int16_t>(leida);
  return hay;
}

void V_NivelInfluencia::elimina(std::int32_t clave) { crm::EliminaFila(kTabla, clave); }

bool V_NivelInfluencia::Guarda() { return crm::GuardaFila(kTabla, IDNivel, Descripcion, nullptr, Status); }
