// The main menu's delivery items as the program registers them: "Administrador de Ventas" (DM14)
// opens the invoice list for sales administration, "Asesor" (DM13) after the re-identification
// for the advisor; neither opens a second list while one is open. The hidden DM08 opens the
// exit pass.
#include <gtest/gtest.h>

#include "core/frm_usuario.h"
#include "delivery/frm_lista_facturas_unidades.h"
#include "delivery/frm_pase_salida.h"
#include "delivery/ventanas.h"
#include "tests/mainwin/fixture.h"

namespace {

class MenuEntregas : public zen::testing::MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    VentanasMenu::Olvida();
    delivery::RegistraVentanas();
    database_.exec(
        "INSERT INTO g_menus (cve_menu, descripcion, modulo) VALUES"
        " ('DM13', 'Entrega de Unidades - Asesor', 'D'), ('DM14', 'Entrega de Unidades - Administrador', 'D');"
        "INSERT INTO g_permisos (usuario, menu) VALUES ('VENTAS1', 'DM13'), ('VENTAS1', 'DM14')");
    w_ = &abre("VENTAS1");
  }

  // How many times the list was brought forward.
  int activaciones() { return MainWindow::activaciones("frm_lista_facturas_unidades"); }

  frm_Zentrolia* w_ = nullptr;
};

TEST_F(MenuEntregas, TheItemsOpenOneListForTheirRole) {
  auto& lista = forms::instance<frm_lista_facturas_unidades>();
  ASSERT_TRUE(w_->DM13.Enabled());
  ASSERT_TRUE(w_->DM14.Enabled());

  // Sales administration: no re-identification.
  ASSERT_TRUE(driver_.clickMenu(w_->DM14));
  EXPECT_TRUE(lista.isShown());
  EXPECT_FALSE(lista.isModal());
  EXPECT_EQ(lista.vm_Actor, 2);
  EXPECT_EQ(lista.cbo_vendedor.ListCount(), 1);  // "TODOS" only: no salesperson here
  EXPECT_TRUE(Publico::vg_VentanaAbierta);

  // While it is open both items do nothing.
  ASSERT_TRUE(driver_.activate(*w_));
  const int antes = activaciones();
  driver_.clickMenu(w_->DM13);
  driver_.clickMenu(w_->DM14);
  EXPECT_EQ(activaciones(), antes);
  EXPECT_EQ(lista.vm_Actor, 2);

  // Closed, the flag is clear.
  ASSERT_TRUE(driver_.close(lista));
  EXPECT_FALSE(lista.isLoaded());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);

  // The advisor identifies himself first; a cancelled identification opens nothing.
  driver_.onModal<frm_Usuario>([this](frm_Usuario& u) { driver_.click(u.cmd_cancelar); });
  driver_.clickMenu(w_->DM13);
  EXPECT_FALSE(lista.isLoaded());
  driver_.onModal<frm_Usuario>([this](frm_Usuario& u) {
    driver_.type(u.txt_Usuario, "VENTAS1");
    driver_.type(u.txt_password, "ventas1\n");
  });
  ASSERT_TRUE(driver_.clickMenu(w_->DM13));
  EXPECT_TRUE(lista.isShown());
  EXPECT_EQ(lista.vm_Actor, 1);
  EXPECT_TRUE(Publico::vg_VentanaAbierta);
}

// DM08's item stays hidden; its command opens the exit pass with nothing set.
TEST_F(MenuEntregas, TheExitPassItemOpensThePassWithNothingSet) {
  EXPECT_FALSE(w_->DM08.Visible());
  const VentanasMenu::Abre* abre = VentanasMenu::Busca("DM08");
  ASSERT_NE(abre, nullptr);
  driver_.expectBox("La Unidad No Ha sido Facturada", forms::vbCritical);
  driver_.run([abre] { (*abre)(); });
  auto& pase = forms::instance<frm_pase_salida>();
  EXPECT_TRUE(pase.isShown());
  EXPECT_FALSE(pase.isModal());
  EXPECT_EQ(pase.vm_Actor, 0);
  EXPECT_EQ(pase.oPase.TIPOVTA, "");
  EXPECT_FALSE(pase.SSRibbon1[0].Visible());
}

}  // namespace
