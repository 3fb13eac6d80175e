#include "inventory/ventanas.h"

namespace inventory {

void RegistraVentanas() {}

}  // namespace inventory
