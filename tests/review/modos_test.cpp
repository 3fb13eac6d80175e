// The review window's modes: which decisions each opener's mode offers on a plan of each status,
// the MySales button of a Kia dealer's credit review, and what one opening leaves to the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "review/frm_cat_plan_cons.h"
#include "tests/review/fixture.h"

namespace zen::testing {
namespace {

// Uses the Revision fixture unchanged.
class Modos : public Revision {};

// Read together, the table gives these rules. No mode shows no decision, and mode P shows only
// Cancela. Modes V and C offer Autoriza on a plan that they have not themselves already
// authorised, and mode X behaves like V. MySales is added only in mode C, with maker K and both
// the branch and the salesperson set to S.
TEST_F(Modos, EachModeShowsTheDecisionsItsListOffersOnThePlan) {
  struct Caso {
    std::string origen;
    std::string status;
    std::string tipdis;        // the company's maker
    std::string mysalesSuc;    // the unit's branch
    std::string mysalesAgente; // the plan's salesperson
    std::string botones;
  };
  const std::vector<Caso> casos = {
      {"", "P", "K", "S", "S", ""},
      {"", "V", "K", "S", "S", ""},
      {"", "C", "K", "S", "S", ""},
      {"P", "P", "K", "S", "S", "Cancela"},
      {"V", "P", "K", "S", "S", "Autoriza,Rechaza,Cancela,Imprimir"},
      {"V", "V", "K", "S", "S", "Rechaza,Imprimir"},
      {"V", "F", "K", "N", "N", "Autoriza,Rechaza,Cancela,Imprimir"},
      {"V", "K", "K", "N", "N", "Autoriza,Rechaza,Cancela,Imprimir"},
      {"C", "V", "K", "N", "S", "Autoriza,Rechaza,Cancela,Imprimir"},
      {"C", "C", "K", "N", "N", "Rechaza,Cancela,Imprimir"},
      {"C", "F", "K", "N", "N", "Autoriza,Rechaza,Cancela,Imprimir"},
      {"C", "K", "K", "N", "N", "Autoriza,Rechaza,Cancela,Imprimir"},
      {"C", "C", "K", "S", "S", "Rechaza,Cancela,Imprimir,MySales"},
      {"C", "V", "K", "S", "S", "Autoriza,Rechaza,Cancela,Imprimir,MySales"},
      {"C", "V", "K", "S", "N", "Autoriza,Rechaza,Cancela,Imprimir"},
      {"C", "V", "H", "S", "S", "Autoriza,Rechaza,Cancela,Imprimir"},
      {"V", "P", "K", "S", "S", "Autoriza,Rechaza,Cancela,Imprimir"},
      {"X", "P", "K", "S", "S", "Autoriza,Rechaza,Cancela,Imprimir"},
  };
  // One plan serves every case. Each case rewrites the plan's status and the company, branch and
  // salesperson flags before opening.
  plan(1001);
  for (const Caso& caso : casos) {
    SCOPED_TRACE("mode '" + caso.origen + "', plan " + caso.status + ", company " + caso.tipdis + ", MySales " +
                 caso.mysalesSuc + caso.mysalesAgente);
    sql("UPDATE v_zentrolia SET status = $1 WHERE numope = 1001", {caso.status});
    sql("UPDATE daempres SET tipdis = $1", {caso.tipdis});
    sql("UPDATE v_locali SET mysales = $1", {caso.mysalesSuc});
    sql("UPDATE v_agente SET mysales = $1", {caso.mysalesAgente});
    auto& w = abre(1001, caso.origen);
    EXPECT_EQ(botones(w), caso.botones);
    // The status the window reports must be the one just stored.
    EXPECT_EQ(w.status(), caso.status);
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[2]));
  }
  EXPECT_EQ(valor("SELECT status FROM v_zentrolia"), "P") << "opening writes nothing";
}

TEST_F(Modos, AConsultationAfterAnAuthorisationKeepsTheUnitButStartsFresh) {
  plan(1001);
  plan(1002, "nombre = 'MARIA GONZALEZ RUIZ', status = 'V'");
  auto& w = forms::instance<frm_cat_plan_cons>();
  // NumSerie and vm_tipovta are set by hand before the first abre, as a list would set them.
  w.NumSerie = "3KPA24AD5SE101001";
  w.vm_tipovta = "N";
  abre(1001, "V");
  ASSERT_TRUE(driver_.selectTab(w.SSTab1, 1));
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[5]));
  EXPECT_TRUE(w.Frame3.Visible());
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[2]));

  // The plan query sets only the plan number.
  abre(1002);
  EXPECT_EQ(w.NumSerie, "3KPA24AD5SE101001");
  EXPECT_EQ(w.vm_tipovta, "N");
  EXPECT_EQ(w.cmb_cliente.Text(), "MARIA GONZALEZ RUIZ");
  EXPECT_EQ(w.SSTab1.Tab(), 0);
  EXPECT_FALSE(w.Frame3.Visible());
  EXPECT_TRUE(w.frm_catalogos[2].Visible());
  EXPECT_EQ(botones(w), "");
  EXPECT_FALSE(w.sinrecibos());
}

}  // namespace
}  // namespace zen::testing
