// The review window's buttons: "&Salir" and Escape, the trade-in view and its return, the capture
// buttons of the editor's layout that never react, and the tab guard of a plan without a customer.
#include <gtest/gtest.h>

#include <string>

#include "review/frm_cat_plan_cons.h"
#include "tests/review/fixture.h"

namespace zen::testing {
namespace {

class Botones : public Revision {};

TEST_F(Botones, EscapeClosesAtOnceAndTheListGoesOn) {
  plan(1001);
  bool siguio = false;
  driver_.onModal<frm_cat_plan_cons>([&](frm_cat_plan_cons& w) {
    ASSERT_TRUE(driver_.selectTab(w.SSTab1, 2));
    ASSERT_TRUE(driver_.pressEscape(w));
  });
  driver_.run([&] {
    auto& w = forms::instance<frm_cat_plan_cons>();
    w.Numope = 1001;
    w.vm_origen = "V";
    w.Show(forms::vbModal);
    siguio = true;
  });
  EXPECT_TRUE(siguio);
  EXPECT_TRUE(driver_.openWindows().empty());
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_EQ(forms::instance<frm_cat_plan_cons>().Numope, 1001);
}

TEST_F(Botones, ReturningFromTheTradeInKeepsItsAmountOnlyWithATradeIn) {
  struct Caso {
    std::string cambios;
    bool usada;
    std::string monto;
  };
  for (const Caso& caso : {Caso{"cmarca = 'NISSAN'", true, "40,000.00"}, Caso{"cnumserie = '1N4AL3AP9FC0001'", true,
                                                                              "40,000.00"},
                           Caso{"cmarca = ''", false, "0.00"}}) {
    SCOPED_TRACE(caso.cambios);
    sql("DELETE FROM v_zentrolia");
    plan(1001, "tipope = 2, punicam = 40000, " + caso.cambios);
    auto& w = abre(1001, "V");
    ASSERT_EQ(monto(w, 16), "40,000.00");
    ASSERT_TRUE(driver_.selectTab(w.SSTab1, 1));
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[5]));
    EXPECT_TRUE(w.Frame3.Visible());
    EXPECT_FALSE(w.frm_catalogos[2].Visible());
    driver_.cannotType(w.txt_catalogos[17], "X");
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[6]));
    EXPECT_FALSE(w.Frame3.Visible());
    EXPECT_TRUE(w.frm_catalogos[2].Visible());
    EXPECT_EQ(w.num_catalogos[13].Enabled(), caso.usada);
    EXPECT_EQ(monto(w, 13), caso.monto);
    EXPECT_EQ(monto(w, 16), caso.monto) << "the totals follow";
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[2]));
  }
  EXPECT_EQ(valor("SELECT punicam FROM v_zentrolia"), "40000.0000") << "nothing is written";
}

TEST_F(Botones, LeavingTheUnitTabShowsTheUnitAgain) {
  plan(1001);
  auto& w = abre(1001, "V");
  ASSERT_TRUE(driver_.selectTab(w.SSTab1, 1));
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[5]));
  ASSERT_TRUE(driver_.selectTab(w.SSTab1, 3));
  ASSERT_TRUE(driver_.selectTab(w.SSTab1, 1));
  EXPECT_FALSE(w.Frame3.Visible());
  EXPECT_TRUE(w.frm_catalogos[2].Visible());
}

TEST_F(Botones, TheCaptureButtonsAndTheirAccessKeysNeverReact) {
  plan(1001, "tipope = 2");
  auto& w = abre(1001, "V");
  EXPECT_TRUE(w.cmd_catalogos[8].Enabled()) << "payment terms enable it, its frame stays shut";
  for (int pagina = 0; pagina <= 3; ++pagina) {
    SCOPED_TRACE(pagina);
    ASSERT_TRUE(driver_.selectTab(w.SSTab1, pagina));
    for (int i : {0, 1, 3, 4, 7, 8, 9, 10, 11}) driver_.cannotClick(w.cmd_catalogos[i]);
    for (char letra : {'P', 'G', 'L', 'B', 'A', 'E'}) {
      driver_.accessKey(w, letra);
      EXPECT_TRUE(w.Visible()) << letra;
      EXPECT_FALSE(w.Frame1.Visible() || w.Frame4.Visible() || w.Frame5.Visible()) << letra;
      EXPECT_EQ(w.SSTab1.Tab(), pagina) << letra;
    }
  }
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_EQ(valor("SELECT status FROM v_zentrolia"), "P");
}

TEST_F(Botones, APlanWithoutACustomerKeyKeepsTheFirstTab) {
  plan(1001, "clave = ''");
  auto& w = abre(1001, "V");
  driver_.expectBox("Debe seleccionar la Clave de Cliente Asignada a este Prospecto", forms::vbInformation);
  driver_.selectTab(w.SSTab1, 2);
  EXPECT_EQ(w.SSTab1.Tab(), 0);
  EXPECT_TRUE(w.Visible());
}

}  // namespace
}  // namespace zen::testing
