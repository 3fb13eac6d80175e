#pragma once
// Small helpers shared by the values layer's tests.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/vb/strings.h"

namespace vb::test {

// Expects `f` to raise the runtime error `number`.
inline ::testing::AssertionResult raises(ErrorNumber number, const std::function<void()>& f) {
  try {
    f();
  } catch (const Error& e) {
    if (e.number() == number) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "raised error " << static_cast<int>(e.number()) << " (" << e.what()
                                         << ") instead of " << static_cast<int>(number);
  }
  return ::testing::AssertionFailure() << "raised nothing, expected error " << static_cast<int>(number);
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
