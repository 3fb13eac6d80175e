#pragma once
// The signed-in desk of the core's windows: the shared desk (tests/support/desk.h) signed in by a
// level-1 user, on a fixed server date, in module "D".
#include <string>

#include "tests/support/desk.h"

namespace zen::testing {

class Escritorio : public Desk {
 protected:
  Escritorio() {
    usuario_.id = "ADMIN";
    usuario_.password = "admin123";
    usuario_.nivel = 1;
    usuario_.nombre = "ADMINISTRADOR DE VENTAS";
    fechaServidor_ = hoy();
  }
  void SetUp() override {
    Desk::SetUp();
    Publico::vg_Modulo = "D";
  }

  // The server's date of the session.
  static vb::Date hoy() { return vb::Date::serial(2024, 6, 14); }
  // A date as the windows write it.
  static std::string dia(int dias) { return vb::DateAdd("d", dias, hoy()).toString(); }
};

}  // namespace zen::testing
