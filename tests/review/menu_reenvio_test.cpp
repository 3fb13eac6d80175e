// The main menu's "Zentrolias Pendientes de Envío" (DM15) as the program registers it: it opens
// the re-send window modeless, does nothing while the window is open, and opens it again once
// it is closed.
#include <gtest/gtest.h>

#include "review/frm_reenvio_zentrol.h"
#include "review/ventanas.h"
#include "tests/mainwin/fixture.h"

namespace {

class MenuReenvio : public zen::testing::MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    VentanasMenu::Olvida();
    review::RegistraVentanas();
    database_.exec(
        "INSERT INTO g_menus (cve_menu, descripcion, modulo) VALUES ('DM15', 'Zentrolias Pendientes de Envío', 'D');"
        "INSERT INTO g_permisos (usuario, menu) VALUES ('VENTAS1', 'DM15')");
    w_ = &abre("VENTAS1");
  }

  frm_Zentrolia* w_ = nullptr;
};

TEST_F(MenuReenvio, TheItemOpensOneReSendWindow) {
  auto& reenvio = forms::instance<frm_reenvio_zentrol>();
  ASSERT_TRUE(w_->DM15.Enabled());
  ASSERT_TRUE(driver_.clickMenu(w_->DM15));
  EXPECT_TRUE(reenvio.isShown());
  EXPECT_FALSE(reenvio.isModal());
  EXPECT_TRUE(Publico::vg_VentanaAbierta);

  ASSERT_TRUE(driver_.activate(*w_));
  const int antes = activaciones("frm_reenvio_zentrol");
  driver_.clickMenu(w_->DM15);
  EXPECT_EQ(activaciones("frm_reenvio_zentrol"), antes) << "the open window keeps the item shut";

  ASSERT_TRUE(driver_.click(reenvio.cmd_salir));
  EXPECT_FALSE(reenvio.isLoaded());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
  ASSERT_TRUE(driver_.clickMenu(w_->DM15));
  EXPECT_TRUE(reenvio.isShown());
}

}  // namespace
