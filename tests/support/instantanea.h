#pragma once
// Every table of a test's database as it was at one moment, to compare with and to put back: the
// tests that drop the connection in the middle of a save check that nothing else changed and
// start each round from the same rows.
//
//     zen::testing::Instantanea antes(database_);
//     ... a save the switch interrupts ...
//     EXPECT_EQ(antes.cambiadas(), "");
//     ... the same save, whole ...
//     EXPECT_EQ(antes.cambiadas(), "v_zentrolia v_zentrolia_ant");
//     antes.restaura();
#include <string>

#include "tests/support/test_database.h"

namespace zen::testing {

class Instantanea {
 public:
  // Copies every table of the public schema (into the schema "instantanea", replacing a copy
  // taken before).
  explicit Instantanea(const TestDatabase& database);
  // The tables whose rows differ from the copy, in name order, separated by blanks; "" when none.
  std::string cambiadas() const;
  // Puts the rows of the changed tables back as they were copied (triggers and foreign keys
  // are not run), so that a round starts from the same rows; sequences keep their values.
  void restaura() const;

 private:
  const TestDatabase& database_;
};

}  // namespace zen::testing
