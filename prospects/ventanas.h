#pragma once
// The area's start-up, the place where it registers with the main window (VentanasMenu, whose
// header gives each item's contract) the prospect list and the agenda (DM06, DM09, DM10), and
// installs what the lower areas need of a prospect: the prospect contact and notes windows of crm
// and the e-mail window of services read the prospect and write its agenda through it. The program
// runs it once, before Main (app/ventanas.h).

namespace prospects {

void RegistraVentanas();

}  // namespace prospects
