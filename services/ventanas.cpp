#include "services/ventanas.h"

#include "core/ventanas_menu.h"
#include "platform/forms/forms.h"
#include "services/frm_manual_linea.h"

namespace services {

void RegistraVentanas() {
  // "Manual en Linea", modeless; every user reaches it.
  VentanasMenu::Registra("mnu_manual", [] { forms::instance<frm_Manual_Linea>().Show(); });
}

}  // namespace services
