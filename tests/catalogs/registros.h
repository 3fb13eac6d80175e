#pragma once
// The catalogue records' world: the signed-in desk for ANA (who typed her id in lower case at the
// sign-in), with the cursor layer as the program starts it, and a box helper for the colour
// record, whose boxes carry a title of their own.
#include <gtest/gtest.h>

#include <string>

#include "core/sql_utils.h"
#include "tests/support/desk.h"
#include "tests/support/vb_error.h"

namespace zen::testing {

class Registros : public Desk {
 protected:
  Registros() {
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
  // How many rows `where` (a table and its condition) finds.
  int cuenta(const std::string& where) const { return std::stoi(valor("SELECT count(*) FROM " + where)); }
};

}  // namespace zen::testing
