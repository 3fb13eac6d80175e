#pragma once
// Small helpers shared by the values layer's tests.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/vb/strings.h"
#include "tests/support/vb_error.h"

namespace vb::test {

// Expects `f` to raise the runtime error `number`.
inline ::testing::AssertionResult raises(ErrorNumber number, const std::function<void()>& f) {
  return zen::testing::raisesVbError(number, f);
}

inline Date ymd(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
  const auto date = Date::fromParts(y, m, d, h, mi, s);
  if (!date) throw std::logic_error("bad date in a test table");
  return *date;
}

inline Currency cur(const char* text) {
  const auto c = Currency::parse(text);
  if (!c) throw std::logic_error("bad amount in a test table");
  return *c;
}

}  // namespace vb::test
