#pragma once
// The area's start-up, the place where it registers with the main window (VentanasMenu, whose
// header gives each item's contract) the employee window of the user information (mnu_usuario) and
// the text import window (mnu_importar), and installs the opener through which the login shows the
// employee window at a first sign-in (core/ventana_empleado.h). The program runs it once, before Main (app/ventanas.h).

namespace personnel {

void RegistraVentanas();

}  // namespace personnel
