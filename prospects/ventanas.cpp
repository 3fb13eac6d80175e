#include "prospects/ventanas.h"

namespace prospects {

void RegistraVentanas() {}

}  // namespace prospects
