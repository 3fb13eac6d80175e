#pragma once
// The area's start-up, the place where it registers with the main window (VentanasMenu, whose
// header gives each item's contract) the plan query, reprint, cancellation, reports, authorisation
// lists and re-send (DM11, DR05, DM03, DR06, DR07, DR10, DM04, DM05, DM15) and the stale-plan list
// shown at start-up. The program runs it once, before Main (app/ventanas.h).

namespace review {

void RegistraVentanas();

}  // namespace review
