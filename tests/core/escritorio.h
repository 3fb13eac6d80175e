#pragma once
// A signed-in desk for the core's windows: the shared connection open on a fresh database as the
// login leaves it, the user's id, level and the server's date, module "D", and a person at the
// headless desktop.
#include <gtest/gtest.h>

#include <string>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/forms/testing/driver.h"
#include "tests/support/test_database.h"

namespace zen::testing {

class Escritorio : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetLoginState();
    Publico::vg_Conexion->open(TestDatabase::serviceName(), database_.name(), TestDatabase::user(), "");
    Publico::vg_Usuario = "ADMIN";
    Publico::vg_Nivel = 1;
    Publico::vg_FechaServidor = hoy();
    Publico::vg_Modulo = "D";
  }
  void TearDown() override { core::resetLoginState(); }

  // The server's date of the session.
  static vb::Date hoy() { return vb::Date::serial(2024, 6, 14); }
  // A date as the windows write it.
  static std::string dia(int dias) { return vb::DateAdd("d", dias, hoy()).toString(); }

  std::string valor(const std::string& sql) const { return database_.scalar(sql).value_or("(null)"); }

  TestDatabase database_;
  forms::testing::Driver driver_;
};

}  // namespace zen::testing
