#include "crm/v_fuenteinformacion.h"

#include "core/login_state.h"
#include "crm/catalogo.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

constexpr std::string_view kColumnas[] = {"idfuente", "descripcion", "status"};
const crm::Catalogo kTabla{"v_fuenteinformacion", "idfuente", false, "v_prospecto", "idfuente"};

}  // namespace

db::Resultset V_FuenteInformacion::lista(std::string_view orden, std::string_view status) {
  std::string columna;
  for (std::string_view c : kColumnas)
    if (c == vb::LCase(orden)) columna = c;
  if (columna.empty())
    throw db::Error(db::ErrorKind::Usage,
                    "La tabla V_FuenteInformacion no tiene la columna '" + std::string(orden) + "'");
  db::Params parametros;
  std::string sql = "SELECT * FROM v_fuenteinformacion";
  if (!status.empty()) {
    sql += " WHERE status = $1";
    parametros.add(std::string(status));
  }
  sql += " ORDER BY " + columna;
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql, parametros, db::CursorType::Static);
  if (!rs.eof()) {
    rs.moveLast();
    rs.moveFirst();
  }
  return rs;
}

bool V_FuenteInformacion::Trae(std::int16_t clave) {
  std::int32_t leida = IDFuente;
  const bool hay = crm::TraeFila(kTabla, clave, leida, Descripcion, nullptr, Status);
  IDFuente = static_cast<std::int16_t>(leida);
  return hay;
}

void V_FuenteInformacion::elimina(std::int32_t clave) { crm::EliminaFila(kTabla, clave); }

bool V_FuenteInformacion::Guarda() { return crm::GuardaFila(kTabla, IDFuente, Descripcion, nullptr, Status); }
