// The catalogue items of the main menu over the demo installation: the sales manager opens each
// of DC01 to DC05 and finds its window with the demo's rows in it.
#include <gtest/gtest.h>

#include <string>

#include "catalogs/agentes.h"
#include "catalogs/catalogos_impresos.h"
#include "catalogs/frm_cat_presen_vent.h"
#include "catalogs/frm_listprecio.h"
#include "catalogs/ventanas.h"
#include "core/frm_splash.h"
#include "core/frm_zentrolia.h"
#include "core/login_state.h"
#include "core/reloj.h"
#include "core/ventanas_menu.h"
#include "platform/forms/testing/driver.h"
#include "tests/support/test_database.h"
#include "tests/support/demo.h"

namespace {

// Each test runs over the demo installation opened into database_, with the catalogue windows
// registered before the main window is shown; TearDown forgets the menu's windows and resets the
// login state, so no test inherits another's windows or signed-in user.
class MenuCatalogos : public ::testing::Test {
 protected:
  void SetUp() override {
    zen::testing::AbreDemo(database_);
    // The expired-plans hook gets a callback that ignores the number it receives, so whatever
    // calls it does nothing during these tests.
    VentanasMenu::RegistraPlanesVencidos([](std::int16_t) {});
    catalogs::RegistraVentanas();
  }
  void TearDown() override {
    VentanasMenu::Olvida();
    core::resetLoginState();
  }
  // The user is set before the main window is shown, so the window comes up for that user.
  frm_Zentrolia& entra(const std::string& usuario) {
    Publico::vg_Usuario = usuario;
    // The splash is modal; the handler advances the driver's clock by 3000 while it is open, so
    // the test does not wait in real time for it.
    driver_.onModal<frmSplash>([this](frmSplash&) { driver_.advance(3000); });
    auto& w = forms::get<frm_Zentrolia>();
    w.Show();
    return w;
  }

  zen::testing::TestDatabase database_;
  forms::testing::Driver driver_;
};

TEST_F(MenuCatalogos, TheSalesManagerOpensEachCatalogueWindowWithTheDemoRows) {
  auto& w = entra("GTEVTAS");
  // The failure message names the menu item, so a disabled item is identified among the five.
  for (forms::Menu* m : {&w.DC01, &w.DC02, &w.DC03, &w.DC04, &w.DC05}) EXPECT_TRUE(m->Enabled()) << m->Name();

  ASSERT_TRUE(driver_.clickMenu(w.DC01));
  auto& agentes = forms::instance<Agentes>();
  EXPECT_TRUE(agentes.Visible());
  EXPECT_GE(agentes.Agent.ListCount(), 2);
  driver_.click(agentes.Command4);

  ASSERT_TRUE(driver_.clickMenu(w.DC02));
  auto& modelos = forms::instance<Modelos>();
  EXPECT_TRUE(modelos.Visible());
  EXPECT_GE(modelos.models.ListCount(), 3);  // the demo models of this model year
  driver_.pressEscape(modelos);

  ASSERT_TRUE(driver_.clickMenu(w.DC03));
  auto& colores = forms::instance<Colores>();
  EXPECT_TRUE(colores.Visible());
  // The model year is typed as two digits, e.g. 2024 - 2000 gives "24".
  driver_.retype(colores.txt_numeros, std::to_string(core::Hoy().year() - 2000) + "\n");
  EXPECT_GE(colores.lst_colores.ListCount(), 1);  // the first demo model's colours
  driver_.pressEscape(colores);

  ASSERT_TRUE(driver_.clickMenu(w.DC04));
  auto& equipo = forms::instance<frm_cat_presen_vent>();
  EXPECT_TRUE(equipo.Visible());
  EXPECT_TRUE(Publico::vg_VentanaAbierta);
  driver_.type(equipo.txt_catalogos[0], "rio\t");
  driver_.type(equipo.txt_catalogos[1], "s\t");
  EXPECT_EQ(equipo.frm_catalogos[1].Caption(), "Existe");
  EXPECT_EQ(equipo.TDBGrid1.Array()->Count(1), 2);
  driver_.pressEscape(equipo);
  // The confirmation is expected only for the second Escape; its Yes closes the window, which is
  // why vg_VentanaAbierta is false afterwards.
  driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
  driver_.pressEscape(equipo);
  EXPECT_FALSE(Publico::vg_VentanaAbierta);

  ASSERT_TRUE(driver_.clickMenu(w.DC05));
  auto& precios = forms::instance<frm_ListPrecio>();
  EXPECT_TRUE(precios.Visible());
  driver_.retype(precios.numeros[0], "1\t");
  EXPECT_EQ(precios.frm_encabezado.Caption(), "Existe");
  driver_.pressEscape(precios);
  // Escape unloads the price-list window, not just hides it.
  EXPECT_FALSE(precios.isLoaded());
}

}  // namespace
