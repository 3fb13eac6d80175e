#include "plan/ventanas.h"

namespace plan {

void RegistraVentanas() {}

}  // namespace plan
