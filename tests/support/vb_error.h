#pragma once
// Expecting a runtime error of the original by its number:
//
//     EXPECT_VB_ERROR(w.cmb_movs.ListIndex(3), 380);
//     EXPECT_VB_ERROR((void)Variant("abc").toLong(), vb::ErrorNumber::TypeMismatch);
//
// The statement must raise vb::Error with that number; raising nothing, another number or
// another exception fails with what happened. ASSERT_VB_ERROR stops the test instead.
#include <gtest/gtest.h>

#include <exception>
#include <functional>

#include "platform/vb/error.h"

namespace zen::testing {

inline ::testing::AssertionResult raisesVbError(int number, const std::function<void()>& f) {
  try {
    f();
  } catch (const vb::Error& e) {
    if (static_cast<int>(e.number()) == number) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "raised error " << static_cast<int>(e.number()) << " (" << e.what()
                                         << ") instead of error " << number;
  } catch (const std::exception& e) {
    return ::testing::AssertionFailure() << "raised \"" << e.what() << "\", not a runtime error, instead of error "
                                         << number;
  }
  return ::testing::AssertionFailure() << "raised nothing, expected error " << number;
}

inline ::testing::AssertionResult raisesVbError(vb::ErrorNumber number, const std::function<void()>& f) {
  return raisesVbError(static_cast<int>(number), f);
}

}  // namespace zen::testing

#define EXPECT_VB_ERROR(statement, number) \
  EXPECT_TRUE(::zen::testing::raisesVbError((number), [&] { statement; })) << "  by: " #statement
#define ASSERT_VB_ERROR(statement, number) \
  ASSERT_TRUE(::zen::testing::raisesVbError((number), [&] { statement; })) << "  by: " #statement
