// The plan editor as a whole: what a new window shows, "&Limpiar" and what its changes set off,
// the rule that keeps the pages shut without a customer, the pages turned with the keys from
// inside them, the keys the fields take, the first due date of a new plan, the trade-in left by
// its buttons and "&Salir".
#include <gtest/gtest.h>

#include <vector>

#include "plan/frm_cat_plan.h"
#include "tests/plan/fixture.h"

namespace {

class PlanEditor : public zen::testing::Planes {};

TEST_F(PlanEditor, ANewWindowOpensOnTheHeaderForTheSignedInSalesperson) {
  // Two salesperson rows for one user: the last one read names the window.
  agente({.nume = 31, .nombre = "LAURA MENDEZ (LEON)", .usuario = "VENTAS1", .promotor = "P031"});
  parametrosVentas({.reqprospecto = "S"});
  parametro({.modulo = "A", .numero = 1, .valtext = "S"});
  auto& w = abre();

  EXPECT_EQ(w.Caption(), "Zentrolia - Agente: LAURA MENDEZ (LEON)");
  EXPECT_EQ(w.agente(), 31);
  EXPECT_EQ(w.promotor(), "P031");
  EXPECT_EQ(w.Fecha[0].Text(), w.Fecha[1].Text());
  EXPECT_EQ(w.Fecha[0].Value().toDate(), fecha(15, 3, 2019));
  EXPECT_TRUE(w.opt_catalogos[2].Value());  // "Manual"
  EXPECT_TRUE(w.opt_tipo[0].Value());       // "Nueva"
  EXPECT_EQ(w.cmb_movs[0].ListIndex(), -1);
  EXPECT_EQ(w.cmb_movs[0].ListCount(), 7);
  EXPECT_EQ(w.cmb_movs[0].List(1), "2 - CREDITO");
  EXPECT_EQ(w.cmb_movs[1].Text(), "NUEVO");
  EXPECT_EQ(w.cmb_movs[2].Text(), "P - Público");
  EXPECT_TRUE(w.cmb_Prospecto.Visible());  // ReqProspecto "S"
  EXPECT_FALSE(w.chk_email.Visible());      // the e-mail is required
  EXPECT_EQ(w.txt_catalogos[32].ToolTipText(), "El Email es Requerido");
  EXPECT_FALSE(w.chk_actCliente.Visible());
  EXPECT_EQ(w.cmb_estado.ListCount(), 3);
  EXPECT_EQ(w.cbo_metodopago.ListCount(), 2);
  EXPECT_EQ(w.cbo_metodopago.List(0), "PUE - PAGO EN UNA SOLA EXHIBICION");
  driver_.cannotClick(w.cmd_catalogos[1]);  // "&Guardar"
  driver_.cannotClick(w.cmd_catalogos[8]);  // "..." of "Monto a Financiar"
  driver_.cannotSelectTab(w.SSTab1, 2);
}

TEST_F(PlanEditor, ClearingEmptiesThePlanAndHidesTheProspectRowButKeepsTheOperationLetter) {
  parametrosVentas({.reqprospecto = "S"});
  parametro({.modulo = "D", .numero = 7, .valtext = "S"});
  auto& w = abre();
  EXPECT_TRUE(w.chk_actCliente.Visible());
  driver_.expectBox("Falta Información...", forms::vbInformation);  // a new unit needs a prospect here
  procesa(w, "2 - CREDITO");
  EXPECT_EQ(w.tipo(), "P");
  EXPECT_FALSE(w.SSTab1.Enabled());
  sql("UPDATE v_parame SET reqprospecto = 'N'");
  driver_.click(w.cmd_catalogos[0]);
  ASSERT_TRUE(w.SSTab1.Enabled());
  driver_.type(w.cmb_cliente, "JUAN");
  driver_.type(w.txt_catalogos[0], "000101");
  driver_.selectTab(w.SSTab1, 3);
  driver_.type(w.txt_catalogos[22], "urgente");
  driver_.selectTab(w.SSTab1, 2);
  driver_.check(w.chk_catalogos[0]);
  driver_.type(w.num_catalogos[12], "1500");
  EXPECT_EQ(w.cargos.Value().toCurrency(), vb::Currency::fromInt(1500));

  driver_.click(w.cmd_catalogos[3]);  // "&Limpiar"
  EXPECT_EQ(w.cmb_cliente.Text(), "");
  EXPECT_EQ(w.txt_catalogos[22].Text(), "");
  EXPECT_EQ(w.txt_catalogos[0].Text(), "");
  EXPECT_EQ(w.num_catalogos[12].Value().toCurrency(), vb::Currency());
  EXPECT_EQ(w.txt_catalogos[3].Text(), "XAXX-010101-000");
  EXPECT_FALSE(w.txt_catalogos[3].Enabled());
  EXPECT_EQ(w.cmb_movs[0].Text(), "1 - CONTADO");
  EXPECT_EQ(w.tipo(), "P");  // nothing validated the new choice yet
  EXPECT_EQ(w.cargos.Value().toCurrency(), vb::Currency());
  EXPECT_FALSE(w.cmb_Prospecto.Visible());
  EXPECT_FALSE(w.lbl_leyenda.Visible());
  EXPECT_FALSE(w.SSTab1.Enabled());
  EXPECT_EQ(w.SSTab1.Tab(), 0);
  EXPECT_TRUE(w.cmd_catalogos[0].Enabled());
  EXPECT_FALSE(w.cmd_catalogos[1].Enabled());
  EXPECT_TRUE(w.num_catalogos[0].Enabled());
}

TEST_F(PlanEditor, ThePagesStayShutWithoutACustomerKeyAndLeavingAPageClosesItsOverlays) {
  auto& w = abre();
  procesa(w, "2 - CREDITO");
  driver_.expectBox("Debe seleccionar la Clave de Cliente Asignada a este Prospecto", forms::vbInformation);
  driver_.selectTab(w.SSTab1, 2);
  EXPECT_EQ(w.SSTab1.Tab(), 0);
  EXPECT_EQ(driver_.activeWindow()->ActiveControl(), &w.cmb_cliente);

  driver_.type(w.txt_catalogos[0], "000101");
  driver_.selectTab(w.SSTab1, 1);
  driver_.click(w.cmd_catalogos[5]);  // "&Unidad a Cambio"
  EXPECT_TRUE(w.Frame3.Visible());
  EXPECT_TRUE(w.txt_catalogos[17].Enabled());  // typed by hand without the D 5 switch
  driver_.selectTab(w.SSTab1, 2);
  EXPECT_FALSE(w.Frame3.Visible());
  EXPECT_TRUE(w.frm_catalogos[2].Visible());
  EXPECT_EQ(driver_.activeWindow()->ActiveControl(), &w.num_catalogos[2]);

  driver_.type(w.num_catalogos[2], "100000");
  driver_.click(w.cmd_catalogos[8]);  // "Forma de Pago"
  EXPECT_TRUE(w.Frame4.Visible());
  EXPECT_FALSE(w.Frame2.Visible());
  driver_.selectTab(w.SSTab1, 3);
  EXPECT_FALSE(w.Frame4.Visible());
  EXPECT_TRUE(w.Frame2.Visible());
  EXPECT_EQ(driver_.activeWindow()->ActiveControl(), &w.txt_catalogos[21]);
}

// Ctrl+Tab and Ctrl+Page Down (Ctrl+Shift+Tab and Ctrl+Page Up back) from a field of a page turn
// the pages as their tabs do: the rule that keeps them shut without a customer, then the field
// each page puts the focus on.
TEST_F(PlanEditor, ThePagesTurnWithCtrlTabFromInsideThemAsTheirTabsDo) {
  auto& w = abre();
  procesa(w, "2 - CREDITO");
  ASSERT_EQ(driver_.activeWindow()->ActiveControl(), &w.cmb_cliente);
  driver_.expectBox("Debe seleccionar la Clave de Cliente Asignada a este Prospecto", forms::vbInformation);
  ASSERT_TRUE(driver_.press(w, forms::vbKeyTab, forms::vbCtrlMask));
  EXPECT_EQ(w.SSTab1.Tab(), 0);
  EXPECT_EQ(driver_.activeWindow()->ActiveControl(), &w.cmb_cliente);

  driver_.type(w.txt_catalogos[0], "000101");
  struct Paso {
    const char* keys;
    int keyCode;
    int shift;
    int page;
    forms::Control* focus;
  };
  const std::vector<Paso> pasos = {
      {"Ctrl+Tab", forms::vbKeyTab, forms::vbCtrlMask, 1, &w.cmd_buscar},
      {"Ctrl+Page Down", forms::vbKeyPageDown, forms::vbCtrlMask, 2, &w.num_catalogos[2]},
      {"Ctrl+Tab", forms::vbKeyTab, forms::vbCtrlMask, 3, &w.txt_catalogos[21]},
      {"Ctrl+Tab round the end", forms::vbKeyTab, forms::vbCtrlMask, 0, &w.cmb_cliente},
      {"Ctrl+Shift+Tab round the start", forms::vbKeyTab, forms::vbCtrlMask | forms::vbShiftMask, 3,
       &w.txt_catalogos[21]},
      {"Ctrl+Page Up", forms::vbKeyPageUp, forms::vbCtrlMask, 2, &w.num_catalogos[2]},
  };
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.keys);
    ASSERT_TRUE(driver_.press(w, p.keyCode, p.shift));
    EXPECT_EQ(w.SSTab1.Tab(), p.page);
    forms::Control* focus = driver_.activeWindow()->ActiveControl();
    EXPECT_EQ(focus, p.focus) << (focus ? focus->qualifiedName() : "nothing");
  }
}

TEST_F(PlanEditor, TheTradeInUnitComesFromThePickerWhenTheSwitchSaysSo) {
  parametro({.modulo = "D", .numero = 5, .valtext = "S"});
  auto& w = abre();
  procesa(w, "1 - CONTADO");
  driver_.type(w.txt_catalogos[0], "000101");
  driver_.selectTab(w.SSTab1, 1);
  driver_.click(w.cmd_catalogos[5]);
  EXPECT_TRUE(w.cmd_usadas.Visible());
  for (int i = 17; i <= 20; ++i) EXPECT_FALSE(w.txt_catalogos[i].Enabled()) << i;
}

// The trade-in worked with the keys alone: opened by "&Unidad a Cambio" (Tab to it, Space), its
// brand typed, left by its "&Guardar" or "&Borrar" (their letters, which the trade-in takes while
// it shows, or Tab and Space). The focus goes back to "&Unidad a Cambio": the Enter that follows
// opens the trade-in again, the plan all there, instead of reaching "Limpiar".
TEST_F(PlanEditor, LeavingTheTradeInGivesTheFocusBackToItsButton) {
  struct Caso {
    const char* que;
    int boton;  // 6 "&Guardar", 7 "&Borrar"
    bool porLetra;
    const char* marca;  // the trade-in's brand after it
  };
  for (const Caso& c : {Caso{"Alt+G", 6, true, "NISSAN"}, Caso{"Space on Guardar", 6, false, "NISSAN"},
                        Caso{"Alt+B", 7, true, ""}, Caso{"Space on Borrar", 7, false, ""}}) {
    SCOPED_TRACE(c.que);
    auto& w = abre();
    procesa(w, "1 - CONTADO");
    driver_.type(w.txt_catalogos[0], "000101");
    driver_.selectTab(w.SSTab1, 1);
    ASSERT_TRUE(tabHasta(w, w.cmd_catalogos[5]));
    ASSERT_TRUE(driver_.press(w, forms::vbKeySpace));
    ASSERT_TRUE(w.Frame3.Visible());
    driver_.type(w.txt_catalogos[17], "NISSAN");
    if (c.porLetra) {
      ASSERT_TRUE(driver_.accessKey(w, c.boton == 6 ? 'g' : 'b'));
    } else {
      ASSERT_TRUE(tabHasta(w, w.cmd_catalogos[c.boton]));
      ASSERT_TRUE(driver_.press(w, forms::vbKeySpace));
    }
    EXPECT_FALSE(w.Frame3.Visible());
    EXPECT_TRUE(w.frm_catalogos[2].Visible());
    EXPECT_TRUE(w.cmd_catalogos[5].hasFocus());
    EXPECT_EQ(w.txt_catalogos[17].Text(), c.marca);

    ASSERT_TRUE(driver_.pressEnter(w));
    EXPECT_EQ(w.SSTab1.Tab(), 1);
    EXPECT_EQ(w.txt_catalogos[0].Text(), "000101");
    EXPECT_EQ(w.txt_catalogos[17].Text(), c.marca);
    EXPECT_TRUE(w.cmd_catalogos[1].Enabled());
    EXPECT_TRUE(w.Frame3.Visible());
    EXPECT_TRUE(driver_.boxes().empty());
    driver_.run([&] { w.Unload(); });
  }
}

TEST_F(PlanEditor, EachFieldTakesTheKeysItsContentAllows) {
  auto& w = abre();
  procesa(w, "1 - CONTADO");
  driver_.type(w.txt_catalogos[0], "000101");
  driver_.type(w.txt_catalogos[30], "47a7-1b2");
  EXPECT_EQ(w.txt_catalogos[30].Text(), "47712");
  driver_.type(w.txt_catalogos[30], "\b");
  EXPECT_EQ(w.txt_catalogos[30].Text(), "4771");
  driver_.clear(w.txt_catalogos[32]);
  driver_.type(w.txt_catalogos[32], "Juan.Perez@Correo.MX");
  EXPECT_EQ(w.txt_catalogos[32].Text(), "juan.perez@correo.mx");
  driver_.type(w.txt_catalogos[27], "Jardines del Moral");
  EXPECT_EQ(w.txt_catalogos[27].Text(), "JARDINES DEL MORAL");
  driver_.selectTab(w.SSTab1, 3);
  driver_.type(w.txt_catalogos[21], "12 pagos\nfijos");
  EXPECT_EQ(w.txt_catalogos[21].Text(), "12 PAGOSFIJOS");

  // A new serial empties the data of the previous unit.
  driver_.run([&] {
    for (int i = 7; i <= 13; ++i) w.txt_catalogos[i].Text("DATO");
  });
  driver_.selectTab(w.SSTab1, 1);
  driver_.type(w.txt_catalogos[6], "3KPA");
  for (int i = 7; i <= 13; ++i) EXPECT_EQ(w.txt_catalogos[i].Text(), "") << i;
  // Leaving it checks the serial: no such unit, and the field is emptied.
  driver_.expectBox("No se encontró el registro.", forms::vbInformation);
  driver_.selectTab(w.SSTab1, 2);
  EXPECT_EQ(w.txt_catalogos[6].Text(), "");

  // A typed minus never reaches an amount.
  driver_.selectTab(w.SSTab1, 2);
  driver_.type(w.num_catalogos[3], "-5000");
  EXPECT_EQ(w.num_catalogos[3].Value().toCurrency(), vb::Currency::fromInt(5000));
}

TEST_F(PlanEditor, ANewPlansFirstDueDateFollowsItsDateByThirtyDays) {
  auto& w = abre();
  driver_.pickDate(w.Fecha[0], fecha(1, 2, 2019));
  driver_.choose(w.cmb_movs[0], "1 - CONTADO");  // leaving the date validates it
  EXPECT_EQ(w.Fecha[1].Value().toDate(), fecha(3, 3, 2019));

  // A loaded plan keeps its first due date.
  driver_.run([&] { w.num_catalogos[0].Value(1001); });
  driver_.pickDate(w.Fecha[0], fecha(10, 2, 2019));
  driver_.choose(w.cmb_movs[0], "2 - CREDITO");
  EXPECT_EQ(w.Fecha[1].Value().toDate(), fecha(3, 3, 2019));
}

TEST_F(PlanEditor, SalirAsksAndNoKeepsTheWindow) {
  auto& w = abre();
  driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbNo);
  driver_.click(w.cmd_catalogos[2]);
  EXPECT_TRUE(w.isShown());
  driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
  driver_.click(w.cmd_catalogos[2]);
  EXPECT_FALSE(w.isShown());
}

TEST_F(PlanEditor, CashChargesAddOnlyTheTickedAmounts) {
  auto& w = abre();
  procesa(w, "1 - CONTADO");
  driver_.type(w.txt_catalogos[0], "000101");
  driver_.selectTab(w.SSTab1, 2);
  // Cash: accessories, insurance and warranty start ticked; the opening fee cannot be.
  EXPECT_FALSE(w.chk_catalogos[3].Enabled());
  driver_.type(w.num_catalogos[12], "1500");
  driver_.type(w.num_catalogos[3], "5000");
  driver_.type(w.num_catalogos[4], "7000");
  EXPECT_EQ(w.cargos.Value().toCurrency(), vb::Currency::fromInt(13500));
  for (int i = 0; i <= 2; ++i) driver_.check(w.chk_catalogos[i], false);
  EXPECT_EQ(w.cargos.Value().toCurrency(), vb::Currency());
  driver_.check(w.chk_catalogos[1]);
  EXPECT_EQ(w.cargos.Text(), "5,000.00");
}

}  // namespace
