#include "identification/ventanas.h"

namespace identification {

void RegistraVentanas() {}

}  // namespace identification
