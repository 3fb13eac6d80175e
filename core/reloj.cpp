/*
 * Today's date from the desktop clock, with its time of day dropped.
 */
#include "core/reloj.h"

#include "platform/forms/desktop.h"

namespace core {

vb::Date Hoy() { return forms::Now().dateOnly(); }

}  // namespace core
