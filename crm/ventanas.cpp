#include "crm/ventanas.h"

namespace crm {

void RegistraVentanas() {}

}  // namespace crm
