#pragma once
// The shared connection opened on a fresh database, as the login leaves it, with every message
// box recorded.
#include <gtest/gtest.h>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "tests/support/recorded_boxes.h"
#include "tests/support/test_database.h"

namespace zen::testing {

class SharedDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetLoginState();
    Publico::vg_Conexion->open(TestDatabase::serviceName(), database_.name(), TestDatabase::user(), "");
  }
  void TearDown() override { core::resetLoginState(); }

  const std::vector<ShownBox>& boxes() const { return boxes_.shown(); }

  TestDatabase database_;
  RecordedBoxes boxes_;
};

}  // namespace zen::testing

#include "platform/forms/testing/driver.h"

namespace zen::testing {

// The same, with a person at the headless desktop instead of a box recorder.
class WindowDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetLoginState();
    Publico::vg_Conexion->open(TestDatabase::serviceName(), database_.name(), TestDatabase::user(), "");
  }
  void TearDown() override { core::resetLoginState(); }

  TestDatabase database_;
  forms::testing::Driver driver_;
};

}  // namespace zen::testing
