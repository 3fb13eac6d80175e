#include "customers/ventanas.h"

namespace customers {

void RegistraVentanas() {}

}  // namespace customers
