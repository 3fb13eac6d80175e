#pragma once
// The catalogues' world: the signed-in desk for ANA (who typed her id in lower case at the
// sign-in), with the cursor layer as the program starts it.
#include <string>

#include "core/sql_utils.h"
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
  void SetUp() override {
    SQL_utils::Reinicia();
    Desk::SetUp();
  }
  void TearDown() override {
    Desk::TearDown();
    SQL_utils::Reinicia();
  }

  void exec(const std::string& sql) const { database_.exec(sql); }
};

}  // namespace zen::testing
