// The demo installation as the main window finds it when the demo users sign in.
#include <gtest/gtest.h>

#include "core/frm_admon_zentrolia.h"
#include "core/frm_carta_responsiva.h"
#include "core/frm_lista_cambios.h"
#include "core/frm_usuario.h"
#include "core/reloj.h"
#include "tests/mainwin/fixture.h"
#include "tests/support/demo.h"

namespace {

// Fixture for the demo database rather than the MainWindow fixture: it loads the demo installation
// into database_, makes every other-area item reachable and records the plan-expiry calls.
// TearDown undoes the registrations and the sign-in so that the next test starts clean.
class DemoMainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    zen::testing::AbreDemo(database_);
    // The handlers are empty because only their presence matters here. The permission tests show
    // that an item whose window is not registered stays disabled whatever its grant.
    for (const std::string& item : zen::testing::itemsConVentana()) VentanasMenu::Registra(item, [] {});
    // Collects each agent number that the main window hands to the stale-plans window while it
    // loads, so a test can check who got the list and how often.
    VentanasMenu::RegistraPlanesVencidos([this](std::int16_t agente) { vencidos_.push_back(agente); });
  }
  void TearDown() override {
    // Registrations live in VentanasMenu beyond this object, so they are dropped here before the
    // login state is reset.
    VentanasMenu::Olvida();
    core::resetLoginState();
  }

  frm_Zentrolia& abre(const std::string& usuario) {
    // The user must be set before Show, because the load reads vg_Usuario to apply permissions.
    Publico::vg_Usuario = usuario;
    // The splash is modal and blocks the load. Advancing the simulated clock by 3000 ms lets it
    // close so that Show can go on.
    driver_.onModal<frmSplash>([this](frmSplash&) { driver_.advance(3000); });
    auto& w = forms::get<frm_Zentrolia>();
    w.Show();
    return w;
  }
  // A NULL result becomes the text "(null)", which keeps it apart from an empty string in the
  // comparisons.
  std::string scalar(const std::string& sql) const { return database_.scalar(sql).value_or("(null)"); }

  zen::testing::TestDatabase database_;
  forms::testing::Driver driver_;
  std::vector<std::int16_t> vencidos_;
};

TEST_F(DemoMainWindow, TheSalespersonFindsHisStalePlanAndTheHousekeepingRuns) {
  auto& w = abre("VENTAS1");
  // Exactly one call, for agent 12. An empty vector would mean the check ran but found nothing
  // stale.
  EXPECT_EQ(vencidos_, std::vector<std::int16_t>{12});
  // After sign-in, unit 1002 has its agent and days reset to 0/0, while 1003 keeps 12/5.
  EXPECT_EQ(scalar("SELECT agente || '/' || diasapart FROM v_unidade WHERE numinv2 = 1002"), "0/0");
  EXPECT_EQ(scalar("SELECT agente || '/' || diasapart FROM v_unidade WHERE numinv2 = 1003"), "12/5");
  // string_agg joins one status character per note row in id order, so "BAA" fixes both the values
  // and their order.
  EXPECT_EQ(scalar("SELECT string_agg(status::text, '' ORDER BY id) FROM g_notas_version"), "BAA");
  for (forms::Menu* m : {&w.DM02, &w.DM06, &w.DM11, &w.DR05, &w.DC05, &w.MisReportes, &w.I006})
    EXPECT_TRUE(m->Enabled()) << m->Name();
  for (forms::Menu* m : {&w.DC01, &w.DC06, &w.DM04, &w.DM05, &w.DM15, &w.DR11, &w.DM14})
    EXPECT_FALSE(m->Enabled()) << m->Name();
  // The whole sign-in ran without showing any message box.
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(DemoMainWindow, EachManagerSeesHisOwnMenus) {
  auto& w = abre("GTEVTAS");
  // The manager gets no stale-plans call.
  EXPECT_TRUE(vencidos_.empty());
  EXPECT_TRUE(w.DM04.Enabled());
  EXPECT_TRUE(w.DC01.Enabled());
  EXPECT_TRUE(w.MisReportes.Enabled());
  EXPECT_FALSE(w.DM05.Enabled());
  EXPECT_FALSE(w.DM02.Enabled());
}

// The core's own windows of the menu, each with a demo user whose permissions reach it.

TEST_F(DemoMainWindow, TheSalespersonReadsTheNoticesInForceAndTheirDocuments) {
  // Level 5 is set before opening, so the notices window hides the add command, which needs level
  // 1.
  Publico::vg_Nivel = 5;
  auto& w = abre("VENTAS1");
  ASSERT_TRUE(driver_.clickMenu(w.mnu_avisos));
  auto& avisos = forms::instance<frm_lista_cambios>();
  EXPECT_FALSE(avisos.Command1[0].Visible()) << "only level 1 adds notices";
  ASSERT_EQ(avisos.TDBList1.rowCount(), 2);
  EXPECT_EQ(avisos.TDBList1.Array()->Value(0, 1).toString(), "Carta Responsiva en línea");
  // Choosing row 0 and then clicking the download label opens that notice's document, and the
  // driver records its target.
  ASSERT_TRUE(driver_.choose(avisos.TDBList1, 0));
  ASSERT_TRUE(driver_.click(avisos.lbl_descarga));
  EXPECT_EQ(driver_.openedDocuments().back().target, "https://www.velquor.mx/manuales/zentrolia-carta.pdf");
}

TEST_F(DemoMainWindow, TheAccessRequestOffersTheDesksProfilesAndItsCsa) {
  auto& w = abre("VENTAS1");
  ASSERT_TRUE(driver_.clickMenu(w.mnu_carta));
  auto& carta = forms::instance<frm_carta_responsiva>();
  EXPECT_EQ(carta.lbl_Modulo.Caption(), "VENTAS ZENTROLIA");
  EXPECT_EQ(carta.lbl_csa.Caption(), "MARTA RUIZ HERNANDEZ");
  std::vector<std::string> perfiles;
  // The profiles are read in the combo's own order, so the expected list checks their order as
  // well as their text.
  for (int i = 0; i < carta.cmb_Perfil.ListCount(); ++i) perfiles.push_back(carta.cmb_Perfil.List(i));
  EXPECT_EQ(perfiles, (std::vector<std::string>{"15 - ADMINISTRADOR DE VENTAS", "10 - ASESOR DE VENTAS",
                                                "12 - COORDINADOR DE PISO"}));
}

TEST_F(DemoMainWindow, TheSalesManagerFindsThePlansOfACustomer) {
  auto& w = abre("GTEVTAS");
  ASSERT_TRUE(w.DM07.Enabled());
  // DM07 asks for identification first. The handler fills the modal, and the trailing newline in
  // the password submits it.
  driver_.onModal<frm_Usuario>([this](frm_Usuario& u) {
    driver_.type(u.txt_Usuario, "GTEVTAS");
    driver_.type(u.txt_password, "gerente1\n");
  });
  ASSERT_TRUE(driver_.clickMenu(w.DM07));
  auto& admon = forms::instance<frm_Admon_Zentrolia>();
  ASSERT_TRUE(admon.isShown());
  // The second criterion option selects the search by customer text, which is typed next.
  ASSERT_TRUE(driver_.click(admon.opt_Criterio[1]));
  ASSERT_TRUE(driver_.type(admon.txt_cliente, "perez"));
  ASSERT_TRUE(driver_.click(admon.cmd_buscar));
  // One operation matches "perez", and column 3 of its row holds the vehicle description.
  ASSERT_EQ(admon.listOperaciones.rowCount(), 1);
  EXPECT_EQ(admon.listOperaciones.Array()->Value(0, 3).toString(), "RIO SEDAN LX TM");
  EXPECT_TRUE(admon.cmd_Modificar.Enabled());
}

}  // namespace
