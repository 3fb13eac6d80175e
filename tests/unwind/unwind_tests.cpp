// An exception thrown deep in another library's code reaches its handler here, in whichever
// configuration this program is built (scripts/test runs it on the sanitizer build and on the
// optimised one).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unwind/probe.h"

namespace {

using unwindprobe::Checker;
using unwindprobe::Fault;

TEST(Unwind, AFaultThrownFromALambdaOfAnotherLibraryIsCaughtByItsCaller) {
  Checker checker({"agente", "importe"});
  const std::vector<std::vector<std::string>> good{{"agente"}, {"importe", "agente"}};
  EXPECT_NO_THROW(checker.check(good));

  struct Case {
    std::vector<std::vector<std::string>> rows;
    const char* named;
  };
  const Case cases[] = {
      {{{"no_es_columna"}}, "{no_es_columna}"},
      {{{"agente"}, {"importe", "otro"}}, "{otro}"},
  };
  for (const Case& c : cases) {
    std::string caught;
    try {
      checker.check(c.rows);
    } catch (const Fault& e) {
      caught = e.what();
    }
    EXPECT_NE(caught.find(c.named), std::string::npos) << "caught: «" << caught << "»";
  }
}

TEST(Unwind, TheFaultPassesThroughFramesThatCleanUpOnTheWay) {
  Checker checker({"agente"});
  int destroyed = 0;
  struct Guard {
    int& n;
    ~Guard() { ++n; }
  };
  try {
    Guard outer{destroyed};
    [&] {
      Guard inner{destroyed};
      checker.check({{"agente", "falta"}});
    }();
    ADD_FAILURE() << "no fault";
  } catch (const Fault& e) {
    EXPECT_NE(std::string(e.what()).find("{falta}"), std::string::npos) << e.what();
  }
  EXPECT_EQ(destroyed, 2);
}

}  // namespace
