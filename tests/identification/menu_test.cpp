// The main menu's "Cédula de Clientes" items as the program registers them: "Administrador de
// Ventas" (DM16) opens the chooser for sales administration, "Asesor" (DM12) after the
// re-identification for the salesperson; both wait while the chooser or an identification window
// holds the one-window flag.
#include <gtest/gtest.h>

#include "core/frm_usuario.h"
#include "identification/frm_cedula_clientes.h"
#include "identification/frm_cedula_fisica.h"
#include "identification/ventanas.h"
#include "tests/mainwin/fixture.h"

namespace {

class MenuCedula : public zen::testing::MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    VentanasMenu::Olvida();
    identification::RegistraVentanas();
    agente({});
    cliente({});
    database_.exec(
        "INSERT INTO g_menus (cve_menu, descripcion, modulo) VALUES"
        " ('DM12', 'Cédula de Clientes - Asesor', 'D'), ('DM16', 'Cédula de Clientes - Administrador', 'D');"
        "INSERT INTO g_permisos (usuario, menu) VALUES ('VENTAS1', 'DM12'), ('VENTAS1', 'DM16');"
        "INSERT INTO v_zentrolia (numope, nombre, clave, agente, status) VALUES (1001, 'JUAN PEREZ LOPEZ', '000101', 12, 'P')");
    w_ = &abre("VENTAS1");
  }

  // How many times the chooser was brought forward.
  int activaciones() { return MainWindow::activaciones("frm_cedula_clientes"); }

  frm_Zentrolia* w_ = nullptr;
};

TEST_F(MenuCedula, TheItemsOpenTheChooserAndWaitWhileAnIdentificationWindowIsOpen) {
  auto& selector = forms::instance<frm_cedula_clientes>();
  ASSERT_TRUE(w_->DM12.Enabled());
  ASSERT_TRUE(w_->DM16.Enabled());

  // Sales administration: no re-identification.
  ASSERT_TRUE(driver_.clickMenu(w_->DM16));
  EXPECT_TRUE(selector.isShown());
  EXPECT_FALSE(selector.isModal());
  EXPECT_EQ(selector.vm_Actor, 2);
  EXPECT_TRUE(Publico::vg_VentanaAbierta);

  // While the chooser holds the flag both items do nothing (no re-identification either).
  ASSERT_TRUE(driver_.activate(*w_));
  const int antes = activaciones();
  driver_.clickMenu(w_->DM12);
  driver_.clickMenu(w_->DM16);
  EXPECT_EQ(activaciones(), antes);
  EXPECT_EQ(driver_.activeWindow(), w_);

  // Closed with Yes, the flag is clear.
  driver_.answer(forms::vbYes, "Desea Cerrar de la Ventana?");
  driver_.click(selector.cmd_salir);
  EXPECT_FALSE(selector.isLoaded());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);

  // The salesperson identifies himself first.
  driver_.onModal<frm_Usuario>([this](frm_Usuario& u) {
    driver_.type(u.txt_Usuario, "VENTAS1");
    driver_.type(u.txt_password, "ventas1\n");
  });
  ASSERT_TRUE(driver_.clickMenu(w_->DM12));
  EXPECT_TRUE(selector.isShown());
  EXPECT_EQ(selector.vm_Actor, 1);
  EXPECT_TRUE(Publico::vg_VentanaAbierta);

  // His own plan opens; once its window closed, the flag is clear with the chooser still open.
  driver_.retype(selector.txt_numope, "1001\t");
  driver_.onModal<frm_cedula_fisica>([this](frm_cedula_fisica& f) {
    EXPECT_EQ(f.vm_numope, 1001);
    driver_.answer(forms::vbYes, "Desea Cerrar de la Ventana?");
    driver_.click(f.cmd_salir);
  });
  driver_.click(selector.cmd_continuar);
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
  EXPECT_TRUE(selector.isShown());

  // So the items work again: DM16 brings the same chooser forward for sales administration.
  ASSERT_TRUE(driver_.activate(*w_));
  const int abiertas = activaciones();
  ASSERT_TRUE(driver_.clickMenu(w_->DM16));
  EXPECT_EQ(activaciones(), abiertas + 1);
  EXPECT_EQ(selector.vm_Actor, 2);
  EXPECT_EQ(selector.lbl_nombre.Caption(), "JUAN PEREZ LOPEZ");
  EXPECT_EQ(driver_.activeWindow(), &selector);
}

}  // namespace
