// The notices the sign-in shows on its way: the account about to expire and the password about
// to age, each blinking and closing itself after nine seconds.
#include <gtest/gtest.h>

#include "core/frm_pass_caduco.h"
#include "core/frm_pass_cambio.h"
#include "tests/login/login_fixture.h"

namespace {

using zen::testing::UsuarioPrueba;

// Fixture for the sign-in notices; it adds only the trigger below to the shared login setup.
class Avisos : public zen::testing::LoginFixture {
 protected:
  // The account keeps the validity its administrators gave it: sign-ins do not move it.
  void ConservaVigencia() {
    // The BEFORE UPDATE trigger copies the old vigencia over the new one, so any update of that
    // column succeeds but leaves it as Usuario wrote it. Tests that check the account notice call
    // this before Usuario and Inicia, so the days shown come from the value the test chose.
    database_.exec(
        "CREATE FUNCTION conserva_vigencia() RETURNS trigger LANGUAGE plpgsql AS"
        " $$ BEGIN NEW.vigencia := OLD.vigencia; RETURN NEW; END $$;"
        "CREATE TRIGGER conserva_vigencia BEFORE UPDATE OF vigencia ON g_paswor"
        " FOR EACH ROW EXECUTE FUNCTION conserva_vigencia()");
  }
};

// Builds the exact caption expected on the account notice; the days go in as text so that
// fractions such as "9.5" can be compared.
std::string AvisoCuenta(const std::string& dias) {
  return "Tu cuenta esta próxima a caducar, te quedan " + dias +
         " días. Comunícate a soporte técnico para tramitar la extensión de vigencia. Si tu cuenta llega a caducar "
         "te harás acreedor a una penalización.";
}

// Builds the exact caption expected on the password notice, with the days inserted as text.
std::string AvisoPassword(const std::string& dias) {
  return "Tu contraseña debe de ser cambiada, te quedan " + dias +
         " días. Si tu contraseña llega a caducar te harás acreedor a una penalización.";
}

}  // namespace

// The handler is registered before Ingresa because the notice opens in the middle of the sign-in,
// and the checks have to run while it is still up.
TEST_F(Avisos, AnAccountWithNineDaysLeftBlinksItsNoticeForNineSecondsThenTheSignInGoesOn) {
  ConservaVigencia();
  Usuario({.diasCuenta = 9});
  Inicia();
  bool visto = false;
  driver_.onModal<frm_pass_caduco>([&](frm_pass_caduco& aviso) {
    visto = true;
    EXPECT_EQ(aviso.Etiqueta.Caption(), AvisoCuenta("9"));
    EXPECT_FALSE(Principal()) << "the main window waits for the notice";
    // The colour alternates every 500 ms: unchanged at 499 ms, red at 500, vbActiveBorder at 1000,
    // red again at 1500.
    const std::int32_t inicial = aviso.BackColor();
    driver_.advance(499);
    EXPECT_EQ(aviso.BackColor(), inicial);
    driver_.advance(1);
    EXPECT_EQ(aviso.BackColor(), forms::vbRed) << "the first change, half a second in, is to red";
    driver_.advance(500);
    EXPECT_EQ(aviso.BackColor(), forms::vbActiveBorder);
    driver_.advance(500);
    EXPECT_EQ(aviso.BackColor(), forms::vbRed);

    // Writing to support starts a message and leaves the notice up.
    driver_.click(aviso.Command1);
    // The one document opened is a mailto built from the correo of the company row that the
    // fixture inserts.
    ASSERT_EQ(driver_.openedDocuments().size(), 1u);
    EXPECT_EQ(driver_.openedDocuments()[0].target, "mailto:soporte@prueba.mx");
    EXPECT_TRUE(aviso.isShown());

    // 1500 ms have passed so far; 7499 more brings it to 8999 and the notice is still up, and the
    // next millisecond reaches 9000 and unloads it.
    driver_.advance(7499);
    EXPECT_TRUE(aviso.isShown());
    driver_.advance(1);
    EXPECT_FALSE(aviso.isLoaded()) << "nine seconds after its load";
  });
  Ingresa("PRUEBA", "clave1");
  EXPECT_TRUE(visto);
  EXPECT_TRUE(Principal());
  // No message box appeared anywhere in the sign-in.
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(Avisos, EscapeClosesTheAccountNoticeBeforeItsTime) {
  ConservaVigencia();
  Usuario({.diasCuenta = 9});
  Inicia();
  bool visto = false;
  driver_.onModal<frm_pass_caduco>([&](frm_pass_caduco& aviso) {
    visto = true;
    driver_.advance(1000);
    ASSERT_TRUE(aviso.isShown());
    // pressEscape returns true only when the window handled the key; the notice is already gone
    // when it returns.
    ASSERT_TRUE(driver_.pressEscape(aviso));
    EXPECT_FALSE(aviso.isLoaded());
  });
  Ingresa("PRUEBA", "clave1");
  EXPECT_TRUE(visto);
  EXPECT_TRUE(driver_.openedDocuments().empty()) << "no message to support was started";
  EXPECT_TRUE(Principal());
}

TEST_F(Avisos, TheDaysLeftCarryTheValiditysTimeOfDay) {
  ConservaVigencia();
  Usuario({.diasCuenta = 9, .horaCuenta = "12:00"});
  Inicia();
  driver_.onModal<frm_pass_caduco>([&](frm_pass_caduco& aviso) {
    // Nine days plus a validity time of 12:00 is half a day more, so the notice shows 9.5.
    EXPECT_EQ(aviso.Etiqueta.Caption(), AvisoCuenta("9.5"));
    // Unloading here lets the sign-in go on without waiting out the nine seconds.
    aviso.Unload();  // closed by the person before its time
  });
  Ingresa("PRUEBA", "clave1");
  EXPECT_TRUE(Principal());
}

TEST_F(Avisos, TenDaysLeftOnTheAccountShowNoNotice) {
  ConservaVigencia();
  // Ten days is the first value that shows no notice; nine, in the first test, shows one.
  Usuario({.diasCuenta = 10});
  Inicia();
  Ingresa("PRUEBA", "clave1");  // a notice shown here would fail the test: nobody expects it
  EXPECT_TRUE(Principal());
}

TEST_F(Avisos, WritingToSupportWithNoCompanyRowDoesNothing) {
  ConservaVigencia();
  Usuario({.diasCuenta = 2});
  Inicia();
  driver_.onModal<frm_pass_caduco>([&](frm_pass_caduco& aviso) {
    // The company row is deleted only after the notice is up, so the notice itself was already
    // built from it.
    database_.exec("DELETE FROM daempres");
    driver_.click(aviso.Command1);
    EXPECT_TRUE(driver_.openedDocuments().empty());
    EXPECT_TRUE(driver_.boxes().empty());
    // Waiting out the nine seconds lets the notice close itself so the sign-in can continue.
    driver_.advance(9000);
  });
  Ingresa("PRUEBA", "clave1");
  // The sign-in goes on to the main window, company 1 or not.
  EXPECT_TRUE(Principal());
}

// One password-ageing case: the profile, the days until fecalta, and the days expected in the
// notice.
struct Envejecimiento {
  const char* nombre;
  const char* perfil;
  int diasPassword;
  const char* dias;  // the notice's days; nullptr: no notice
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const Envejecimiento& caso, std::ostream* os) { *os << caso.nombre; }

class PasswordAgeing : public zen::testing::LoginFixture, public ::testing::WithParamInterface<Envejecimiento> {};

// Profile "10" is asked at 14 days and not at 15, and an empty profile is asked on its last day.
// Profiles "02" and "06" are never asked, whether already expired or about to expire.
TEST_P(PasswordAgeing, AnOrdinaryProfileIsAskedToChangeItsPasswordWithinFourteenDays) {
  const Envejecimiento& c = GetParam();
  Usuario({.perfil = c.perfil, .diasPassword = c.diasPassword});
  Inicia();
  if (c.dias) {
    driver_.onModal<frm_pass_cambio>([&](frm_pass_cambio& cambio) {
      EXPECT_EQ(cambio.Etiqueta.Caption(), AvisoPassword(c.dias));
      // The id field holds "prueba" in lower case, as Ingresa typed it.
      EXPECT_EQ(cambio.txt_catalogos[0].Text(), "prueba") << "the id as typed";
      EXPECT_TRUE(cambio.fraMainFrame.Visible());
      EXPECT_FALSE(cambio.Frame1.Visible());
      driver_.advance(500);
      EXPECT_EQ(cambio.BackColor(), forms::vbRed);
      // 500 + 8499 = 8999 ms, one short of the nine seconds that close the notice.
      driver_.advance(8499);
      EXPECT_TRUE(cambio.isShown());
      driver_.advance(1);
      EXPECT_FALSE(cambio.isLoaded());
    });
  }
  Ingresa("prueba", "clave1");
  EXPECT_TRUE(Principal());
  EXPECT_TRUE(driver_.boxes().empty());
  // fecalta still holds the value Usuario set, so merely showing the notice wrote nothing.
  EXPECT_TRUE(Cierto("SELECT fecalta = current_date + " + std::to_string(c.diasPassword) + " FROM g_paswor"))
      << "an unanswered notice changes nothing";
}

// The name generator gives each instance a readable test name built from nombre.
INSTANTIATE_TEST_SUITE_P(
    Days, PasswordAgeing,
    ::testing::Values(Envejecimiento{"fourteen_days", "10", 14, "14"}, Envejecimiento{"fifteen_days", "10", 15, nullptr},
                      Envejecimiento{"expires_today", "", 0, "0"},
                      Envejecimiento{"privileged_profile_expired", "02", -1, nullptr},
                      Envejecimiento{"privileged_profile_about_to_expire", "06", 3, nullptr}),
    [](const ::testing::TestParamInfo<Envejecimiento>& caso) { return std::string(caso.param.nombre); });

TEST_F(Avisos, BothNoticesComeInTurnAccountFirst) {
  ConservaVigencia();
  Usuario({.diasPassword = 5, .diasCuenta = 1});
  Inicia();
  std::vector<std::string> orden;
  driver_.onModal<frm_pass_caduco>([&](frm_pass_caduco& aviso) {
    orden.push_back("cuenta");
    EXPECT_EQ(aviso.Etiqueta.Caption(), AvisoCuenta("1"));
    // The account notice closes by its timer and only then does the password notice open.
    driver_.advance(9000);
  });
  driver_.onModal<frm_pass_cambio>([&](frm_pass_cambio& cambio) {
    orden.push_back("password");
    EXPECT_EQ(cambio.Etiqueta.Caption(), AvisoPassword("5"));
    // Command1 asks for the change and Command3 cancels it; the sign-in still reaches the main
    // window.
    driver_.click(cambio.Command1);
    driver_.click(cambio.Command3);  // Cancelar
  });
  Ingresa("PRUEBA", "clave1");
  EXPECT_EQ(orden, (std::vector<std::string>{"cuenta", "password"}));
  EXPECT_TRUE(Principal());
}
