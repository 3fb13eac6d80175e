#pragma once
// The area's start-up, the place where it registers with the main window (VentanasMenu, whose
// header gives each item's contract) the delivery invoice list and the exit pass (DM13, DM14,
// DM08). The program runs it once, before Main (app/ventanas.h).

namespace delivery {

void RegistraVentanas();

}  // namespace delivery
