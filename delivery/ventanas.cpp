#include "delivery/ventanas.h"

namespace delivery {

void RegistraVentanas() {}

}  // namespace delivery
