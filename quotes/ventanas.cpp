#include "quotes/ventanas.h"

namespace quotes {

void RegistraVentanas() {}

}  // namespace quotes
