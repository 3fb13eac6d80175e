#pragma once
// The area's start-up, the place where it registers with the main window (VentanasMenu, whose
// header gives each item's contract) the CRM catalogue windows DC06 to DC12. The program runs it
// once, before Main (app/ventanas.h).

namespace crm {

void RegistraVentanas();

}  // namespace crm
