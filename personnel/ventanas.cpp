#include "personnel/ventanas.h"

namespace personnel {

void RegistraVentanas() {}

}  // namespace personnel
