/*
 * Loads, lists and writes the sales processes of v_procesoprospeccion on the shared connection.
 * Trae reads one row into the members, then reloads each catalogue object from the keys it just
 * read. TraeProcesosXProspecto fills Arreglo with one text row per process. The three multi-step
 * writes pass a lambda to core::EscribeEnTransaccion with MuestraErrorGenerado as the reporter,
 * and each of them reaches the agenda through Agenda(). So a V_Agenda placed in oAgenda before the
 * call is the one that gets written, cancelled or deleted.
 */
#include "prospects/v_procesoprospeccion.h"

#include "core/escritura.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "core/reloj.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"
#include "prospects/v_agenda.h"
#include "prospects/v_modelosprospeccion.h"

namespace {

// The integer is narrowed to 16 bits by a plain cast. A value outside -32768..32767 wraps instead
// of failing, so 40000 would become -25536.
std::int16_t Corto(const vb::Variant& v) { return static_cast<std::int16_t>(v.toInteger()); }

}  // namespace

V_ProcesoProspeccion::V_ProcesoProspeccion() = default;
V_ProcesoProspeccion::~V_ProcesoProspeccion() = default;

std::shared_ptr<forms::XArray> V_ProcesoProspeccion::Arreglo() {
  // The array is made only when none is set yet. A caller that set its own array through the
  // setter gets that same array filled.
  if (!arreglo_) arreglo_ = std::make_shared<forms::XArray>();
  return arreglo_;
}

V_Agenda& V_ProcesoProspeccion::Agenda() {
  // The agenda is made on first use only. Keep this lazy so that an agenda assigned to oAgenda
  // beforehand is not replaced.
  if (!oAgenda) oAgenda = std::make_shared<V_Agenda>();
  return *oAgenda;
}

bool V_ProcesoProspeccion::Trae(std::int32_t proceso) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_procesoprospeccion WHERE idproceso = $1", {proceso}, db::CursorType::ForwardOnly);
  // Both bof and eof hold at once only for an empty result set.
  if (rs.bof() && rs.eof()) {
    FechaIni = Publico::vg_FechaServidor;
    FechaTer = vb::Date::noDate1900();
    IDGrupo = IDAgente = IDStatusP = IDMotivo = IDMarca = IDNivel = 0;
    IDProspecto = 0;
    Comentarios.clear();
    return false;
  }
  IDProceso = rs.value("idproceso").toLong();
  // dateOnly drops the time part, so only the day is kept.
  FechaIni = rs.value("fechaini").toDate().dateOnly();
  FechaTer = rs.value("fechater").toDate().dateOnly();
  IDGrupo = Corto(rs.value("idgrupo"));
  IDAgente = Corto(rs.value("idagente"));
  IDProspecto = rs.value("idprospecto").toLong();
  IDStatusP = Corto(rs.value("idstatusp"));
  IDMotivo = Corto(rs.value("idmotivo"));
  IDMarca = Corto(rs.value("idmarca"));
  IDNivel = Corto(rs.value("idnivel"));
  Comentarios = Publico::ValidaNulo(rs.value("comentarios"));
  // The result set is closed before the seven catalogue loads below, each of which runs its own
  // query.
  rs.close();
  // Each catalogue object is reset to a default before its Trae. Whatever that Trae does not set
  // then starts from the default, not from the previously loaded process.
  oGrupoActividades = V_GrupoActividades();
  oGrupoActividades.TraeGrupo(IDGrupo);
  oAgente = v_agente();
  oAgente.Trae(IDAgente);
  oProspecto = v_prospecto();
  oProspecto.Trae(IDProspecto);
  oStatusProceso = V_StatusProceso();
  oStatusProceso.Trae(IDStatusP);
  oMotivo = V_Motivos();
  oMotivo.Trae(IDMotivo);
  oOtrasMarcas = V_OtrasMarcas();
  oOtrasMarcas.Trae(IDMarca);
  oNivelInfluencia = V_NivelInfluencia();
  oNivelInfluencia.Trae(IDNivel);
  return true;
}

void V_ProcesoProspeccion::TraeProcesosXProspecto(std::int32_t prospecto) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT proces.idproceso, proces.fechaini, proces.fechater, gru.descripcion AS proceso,"
      " agent.nombre AS agente, stat.descripcion AS status, proces.idstatusp"
      " FROM v_procesoprospeccion proces"
      " INNER JOIN v_prospecto pros ON proces.idprospecto = pros.folio"
      " INNER JOIN v_grupoactividades gru ON proces.idgrupo = gru.idgrupo"
      " INNER JOIN v_agente agent ON proces.idagente = agent.nume"
      " INNER JOIN v_statusproceso stat ON proces.idstatusp = stat.idstatusp"
      " WHERE proces.idprospecto = $1 ORDER BY proces.fechaini DESC, proces.idproceso DESC",
      {prospecto}, db::CursorType::ForwardOnly);
  auto& a = *Arreglo();
  // The bounds 0, -1 give zero rows with columns 0..7. A prospect without processes therefore
  // leaves an empty list, not the previous one.
  a.ReDim(0, -1, 0, 7);
  int r = -1;
  while (!rs.eof()) {
    ++r;
    // r is the row being written, so three processes end with r = 2 and rows 0..2.
    a.ReDim(0, r, 0, 7);
    a(r, 0) = vb::Variant(Publico::ValidaNulo(rs.value("proceso")));
    a(r, 1) = vb::Variant(vb::Format(rs.value("fechaini").toDate().dateOnly(), "dd/mm/yyyy"));
    a(r, 2) = vb::Variant(vb::Format(rs.value("fechater").toDate().dateOnly(), "dd/mm/yyyy"));
    a(r, 3) = vb::Variant(Publico::ValidaNulo(rs.value("agente")));
    a(r, 4) = vb::Variant(Publico::ValidaNulo(rs.value("status")));
    // Both keys are stored as text, like every other element of the array.
    a(r, 5) = vb::Variant(rs.value("idproceso").toString());
    a(r, 6) = vb::Variant(rs.value("idstatusp").toString());
    a(r, 7) = vb::Variant(std::string());
    rs.moveNext();
  }
}

bool V_ProcesoProspeccion::FinalizaProceso() {
  return core::EscribeEnTransaccion(core::MuestraErrorGenerado, [&](db::Connection& cn) {
    // execute answers the number of rows changed. Zero means no process has key IDProceso, and
    // then nothing is cancelled.
    if (cn.execute("UPDATE v_procesoprospeccion SET idmotivo = $1, idstatusp = $2, idmarca = $3, comentarios = $4,"
                   " fechater = $5 WHERE idproceso = $6",
                   {IDMotivo, IDStatusP, IDMarca, Publico::LimpiaCadena(Comentarios), core::Hoy(), IDProceso}) == 0) {
      core::MuestraErrorGenerado("El Proceso " + std::to_string(IDProceso) + " No Existe");
      return false;
    }
    // The pending rows are cancelled by this object's IDProceso, not by the agenda's own member.
    return Agenda().CancelaPendientes(IDProceso);  // False: it has told; the scope rolls back
  });
}

bool V_ProcesoProspeccion::Guarda(std::int32_t proceso, bool actualizaDetalles) {
  return core::EscribeEnTransaccion(core::MuestraErrorGenerado, [&](db::Connection& cn) {
    // A nonzero `proceso` updates that row; 0 inserts a new one.
    if (proceso != 0) {
      if (cn.execute("UPDATE v_procesoprospeccion SET idgrupo = $1, idagente = $2, idprospecto = $3, idstatusp = $4,"
                     " idnivel = $5, comentarios = $6 WHERE idproceso = $7",
                     {IDGrupo, IDAgente, IDProspecto, IDStatusP, IDNivel, Publico::LimpiaCadena(Comentarios),
                      proceso}) == 0) {
        core::MuestraErrorGenerado("El Proceso " + std::to_string(proceso) + " No Existe");
        return false;
      }
      // On update only the agenda learns the key; this object's IDProceso is left as it was.
      Agenda().IDProceso = proceso;
    } else {
      // The insert runs through openResultset because RETURNING yields one row carrying the new
      // key. fechater is not listed, so it takes whatever the table gives.
      db::Resultset rs = cn.openResultset(
          "INSERT INTO v_procesoprospeccion (fechaini, idgrupo, idagente, idprospecto, idstatusp, idnivel, comentarios)"
          " VALUES ($1, $2, $3, $4, $5, $6, $7) RETURNING idproceso",
          {FechaIni.dateOnly(), IDGrupo, IDAgente, IDProspecto, IDStatusP, IDNivel, Publico::LimpiaCadena(Comentarios)});
      IDProceso = rs.value(0).toLong();
      Agenda().IDProceso = IDProceso;
    }
    // The short-circuit means GuardaDetalles runs only when asked. It runs after
    // Agenda().IDProceso was set on both paths above.
    return !actualizaDetalles || Agenda().GuardaDetalles();  // False: it has told
  });
}

bool V_ProcesoProspeccion::ActualizaStatusP() {
  // This runs without a transaction of its own. The rows-changed count is ignored, so a missing
  // process still answers True.
  return core::Escribe(core::MuestraErrorGenerado, [&](db::Connection& cn) {
    cn.execute("UPDATE v_procesoprospeccion SET idstatusp = $1 WHERE idproceso = $2", {IDStatusP, IDProceso});
    return true;
  });
}

bool V_ProcesoProspeccion::EliminaProceso(std::int32_t proceso) {
  return core::EscribeEnTransaccion(core::MuestraErrorGenerado, [&](db::Connection& cn) {
    // The process row is deleted first, then its agenda, then its models. A False from either
    // later step ends the lambda with False.
    cn.execute("DELETE FROM v_procesoprospeccion WHERE idproceso = $1", {proceso});
    if (!Agenda().EliminaDetallesAgenda(proceso)) return false;
    V_ModelosProspeccion modelos;
    return modelos.EliminaModelosXProceso(proceso);
  });
}
