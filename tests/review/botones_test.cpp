// The review window's buttons: "&Salir" and Escape, the trade-in view and its return, the capture
// buttons of the editor's layout that never react, the letters while a receipt list shows, and
// the tab guard of a plan without a customer.
#include <gtest/gtest.h>

#include <string>

#include "review/frm_cat_plan_cons.h"
#include "tests/review/fixture.h"
#include "tests/support/letras.h"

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

// The trade-in with the keys alone: "&Unidad a Cambio" (Tab to it, Space) shows it, "&Regresar"
// (its letter, or Space on it) brings the unit back with the focus on "&Unidad a Cambio": the Enter
// that follows shows the trade-in again instead of reaching "&Salir" and closing the window.
TEST_F(Botones, ReturningFromTheTradeInGivesTheFocusBackToItsButton) {
  plan(1001, "cmarca = 'NISSAN'");
  for (const bool porLetra : {true, false}) {
    SCOPED_TRACE(porLetra ? "Alt+R" : "Space on Regresar");
    auto& w = abre(1001, "V");
    ASSERT_TRUE(driver_.selectTab(w.SSTab1, 1));
    const auto tabHasta = [&](forms::Control& destino) {
      for (std::size_t i = 0; i <= w.Controls().size() && !destino.hasFocus(); ++i) driver_.pressTab(w);
      return destino.hasFocus();
    };
    ASSERT_TRUE(tabHasta(w.cmd_catalogos[5]));
    ASSERT_TRUE(driver_.press(w, forms::vbKeySpace));
    ASSERT_TRUE(w.Frame3.Visible());
    if (porLetra) {
      ASSERT_TRUE(driver_.accessKey(w, 'r'));
    } else {
      ASSERT_TRUE(tabHasta(w.cmd_catalogos[6]));
      ASSERT_TRUE(driver_.press(w, forms::vbKeySpace));
    }
    EXPECT_FALSE(w.Frame3.Visible());
    EXPECT_TRUE(w.frm_catalogos[2].Visible());
    EXPECT_TRUE(w.cmd_catalogos[5].hasFocus());

    ASSERT_TRUE(driver_.pressEnter(w));
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(w.Frame3.Visible());
    EXPECT_EQ(w.txt_catalogos[17].Text(), "NISSAN");
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[2]));
  }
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

// A receipt list shows only through the amounts' links, which lie in the shut amounts frame: the
// test raises their clicks as the window's own code would. While a list shows, each Alt letter
// reaches one control: the list's "S&eleccionar" has E (a capture button, it does nothing here),
// the window's "&Salir" keeps S and closes the window.
TEST_F(Botones, WhileAReceiptListShowsEachAltLetterReachesOneControl) {
  plan(1001, "tipope = 2");
  recibo(5101, "2019-03-01", 20000, "EF");
  for (int link : {25, 26}) {  // "Anticipos", "Otros Cargos"
    SCOPED_TRACE(link);
    auto& w = abre(1001, "V");
    ASSERT_TRUE(driver_.selectTab(w.SSTab1, 2));
    w.lbl_movs.Click(link);
    forms::Frame& lista = link == 25 ? w.Frame1 : w.Frame5;
    ASSERT_TRUE(lista.Visible());
    for (const auto& [letra, captions] : zen::testing::LetrasEnPantalla(w)) EXPECT_EQ(captions.size(), 1u) << letra;

    ASSERT_TRUE(driver_.accessKey(w, 'e'));
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(lista.Visible());
    ASSERT_TRUE(driver_.accessKey(w, 's'));
    EXPECT_FALSE(w.isLoaded());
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
