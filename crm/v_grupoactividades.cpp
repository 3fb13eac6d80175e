/*
 * Keeps activity-group templates: a header row in v_grupoactividades and its ordered lines in
 * v_grupoactividades_det. V_GrupoActividades loads a header, then hands the key to its
 * V_GrupoActividades_Det, which fills the shared eight-column lines array. On a save, the header
 * is written first, and the detail object then replaces all lines of that key from the array,
 * inside the same transaction. A delete removes header and lines together, unless a sales process
 * still uses the template.
 */
#include "crm/v_grupoactividades.h"

#include "core/aviso.h"
#include "core/escritura.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "crm/catalogo.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// Used here only for the ordering check in ListaActivos; elimina runs its own reference test
// against v_procesoprospeccion.
const crm::Catalogo kTabla{"v_grupoactividades", "idgrupo", false, "v_procesoprospeccion", "idgrupo"};

// A number column as its decimal text.
std::string Texto(std::string_view v) { return std::string(v); }

// A number cell of the lines array: text or a number; an empty one is 0.
std::int32_t Numero(const vb::Variant& v) {
  const std::string texto = Publico::ValidaNulo(v);
  // An empty or Null cell gives 0, so a line dialog cell left blank saves as 0; "3" gives 3.
  return texto.empty() ? 0 : vb::CLng(v);
}

// The template delete's box: "siguiente" in lower case, unlike the save's.
void MuestraErrorEliminando(std::string_view descripcion) {
  Publico::Aviso("Se Generó el siguiente Error: " + std::string(descripcion), forms::vbCritical);
}

// The line delete's box: the database's text alone.
void MuestraFalla(std::string_view descripcion) { Publico::Aviso(std::string(descripcion), forms::vbCritical); }

}  // namespace

std::shared_ptr<forms::XArray> V_GrupoActividades_Det::Arreglo() {
  // Made on first read, so callers and GuardaDetalles never see a null array.
  if (!arreglo_) arreglo_ = std::make_shared<forms::XArray>();
  return arreglo_;
}

bool V_GrupoActividades_Det::TraeDetallesGrupo(std::int16_t grupo) {
  // The inner joins drop any line whose activity or status row is gone.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT g.orden, a.descripcion AS actividad, s.descripcion AS status, "
      "g.tiempo, g.iddetalle, g.idactividad,"
      " g.idstatusp, g.idgrupo"
      " FROM v_grupoactividades_det AS g JOIN g_actividades a ON g.idactividad "
      "= a.idactividad"
      " JOIN v_statusproceso s ON g.idstatusp = s.idstatusp"
      " WHERE g.idgrupo = $1 ORDER BY g.orden",
      {grupo}, db::CursorType::ForwardOnly);
  // A cursor at both bof and eof means the template has no lines.
  if (rs.bof() && rs.eof()) return false;
  forms::XArray lineas;
  // The column order here fixes the numbers GuardaDetalles reads: 0 orden, 3 tiempo, 5 idactividad
  // and 6 idstatusp. Filling a local array first leaves Arreglo as it was if the read fails.
  core::LlenaLista(lineas, rs,
                   {{"orden", db::NullAsEmpty, Texto},
                    {"actividad", db::NullAsEmpty},
                    {"status", db::NullAsEmpty},
                    {"tiempo", db::NullAsEmpty, Texto},
                    {"iddetalle", db::NullAsEmpty, Texto},
                    {"idactividad", db::NullAsEmpty, Texto},
                    {"idstatusp", db::NullAsEmpty, Texto},
                    {"idgrupo", db::NullAsEmpty, Texto}});
  *Arreglo() = std::move(lineas);
  return true;
}

db::Resultset V_GrupoActividades::ListaActivos(std::string_view orden) {
  return crm::ListaEstatica("SELECT * FROM v_grupoactividades WHERE status = 'A' ORDER BY " +
                            crm::ColumnaOrden(kTabla, orden));
}

bool V_GrupoActividades::TraeGrupo(std::int16_t grupo) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM v_grupoactividades WHERE idgrupo = $1", {grupo},
                                                         db::CursorType::ForwardOnly);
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
  // An existing detail object is reused, so an array the caller set on it is refilled rather than
  // replaced. The answer is the lines' result, so a header with no lines loads its properties yet
  // answers false.
  if (!oGrupoActDet) oGrupoActDet = std::make_shared<V_GrupoActividades_Det>();
  return oGrupoActDet->TraeDetallesGrupo(grupo);
}

bool V_GrupoActividades_Det::Trae(std::int32_t detalle) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM v_grupoactividades_det WHERE iddetalle = $1",
                                                         {detalle}, db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) {
    // A missing line resets all six numbers to zero, so nothing from an earlier line lingers.
    IDDetalle = IDGrupo = IDStatusP = Tiempo = Orden = 0;
    IDActividad = 0;
    return false;
  }
  IDDetalle = static_cast<std::int16_t>(rs.value("iddetalle").toInteger());
  IDGrupo = static_cast<std::int16_t>(rs.value("idgrupo").toInteger());
  IDActividad = rs.value("idactividad").toLong();
  IDStatusP = static_cast<std::int16_t>(rs.value("idstatusp").toInteger());
  Tiempo = static_cast<std::int16_t>(rs.value("tiempo").toInteger());
  Orden = static_cast<std::int16_t>(rs.value("orden").toInteger());
  return true;
}

bool V_GrupoActividades_Det::GuardaDetalles() {
  return core::Escribe(core::MuestraErrorGenerado, [this](db::Connection& cn) {
    // Lines are replaced, not merged: every old line of IDGrupo is deleted before the array is
    // written back. Columns 4 and 7 are not written, so each line takes this->IDGrupo and whatever
    // key the database assigns.
    cn.execute("DELETE FROM v_grupoactividades_det WHERE idgrupo = $1", {IDGrupo});
    const forms::XArray& lineas = *Arreglo();
    for (int r = 0; r < lineas.Count(1); ++r) {
      // Rows are counted from the array's lower bound, so arrays based at 0 or 1 both work; for
      // example, lower bound 1 with three rows visits rows 1, 2 and 3.
      const int fila = lineas.LowerBound(1) + r;
      cn.execute(
          "INSERT INTO v_grupoactividades_det (idgrupo, idactividad, "
          "idstatusp, tiempo, orden)"
          " VALUES ($1, $2, $3, $4, $5)",
          {IDGrupo, Numero(lineas(fila, 5)), Numero(lineas(fila, 6)), Numero(lineas(fila, 3)),
           Numero(lineas(fila, 0))});
    }
    return true;
  });
}

bool V_GrupoActividades_Det::EliminaDetallesxGrupo(std::int16_t grupo) {
  return core::Escribe(MuestraFalla, [grupo](db::Connection& cn) {
    cn.execute("DELETE FROM v_grupoactividades_det WHERE idgrupo = $1", {grupo});
    return true;
  });
}

std::shared_ptr<forms::XArray> V_GrupoActividades::Arreglo() {
  if (!arreglo_) arreglo_ = std::make_shared<forms::XArray>();
  return arreglo_;
}

void V_GrupoActividades::lista() {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT idgrupo, descripcion, status FROM v_grupoactividades ORDER BY "
      "idgrupo",
      {}, db::CursorType::ForwardOnly);
  forms::XArray grupos(0, -1, 0, 2);
  core::LlenaLista(
      grupos, rs, {{"idgrupo", db::NullAsEmpty, Texto}, {"descripcion", db::NullAsEmpty}, {"status", db::NullAsEmpty}});
  *Arreglo() = std::move(grupos);
}

bool V_GrupoActividades::elimina(std::int32_t grupo) {
  // Everything runs in one transaction, so a failed line delete undoes the header delete too.
  return core::EscribeEnTransaccion(MuestraErrorEliminando, [&](db::Connection& cn) {
    if (cn.openResultset("SELECT 1 FROM v_grupoactividades WHERE idgrupo = $1", {grupo}).eof()) {
      Publico::Aviso("Este Registro ya fue Eliminado...", forms::vbInformation);
      return false;
    }
    // LIMIT 1 is enough, since only the existence of any referring process matters.
    if (!cn.openResultset("SELECT 1 FROM v_procesoprospeccion WHERE idgrupo = $1 LIMIT 1", {grupo}).eof()) {
      cn.execute("UPDATE v_grupoactividades SET status = 'B' WHERE idgrupo = $1", {grupo});
      return true;
    }
    cn.execute("DELETE FROM v_grupoactividades WHERE idgrupo = $1", {grupo});
    // A fresh detail object replaces any loaded lines, since they are about to be deleted.
    oGrupoActDet = std::make_shared<V_GrupoActividades_Det>();
    return oGrupoActDet->EliminaDetallesxGrupo(static_cast<std::int16_t>(grupo));
  });
}

bool V_GrupoActividades::Guarda(bool bInsertaDetalles) {
  return core::EscribeEnTransaccion(core::MuestraErrorGenerado, [&](db::Connection& cn) {
    if (!oGrupoActDet) oGrupoActDet = std::make_shared<V_GrupoActividades_Det>();
    // A zero IDGrupo marks a new template; any other value is rewritten in place.
    if (IDGrupo != 0) {
      if (cn.execute("UPDATE v_grupoactividades SET descripcion = $1, "
                     "notas = $2, status = $3 WHERE idgrupo = $4",
                     {Descripcion, Notas, Status, IDGrupo}) == 0) {
        Publico::Aviso("Este Registro ya fue Eliminado...", forms::vbInformation);
        return false;
      }
      // Without bInsertaDetalles, the stored lines are kept as they are.
      if (!bInsertaDetalles) return true;
      oGrupoActDet->IDGrupo = IDGrupo;
      return oGrupoActDet->GuardaDetalles();
    }
    // The key of the row this insert wrote, whatever other stations insert
    // meanwhile.
    db::Resultset clave = cn.openResultset(
        "INSERT INTO v_grupoactividades (descripcion, notas, status) "
        "VALUES ($1, $2, $3) RETURNING idgrupo",
        {Descripcion, Notas, Status});
    // No returned row means no key to hang lines on, so nothing more is written.
    if (clave.eof()) return false;
    // The new key goes only to the detail object, which writes the lines under it.
    oGrupoActDet->IDGrupo = static_cast<std::int16_t>(clave.value("idgrupo").toInteger());
    clave.close();
    return oGrupoActDet->GuardaDetalles();
  });
}
