/*
 * Serves the v_motivos catalogue, whose rows carry a Tipo, through the shared crm catalogue
 * helpers. kTabla ties it to v_procesoprospeccion, whose references turn a delete into a "B" mark.
 */
#include "crm/v_motivos.h"

#include "crm/catalogo.h"
#include "platform/vb/strings.h"

namespace {

const crm::Catalogo kTabla{"v_motivos", "idmotivo", true, "v_procesoprospeccion", "idmotivo"};

}  // namespace

db::Resultset V_Motivos::lista(std::string_view orden) {
  return crm::ListaEstatica("SELECT * FROM v_motivos ORDER BY " + crm::ColumnaOrden(kTabla, orden));
}

db::Resultset V_Motivos::ListaPorTipo(std::string_view tipo) {
  // Returns only the active rows of the given tipo, always ordered by descripcion; the tipo
  // travels as a bound value.
  return crm::ListaEstatica("SELECT * FROM v_motivos WHERE tipo = $1 AND status = 'A' ORDER BY descripcion",
                            {std::string(tipo)});
}

bool V_Motivos::Trae(std::int16_t clave) {
  // Seeding the int32 with the current key leaves IDMotivo unchanged when TraeFila finds no row.
  std::int32_t leida = IDMotivo;
  const bool hay = crm::TraeFila(kTabla, clave, leida, Descripcion, &Tipo, Status);
  IDMotivo = static_cast<std::int16_t>(leida);
  return hay;
}

void V_Motivos::elimina(std::int32_t clave) { crm::EliminaFila(kTabla, clave); }

bool V_Motivos::Guarda() { return crm::GuardaFila(kTabla, IDMotivo, Descripcion, &Tipo, Status); }
