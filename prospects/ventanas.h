#pragma once
// The area's start-up, the place where it registers with the main window (VentanasMenu, whose
// header gives each item's contract) the prospect list and the agenda (DM06, DM09, DM10). The
// contact, e-mail and notes windows belong to this area and are opened directly by its own
// windows: they need no opener. The program runs it once, before Main (app/ventanas.h).

namespace prospects {

void RegistraVentanas();

}  // namespace prospects
