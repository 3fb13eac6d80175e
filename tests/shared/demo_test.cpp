// The demo installation that the run command's database holds.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/g_empresas.h"
#include "core/g_usuarios.h"
#include "core/parametros.h"
#include "core/publico.h"
#include "core/v_parame.h"
#include "tests/shared/fixture.h"

namespace {

// Before each test the shared fixture resets the login state and opens a fresh database, and
// loadDemo then fills that database with the demo rows. Each test therefore reads the demo
// installation as it was just loaded.
class DemoData : public zen::testing::SharedDatabase {
 protected:
  void SetUp() override {
    SharedDatabase::SetUp();
    database_.loadDemo();
  }
};

}  // namespace

TEST_F(DemoData, EachUserSignsInWithTheKnownPassword) {
  struct Usuario {
    const char* id;
    const char* password;
    const char* perfil;
  } usuarios[] = {
      {"ADMIN", "admin123", "01"},
      {"VENTAS1", "ventas1", "10"},
      {"GTEVTAS", "gerente1", "02"},
      {"GTECRED", "credito1", "05"},
  };
  g_usuarios u;
  // For each demo user, the stored password must match the encrypted known password and must
  // differ from the encrypted password with one extra character. The second check fails if the
  // stored value matches any input.
  for (const auto& c : usuarios) {
    ASSERT_TRUE(u.Trae(c.id)) << c.id;
    EXPECT_EQ(u.password, Publico::EncriptaPassword(c.password)) << c.id;
    EXPECT_NE(u.password, Publico::EncriptaPassword(std::string(c.password) + "x")) << c.id;
    EXPECT_EQ(u.Status, "A");
    // Every demo user must list module D among its modules.
    EXPECT_NE(u.modulos.find('D'), std::string::npos) << c.id;
    EXPECT_EQ(u.Cve_Perfil, c.perfil);
    EXPECT_GT(u.fecalta, u.TraeFecha()) << c.id;
    EXPECT_GT(u.Vigencia, u.TraeFecha()) << c.id;
  }
}

// Reads company 1, the version of module D, the sales settings and the parameter rows.
TEST_F(DemoData, HoldsCompanyOneItsVersionTheSalesSettingsAndEveryParameterRow) {
  Publico::vg_Empresa->Trae(1);
  EXPECT_EQ(Publico::vg_Empresa->RazonSoc, "AUTOMOTRIZ VELQUOR DEL BAJIO, S.A. DE C.V.");
  EXPECT_EQ(Publico::vg_Empresa->Tipdis, "G") << "the text import loads prospects; no maker is notified";
  EXPECT_EQ(Publico::vg_Empresa->traeVERSION("D"), "1.0.0");
  v_parame p;
  p.Trae();
  EXPECT_EQ(p.ReqProspecto, "N");
  // The count of active rows pins the demo's parameter set, so an added or dropped active
  // parameter makes this test fail.
  EXPECT_EQ(database_.scalar("SELECT count(*) FROM g_parame WHERE status = 'A'"), "17");
  EXPECT_EQ(Parametros::TraeDiasVencidos(), 15);
  EXPECT_EQ(Parametros::TraeLigaVersion(), "http://127.0.0.1:8470/zentrolia/");
  EXPECT_TRUE(Parametros::ValidacionSATApagada());
}
