#pragma once
// The name assistive software knows a control by, where its caption or its label would name it
// as another: two controls that take turns in one place behind one label. A window sets it in its
// constructor, before it is shown; by default a control has none, and the view names it by its
// caption or the label in front of it (platform/qtview).
#include <string>

#include "platform/forms/control.h"

namespace forms {

void AccessibleName(Control& c, std::string name);
// "" when none was set.
const std::string& AccessibleName(const Control& c);

}  // namespace forms
