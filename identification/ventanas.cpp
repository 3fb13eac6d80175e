#include "identification/ventanas.h"

#include "core/ventanas_menu.h"
#include "identification/frm_cedula_clientes.h"

namespace identification {

namespace {

// The one chooser, modeless; shown again it comes forward with the new actor.
void AbreSelector(std::uint8_t actor) {
  forms::instance<frm_cedula_clientes>().vm_Actor = actor;
  forms::get<frm_cedula_clientes>().Show();
}

}  // namespace

void RegistraVentanas() {
  VentanasMenu::Registra("DM12", [] { AbreSelector(1); });
  VentanasMenu::Registra("DM16", [] { AbreSelector(2); });
}

}  // namespace identification
