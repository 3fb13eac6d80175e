// Signing in through the login window: the installation, the two ways of connecting, the checks
// of the user and the account, and the main window that the sign-in ends in.
#include "core/frm_inicio_ventas.h"

#include <gtest/gtest.h>

#include "core/frm_zentrolia.h"
#include "core/g_empresas.h"
#include "tests/login/login_fixture.h"

namespace {

using zen::testing::UsuarioPrueba;

class Login : public zen::testing::LoginFixture {};

}  // namespace

// Signing in with the user's own database account. The checks cover the caption, which is built
// from App::Major and App::Minor; the printer list; the session globals that sign-in fills in; and
// the open connection, which must really run as PRUEBA and not as a shared account.
TEST_F(Login, TheUsersOwnDatabaseLogInOpensTheMainWindowAndClosesTheLogin) {
  Usuario({.nivel = 4});
  auto& w = Inicia();
  EXPECT_FALSE(w.List1.Visible()) << "one installation: nothing to choose";
  Ingresa("PRUEBA", "clave1");

  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_FALSE(LoginAbierto());
  ASSERT_TRUE(Principal());
  // ended() stays false: closing the login window does not end the program once the main window
  // exists.
  EXPECT_FALSE(driver_.ended());
  auto& principal = forms::instance<frm_Zentrolia>();
  EXPECT_EQ(principal.Caption(), " Modulo de Zentrolia - V. 1.9 Rev. " + std::to_string(App::Major) + "." +
                                     std::to_string(App::Minor) +
                                     " - AUTOMOTRIZ DE PRUEBA, S.A. Usuario: USUARIO DE PRUEBA");
  ASSERT_EQ(principal.cbo_impresoras.ListCount(), 2);
  EXPECT_EQ(principal.cbo_impresoras.List(0), "HP LaserJet");
  EXPECT_EQ(principal.cbo_impresoras.ListIndex(), 0);
  EXPECT_EQ(Publico::vg_Empresa->Compania, 1);
  EXPECT_EQ(Publico::vg_Empresa->RazonSoc, "AUTOMOTRIZ DE PRUEBA, S.A.");
  EXPECT_EQ(Publico::vg_ModoConexion, 1);
  EXPECT_EQ(Publico::vg_ArchivoConfig, "MATRIZ.CFG");
  EXPECT_EQ(Publico::vg_Nivel, 4);
  EXPECT_EQ(Publico::vg_Usuario, "PRUEBA");
  EXPECT_EQ(ConfiVelquor::vg_RutaReportes, "/srv/reportes");
  ASSERT_TRUE(Publico::vg_Conexion->isOpen());
  EXPECT_EQ(Publico::vg_Conexion->openResultset("SELECT current_user").value(0).toString(), "PRUEBA");
  // The server date global is compared, as a serial, with current_date read on the same
  // connection.
  EXPECT_EQ(Publico::vg_FechaServidor.serial(),
            Publico::vg_Conexion->openResultset("SELECT current_date").value(0).toDate().serial());
  // The main window was shown once and the login went away after it.
  const auto& log = driver_.desktop().windowLog;
  // Exactly one show rules out the main window being shown twice.
  EXPECT_EQ(std::count(log.begin(), log.end(), "show frm_Zentrolia"), 1);
  const auto muestra = std::find(log.begin(), log.end(), "show frm_Zentrolia");
  // The search for the unload starts at the show, so this checks the order of the two events and
  // not just that both happened.
  EXPECT_NE(std::find(muestra, log.end(), "unload frm_inicio_ventas"), log.end());
}

// SINROL has no database role of its own. Even the failed first attempt already runs in mode 2, so
// the password is checked on the configured account. After the right password, the session's
// current_user is kServicio, not the id.
TEST_F(Login, AnIdTheDatabaseRefusesSignsInThroughTheConfiguredAccountAndStillNeedsItsPassword) {
  Usuario({.id = "SINROL", .password = "propia"});
  Inicia();
  // Scripts the reply to the message box expected next and names the prompt it must carry.
  driver_.answer(forms::vbOK, "Contraseña Inválida...");
  Ingresa("SINROL", "otra");
  EXPECT_EQ(Publico::vg_ModoConexion, 2) << "the password was checked on the configured account's connection";
  // A wrong password leaves the login open for another try.
  EXPECT_TRUE(LoginAbierto());

  Ingresa("SINROL", "propia");
  ASSERT_TRUE(Principal());
  EXPECT_EQ(Publico::vg_ModoConexion, 2);
  EXPECT_EQ(Publico::vg_Conexion->openResultset("SELECT current_user").value(0).toString(), kServicio);
}

TEST_F(Login, WhenNeitherConnectionWorksTheErrorIsShownAndTheWindowWaitsEmpty) {
  // Each case points the MATRIZ installation at a data source and database that cannot connect,
  // then tries once in the same open window.
  struct Caso {
    const char* nombre;
    const char* dsn;
    const char* base;
    const char* dice;  // part of the driver's message
  } casos[] = {
      {"no database user for the data source", kServicioSinRol, "", "zen_sinrol"},
      {"the configured database does not exist", kServicio, "no_existe", "no_existe"},
  };
  Usuario({});
  auto& w = Inicia();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The installation is rewritten between attempts, so each attempt must read it again to fail
    // with its own message.
    Instalacion("MATRIZ", c.dsn, c.base);
    driver_.answer(forms::vbOK);
    Ingresa("SINROL", "clave1");
    const auto& caja = driver_.lastBox();
    EXPECT_NE(caja.prompt.find(c.dice), std::string::npos) << caja.prompt;
    // The prompt ends with a space and the error's number, which is 0 here. For example, a prompt
    // ending "... zen_sinrol 0".
    EXPECT_EQ(caja.prompt.substr(caja.prompt.size() - 2), " 0") << "the description and the error's number";
    EXPECT_EQ(caja.icon, forms::vbInformation);
    EXPECT_EQ(caja.title, "Velquor");
    EXPECT_EQ(Publico::vg_ModoConexion, 2);
    EXPECT_EQ(w.txt_Usuario.Text(), "");
    EXPECT_EQ(w.txt_contraseña.Text(), "");
    EXPECT_TRUE(w.txt_Usuario.hasFocus());
    EXPECT_FALSE(Publico::vg_Conexion.exists());
    EXPECT_FALSE(Principal());
  }
  // Two cases give two boxes, so a failed attempt is reported once and not once per connection
  // mode.
  EXPECT_EQ(driver_.boxes().size(), 2u) << "one message per attempt";
}

// The password comparison is case-sensitive. The id is kept, the password is emptied and the focus
// moves to the password box.
TEST_F(Login, AWrongPasswordKeepsTheIdAndWaitsForTheRightOne) {
  Usuario({});
  auto& w = Inicia();
  driver_.answer(forms::vbOK, "Contraseña Inválida...");
  Ingresa("PRUEBA", "CLAVE1");  // the case matters
  EXPECT_EQ(driver_.lastBox().icon, forms::vbInformation);
  EXPECT_EQ(driver_.lastBox().title, "Velquor");
  EXPECT_EQ(w.txt_Usuario.Text(), "PRUEBA");
  EXPECT_EQ(w.txt_contraseña.Text(), "");
  EXPECT_TRUE(w.txt_contraseña.hasFocus());
  EXPECT_FALSE(Publico::vg_Conexion.exists());
  EXPECT_FALSE(Principal());

  // The trailing newline submits from the password box with no click.
  driver_.type(w.txt_contraseña, "clave1\n");
  EXPECT_TRUE(Principal());
}

TEST_F(Login, AnUnknownIdEmptiesBothBoxes) {
  Usuario({});
  auto& w = Inicia();
  // Each id, including the two built with quotes, must be refused as unknown with a critical icon,
  // and both boxes must be emptied.
  for (const char* id : {"NADIE", "'or''='", "PRUEBA'-"}) {
    SCOPED_TRACE(id);
    driver_.answer(forms::vbOK, "No existe el usuario indicado");
    Ingresa(id, "clave1");
    EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
    EXPECT_EQ(driver_.lastBox().title, "Velquor");
    EXPECT_EQ(w.txt_Usuario.Text(), "");
    EXPECT_EQ(w.txt_contraseña.Text(), "");
    EXPECT_TRUE(w.txt_Usuario.hasFocus());
    EXPECT_FALSE(Publico::vg_Conexion.exists());
  }
  // An id made to match every row matched none, and renewed nobody's account.
  EXPECT_TRUE(Cierto("SELECT vigencia = current_date + 30 FROM g_paswor WHERE usuario = 'PRUEBA'"));
  EXPECT_FALSE(Principal());
}

// Lower-case letters still grant the module. The no_module_letter refusal below shows that "AGS"
// alone does not.
TEST_F(Login, TheModuleLetterCountsInEitherCase) {
  Usuario({.modulos = "agsd"});
  Inicia();
  Ingresa("PRUEBA", "clave1");
  EXPECT_TRUE(Principal());
}

// An expiry of today still counts as valid. The account_expired_yesterday refusal shows that one
// day earlier does not.
TEST_F(Login, AnAccountThatExpiresTodayStillSignsIn) {
  Usuario({.diasCuenta = 0});
  Inicia();
  Ingresa("PRUEBA", "clave1");
  EXPECT_TRUE(Principal());
}

// ---- Refusals that end the program.

struct Final {
  // Besides naming the case, the name decides whether the validity is compared: only names
  // containing "account" are.
  const char* nombre;
  UsuarioPrueba usuario;
  const char* mensaje;
};

// Makes a failing case print its name instead of the struct's raw bytes.
void PrintTo(const Final& caso, std::ostream* os) { *os << caso.nombre; }

class LoginEnds : public zen::testing::LoginFixture, public ::testing::WithParamInterface<Final> {};

// Each refusal shows its own message with an information icon and ends the program. The main
// window is never loaded.
TEST_P(LoginEnds, WithItsMessageAndWithoutRenewingTheAccount) {
  const Final& c = GetParam();
  Usuario(c.usuario);
  // Read before sign-in so that a renewal during the refused attempt would show as a changed
  // value.
  const std::string antes = Valor("SELECT vigencia::text FROM g_paswor");
  Inicia();
  driver_.answer(forms::vbOK, c.mensaje);
  Ingresa("PRUEBA", "clave1");
  EXPECT_EQ(driver_.lastBox().icon, forms::vbInformation);
  EXPECT_EQ(driver_.lastBox().title, "Velquor");
  EXPECT_TRUE(driver_.ended());
  // ended() without endCalled(): the program finished because its login window closed, not through
  // an explicit End.
  EXPECT_FALSE(driver_.endCalled()) << "the login closed, and with it the program";
  EXPECT_FALSE(forms::isLoaded<frm_Zentrolia>());
  if (std::string(c.nombre).find("account") != std::string::npos) {
    EXPECT_EQ(Valor("SELECT vigencia::text FROM g_paswor"), antes);
  }
}

// A lower-case "a" status is refused like "B". An account that expired yesterday at 23:59 is still
// refused. Empty and null module lists are both refused.
INSTANTIATE_TEST_SUITE_P(
    Refusals, LoginEnds,
    ::testing::Values(
        Final{"blocked", {.status = "B"}, "Tu usuario esta bloqueado, consulta a soporte técnico"},
        Final{"status_in_lower_case", {.status = "a"}, "Tu usuario esta bloqueado, consulta a soporte técnico"},
        Final{"account_expired_yesterday", {.diasCuenta = -1, .horaCuenta = "23:59"},
              "Su Cuenta Ya Caducó, Consulte a Soporte Técnico..."},
        Final{"password_expired_yesterday", {.diasPassword = -1}, "Tu contraseña ya caducó, Consulte a soporte técnico..."},
        Final{"no_module_letter", {.modulos = "AGS"}, "No tiene derechos para utilizar este Módulo.."},
        Final{"empty_modules", {.modulos = ""}, "No tiene derechos para utilizar este Módulo.."},
        Final{"null_modules", {.modulos = std::nullopt}, "No tiene derechos para utilizar este Módulo.."}),
    [](const ::testing::TestParamInfo<Final>& caso) { return std::string(caso.param.nombre); });

// ---- The renewal of the account.

TEST(Renewal, APrivilegedAccountRunsToTheYearsEndOrToJanuarysInDecember) {
  struct Caso {
    int anio, mes, dia;
    int anioVence, mesVence, diaVence;
  } casos[] = {
      {2024, 3, 15, 2024, 12, 31}, {2024, 1, 1, 2024, 12, 31}, {2024, 11, 30, 2024, 12, 31},
      {2024, 12, 1, 2025, 1, 31},  {2024, 12, 31, 2025, 1, 31},
  };
  for (const auto& c : casos) {
    // The time 16:45 is attached to each date, while the expected expiries carry none, so the time
    // of day must not change the result. For example, 2024-11-30 gives 2024-12-31, and 2024-12-01
    // gives 2025-01-31.
    const vb::Date fecha = *vb::Date::fromParts(c.anio, c.mes, c.dia, 16, 45);
    EXPECT_EQ(Ingreso::VigenciaPrivilegiada(fecha), *vb::Date::fromParts(c.anioVence, c.mesVence, c.diaVence))
        << fecha.toString();
  }
  // Only exact two-character profiles count: "1", "03", "10", "" and the padded " 01" and "01 "
  // are all refused.
  for (const char* perfil : {"01", "02", "05", "06"}) EXPECT_TRUE(Ingreso::EsPerfilPrivilegiado(perfil));
  for (const char* perfil : {"", "1", "03", "10", " 01", "01 "}) EXPECT_FALSE(Ingreso::EsPerfilPrivilegiado(perfil));
}

struct Renovacion {
  const char* perfil;
  bool privilegiado;
};

void PrintTo(const Renovacion& caso, std::ostream* os) { *os << "profile '" << caso.perfil << "'"; }

class LoginRenewal : public zen::testing::LoginFixture, public ::testing::WithParamInterface<Renovacion> {};

TEST_P(LoginRenewal, RenewsOnlyTheSignedInAccount) {
  const Renovacion& c = GetParam();
  // A privileged profile expects the year-end date, or January 31 of the next year when signing in
  // in December. Any other profile expects now plus 45 days, with ten minutes allowed for the time
  // the sign-in itself took.
  const std::string condicion =
      c.privilegiado
          ? "vigencia = CASE WHEN extract(month FROM current_date) = 12"
            " THEN make_date(extract(year FROM current_date)::int + 1, 1, 31)"
            " ELSE make_date(extract(year FROM current_date)::int, 12, 31) END"
          : "vigencia BETWEEN localtimestamp + interval '45 days' - interval '10 minutes'"
            " AND localtimestamp + interval '45 days'";
  Usuario({.perfil = c.perfil, .diasCuenta = 3, .horaCuenta = "10:00"});
  // OTRO is also due in three days but does not sign in, so its validity must stay current_date +
  // 3.
  Usuario({.id = "OTRO", .perfil = c.perfil, .diasCuenta = 3});
  Inicia();
  Ingresa("PRUEBA", "clave1");
  EXPECT_TRUE(Principal()) << "a renewed account is not about to expire: no notice";
  EXPECT_TRUE(Cierto("SELECT " + condicion + " FROM g_paswor WHERE usuario = 'PRUEBA'"));
  EXPECT_TRUE(Cierto("SELECT vigencia = current_date + 3 FROM g_paswor WHERE usuario = 'OTRO'"));
}

INSTANTIATE_TEST_SUITE_P(Profiles, LoginRenewal,
                         ::testing::Values(Renovacion{"01", true}, Renovacion{"02", true}, Renovacion{"05", true},
                                           Renovacion{"06", true}, Renovacion{"10", false}, Renovacion{"", false},
                                           Renovacion{"5", false}),
                         [](const ::testing::TestParamInfo<Renovacion>& caso) {
                           const std::string perfil = caso.param.perfil;
                           // An empty profile gets the suffix "empty" so its test name stays
                           // readable and distinct from the others.
                           return "profile_" + (perfil.empty() ? std::string("empty") : perfil);
                         });
