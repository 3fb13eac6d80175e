#pragma once
// The plan's world: the signed-in desk (tests/support/desk.h) with VENTAS1 as salesperson 12
// (promoter code P012), the work date Friday 15/03/2019, the operation types of every letter
// ("1 - CONTADO" C, "2 - CREDITO" P, "3 - FINANCIERA" B, "4 - AUTOFINANCIAMIENTO" A,
// "5 - FLOTILLA" O, "6 - FILIALES" F, "7 - INTERCAMBIO" I), the generic taxpayer id, three states,
// the tax authority's invoice uses and payment methods, branch 1 with its series and customer
// 000101.
#include <gtest/gtest.h>

#include <string>

#include "core/login_state.h"
#include "plan/frm_cat_plan.h"
#include "platform/db/connection.h"
#include "platform/vb/date.h"
#include "tests/support/desk.h"

namespace zen::testing {

class Planes : public Desk {
 protected:
  void SetUp() override {
    Desk::SetUp();
    agente({.nume = 12, .usuario = "VENTAS1", .promotor = "P012"});
    Publico::vg_FechaServidor = fecha(15, 3, 2019);
    driver_.setNow(*vb::Date::fromParts(2019, 3, 15, 10, 0));
    sql("INSERT INTO v_zentrol (clave, descripcion, tipo, tipocomi, vtaprov) VALUES"
        " (1, 'CONTADO', 'C', 'N', 'P'), (2, 'CREDITO', 'P', 'N', 'P'), (3, 'FINANCIERA', 'B', 'N', 'P'),"
        " (4, 'AUTOFINANCIAMIENTO', 'A', 'N', 'P'), (5, 'FLOTILLA', 'O', 'O', 'D'), (6, 'FILIALES', 'F', 'F', 'F'),"
        " (7, 'INTERCAMBIO', 'I', 'N', 'D')");
    parametro({.modulo = "G", .numero = 1, .valtext = "XAXX-010101-000"});
    sql("INSERT INTO g_estados (nombre) VALUES ('GUANAJUATO'), ('Jalisco'), ('QUERETARO')");
    sql("INSERT INTO sat_c_usocfdi (c_usocfdi, descripcion, fisica, moral, status) VALUES"
        " ('G03', 'GASTOS EN GENERAL', 'S', 'S', 'A'), ('D01', 'HONORARIOS MEDICOS', 'S', 'N', 'A'),"
        " ('G01', 'ADQUISICION DE MERCANCIAS', 'N', 'S', 'A'), ('P01', 'POR DEFINIR', 'S', 'S', 'B')");
    sql("INSERT INTO sat_c_metodopago (c_metodopago, descripcion, status) VALUES"
        " ('PUE', 'Pago en una sola exhibicion', 'A'), ('PPD', 'Pago en parcialidades', 'A'), ('XXX', 'Viejo', 'B')");
    sucursal({});
    sql("INSERT INTO o_series (clave) VALUES ('LEO')");
    cliente({});
  }

  static vb::Date fecha(int dia, int mes, int anio) { return *vb::Date::fromParts(anio, mes, dia); }

  // The editor as the main menu opens it for the salesperson (shown modeless for the test).
  frm_cat_plan& abre() {
    auto& w = forms::instance<frm_cat_plan>();
    w.bAgente = true;
    w.Administra = false;
    w.Show();
    return w;
  }

  // Chooses the operation type and presses "&Procesar" for a new manual plan.
  void procesa(frm_cat_plan& w, const std::string& tipo) {
    ASSERT_TRUE(driver_.choose(w.cmb_movs[0], tipo));
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[0]));
  }

  // Presses Tab (Shift+Tab when `atras`) until the focus is on `destino`, at most once round the
  // window; false when it never gets there.
  bool tabHasta(frm_cat_plan& w, forms::Control& destino, bool atras = false) {
    for (std::size_t i = 0; i <= w.Controls().size() && !destino.hasFocus(); ++i) driver_.pressTab(w, atras);
    return destino.hasFocus();
  }

  // The amount in field `i` as the person sees it.
  static std::string monto(frm_cat_plan& w, int i) { return w.num_catalogos[i].Text(); }
};

}  // namespace zen::testing
