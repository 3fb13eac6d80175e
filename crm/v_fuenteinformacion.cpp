/*
 * Serves the prospect source catalogue through the shared crm catalogue helpers. kTabla ties the
 * table and its key to v_prospecto, whose references turn a delete into a "B" mark.
 */
#include "crm/v_fuenteinformacion.h"

#include "crm/catalogo.h"
#include "platform/db/columns.h"

namespace {

constexpr std::string_view kColumnas[] = {"idfuente", "descripcion", "status"};
const crm::Catalogo kTabla{"v_fuenteinformacion", "idfuente", false, "v_prospecto", "idfuente"};

}  // namespace

db::Resultset V_FuenteInformacion::lista(std::string_view orden, std::string_view status) {
  // The ordering is spliced into the statement text, so it is first matched against kColumnas; the
  // status, by contrast, travels as a bound value.
  const std::string columna = db::requireOrderBy(orden, db::OrderForm::Column, kColumnas, "V_FuenteInformacion");
  if (status.empty()) return crm::ListaEstatica("SELECT * FROM v_fuenteinformacion ORDER BY " + columna);
  return crm::ListaEstatica("SELECT * FROM v_fuenteinformacion WHERE status = $1 ORDER BY " + columna,
                            {std::string(status)});
}

bool V_FuenteInformacion::Trae(std::int16_t clave) {
  // TraeFila fills an int32. Seeding it with the current key lets IDFuente come back unchanged
  // when no row is found.
  std::int32_t leida = IDFuente;
  const bool hay = crm::TraeFila(kTabla, clave, leida, Descripcion, nullptr, Status);
  IDFuente = static_cast<std::int16_t>(leida);
  return hay;
}

void V_FuenteInformacion::elimina(std::int32_t clave) { crm::EliminaFila(kTabla, clave); }

bool V_FuenteInformacion::Guarda() { return crm::GuardaFila(kTabla, IDFuente, Descripcion, nullptr, Status); }
