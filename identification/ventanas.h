#pragma once
// The area's start-up, the place where it registers with the main window (VentanasMenu, whose
// header gives each item's contract) the identification format chooser (DM12, DM16). The program
// runs it once, before Main (app/ventanas.h).

namespace identification {

void RegistraVentanas();

}  // namespace identification
