#pragma once
// The catalogues' world: a fresh database, the shared connection open as the login leaves it for
// the signed-in user ANA, and a person at the headless desktop.
#include <gtest/gtest.h>

#include <string>

#include "core/login_state.h"
#include "core/sql_utils.h"
#include "platform/db/connection.h"
#include "platform/forms/testing/driver.h"
#include "tests/support/test_database.h"

namespace zen::testing {

class Catalogos : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetLoginState();
    SQL_utils::Reinicia();
    Publico::vg_Conexion->open(TestDatabase::serviceName(), database_.name(), TestDatabase::user(), "");
    Publico::vg_Usuario = "ana";
  }
  void TearDown() override {
    SQL_utils::Reinicia();
    core::resetLoginState();
  }

  void exec(const std::string& sql) const { database_.exec(sql); }
  std::string scalar(const std::string& sql) const { return database_.scalar(sql).value_or("(null)"); }

  TestDatabase database_;
  forms::testing::Driver driver_;
};

}  // namespace zen::testing
