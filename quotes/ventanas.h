#pragma once
// The area's start-up, the place where it installs the opener through which the prospect windows
// show a prospect's quotation list (the area has no menu item). The program runs it once, before
// Main (app/ventanas.h). It also installs the quotation wizard as the list's AsistenteCotizacion.

namespace quotes {

void RegistraVentanas();

}  // namespace quotes
