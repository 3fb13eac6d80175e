#pragma once
// The area's start-up, the place where it registers with the main window (VentanasMenu, whose
// header gives each item's contract) the online manuals (mnu_manual). The program runs it once,
// before Main (app/ventanas.h).

namespace services {

void RegistraVentanas();

}  // namespace services
