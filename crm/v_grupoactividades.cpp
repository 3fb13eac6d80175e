#include "crm/v_grupoactividades.h"

#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "crm/catalogo.h"
#include "platform/db/connection.h"

namespace {

const crm::Catalogo kTabla{"v_grupoactividades", "idgrupo", false, "v_procesoprospeccion", "idgrupo"};

// A number column as its decimal text.
std::string Texto(std::string_view v) { return std::string(v); }

}  // namespace

std::shared_ptr<forms::XArray> V_GrupoActividades_Det::Arreglo() {
  if (!arreglo_) arreglo_ = std::make_shared<forms::XArray>();
  return arreglo_;
}

bool V_GrupoActividades_Det::TraeDetallesGrupo(std::int16_t grupo) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT g.orden, a.descripcion AS actividad, s.descripcion AS status, g.tiempo, g.iddetalle, g.idactividad,"
      " g.idstatusp, g.idgrupo"
      " FROM v_grupoactividades_det AS g JOIN g_actividades a ON g.idactividad = a.idactividad"
      " JOIN v_statusproceso s ON g.idstatusp = s.idstatusp"
      " WHERE g.idgrupo = $1 ORDER BY g.orden",
      {grupo}, db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) return false;
  forms::XArray lineas;
  core::LlenaLista(lineas, rs,
                   {{"orden", db::NullAsEmpty, Texto}, {"actividad", db::NullAsEmpty}, {"status", db::NullAsEmpty},
                    {"tiempo", db::NullAsEmpty, Texto}, {"iddetalle", db::NullAsEmpty, Texto},
                    {"idactividad", db::NullAsEmpty, Texto}, {"idstatusp", db::NullAsEmpty, Texto},
                    {"idgrupo", db::NullAsEmpty, Texto}});
  *Arreglo() = std::move(lineas);
  return true;
}

db::Resultset V_GrupoActividades::ListaActivos(std::string_view orden) {
  return crm::ListaEstatica("SELECT * FROM v_grupoactividades WHERE status = 'A' ORDER BY " +
                            crm::ColumnaOrden(kTabla, orden));
}

bool V_GrupoActividades::TraeGrupo(std::int16_t grupo) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM v_grupoactividades WHERE idgrupo = $1",
                                                         {grupo}, db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) {
    Descripcion.clear();
    Notas.clear();
    Status.clear();
    return false;
  }
  IDGrupo = static_cast<std::int16_t>(rs.value("idgrupo").toInteger());
  Descripcion = Publico::ValidaNulo(rs.value("descripcion"));
  Notas = Publico::ValidaNulo(rs.value("notas"));
  Status = rs.value("status").toString();
  if (!oGrupoActDet) oGrupoActDet = std::make_shared<V_GrupoActividades_Det>();
  return oGrupoActDet->TraeDetallesGrupo(grupo);
}
