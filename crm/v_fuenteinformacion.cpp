#include "crm/v_fuenteinformacion.h"

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

constexpr std::string_view kColumnas[] = {"idfuente", "descripcion", "status"};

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
