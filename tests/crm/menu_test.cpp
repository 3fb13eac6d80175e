// The main menu's "Configuración CRM" items (DC06 to DC12) as the program registers them: each
// opens its window beside the main window, and none opens while another guarded window is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crm/frm_cat_crm.h"
#include "crm/frm_conf_grupoactividades.h"
#include "crm/ventanas.h"
#include "tests/mainwin/fixture.h"

namespace {

class MenuCrm : public zen::testing::MainWindow {
 protected:
  void SetUp() override {
    // VentanasMenu::Olvida runs before crm::RegistraVentanas, so the registration starts from
    // there on every test.
    MainWindow::SetUp();
    VentanasMenu::Olvida();
    crm::RegistraVentanas();
    // The seven menu codes are added under module D, keeping any that already exist. GTEVTAS, the
    // user the test opens as, is granted each one, which is why every item is expected to be
    // enabled.
    database_.exec(
        "INSERT INTO g_menus (cve_menu, descripcion, modulo) SELECT m, m, 'D' FROM"
        " unnest(ARRAY['DC06','DC07','DC08','DC09','DC10','DC11','DC12']) m ON CONFLICT DO NOTHING;"
        "INSERT INTO g_permisos (usuario, menu) SELECT 'GTEVTAS', m FROM"
        " unnest(ARRAY['DC06','DC07','DC08','DC09','DC10','DC11','DC12']) m");
  }
};

TEST_F(MenuCrm, EachItemOpensItsWindowAndNoneWhileAnotherIsOpen) {
  auto& w = abre("GTEVTAS");
  // Each entry pairs a menu item with a function returning its form's instance and the caption
  // that form must show.
  struct Item {
    forms::Menu& menu;
    forms::Form& (*ventana)();
    const char* caption;
  };
  const std::vector<Item> items = {
      {w.DC06, [] () -> forms::Form& { return forms::instance<frm_cat_motivos>(); }, "Catálogo de Motivos"},
      {w.DC07, [] () -> forms::Form& { return forms::instance<frm_cat_Actividades>(); }, "Catálogo de Actividades"},
      {w.DC08, [] () -> forms::Form& { return forms::instance<frm_cat_NivelInfluencia>(); },
       "Catálogo de Nivel de Influencia"},
      {w.DC09, [] () -> forms::Form& { return forms::instance<frm_cat_FuenteInformacion>(); },
       "Catálogo de Fuentes de Información"},
      {w.DC10, [] () -> forms::Form& { return forms::instance<frm_cat_StatusProceso>(); },
       "Catálogo de Status de Procesos de Prospección"},
      {w.DC11, [] () -> forms::Form& { return forms::instance<frm_cat_OtrasMarcas>(); }, "Catálogo de Otras Marcas"},
      {w.DC12, [] () -> forms::Form& { return forms::instance<frm_conf_GrupoActividades>(); },
       "Configuración de Grupos de Actividades"},
  };
  // For each item, the click must load its form visible with the expected caption. Clicking every
  // other item while it is open must leave their forms unloaded. Closing it must then unload it
  // and clear Publico::vg_VentanaAbierta.
  for (const Item& item : items) {
    SCOPED_TRACE(item.caption);
    ASSERT_TRUE(item.menu.Enabled());
    ASSERT_TRUE(driver_.clickMenu(item.menu));
    forms::Form& abierta = item.ventana();
    ASSERT_TRUE(abierta.isLoaded());
    EXPECT_EQ(abierta.Caption(), item.caption);
    EXPECT_TRUE(abierta.Visible());
    // While it is open the other items do nothing.
    for (const Item& otro : items) {
      // Items are compared by address so the open item is not clicked again.
      if (&otro.menu == &item.menu) continue;
      driver_.clickMenu(otro.menu);
      EXPECT_FALSE(otro.ventana().isLoaded()) << otro.caption;
    }
    // The answer is registered before close because closing asks "Desea Salir de la Ventana?", and
    // the yes answer lets the window go.
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.close(abierta);
    EXPECT_FALSE(abierta.isLoaded());
    EXPECT_FALSE(Publico::vg_VentanaAbierta);
  }
}

}  // namespace
