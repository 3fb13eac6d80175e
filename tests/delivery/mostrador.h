#pragma once
// The delivery desk's windows' world: the signed-in desk of the report windows (reports root, documents
// and temporary folders of the test's own, print jobs recorded) on 15/06/2024 by the server's
// date; the Leon branch (1, warehouse 1) and the Irapuato branch (2, warehouse 2); VENTAS1 with
// the desk's access to warehouse 1 and his salesperson 12; GTEVTAS, sales administrator, with
// access to both warehouses and his salesperson 20. Builders for sale plans, unit invoices and
// exit passes, and the rows read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "tests/reports/reports_fixture.h"

namespace zen::testing {

// A sale plan (v_zentrolia) with what the delivery list reads of it.
struct PlanEntrega {
  std::int32_t numope = 1001;
  std::string nombre = "JUAN PEREZ LOPEZ";
  std::int16_t agente = 12;
  std::int32_t idprospecto = 31;
};

// A unit invoice (v_fact_f) with its delivery and cancellation columns.
struct Factura {
  std::int32_t factura = 5001;
  std::int16_t localida = 1;
  std::string tipovta = "N";
  std::int16_t numinv1 = 1;
  std::int32_t numinv2 = 1001;
  std::string fecha = "2024-06-03";
  std::string status = "F";     // "C" cancelled
  std::string entregado = "N";  // "S" delivered
  std::string foliofiscal = "LEO-5001";
  std::int32_t numplan = 1001;
  std::optional<std::string> fechacan = std::nullopt;
  std::string motivocan = "";
  std::string autorizo = "";
};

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

  std::int32_t plan(const PlanEntrega& p) {
    Publico::vg_Conexion->execute(
        "INSERT INTO v_zentrolia (numope, nombre, agente, status, idprospecto) VALUES ($1, $2, $3, 'F', $4)",
        {p.numope, p.nombre, p.agente, p.idprospecto});
    return p.numope;
  }
  std::int32_t factura(const Factura& f) {
    Publico::vg_Conexion->execute(
        "INSERT INTO v_fact_f (factura, localida, tipovta, numinv1, numinv2, fecha, status, entregado, foliofiscal,"
        " numplan, fechacan, motivocan, autorizo)"
        " VALUES ($1, $2, $3, $4, $5, $6::date, $7, $8, $9, $10, $11::date, $12, $13)",
        {f.factura, f.localida, f.tipovta, f.numinv1, f.numinv2, f.fecha, f.status, f.entregado, f.foliofiscal,
         f.numplan, f.fechacan ? vb::Variant(*f.fechacan) : vb::Variant(vb::Null), f.motivocan, f.autorizo});
    return f.factura;
  }
  // An invoiced new unit with its plan and invoice: serial, description and colour of the unit.
  std::int32_t venta(const Factura& f, const PlanEntrega& p, const std::string& serie) {
    unidad({.tipovta = f.tipovta, .numinv1 = f.numinv1, .numinv2 = f.numinv2, .numserie = serie, .estado = "F",
            .localida = f.localida});
    plan(p);
    return factura(f);
  }
};

}  // namespace zen::testing
