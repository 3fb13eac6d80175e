// The demo installation as the main window finds it when the demo users sign in.
#include <gtest/gtest.h>

#include "core/reloj.h"
#include "tests/mainwin/fixture.h"

namespace {

class DemoMainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetLoginState();
    database_.loadDemo();
    Publico::vg_Conexion->open(zen::testing::TestDatabase::serviceName(), database_.name(),
                               zen::testing::TestDatabase::user(), "");
    Publico::vg_FechaServidor = core::Hoy();
    for (const std::string& item : zen::testing::itemsConVentana()) VentanasMenu::Registra(item, [] {});
    VentanasMenu::RegistraPlanesVencidos([this](std::int16_t agente) { vencidos_.push_back(agente); });
  }
  void TearDown() override {
    VentanasMenu::Olvida();
    core::resetLoginState();
  }

  frm_Zentrolia& abre(const std::string& usuario) {
    Publico::vg_Usuario = usuario;
    driver_.onModal<frmSplash>([this](frmSplash&) { driver_.advance(3000); });
    auto& w = forms::get<frm_Zentrolia>();
    w.Show();
    return w;
  }
  std::string scalar(const std::string& sql) const { return database_.scalar(sql).value_or("(null)"); }

  zen::testing::TestDatabase database_;
  forms::testing::Driver driver_;
  std::vector<std::int16_t> vencidos_;
};

TEST_F(DemoMainWindow, TheSalespersonFindsHisStalePlanAndTheHousekeepingRuns) {
  auto& w = abre("VENTAS1");
  EXPECT_EQ(vencidos_, std::vector<std::int16_t>{12});
  EXPECT_EQ(scalar("SELECT agente || '/' || diasapart FROM v_unidade WHERE numinv2 = 1002"), "0/0");
  EXPECT_EQ(scalar("SELECT agente || '/' || diasapart FROM v_unidade WHERE numinv2 = 1003"), "12/5");
  EXPECT_EQ(scalar("SELECT string_agg(status::text, '' ORDER BY id) FROM g_notas_version"), "BA");
  for (forms::Menu* m : {&w.DM02, &w.DM06, &w.DM11, &w.DR05, &w.DC05, &w.MisReportes, &w.I006})
    EXPECT_TRUE(m->Enabled()) << m->Name();
  for (forms::Menu* m : {&w.DC01, &w.DC06, &w.DM04, &w.DM05, &w.DM15, &w.DR11, &w.DM14})
    EXPECT_FALSE(m->Enabled()) << m->Name();
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(DemoMainWindow, EachManagerSeesHisOwnMenus) {
  auto& w = abre("GTEVTAS");
  EXPECT_TRUE(vencidos_.empty());
  EXPECT_TRUE(w.DM04.Enabled());
  EXPECT_TRUE(w.DC01.Enabled());
  EXPECT_TRUE(w.MisReportes.Enabled());
  EXPECT_FALSE(w.DM05.Enabled());
  EXPECT_FALSE(w.DM02.Enabled());
}

}  // namespace
