#pragma once
// The authorisation road's world: the signed-in desk (tests/support/desk.h) with the sales
// manager GTEVTAS signed in (rights on warehouses 1 "LEON" and 2 "IRAPUATO"), salesperson 12
// LAURA MENDEZ ORTIZ, branch 1, the RIO and K3 models, and a builder for plans.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "tests/support/desk.h"

namespace zen::testing {

// A sale plan (v_zentrolia) with the columns the road reads; the rest take their defaults.
struct PlanRevision {
  std::int32_t numope = 2001;
  std::string status = "P";
  std::string numserie = "3KPA24AD5SE101001";
  std::string tipovta = "N";
  std::int16_t numinv1 = 1;
  std::int32_t numinv2 = 1001;
  std::int16_t nummod = 26;
  std::string alfmod = "RIO";
  std::string paquete = "RIO SEDAN LX TM";
  std::string color = "BLANCO NIEVE";
  std::int16_t agente = 12;
  std::int16_t localida = 1;
  std::string clave = "000101";
  std::int16_t tipope = 1;
  int diasFecha = 0;  // dated this many days before the server's date
};

class Autorizacion : public Desk {
 protected:
  Autorizacion() {
    usuario_ = Usuario{.id = "GTEVTAS", .password = "gerente1", .nivel = 3, .nombre = "JORGE RAMIREZ SOTO"};
  }
  void SetUp() override {
    Desk::SetUp();
    usuario({});  // VENTAS1, the salesperson's user
    agente({});
    almacen({});
    almacen({.clave = 2, .localizacion = "IRAPUATO", .dealercode = "K0413"});
    acceso({.usuario = "GTEVTAS", .almacen = 1});
    acceso({.usuario = "GTEVTAS", .almacen = 2});
    sucursal({});
    sql("INSERT INTO v_modelo (numero, clave, descrip, marca) VALUES (26, 'RIO', 'RIO SEDAN LX TM', 'KIA'),"
        " (26, 'K3', 'K3 SEDAN EX TA', 'KIA')");
  }

  std::int32_t plan(const PlanRevision& p) {
    sql("INSERT INTO v_zentrolia (numope, status, numserie, tipovta, numinv1, numinv2, nummod, alfmod, paquete, color,"
        " agente, localida, clave, tipope, fechaop, nombre)"
        " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, current_date - $15::integer,"
        " 'JUAN PEREZ LOPEZ')",
        {p.numope, p.status, p.numserie, p.tipovta, p.numinv1, p.numinv2, p.nummod, p.alfmod, p.paquete, p.color,
         p.agente, p.localida, p.clave, p.tipope, static_cast<std::int32_t>(p.diasFecha)});
    return p.numope;
  }
};

}  // namespace zen::testing
