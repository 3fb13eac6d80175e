#include "personnel/ventanas.h"

#include "core/ventana_empleado.h"
#include "core/ventanas_menu.h"
#include "personnel/frm_empleado.h"
#include "personnel/frm_imparchivo.h"
#include "platform/forms/forms.h"

namespace personnel {

void RegistraVentanas() {
  // The login's first sign-in (mode 1, a new record).
  VentanaEmpleado::Registra([](std::uint8_t TipoSesion, bool bNuevo) {
    auto& w = forms::instance<frm_empleado>();
    w.TipoSesion = TipoSesion;
    w.bNuevo = bNuevo;
    w.Show(forms::vbModal);
  });
  // "Información del Usuario": the user's own record after his password (mode 2).
  VentanasMenu::Registra("mnu_usuario", [] {
    auto& w = forms::instance<frm_empleado>();
    w.TipoSesion = 2;
    w.Show(forms::vbModal);
  });
  // "Importar Prospectos": the text import.
  VentanasMenu::Registra("mnu_importar", [] { forms::instance<frm_ImpArchivo>().Show(forms::vbModal); });
}

}  // namespace personnel
