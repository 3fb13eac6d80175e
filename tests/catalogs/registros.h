#pragma once
// The catalogue records' tests: the catalogues' signed-in desk, and the count of the rows a
// condition finds.
#include <string>

#include "tests/catalogs/fixture.h"

namespace zen::testing {

class Registros : public Catalogos {
 protected:
  // How many rows `where` (a table and its condition) finds.
  int cuenta(const std::string& where) const { return std::stoi(valor("SELECT count(*) FROM " + where)); }
};

}  // namespace zen::testing
