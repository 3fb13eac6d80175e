// The demo installation's plans as the road finds them: a unit that an authorised or invoiced plan
// holds is never free, a free unit waits for a new plan, and every plan waiting for a decision
// passes the checks of the next person of the road: a prepared plan the sales manager's, a plan
// authorised by sales the credit manager's, its payment documents saved as they stand.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/forms/testing/driver.h"
#include "review/frm_forma_pago.h"
#include "review/valida_autorizacion.h"
#include "tests/support/demo.h"
#include "tests/support/test_database.h"

namespace {

// A box the person reads on the way, and his answer.
struct Caja {
  const char* texto;
  int icono;
  int boton;
};

class DemoPlans : public ::testing::Test {
 protected:
  void SetUp() override {
    zen::testing::AbreDemo(database_);
    Publico::vg_IP = "10.0.0.9";
  }
  void TearDown() override { core::resetLoginState(); }

  std::string valor(const std::string& sql) const { return database_.scalar(sql).value_or(""); }

  // The demo's plans in `status`, as the review window hands them to the checks.
  std::vector<review::EstadoRevision> planes(const std::string& status, const std::string& origen) const {
    std::vector<review::EstadoRevision> out;
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT numope, numserie, tipauto FROM v_zentrolia WHERE status = $1 ORDER BY numope", {status},
        db::CursorType::Static);
    for (; !rs.eof(); rs.moveNext()) {
      out.push_back({.Numope = static_cast<std::int32_t>(rs.value("numope").toLong()),
                     .NumSerie = rs.value("numserie").toString(),
                     .vm_origen = origen,
                     .TipoUnidad = rs.value("tipauto").toString(),
                     .vm_sinrecibos = false});
    }
    return out;
  }

  // Runs the checks of `origen` over every plan in `status`, each reading the boxes `cajas` lists
  // for it (none for a plan not listed).
  void pasanLosChequeos(const std::string& status, const std::string& origen,
                        const std::map<std::int32_t, std::vector<Caja>>& cajas) {
    const auto lista = planes(status, origen);
    ASSERT_FALSE(lista.empty()) << "the demo has no plan in " << status;
    for (review::EstadoRevision r : lista) {
      SCOPED_TRACE(r.Numope);
      if (auto it = cajas.find(r.Numope); it != cajas.end())
        for (const Caja& c : it->second) driver_.expectBox(c.texto, c.icono, c.boton);
      EXPECT_TRUE(review::valida_autorizacion(r));
    }
  }

  zen::testing::TestDatabase database_;
  forms::testing::Driver driver_;
};

TEST_F(DemoPlans, TheUnitsFollowThePlansThatHoldThem) {
  // Held by a plan authorised by sales or credit, or invoiced: never "R - DISPONIBLE".
  EXPECT_EQ(valor("SELECT coalesce(string_agg(z.numope || ' ' || z.numserie, ', ' ORDER BY z.numope), '')"
                  " FROM v_zentrolia z"
                  " LEFT JOIN v_unidad n ON z.tipovta <> 'U' AND n.numserie = z.numserie"
                  " LEFT JOIN v_usadas u ON z.tipovta = 'U' AND u.numserie = z.numserie"
                  " WHERE z.status IN ('V', 'C', 'F') AND coalesce(n.estado, u.estado) = 'R'"),
            "");
  // No prepared plan's unit is held by another plan authorised by sales or invoiced: the sales
  // approval would refuse it.
  EXPECT_EQ(valor("SELECT coalesce(string_agg(p.numope || ' ' || o.numope, ', ' ORDER BY p.numope), '')"
                  " FROM v_zentrolia p JOIN v_zentrolia o ON o.numserie = p.numserie AND o.numope <> p.numope"
                  " WHERE p.status = 'P' AND p.numserie <> '' AND o.status IN ('V', 'F')"),
            "");
  // A received new unit that no plan holds waits for a new plan.
  EXPECT_NE(valor("SELECT count(*) FROM v_unidad n WHERE n.estado = 'R' AND n.suma2d > 0 AND NOT EXISTS"
                  " (SELECT 1 FROM v_zentrolia z WHERE z.numserie = n.numserie AND z.status <> 'K')"),
            "0");
}

TEST_F(DemoPlans, EachPreparedPlanPassesTheSalesManagersChecks) {
  Publico::vg_Usuario = "GTEVTAS";
  // The used unit of plan 1002 and the fleet sale without a unit have no pre-delivery order yet:
  // a warning, never a stop.
  const Caja sinPrevia{"La Unidad no tiene Previa registrada.", forms::vbInformation, 0};
  pasanLosChequeos("P", "V", {{1002, {sinPrevia}}, {1007, {sinPrevia}}});
}

TEST_F(DemoPlans, EachPlanAuthorisedBySalesPassesTheCreditManagersChecks) {
  Publico::vg_Usuario = "GTECRED";
  // A plan on payment terms shows its documents first: they add up, and are saved as they stand.
  int formasGuardadas = 0;
  driver_.onEveryModal<frm_forma_pago>([&](frm_forma_pago& f) {
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.click(f.cmd_guardar);
    formasGuardadas += f.isLoaded() ? 0 : 1;
  });
  const std::string documentos =
      "SELECT string_agg(concat_ws('|', numdcto1, valdcto1, impdcto1, numdcto2, valdcto2, impdcto2, inumdcto1,"
      " ivaldcto1, iimpdcto1), ',' ORDER BY numope) FROM v_zentrolia WHERE status = 'V'";
  const std::string antes = valor(documentos);
  // The used unit of plan 1009 was paid in full on delivery, with no receipt from the cash desk.
  pasanLosChequeos("V", "C",
                   {{1009, {{"No existen Recibos de Caja para el Zentrolia. Deseas Continuar?", forms::vbQuestion,
                             forms::vbYes}}}});
  EXPECT_EQ(formasGuardadas, 1) << "plan 1005's payment terms";
  EXPECT_EQ(valor(documentos), antes);
}

}  // namespace
