#include "catalogs/operaciones_unidad.h"

#include "core/aviso.h"
#include "core/login_state.h"
#include "platform/db/connection.h"

namespace OperacionesUnidad {

bool Revisa_CxP(const ClaveUnidad& unidad) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT 1 FROM p_cargos WHERE tipovta = $1 AND numinv1 = $2 AND numinv2 = $3 AND status <> 'C'",
      {unidad.TIPOVTA, unidad.NumInv1, unidad.NumInv2}, db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) return false;
  rs.close();
  Publico::Aviso("No Proceden Cambios, Solo Consulta, El Registro Ya Fue Integrado en CxP...", forms::vbInformation);
  return true;
}

}  // namespace OperacionesUnidad
