#pragma once
// The review window's decisions: the authorisation road's world (tests/review/autorizacion.h)
// with the areas' openers installed as the program installs them, customer 000101, the new RIO
// 3KPA24AD5SE101001 in stock (not yet taken), its pre-delivery order invoiced, and the operation
// types the credit checks read. A company without a maker unless a test says otherwise.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/ventanas_menu.h"
#include "review/frm_cat_plan_cons.h"
#include "review/frm_ver_pagos_plan.h"
#include "review/ventana_revision.h"
#include "review/ventanas.h"
#include "tests/review/autorizacion.h"

namespace zen::testing {

class Decisiones : public Autorizacion {
 protected:
  Decisiones() { empresa_.tipdis = ""; }
  void SetUp() override {
    Autorizacion::SetUp();
    VentanasMenu::Olvida();
    review::RegistraVentanas();
    cliente({});
    unidad({.estado = "D"});
    sql("INSERT INTO s_ordens (taller, numorden, numserie, tiposerv, status) VALUES (1, 1, '3KPA24AD5SE101001', 'V', 'R')");
    sql("INSERT INTO v_zentrol (clave, descripcion, tipo) VALUES (1, 'CONTADO', 'C'), (2, 'CREDITO', 'P'),"
        " (6, 'FILIALES', 'F')");
    sql("INSERT INTO c_numope (numope, desref) VALUES (1, 'CAJA GENERAL')");
  }
  void TearDown() override {
    review::VentanaRevision::Registra(nullptr);
    VentanasMenu::Olvida();
    Autorizacion::TearDown();
  }

  // A plan (tests/review/autorizacion.h) whose unit type reads as the window shows it.
  std::int32_t plan(const PlanRevision& p) {
    Autorizacion::plan(p);
    sql("UPDATE v_zentrolia SET tipauto = CASE WHEN tipovta = 'U' THEN 'USADO' WHEN numserie = '' THEN ''"
        " ELSE 'NUEVO' END WHERE numope = $1",
        {p.numope});
    return p.numope;
  }

  // The review window opened as a work list opens it, shown modeless so the test goes on.
  frm_cat_plan_cons& abre(std::int32_t numope, const std::string& origen, const std::string& serie = "3KPA24AD5SE101001",
                          const std::string& tipovta = "N") {
    auto& w = forms::instance<frm_cat_plan_cons>();
    w.Numope = numope;
    w.NumSerie = serie;
    w.vm_tipovta = tipovta;
    w.vm_origen = origen;
    w.Show();
    return w;
  }

  // The plan's payments, shown before the confirmation: the manager looks, ticks the review box
  // and leaves (a plan without receipts tells so first).
  void revisaPagos(bool sinRecibos = true) {
    if (sinRecibos) driver_.expectBox("No se encontraron Recibos de Pago", forms::vbInformation);
    driver_.onModal<frm_ver_pagos_plan>([this](frm_ver_pagos_plan& p) {
      driver_.check(p.chk_advertencia);
      driver_.click(p.cmd_salir);
    });
  }

  // A cash-desk receipt of cashier 1 applied to plan `numope` as a down payment.
  void reciboAplicado(std::int32_t numope, std::int32_t recibo) {
    sql("INSERT INTO c_movdia (fecha, cajero, operacio, recibo, cliente, importe, anticipoap)"
        " VALUES (current_date, 1, $1, $1, '000101', 10000, 'S')",
        {recibo});
    sql("INSERT INTO v_zentrolia_ant (numope, clacli, partida, numficha, importe, cajero, anticipo)"
        " VALUES ($1, '000101', 1, $2, 10000, 1, 'S')",
        {numope, recibo});
  }

  // The plan as the decisions leave it: status, serial, inventory key, model and year.
  std::string planUnidad(std::int32_t numope) const {
    return valor("SELECT status || '|' || numserie || '|' || tipovta || numinv1 || '-' || numinv2 || '|' || nummod"
                 " || alfmod || '|' || modelo || paquete || color || motor || marca || tipauto FROM v_zentrolia"
                 " WHERE numope = " + std::to_string(numope));
  }
  std::string status(std::int32_t numope) const {
    return valor("SELECT status FROM v_zentrolia WHERE numope = " + std::to_string(numope));
  }
  std::string estadoUnidad(const std::string& tabla = "v_unidad") const {
    return valor("SELECT estado FROM " + tabla + " WHERE numserie = '3KPA24AD5SE101001'");
  }
};

}  // namespace zen::testing
