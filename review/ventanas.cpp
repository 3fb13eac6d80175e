#include "review/ventanas.h"

namespace review {

void RegistraVentanas() {}

}  // namespace review
