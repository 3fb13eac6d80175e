#pragma once
// The demo installation of the run command, as its program finds it at start-up: a fresh database
// holding the demo data, the login state as the program starts it, the shared connection open on
// that database and the server's date as the login's.
#include "core/login_state.h"
#include "core/reloj.h"
#include "tests/support/test_database.h"

namespace zen::testing {

inline void AbreDemo(const TestDatabase& database) {
  core::resetLoginState();
  database.loadDemo();
  Publico::vg_Conexion->open(TestDatabase::serviceName(), database.name(), TestDatabase::user(), "");
  Publico::vg_FechaServidor = core::Hoy();
}

}  // namespace zen::testing
