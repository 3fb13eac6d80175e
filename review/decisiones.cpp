#include "review/decisiones.h"

#include "plan/zentrolia.h"
#include "platform/db/resultset.h"
#include "platform/vb/strings.h"
#include "platform/vb/variant.h"
#include "services/aviso_fabricante.h"

namespace review {

namespace {

// Writes `cambios` (a SET list naming its one value $1) on the plan, only over the status and the
// revision the desk read, counting the revision up: False when another user has changed the plan
// since (nothing is then written).
bool CambiaStatus(db::Connection& cn, std::int32_t numope, const Leido& leido, const std::string& cambios,
                  const std::string& valor) {
  return cn.execute("UPDATE v_zentrolia SET " + cambios +
                        ", revision = revision + 1 WHERE numope = $2 AND status = $3 AND revision = $4",
                    {valor, numope, leido.status, leido.revision}) == 1;
}

// Frees the plan's cash-desk receipts (c_movdia.anticipoap "N") and drops its applied receipts,
// in the caller's transaction.
void LiberaRecibos(db::Connection& cn, std::int32_t numope) {
  cn.execute(
      "UPDATE c_movdia c SET anticipoap = 'N' FROM v_zentrolia_ant v"
      " WHERE c.cajero = v.cajero AND c.recibo = v.numficha AND v.numope = $1",
      {numope});
  cn.execute("DELETE FROM v_zentrolia_ant WHERE numope = $1", {numope});
}

// Whether the plan still has the status and the revision the desk read.
bool SinCambios(db::Connection& cn, std::int32_t numope, const Leido& leido) {
  return !cn.openResultset("SELECT 1 FROM v_zentrolia WHERE numope = $1 AND status = $2 AND revision = $3",
                           {numope, leido.status, leido.revision}, db::CursorType::ForwardOnly)
              .eof();
}

}  // namespace

// The lock goes out with the status's write, the unit's writes with the commit: two requests in
// all. The status's write also finds, under the unit's lock, whether another plan authorised by
// sales ("V") or invoiced holds the serial already (a plan saved with the unit after another took
// it): only on a refusal is that plan looked up, in the same transaction; a plan authorised by credit
// gives the unit up, as a prepared one does.
Autorizada EscribeAutorizacion(db::Connection& cn, const Autorizacion& decision) {
  const std::string serie = vb::Trim(decision.serie);
  const bool conUnidad = decision.origen == "V" && !serie.empty();
  const std::string unidades = decision.tipovta == "U" ? "v_usadas" : "v_unidad";
  Autorizada resultado;
  resultado.escrita = db::runTransaction(cn, [&] {
    resultado.planConLaUnidad = 0;
    if (!conUnidad) return CambiaStatus(cn, decision.numope, decision.leido, "status = $1", decision.origen);
    cn.executeLater("SELECT 1 FROM " + unidades + " WHERE numserie = $1 FOR UPDATE", {serie});
    if (cn.execute("UPDATE v_zentrolia SET status = $1, revision = revision + 1"
                   " WHERE numope = $2 AND status = $3 AND revision = $4 AND NOT EXISTS"
                   " (SELECT 1 FROM v_zentrolia o WHERE o.numserie = $5 AND o.numope <> $2"
                   " AND o.status IN ('V', 'F'))",
                   {decision.origen, decision.numope, decision.leido.status, decision.leido.revision, serie}) != 1) {
      // Refused for the unit only while the plan is as the desk read it; a plan changed since
      // (its unit given up to another's approval, say) is told as changed.
      if (SinCambios(cn, decision.numope, decision.leido))
        resultado.planConLaUnidad = plan::PlanConLaUnidad(cn, serie, decision.numope).value_or(0);
      return false;
    }
    cn.executeLater("UPDATE " + unidades + " SET estado = 'Z' WHERE numserie = $1", {serie});
    cn.executeLater(
        "UPDATE v_zentrolia SET tipauto = '', numserie = '', nummod = 0, alfmod = '', paquete = '', modelo = '',"
        " color = '', motor = '', marca = '', tipovta = '', numinv1 = 0, numinv2 = 0, status = 'C',"
        " revision = revision + 1"
        " WHERE numserie = $1 AND status NOT IN ('V', 'K')",
        {serie});
    return true;
  });
  return resultado;
}

bool EscribeRechazo(db::Connection& cn, std::int32_t numope, const Leido& leido, const std::string& origen,
                    const std::string& motivo) {
  const std::string observaciones = origen == "C" ? "obscxc" : "obsvent";
  return db::runTransaction(cn, [&] {
    return CambiaStatus(cn, numope, leido, "status = 'P', " + observaciones + " = " + observaciones + " || ', ' || $1",
                        motivo);
  });
}

bool EscribeCancelacion(db::Connection& cn, std::int32_t numope, const Leido& leido, const std::string& motivo) {
  return db::runTransaction(cn, [&] {
    if (!CambiaStatus(cn, numope, leido, "status = 'K', obs = $1", motivo)) return false;
    LiberaRecibos(cn, numope);
    cn.execute("UPDATE kia_api_mspo SET status = 'K' WHERE numope = $1", {numope});
    services::MarcaCancelacion(numope, cn);
    return true;
  });
}

bool EscribeCancelacionVencido(db::Connection& cn, std::int32_t numope, const Leido& leido, const std::string& motivo,
                               bool kia) {
  return db::runTransaction(cn, [&] {
    if (!CambiaStatus(cn, numope, leido, "status = 'K', obs = $1", motivo)) return false;
    LiberaRecibos(cn, numope);
    if (kia)
      cn.execute("UPDATE v_kia_bitacora_envios SET enviado = 0, tipo = 'C' WHERE referencia = $1 AND tipodocto = 'P'",
                 {numope});
    return true;
  });
}

bool CancelaPlan(db::Connection& cn, std::int32_t numope, const Leido& leido) {
  bool cancelado = false;
  db::runTransaction(cn, [&] {
    db::Resultset rs = cn.openResultset("SELECT cancela_plan($1, $2, $3)", {numope, leido.status, leido.revision},
                                        db::CursorType::ForwardOnly);
    cancelado = !rs.eof() && vb::CBool(rs.value(0));
    return true;
  });
  return cancelado;
}

}  // namespace review
