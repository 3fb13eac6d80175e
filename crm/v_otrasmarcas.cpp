/*
 * Serves the competing brand catalogue through the shared crm catalogue helpers. kTabla ties it to
 * v_procesoprospeccion, whose references turn a delete into a "B" mark.
 */
#include "crm/v_otrasmarcas.h"

#include "crm/catalogo.h"
#include "platform/vb/strings.h"

namespace {

const crm::Catalogo kTabla{"v_otrasmarcas", "idmarca", false, "v_procesoprospeccion", "idmarca"};

}  // namespace

db::Resultset V_OtrasMarcas::lista(std::string_view orden, std::string_view status) {
  // The ordering is checked once and used by either statement; only the status is bound.
  const std::string columna = crm::ColumnaOrden(kTabla, orden);
  if (status.empty()) return crm::ListaEstatica("SELECT * FROM v_otrasmarcas ORDER BY " + columna);
  return crm::ListaEstatica("SELECT * FROM v_otrasmarcas WHERE status = $1 ORDER BY " + columna, {std::string(status)});
}

bool V_OtrasMarcas::Trae(std::int16_t clave) {
  // Seeding the int32 with the current key leaves IDMarca unchanged when TraeFila finds no row.
  std::int32_t leida = IDMarca;
  const bool hay = crm::TraeFila(kTabla, clave, leida, Descripcion, nullptr, Status);
  IDMarca = static_cast<std::int16_t>(leida);
  return hay;
}

void V_OtrasMarcas::elimina(std::int32_t clave) { crm::EliminaFila(kTabla, clave); }

bool V_OtrasMarcas::Guarda() { return crm::GuardaFila(kTabla, IDMarca, Descripcion, nullptr, Status); }
