/*
 * Runs the release checks for the review window. valida_autorizacion picks the sales or credit
 * half by vm_origen, and each half reads the plan's rows through Lee, stopping at the first
 * failing check with False. Importe and Pregunta wrap the read-one-amount and Yes/No patterns, and
 * Audita writes the log entry that a Yes to a credit warning leaves. Only the credit half writes
 * into EstadoRevision, setting vm_sinrecibos.
 */
#include "review/valida_autorizacion.h"

#include <optional>
#include <string>

#include "core/aviso.h"
#include "core/g_bitacoras.h"
#include "core/login_state.h"
#include "core/parametros.h"
#include "core/publico.h"
#include "core/valida_privilegio.h"
#include "customers/a_clienc.h"
#include "customers/a_parint.h"
#include "plan/v_zentrol.h"
#include "platform/db/connection.h"
#include "platform/forms/forms.h"
#include "platform/vb/strings.h"
#include "review/frm_forma_pago.h"

namespace review {

namespace {

constexpr std::int16_t kEventoAuditoria = 1100;
constexpr std::int16_t kVentaUsadoBajoCosto = 994;
constexpr std::int16_t kVentaUsadoBajoCostoCredito = 348;

// Forward-only is enough because every caller reads at most the first row.
db::Resultset Lee(const char* sql, const db::Params& valores) {
  return Publico::vg_Conexion->openResultset(sql, valores, db::CursorType::ForwardOnly);
}

// The first column of the first row as an amount; 0 for no row or Null.
vb::Currency Importe(const char* sql, const db::Params& valores) {
  db::Resultset rs = Lee(sql, valores);
  // A missing row and a Null both give a default Currency, so a used unit with no v_usadas row is
  // compared against a cost of 0.
  if (rs.eof() || rs.value(0).isNull()) return vb::Currency();
  return rs.value(0).toCurrency();
}

bool Pregunta(const std::string& texto) {
  return Publico::Aviso(texto, forms::vbYesNo | forms::vbQuestion) == forms::vbYes;
}

// The motive is appended right after the number, so callers start it with a space: plan 1234 with
// " SIN RECIBOS DE CAJA" logs "PLAN No.1234 SIN RECIBOS DE CAJA".
void Audita(std::int32_t numope, const char* motivo) {
  g_Bitacoras().Registro("REGISTRO", kEventoAuditoria, Publico::vg_Usuario, Publico::vg_IP, "AUDITORIA",
                         "PLAN No." + std::to_string(numope) + motivo);
}

}  // namespace

bool valida_autorizacion(EstadoRevision& revision) {
  // Any origin other than exactly "V", including "C" and "", goes to the credit checks.
  return revision.vm_origen == "V" ? ValidaAutorizacionVentas(revision) : ValidaAutorizacionCredito(revision);
}

bool ValidaAutorizacionVentas(const EstadoRevision& revision) {
  // The unit's pre-delivery order: a warning, never a stop.
  {
    db::Resultset rs = Lee(
        "SELECT tiposerv, status FROM s_ordens WHERE tiposerv = 'V' AND numserie = $1 ORDER BY taller, numorden",
        {revision.NumSerie});
    // Only the first order by taller, numorden is looked at; if that one is not "R", a later
    // invoiced order does not silence the warning.
    if (rs.eof()) {
      Publico::Aviso("La Unidad no tiene Previa registrada.", forms::vbInformation);
    } else if (Publico::ValidaNulo(rs.value("status")) != "R") {
      Publico::Aviso("La Previa de esta Unidad no ha sido Facturada", forms::vbInformation);
    }
  }

  // Charges against credits, exact.
  {
    db::Resultset rs = Lee(
        "SELECT coalesce(invini, 0) + coalesce(seguro, 0) + coalesce(gtiaext, 0) + coalesce(apcred, 0)"
        " + coalesce(imp_cred, 0) AS cargos,"
        " coalesce(totpagos, 0) + coalesce(punicam, 0) + coalesce(contado, 0) + coalesce(mtofinan, 0) AS abonos"
        " FROM v_zentrolia WHERE numope = $1",
        {revision.Numope});
    // A plan with no row skips the comparison; Currency equality means a one-cent difference stops
    // the authorisation.
    if (!rs.eof() && rs.value("cargos").toCurrency() != rs.value("abonos").toCurrency()) {
      Publico::Aviso("El Total de Cargos No coincide con el Total de Abonos", forms::vbCritical);
      return false;
    }
  }

  // A used unit sold below its cost needs a right.
  if (revision.TipoUnidad != "USADO") return true;
  const vb::Currency costo = Importe("SELECT sumad FROM v_usadas WHERE numserie = $1", {revision.NumSerie});
  const vb::Currency precio = Importe("SELECT plista FROM v_zentrolia WHERE numope = $1", {revision.Numope});
  // Equal price and cost pass; a price of 95,000.00 against a cost of 100,000.00 goes on to the
  // rights.
  if (precio >= costo) return true;
  const std::string accion = "Autorización de Venta de Usado. Precio de Venta: " +
                             vb::Format(vb::Variant(precio), "#,##0.00") +
                             " Precio de Costo: " + vb::Format(vb::Variant(costo), "#,##0.00");
  // Holding right 994 lets the sale through without asking; otherwise the user is warned and,
  // after a Yes, right 348 decides with the same action text.
  if (Publico::ValidaPrivilegio(kVentaUsadoBajoCosto, accion)) return true;
  if (!Pregunta("No se puede vender un Vehículo Seminuevo con Precio de Venta " +
                vb::Format(vb::Variant(precio), "$#,##0.00") + " Menor al Costo de Compra " +
                vb::Format(vb::Variant(costo), "$#,##0.00") + "\rDeseas Continuar?")) {
    return false;
  }
  return Publico::ValidaPrivilegio(kVentaUsadoBajoCostoCredito, accion);
}

bool ValidaAutorizacionCredito(EstadoRevision& revision) {
  std::int16_t tipope = 0;
  std::int16_t localida = 0;
  std::string tipovta;
  std::string cliente;
  {
    db::Resultset rs = Lee("SELECT tipope, tipovta, localida, clave FROM v_zentrolia WHERE numope = $1",
                           {revision.Numope});
    // A plan with no v_zentrolia row fails without any message.
    if (rs.eof()) return false;
    tipope = static_cast<std::int16_t>(rs.value("tipope").toInteger());
    localida = static_cast<std::int16_t>(rs.value("localida").toInteger());
    tipovta = Publico::ValidaNulo(rs.value("tipovta"));
    cliente = Publico::ValidaNulo(rs.value("clave"));
  }

  v_zentrol operacion;
  operacion.Trae(tipope);
  const std::string tipo = operacion.Tipo;

  a_parint parametros;
  // The parameters are looked up by sales type, operation kind and branch; their Cartera names the
  // portfolio that must hold the customer's account.
  if (!parametros.Trae("V", tipovta, "", "", tipo, localida)) {
    Publico::Aviso("Falta configurar los Parámetros de Integración para este Módulo.", forms::vbInformation);
    return false;
  }
  a_clienc cuenta;
  if (!cuenta.Trae(parametros.Cartera, cliente)) {
    Publico::Aviso("Cartera Inválida para Este Cliente..." + parametros.Cartera, forms::vbCritical);
    return false;
  }
  // Only dates are compared, so an account whose validity ends today still passes.
  if (cuenta.Vigencia.dateOnly() < Publico::vg_FechaServidor.dateOnly()) {
    Publico::Aviso("La Cuenta del Cliente Ha Caducado en la Cartera: (" + parametros.Cartera +
                       "). Consulte a Crédito y Cobranzas...",
                   forms::vbInformation);
    return false;
  }

  // The payment-terms window is shown modally before the receipt checks, and nothing it does
  // changes the result here.
  if (tipo == "P") {
    auto& formaPago = forms::instance<frm_forma_pago>();
    formaPago.vm_numope = revision.Numope;
    formaPago.Show(forms::vbModal);
  }

  if (tipo == "F" || tipo == "O" || tipo == "I") return true;
  bool hayRecibos = false;
  {
    db::Resultset rs = Lee("SELECT 1 FROM v_zentrolia_ant WHERE numope = $1 AND anticipo = 'S' LIMIT 1",
                           {revision.Numope});
    hayRecibos = !rs.eof();
  }
  // Going on without receipts logs its entry and returns before the minimum check, because there
  // is no total to compare.
  if (!hayRecibos) {
    if (!Pregunta("No existen Recibos de Caja para el Zentrolia. Deseas Continuar?")) return false;
    Audita(revision.Numope, " SIN RECIBOS DE CAJA");
    revision.vm_sinrecibos = true;
    return true;
  }
  const vb::Currency total = Importe(
      "SELECT sum(coalesce(importe, 0)) FROM v_zentrolia_ant WHERE numope = $1 AND anticipo = 'S'", {revision.Numope});
  const std::optional<vb::Currency> minimo = Parametros::TraeImporteMinimoAnticipos();
  // With no configured minimum the check is skipped; a total equal to the minimum passes.
  if (minimo && total < *minimo) {
    if (!Pregunta("El Importe de los Anticipos es menor al Importe Mínimo. Deseas Continuar?")) return false;
    Audita(revision.Numope, " SIN IMPORTE MÍNIMO DE ANTICIPO");
  }
  return true;
}

}  // namespace review
