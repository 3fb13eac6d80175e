/*
 * Calls the RegistraVentanas of each area in a fixed order, services first and identification
 * last, so that every area registers its menu windows and installs its openers; nothing else runs
 * here, so the order of the calls is the order of the registrations.
 */
#include "app/ventanas.h"

#include "catalogs/ventanas.h"
#include "crm/ventanas.h"
#include "customers/ventanas.h"
#include "delivery/ventanas.h"
#include "identification/ventanas.h"
#include "inventory/ventanas.h"
#include "personnel/ventanas.h"
#include "plan/ventanas.h"
#include "prospects/ventanas.h"
#include "quotes/ventanas.h"
#include "review/ventanas.h"
#include "services/ventanas.h"

namespace app {

void RegistraVentanas() {
  services::RegistraVentanas();
  customers::RegistraVentanas();
  catalogs::RegistraVentanas();
  inventory::RegistraVentanas();
  personnel::RegistraVentanas();
  crm::RegistraVentanas();
  prospects::RegistraVentanas();
  plan::RegistraVentanas();
  quotes::RegistraVentanas();
  review::RegistraVentanas();
  delivery::RegistraVentanas();
  identification::RegistraVentanas();
}

}  // namespace app
