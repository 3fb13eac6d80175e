#pragma once
// The delivery desk's world: the signed-in desk (tests/support/desk.h) on the workstation date
// Friday 15/03/2019, with a few helpers to read back what the database holds.
#include <gtest/gtest.h>

#include <string>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/vb/date.h"
#include "tests/support/desk.h"

namespace zen::testing {

class Entregas : public Desk {
 protected:
  void SetUp() override {
    Desk::SetUp();
    Publico::vg_FechaServidor = fecha(15, 3, 2019);
    driver_.setNow(*vb::Date::fromParts(2019, 3, 15, 10, 30));
  }

  static vb::Date fecha(int dia, int mes, int anio) { return *vb::Date::fromParts(anio, mes, dia); }

  // A unit's sale order (tests/support/desk_rows.h), through the shared connection.
  ClaveUnidad pedido(const PedidoUnidad& p) { return inserta(*Publico::vg_Conexion, p); }
};

}  // namespace zen::testing
