// The main menu's "Cancelación del Zentrolia" (DM03) as the program registers it: a registered
// salesperson gets the cancellation window, modally.
#include <gtest/gtest.h>

#include "review/frm_cancela.h"
#include "review/ventanas.h"
#include "tests/mainwin/fixture.h"

namespace {

class MenuRevision : public zen::testing::MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    VentanasMenu::Olvida();
    review::RegistraVentanas();
    agente({});
    database_.exec(
        "INSERT INTO g_menus (cve_menu, descripcion, modulo) VALUES ('DM03', 'Cancelación del Zentrolia', 'D');"
        "INSERT INTO g_permisos (usuario, menu) VALUES ('VENTAS1', 'DM03')");
  }
};

TEST_F(MenuRevision, DM03OpensTheCancellationForTheSalesperson) {
  auto& w = abre("VENTAS1");
  ASSERT_TRUE(w.DM03.Enabled());
  bool abierta = false;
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

}  // namespace
