#pragma once
// The catalogues' world: the signed-in desk (tests/support/desk.h) for ANA, who typed her id in
// lower case at the sign-in.
#include <string>

#include "tests/support/desk.h"
#include "tests/support/vb_error.h"

namespace zen::testing {

class Catalogos : public Desk {
 protected:
  Catalogos() {
    usuario_.id = "ana";
    usuario_.password = "ana1";
    usuario_.nombre = "ANA LUZ ROBLES";
  }
};

}  // namespace zen::testing
