// The core's own windows of the main menu: "Avisos", "Carta Responsiva" and "Control de
// Documentos" open from the main window itself, whatever the areas register, and follow the
// permissions alone.
#include <gtest/gtest.h>

#include "core/frm_admon_zentrolia.h"
#include "core/frm_carta_responsiva.h"
#include "core/frm_lista_cambios.h"
#include "core/frm_usuario.h"
#include "tests/mainwin/fixture.h"

namespace {

// Fixture in which no area window is registered and DM07 is in the menu catalogue but granted only
// to GTEVTAS.
class VentanasCore : public zen::testing::MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    // No area has registered anything.
    VentanasMenu::Olvida();
    database_.exec("INSERT INTO g_menus (cve_menu, descripcion, modulo) VALUES ('DM07', 'Control de Documentos', 'D');"
                   "INSERT INTO g_permisos (usuario, menu) VALUES ('GTEVTAS', 'DM07')");
  }
  // Queues a successful identification for the next frm_Usuario that appears; the caller still has
  // to click the item that shows the form.
  void identifica(const char* usuario, const char* password) {
    driver_.onModal<frm_Usuario>([this, usuario, password](frm_Usuario& u) {
      driver_.type(u.txt_Usuario, usuario);
      driver_.type(u.txt_password, std::string(password) + "\n");
    });
  }
  template <class W>
  static bool abierta() {
    return forms::isLoaded<W>() && forms::instance<W>().isShown() && !forms::instance<W>().isModal();
  }
};

TEST_F(VentanasCore, TheItemsAreEnabledByTheGrantThoughNoAreaRegisteredThem) {
  auto& w = abre("GTEVTAS");
  EXPECT_TRUE(w.DM07.Enabled());
  EXPECT_TRUE(w.mnu_avisos.Enabled());
  EXPECT_TRUE(w.mnu_carta.Enabled());
}

TEST_F(VentanasCore, AnItemOfTheCatalogueNotGrantedIsDisabledAndTheOthersKeepTheirDesign) {
  auto& w = abre("VENTAS1");
  EXPECT_FALSE(w.DM07.Enabled());
  // A disabled item must also refuse the click, not just look grey.
  driver_.cannotClickMenu(w.DM07);
  EXPECT_TRUE(w.mnu_avisos.Enabled());
  EXPECT_TRUE(w.mnu_carta.Enabled());
}

TEST_F(VentanasCore, EachOpensItsWindowModelessAfterItsChecks) {
  auto& w = abre("GTEVTAS");
  // vg_Modulo is first set to X, so reading D afterwards proves that the click itself set it.
  Publico::vg_Modulo = "X";
  ASSERT_TRUE(driver_.clickMenu(w.mnu_avisos));
  EXPECT_TRUE(abierta<frm_lista_cambios>());
  EXPECT_EQ(Publico::vg_Modulo, "D");

  Publico::vg_Modulo = "X";
  ASSERT_TRUE(driver_.clickMenu(w.mnu_carta));
  EXPECT_TRUE(abierta<frm_carta_responsiva>());
  EXPECT_EQ(Publico::vg_Modulo, "D");
  EXPECT_TRUE(Publico::vg_VentanaAbierta) << "the access request holds the one-window flag";

  // The plan administration search asks who is there first; a cancelled identification opens
  // nothing.
  driver_.onModal<frm_Usuario>([this](frm_Usuario& u) { driver_.click(u.cmd_cancelar); });
  ASSERT_TRUE(driver_.clickMenu(w.DM07));
  EXPECT_FALSE(forms::isLoaded<frm_Admon_Zentrolia>());
  identifica("GTEVTAS", "gerente1");
  ASSERT_TRUE(driver_.clickMenu(w.DM07));
  EXPECT_TRUE(abierta<frm_Admon_Zentrolia>());
}

TEST_F(VentanasCore, WhileAnotherWindowHoldsTheFlagOnlyTheAccessRequestWaits) {
  auto& w = abre("GTEVTAS");
  // With the flag set by hand, the carta window does not load, while avisos and DM07 still open.
  Publico::vg_VentanaAbierta = true;
  ASSERT_TRUE(driver_.clickMenu(w.mnu_carta));
  EXPECT_FALSE(forms::isLoaded<frm_carta_responsiva>());
  ASSERT_TRUE(driver_.clickMenu(w.mnu_avisos));
  EXPECT_TRUE(abierta<frm_lista_cambios>());
  identifica("GTEVTAS", "gerente1");
  ASSERT_TRUE(driver_.clickMenu(w.DM07));
  EXPECT_TRUE(abierta<frm_Admon_Zentrolia>());
}

TEST_F(VentanasCore, ARegistrationForTheseItemsChangesNothing) {
  std::vector<std::string> registradas;
  // Registrations for the three item names, made before the window opens; none of their callbacks
  // runs, since the list stays empty.
  for (const char* item : {"mnu_avisos", "mnu_carta", "DM07"})
    VentanasMenu::Registra(item, [&registradas, item] { registradas.push_back(item); });
  auto& w = abre("GTEVTAS");
  ASSERT_TRUE(driver_.clickMenu(w.mnu_avisos));
  EXPECT_TRUE(abierta<frm_lista_cambios>());
  EXPECT_TRUE(registradas.empty());
}

}  // namespace
