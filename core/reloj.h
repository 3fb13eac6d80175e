#pragma once
// The workstation's clock as the business code reads it.
#include "platform/vb/date.h"

namespace core {

// Today's date on the workstation's clock, without time of day.
vb::Date Hoy();

}  // namespace core
