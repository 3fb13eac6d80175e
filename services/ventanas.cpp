#include "services/ventanas.h"

namespace services {

void RegistraVentanas() {}

}  // namespace services
