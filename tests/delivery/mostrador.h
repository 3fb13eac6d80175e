#pragma once
// The delivery desk's windows' world: the signed-in desk of the report windows (reports root, documents
// and temporary folders of the test's own, print jobs recorded) on 15/06/2024 by the server's
// date; the Leon branch (1, warehouse 1) and the Irapuato branch (2, warehouse 2); VENTAS1 with
// the desk's access to warehouse 1 and his salesperson 12; GTEVTAS, sales administrator, with
// access to both warehouses and his salesperson 20. A builder for an invoiced sale: its unit, its
// plan and its invoice.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "tests/reports/reports_fixture.h"

namespace zen::testing {

class Mostrador : public reportstest::ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    Publico::vg_FechaServidor = hoy();
    usuario({.id = "GTEVTAS", .password = "gerente1", .nivel = 3, .nombre = "JORGE RAMIREZ SOTO"});
    almacen({.clave = 1});
    almacen({.clave = 2, .localizacion = "IRAPUATO"});
    sucursal({});
    sucursal({.clave = 2, .descrip = "AUTOMOTRIZ VELQUOR IRAPUATO", .depcia = 2, .gtevent = "SERGIO OCHOA RIOS"});
    acceso({});
    acceso({.usuario = "GTEVTAS"});
    acceso({.usuario = "GTEVTAS", .almacen = 2});
    agente({});
    agente({.nume = 20, .nombre = "JORGE RAMIREZ SOTO", .usuario = "GTEVTAS", .promotor = "P020"});
  }

  static vb::Date fecha(int y, int m, int d) { return *vb::Date::fromParts(y, m, d); }
  static vb::Date hoy() { return fecha(2024, 6, 15); }

  // An invoiced unit with the serial `serie`, its plan `p` (invoiced, of that unit at the
  // invoice's branch) and its invoice `f`.
  std::int32_t venta(const FacturaUnidad& f, PlanVenta p, const std::string& serie) {
    unidad({.tipovta = f.tipovta, .numinv1 = f.numinv1, .numinv2 = f.numinv2, .numserie = serie, .estado = "F",
            .localida = f.localida});
    p.status = "F";
    p.tipovta = f.tipovta;
    p.numinv1 = f.numinv1;
    p.numinv2 = f.numinv2;
    p.localida = f.localida;
    plan(p);
    return factura(f);
  }
};

}  // namespace zen::testing
