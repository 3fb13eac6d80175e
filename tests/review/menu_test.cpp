// The main menu's items of the plan lists and papers as the program registers them: a registered
// salesperson gets the cancellation (DM03), his plans by status (DM11), the reprint (DR05) and the
// report by date (DR06); the sales manager the reports by customer (DR07) and by branch (DR10).
// A salesperson with expired open plans meets their list as the main window opens.
#include <gtest/gtest.h>

#include "review/frm_cancela.h"
#include "review/frm_cons_zentrol.h"
#include "review/frm_imp_plan.h"
#include "review/frm_ver_zentrol.h"
#include "review/reportes_plan.h"
#include "review/ventanas.h"
#include "tests/mainwin/fixture.h"

namespace {

// Each test opens the main window itself through abre, with the user it needs, after SetUp has
// inserted the menus and rights.
class MenuRevision : public zen::testing::MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    // Olvida runs first, so registrations left by an earlier test do not remain beside the ones
    // RegistraVentanas makes.
    VentanasMenu::Olvida();
    review::RegistraVentanas();
    // The default salesperson, whose name LAURA MENDEZ ORTIZ the cancellation window shows for
    // VENTAS1.
    agente({});
    // VENTAS1 holds DM03, DM11, DR05 and DR06, and GTEVTAS only DR07 and DR10. The salesperson's
    // test relies on VENTAS1 lacking DR07 and DR10.
    database_.exec(
        "INSERT INTO g_menus (cve_menu, descripcion, modulo) VALUES ('DM03', 'Cancelación del Zentrolia', 'D'),"
        " ('DM11', 'Consulta de Zentrolia', 'D'), ('DR06', 'Reporte de Zentrolia x Fecha', 'D'),"
        " ('DR07', 'Reporte de Zentrolia por Cliente', 'D'), ('DR10', 'Reporte de Zentrolia x Localidad', 'D');"
        "INSERT INTO g_permisos (usuario, menu) VALUES ('VENTAS1', 'DM03'), ('VENTAS1', 'DM11'), ('VENTAS1', 'DR05'),"
        " ('VENTAS1', 'DR06'), ('GTEVTAS', 'DR07'), ('GTEVTAS', 'DR10')");
  }
};

TEST_F(MenuRevision, DM03OpensTheCancellationForTheSalesperson) {
  auto& w = abre("VENTAS1");
  ASSERT_TRUE(w.DM03.Enabled());
  bool abierta = false;
  // The handler is set before the click, because the modal window runs inside clickMenu. abierta
  // proves the handler was reached.
  driver_.onModal<frm_cancela>([&](frm_cancela& c) {
    abierta = true;
    EXPECT_EQ(c.Caption(), "Cancelación del Zentrolia");
    EXPECT_EQ(c.lbl_ligas[0].Caption(), "LAURA MENDEZ ORTIZ");
    driver_.pressEscape(c);
  });
  ASSERT_TRUE(driver_.clickMenu(w.DM03));
  EXPECT_TRUE(abierta);
  EXPECT_FALSE(forms::instance<frm_cancela>().isLoaded());
}

TEST_F(MenuRevision, TheSalespersonsListsAndPapersOpenTheirWindows) {
  auto& w = abre("VENTAS1");
  for (forms::Menu* m : {&w.DR07, &w.DR10}) EXPECT_FALSE(m->Enabled()) << m->Name();

  ASSERT_TRUE(driver_.clickMenu(w.DM11));
  auto& lista = forms::instance<frm_cons_zentrol>();
  EXPECT_TRUE(lista.isShown());
  EXPECT_FALSE(lista.frm_Lista.Enabled());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);

  std::vector<std::string> abiertas;
  // Each modal handler is set before its own click, so the captions gather in the order DR05, then
  // DR06.
  driver_.onModal<frm_imp_plan>([&](frm_imp_plan& p) {
    abiertas.push_back(p.Caption());
    driver_.pressEscape(p);
  });
  ASSERT_TRUE(driver_.clickMenu(w.DR05));
  driver_.onModal<frm_plan_fecha>([&](frm_plan_fecha& f) {
    abiertas.push_back(f.Caption());
    driver_.pressEscape(f);
  });
  ASSERT_TRUE(driver_.clickMenu(w.DR06));
  EXPECT_EQ(abiertas, (std::vector<std::string>{"Impresión del Zentrolia", "Zentrolias por rango de fecha"}));
}

TEST_F(MenuRevision, TheSalesManagersPlanReportsOpenTheirWindows) {
  auto& w = abre("GTEVTAS");
  bool abierta = false;
  // The customer report runs modal and is closed by Escape. The branch report below is only
  // checked as shown.
  driver_.onModal<frm_plan_cliente>([&](frm_plan_cliente& c) {
    abierta = true;
    driver_.pressEscape(c);
  });
  ASSERT_TRUE(driver_.clickMenu(w.DR07));
  EXPECT_TRUE(abierta);
  ASSERT_TRUE(driver_.clickMenu(w.DR10));
  EXPECT_TRUE(forms::instance<frm_plan_localidad>().isShown());
}

TEST_F(MenuRevision, TheSalespersonMeetsHisExpiredPlansAsTheMainWindowOpens) {
  // Parameter 9 of module D supplies the 30 days named in the caption. A pending plan of this
  // salesperson dated exactly 30 days back is counted in that list.
  database_.exec(
      "INSERT INTO g_parame (modulo, numvariable, valornum, valtext, status) VALUES ('D', 9, 30, '', 'A');"
      "INSERT INTO v_zentrolia (numope, nombre, agente, status, tipovta, fechaop)"
      " VALUES (2001, 'JUAN PEREZ LOPEZ', 12, 'P', 'N', current_date - 30)");
  std::string caption;
  // Set before abre, because the expired list opens while the main window is being shown.
  driver_.onModal<frm_ver_zentrol>([&](frm_ver_zentrol& v) {
    caption = v.Caption();
    EXPECT_EQ(v.planes().Count(1), 1);
    driver_.pressEscape(v);
  });
  auto& w = abre("VENTAS1");
  EXPECT_EQ(caption, "Zentrolias Pendientes Con antigüedad mayor a 30 Días");
  EXPECT_TRUE(w.isShown());
}

}  // namespace
