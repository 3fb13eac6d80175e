/*
 * Checks that every name of every row is in known_, stopping at the first unknown name. That name
 * is thrown as a Fault from the [[noreturn]] fault(), reached through two nested lambdas, with the
 * text "No es válido: el campo {name} no existe".
 */
#include "tests/unwind/probe.h"

#include <algorithm>
#include <utility>

namespace unwindprobe {

Checker::Checker(std::vector<std::string> known) : known_(std::move(known)) {}

void Checker::check(const std::vector<std::vector<std::string>>& rows) const {
  auto checkName = [&](const std::string& name) {
    if (std::find(known_.begin(), known_.end(), name) == known_.end()) fault("el campo {" + name + "} no existe");
  };
  auto checkRow = [&](const std::vector<std::string>& row) {
    for (const std::string& name : row) checkName(name);
  };
  for (const auto& row : rows) checkRow(row);
}

void Checker::fault(const std::string& what) const { throw Fault("No es válido: " + what); }

}  // namespace unwindprobe
