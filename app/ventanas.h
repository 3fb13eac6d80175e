#pragma once
// The start-up list of the areas: runs the RegistraVentanas of every area, lowest area first
// (cmake/areas.cmake gives the order), so that each registers its menu windows and installs its
// openers. The program runs it once, before Main; running it again leaves the same registrations.

namespace app {

void RegistraVentanas();

}  // namespace app
