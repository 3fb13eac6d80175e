#pragma once
// The area's start-up. The area has no menu item, and nothing in the core or a lower area reaches
// its windows: there is nothing to register so far. The program runs it once, before Main
// (app/ventanas.h).

namespace customers {

void RegistraVentanas();

}  // namespace customers
