#pragma once
// The area's start-up, the place where it registers with the main window (VentanasMenu, whose
// header gives each item's contract) the plan capture (DM02), and installs the openers through
// which the core's plan administration search opens the editor on a plan and the pickers of
// customers (alternative address) and catalogs (unit, with its serial check) write into the editor.
// The program runs it once, before Main (app/ventanas.h).

namespace plan {

void RegistraVentanas();

}  // namespace plan
