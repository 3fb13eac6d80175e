// The review window's decisions, the ribbon's buttons: which of them a mode shows is the opening's
// (frm_cat_plan_cons.cpp); what each one does on the plan lives here.
//
// Each decision that writes runs as one transaction on the shared connection (its writes are
// review/decisiones.h) and writes only while the plan still has the status and the revision the
// window loaded: a plan another user changed meanwhile is left as it is, with the exclamation of
// plan::kZentroliaModificado; a sales approval of a unit another plan holds, authorised by sales or
// invoiced, names that plan (plan::UnidadAsignada). A database error rolls the whole decision back (a deadlock is first
// tried once more); the ribbon's guard shows it and the window stays open. The maker notices and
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
#include "plan/zentrolia.h"
#include "platform/vb/strings.h"
#include "review/decisiones.h"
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


bool Pregunta(const std::string& texto) {
  return Publico::Aviso(texto, forms::vbYesNo | forms::vbQuestion) == forms::vbYes;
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

  const review::Autorizada autorizada = EscribeAutorizacion();
  if (!autorizada.escrita) {
    Publico::Aviso(autorizada.planConLaUnidad != 0 ? plan::UnidadAsignada(autorizada.planConLaUnidad)
                                                   : std::string(plan::kZentroliaModificado),
                   forms::vbExclamation);
    return;
  }

  // The decision stands; what follows only tells others of it, each on its own.
  if (vm_origen != "V" && vm_sinrecibos) core::Protegido([this] { services::envia_aviso_auditoria(Auditoria()); })();
  core::Protegido([&] { services::AvisaAutorizacion(Numope, Localidad(), conMySales, leadid); })();
  Unload();
}

// The status in the window's mode and, for a sales authorisation, the unit taken and taken off
// the other plans that hold its serial, all or nothing (review/decisiones.h); refused, it names the
// plan that holds the unit, if that is why.
review::Autorizada frm_cat_plan_cons::EscribeAutorizacion() {
  return review::EscribeAutorizacion(*Publico::vg_Conexion, {.numope = Numope,
                                                             .leido = {vm_status, vm_revision},
                                                             .origen = vm_origen,
                                                             .serie = NumSerie,
                                                             .tipovta = vm_tipovta});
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
  if (!review::EscribeRechazo(*Publico::vg_Conexion, Numope, {vm_status, vm_revision}, vm_origen, Publico::LimpiaCadena(motivo))) {
    Publico::Aviso(plan::kZentroliaModificado, forms::vbExclamation);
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

  if (!review::EscribeCancelacion(*Publico::vg_Conexion, Numope, {vm_status, vm_revision},
                                  Publico::LimpiaCadena(vb::UCase(motivo)))) {
    Publico::Aviso(plan::kZentroliaModificado, forms::vbExclamation);
    return;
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
