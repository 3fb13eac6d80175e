// The review window's decisions, the ribbon's buttons: which of them a mode shows is the opening's
// (frm_cat_plan_cons.cpp); what each one does on the plan lives here.
//
// Each decision that writes runs as one transaction on the shared connection and writes only
// while the plan still has the status the window loaded: a plan another user changed meanwhile
// is left as it is, with the exclamation of kModificado. A database error rolls the whole
// decision back; the ribbon's guard shows it and the window stays open. The maker notices and
// the audit e-mail go out only once the decision has committed.
#include <cstdint>
#include <optional>
#include <string>

#include "core/aviso.h"
#include "core/g_empresas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/forms/desktop.h"
#include "platform/vb/strings.h"
#include "review/frm_cat_plan_cons.h"
#include "review/frm_ver_pagos_plan.h"
#include "review/valida_autorizacion.h"
#include "services/aviso_fabricante.h"
#include "services/frm_kia_mysales.h"

namespace {

constexpr int kMySales = 5;

// Fields the decisions read.
constexpr int kVersion = 10;

constexpr int kLargoMinimoCancelacion = 15;

constexpr const char* kModificado = "El Zentrolia fue modificado por otro usuario. No se realizó ningún cambio.";

bool Pregunta(const std::string& texto) {
  return Publico::Aviso(texto, forms::vbYesNo | forms::vbQuestion) == forms::vbYes;
}

// Writes `cambios` (a SET list naming its one value $1) on the plan, only over the status the
// window loaded: False when another user has changed the plan since (nothing is then written).
bool CambiaStatus(std::int32_t numope, const std::string& cargado, const std::string& cambios, const std::string& valor) {
  return Publico::vg_Conexion->execute("UPDATE v_zentrolia SET " + cambios + " WHERE numope = $2 AND status = $3",
                                       {valor, numope, cargado}) == 1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// "Autoriza".

void frm_cat_plan_cons::Autoriza() {
  if (!valida_autorizacion()) return;

  const bool conMySales = SSRibbon1[kMySales].Visible();
  std::string leadid;
  if (vm_origen == "C" && Publico::vg_Empresa->Tipdis == "K" && conMySales) {
    const std::optional<std::string> lead = services::LeadMySales(Numope, "P");
    if (!lead) {
      Publico::Aviso("Debe Relacionar el Zentrolia con el LEAD de My Sales para poder Autorizar", forms::vbExclamation);
      return;
    }
    leadid = *lead;
  }

  auto& pagos = forms::instance<frm_ver_pagos_plan>();
  pagos.vm_numplan = Numope;
  pagos.Show(forms::vbModal);

  if (!Pregunta("Desea Autorizar el Zentrolia?")) return;

  if (!EscribeAutorizacion()) {
    Publico::Aviso(kModificado, forms::vbExclamation);
    return;
  }

  // The decision stands; what follows only tells others of it, each on its own.
  if (vm_origen != "V" && vm_sinrecibos) core::Protegido([this] { services::envia_aviso_auditoria(Auditoria()); })();
  core::Protegido([&] { services::AvisaAutorizacion(Numope, Localidad(), conMySales, leadid); })();
  Unload();
}

// The status in the window's mode and, for a sales authorisation, the unit taken and taken off
// the other plans that hold its serial, all or nothing. The unit's row is locked first, so two
// authorisations of plans sharing a unit run one after the other and the second finds its plan
// changed. A plan without a serial marks no unit and clears no plan. The lock goes out with the
// status's write, the unit's writes with the commit: two requests in all.
bool frm_cat_plan_cons::EscribeAutorizacion() {
  db::Transaction transaccion(*Publico::vg_Conexion);
  const std::string serie = vb::Trim(NumSerie);
  const bool conUnidad = vm_origen == "V" && !serie.empty();
  const std::string unidades = vm_tipovta == "U" ? "v_usadas" : "v_unidad";
  if (conUnidad)
    Publico::vg_Conexion->executeLater("SELECT 1 FROM " + unidades + " WHERE numserie = $1 FOR UPDATE", {serie});

  if (!CambiaStatus(Numope, vm_status, "status = $1", vm_origen)) return false;
  if (conUnidad) {
    Publico::vg_Conexion->executeLater("UPDATE " + unidades + " SET estado = 'Z' WHERE numserie = $1", {serie});
    Publico::vg_Conexion->executeLater(
        "UPDATE v_zentrolia SET tipauto = '', numserie = '', nummod = 0, alfmod = '', paquete = '', modelo = '',"
        " color = '', motor = '', marca = '', tipovta = '', numinv1 = 0, numinv2 = 0, status = 'C'"
        " WHERE numserie = $1 AND status NOT IN ('V', 'K')",
        {serie});
  }
  transaccion.commit();
  return true;
}

services::DatosAuditoria frm_cat_plan_cons::Auditoria() const {
  return {.numope = Numope,
          .cliente = cmb_cliente.Text(),
          .claveModelo = msk_catalogos.Text(),
          .anio = txt_catalogos[kAnio].Text(),
          .version = txt_catalogos[kVersion].Text(),
          .asesor = txt_catalogos[kVendedor].Text(),
          .valorVenta = importe(kPrecioVenta)};
}

// The branch field as the action finds it (the person may have typed another number).
std::int16_t frm_cat_plan_cons::Localidad() const {
  const vb::Variant valor = num_catalogos[kLocalidad].Value();
  return valor.isNull() ? std::int16_t{0} : static_cast<std::int16_t>(valor.toInteger());
}

// ---------------------------------------------------------------------------------------------
// "Rechaza".

// Sends the plan back to preparation, the reason appended to the credit manager's remarks in
// mode "C" and to the sales remarks otherwise.
void frm_cat_plan_cons::Rechaza() {
  if (!Pregunta("Confirma Rechazar el Zentrolia?")) return;
  const std::string motivo = vb::Trim(vb::UCase(forms::InputBox("Introduce el Motivo del Rechazo.", Publico::kTituloMensajes)));
  if (motivo.empty()) return;
  const std::string observaciones = vm_origen == "C" ? "obscxc" : "obsvent";
  if (!CambiaStatus(Numope, vm_status,
                    "status = 'P', " + observaciones + " = " + observaciones + " || ', ' || $1",
                    Publico::LimpiaCadena(motivo))) {
    Publico::Aviso(kModificado, forms::vbExclamation);
    return;
  }
  Publico::Aviso("El Zentrolia Ha sido Rechazado", forms::vbInformation);
  Unload();
}

// ---------------------------------------------------------------------------------------------
// "Cancela".

// Cancels the plan: the reason (at least 15 characters as typed) replaces its remarks, its
// receipts are freed, its applied receipts and its MySales link dropped and its send-log rows
// turned into a pending cancellation, all or nothing; then the maker is told. The unit keeps its
// state.
void frm_cat_plan_cons::Cancela() {
  if (!Pregunta("¿Desea Cancelar el Zentrolia?")) return;
  std::string motivo;
  for (;;) {
    motivo = vb::Trim(forms::InputBox("Motivo de a Cancelación(Mínimo 15 Caracteres)", Publico::kTituloMensajes));
    if (motivo.empty()) return;
    if (vb::Len(motivo) >= kLargoMinimoCancelacion) break;
    Publico::Aviso("Debe Capturar al menos 15 caracteres", forms::vbCritical);
  }

  {
    db::Transaction transaccion(*Publico::vg_Conexion);
    if (!CambiaStatus(Numope, vm_status, "status = 'K', obs = $1", Publico::LimpiaCadena(vb::UCase(motivo)))) {
      transaccion.rollback();
      Publico::Aviso(kModificado, forms::vbExclamation);
      return;
    }
    Publico::vg_Conexion->execute(
        "UPDATE c_movdia c SET anticipoap = 'N' FROM v_zentrolia_ant v"
        " WHERE c.cajero = v.cajero AND c.recibo = v.numficha AND v.numope = $1",
        {Numope});
    Publico::vg_Conexion->execute("DELETE FROM v_zentrolia_ant WHERE numope = $1", {Numope});
    Publico::vg_Conexion->execute("UPDATE kia_api_mspo SET status = 'K' WHERE numope = $1", {Numope});
    services::MarcaCancelacion(Numope);
    transaccion.commit();
  }

  Publico::Aviso("El Zentrolia ha sido Cancelado", forms::vbInformation);
  core::Protegido([&] { services::AvisaCancelacion(Numope, Localidad(), SSRibbon1[kMySales].Visible()); })();
  Unload();
}

// ---------------------------------------------------------------------------------------------
// "Imprimir" and "MySales".

// Prints the plan to a preview; the plan and the window stay as they are.
void frm_cat_plan_cons::Imprimir() {
  if (!Pregunta("Desea imprimir el Zentrolia?")) return;
  forms::Hourglass reloj;
  try {
    rep.Reset();
    rep.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\Zentrolia.rpt")
        .ParameterFields(0, "FOLIO;" + std::to_string(Numope) + ";true")
        .WindowTitle("Impresión de Zentrolia")
        .Destination(report::ToWindow);
    rep.Action(1);
  } catch (const std::exception& error) {
    core::MuestraErrorOcurrido(error);
  }
}

// Links the plan to its MySales lead, once: a plan with a link row, even a cancelled one, is
// linked already.
void frm_cat_plan_cons::MySales() {
  if (services::TieneLigaMySales(Numope)) {
    Publico::Aviso("El Zentrolia ya fue vinculado con Mysales", forms::vbCritical);
    return;
  }
  auto& liga = forms::instance<frm_kia_mysales>();
  liga.iNumOpe = Numope;
  liga.Show(forms::vbModal);
}

// ---------------------------------------------------------------------------------------------
// The release checks, on the window's state.

bool frm_cat_plan_cons::valida_autorizacion() {
  review::EstadoRevision estado{.Numope = Numope,
                                .NumSerie = NumSerie,
                                .vm_origen = vm_origen,
                                .TipoUnidad = cmb_movs[1].Text(),
                                .vm_sinrecibos = vm_sinrecibos};
  const bool sigue = review::valida_autorizacion(estado);
  vm_sinrecibos = estado.vm_sinrecibos;
  return sigue;
}
