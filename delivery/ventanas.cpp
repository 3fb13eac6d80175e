#include "delivery/ventanas.h"

#include <cstdint>

#include "core/ventanas_menu.h"
#include "delivery/frm_lista_facturas_unidades.h"

namespace delivery {

namespace {

// The invoice list, modeless, for the advisor (1) or the sales administrator (2).
void AbreLista(std::int32_t actor) {
  forms::instance<frm_lista_facturas_unidades>().vm_Actor = actor;
  forms::get<frm_lista_facturas_unidades>().Show();
}

}  // namespace

void RegistraVentanas() {
  VentanasMenu::Registra("DM13", [] { AbreLista(1); });
  VentanasMenu::Registra("DM14", [] { AbreLista(2); });
}

}  // namespace delivery
