#include "review/ventanas.h"

#include "core/ventanas_menu.h"
#include "platform/forms/forms.h"
#include "review/frm_cancela.h"
#include "review/frm_cat_plan_cons.h"
#include "review/frm_cons_zentrol.h"
#include "review/frm_imp_plan.h"
#include "review/frm_reenvio_zentrol.h"
#include "review/frm_ver_zentrol.h"
#include "review/lista_autorizacion.h"
#include "review/reportes_plan.h"
#include "review/ventana_revision.h"

namespace review {

void RegistraVentanas() {
  // The managers' work lists, modeless.
  VentanasMenu::Registra("DM04", [] { forms::instance<frm_autoriza_ventas>().Show(); });
  VentanasMenu::Registra("DM05", [] { forms::instance<frm_autoriza_credito>().Show(); });
  // The notices to Kia still waiting for the gateway, modeless.
  VentanasMenu::Registra("DM15", [] { forms::instance<frm_reenvio_zentrol>().Show(); });
  // A salesperson's cancellation of one of his plans, modal.
  VentanasMenu::Registra("DM03", [] { forms::instance<frm_cancela>().Show(forms::vbModal); });
  // A salesperson's own plans by status, modeless.
  VentanasMenu::Registra("DM11", [] { forms::instance<frm_cons_zentrol>().Show(); });
  // A salesperson's reprint of one of his plans, modal.
  VentanasMenu::Registra("DR05", [] { forms::instance<frm_imp_plan>().Show(forms::vbModal); });
  // The plan reports: by date and by customer modal, by branch modeless.
  VentanasMenu::Registra("DR06", [] { forms::instance<frm_plan_fecha>().Show(forms::vbModal); });
  VentanasMenu::Registra("DR07", [] { forms::instance<frm_plan_cliente>().Show(forms::vbModal); });
  VentanasMenu::Registra("DR10", [] { forms::instance<frm_plan_localidad>().Show(); });
  // The start-up check's list of the salesperson's expired open plans, modal.
  VentanasMenu::RegistraPlanesVencidos([](std::int16_t agente) {
    auto& w = forms::instance<frm_ver_zentrol>();
    w.iAgente = agente;
    w.Show(forms::vbModal);
  });
  // The lists open the review window on the chosen plan, modally.
  VentanaRevision::Registra([](const VentanaRevision::Plan& plan) {
    auto& w = forms::instance<frm_cat_plan_cons>();
    w.Numope = plan.Numope;
    w.NumSerie = plan.NumSerie;
    w.vm_tipovta = plan.vm_tipovta;
    w.vm_origen = plan.vm_origen;
    w.Show(forms::vbModal);
  });
}

}  // namespace review
