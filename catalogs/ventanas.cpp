#include "catalogs/ventanas.h"

namespace catalogs {

void RegistraVentanas() {}

}  // namespace catalogs
