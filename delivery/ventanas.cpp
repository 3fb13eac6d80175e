#include "delivery/ventanas.h"

#include <cstdint>

#include "core/ventanas_menu.h"
#include "delivery/abre_entrega.h"
#include "delivery/frm_entrega_unidad.h"
#include "delivery/frm_lista_facturas_unidades.h"
#include "delivery/frm_pase_salida.h"
#include "delivery/frm_rep_entregaunidad.h"
#include "delivery/ventanas_entrega.h"

namespace delivery {

namespace {

// The invoice list, modeless, for the advisor (1) or the sales administrator (2).
void AbreLista(std::int32_t actor) {
  forms::instance<frm_lista_facturas_unidades>().vm_Actor = actor;
  forms::get<frm_lista_facturas_unidades>().Show();
}

// The delivery view of an invoice from the list, modal: its variables first, then the caption
// (which loads it on the plan of `Numope`) and the delivered panel.
void AbreVista(const FacturaEntrega& f) {
  auto& vista = forms::instance<frm_entrega_unidad>();
  vista.Numope = f.Numope;
  vista.vm_Factura = f.vm_Factura;
  vista.vm_localida = f.vm_localida;
  vista.vm_entregado = f.vm_entregado;
  vista.vm_Actor = f.vm_Actor;
  auto& cargada = forms::get<frm_entrega_unidad>();
  cargada.Caption(cargada.Caption() + " Factura: " + f.folio);
  cargada.SSPanel1.Caption(f.vm_entregado == "S" ? "UNIDAD ENTREGADA" : "UNIDAD NO ENTREGADA");
  cargada.Show(forms::vbModal);
}

// The exit pass of the delivery view's unit, modal.
void AbrePase(const VentanasEntrega::PaseSalida& v) {
  auto& pase = forms::instance<frm_pase_salida>();
  pase.oPase.TIPOVTA = v.TIPOVTA;
  pase.oPase.NumInv1 = v.NumInv1;
  pase.oPase.NumInv2 = v.NumInv2;
  pase.vm_fact = v.vm_fact;
  pase.vm_locali = v.vm_locali;
  pase.vm_zentrol = v.vm_zentrol;
  pase.vm_Actor = v.vm_Actor;
  forms::get<frm_pase_salida>().Show(forms::vbModal);
}

// The delivery papers of the delivery view's unit, modal.
void AbreDocumentos(const VentanasEntrega::DocumentosEntrega& v) {
  auto& papeles = forms::instance<frm_rep_entregaunidad>();
  papeles.vm_tipovta = v.vm_tipovta;
  papeles.vm_NumInv1 = v.vm_NumInv1;
  papeles.vm_NumInv2 = v.vm_NumInv2;
  papeles.vm_Factura = v.vm_Factura;
  papeles.vm_locali = v.vm_locali;
  forms::get<frm_rep_entregaunidad>().Show(forms::vbModal);
}

}  // namespace

void RegistraVentanas() {
  VentanasMenu::Registra("DM13", [] { AbreLista(1); });
  VentanasMenu::Registra("DM14", [] { AbreLista(2); });
  // The exit pass with nothing set: it finds no pass and no invoiced unit.
  VentanasMenu::Registra("DM08", [] { forms::get<frm_pase_salida>().Show(); });
  VentanasEntrega::Registra(AbrePase, AbreDocumentos);
  RegistraEntrega(AbreVista);
}

}  // namespace delivery
