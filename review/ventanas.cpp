#include "review/ventanas.h"

#include "core/ventanas_menu.h"
#include "platform/forms/forms.h"
#include "review/lista_autorizacion.h"

namespace review {

void RegistraVentanas() {
  // The managers' work lists, modeless.
  VentanasMenu::Registra("DM04", [] { forms::instance<frm_autoriza_ventas>().Show(); });
  VentanasMenu::Registra("DM05", [] { forms::instance<frm_autoriza_credito>().Show(); });
}

}  // namespace review
