#pragma once
// The area's start-up, the place where it registers with the main window (VentanasMenu, whose
// header gives each item's contract) the catalogue windows DC01 to DC05. The program runs it once,
// before Main (app/ventanas.h).

namespace catalogs {

void RegistraVentanas();

}  // namespace catalogs
