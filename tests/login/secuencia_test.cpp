// The later steps of the sign-in: the forced update, the suite's update procedure, the version
// notes, the first-login employee record, and what a failure does at each stage.
#include <gtest/gtest.h>

#include <string>

#include "core/frm_lista_notasver.h"
#include "core/frm_pass_cambio.h"
#include "tests/login/login_fixture.h"

namespace {

using zen::testing::UsuarioPrueba;

// Adds one helper to LoginFixture for publishing a module version.
class Secuencia : public zen::testing::LoginFixture {
 protected:
  // Sets the version recorded for module 'D'. The sign-in compares it with the running one.
  void PublicaVersion(const std::string& version) {
    database_.exec("UPDATE g_modulos SET version = '" + version + "' WHERE cve_modulo = 'D'");
  }
};

}  // namespace

// ---- The forced update.

TEST_F(Secuencia, AnotherPublishedVersionSendsAnOrdinaryUserToTheDownloadAndEndsTheProgram) {
  // "9.9.9" differs from the running version. The box quotes App::Version, the download address is
  // opened once with the verb Open, End is called at once and the validity is left as it was.
  PublicaVersion("9.9.9");
  Usuario({});
  const std::string antes = Valor("SELECT vigencia::text FROM g_paswor");
  Inicia();
  driver_.answer(forms::vbOK,
                 "Existe una Nueva Versión de este Módulo, Favor de contactar a su Administrador " + App::Version());
  Ingresa("PRUEBA", "clave1");
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_EQ(driver_.lastBox().title, "Velquor");
  ASSERT_EQ(driver_.openedDocuments().size(), 1u);
  EXPECT_EQ(driver_.openedDocuments()[0].target, "http://127.0.0.1:8470/descargas/zentrolia");
  EXPECT_EQ(driver_.openedDocuments()[0].verb, "Open");
  EXPECT_TRUE(driver_.endCalled()) << "at once";
  const auto& log = driver_.desktop().windowLog;
  // Searching the whole log shows that End came before any window was unloaded.
  EXPECT_EQ(std::find(log.begin(), log.end(), "unload frm_inicio_ventas"), log.end()) << "nothing is unloaded first";
  EXPECT_EQ(Valor("SELECT vigencia::text FROM g_paswor"), antes);
}

// With g_parame emptied, the download falls back to the built-in address. Profile "02" is still
// sent to it: only "01" is exempt.
TEST_F(Secuencia, WithoutADownloadRowTheBuiltInAddressIsUsed) {
  PublicaVersion("0");
  database_.exec("DELETE FROM g_parame");
  Usuario({.perfil = "02"});
  Inicia();
  driver_.answer(forms::vbOK);
  Ingresa("PRUEBA", "clave1");
  ASSERT_EQ(driver_.openedDocuments().size(), 1u);
  EXPECT_EQ(driver_.openedDocuments()[0].target, "https://www.velquor.mx/actualizaciones/zentrolia");
  EXPECT_TRUE(driver_.endCalled());
}

// Profile "01" skips the version check entirely: no box and no opened document.
TEST_F(Secuencia, ProfileZeroOneRunsAnyVersion) {
  PublicaVersion("9.9.9");
  Usuario({.perfil = "01"});
  Inicia();
  Ingresa("PRUEBA", "clave1");
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_TRUE(driver_.openedDocuments().empty());
  EXPECT_TRUE(Principal());
}

// ---- The suite's update procedure.

TEST_F(Secuencia, TheUpdateProceduresMessageIsShownOnceAndTheSignInGoesOn) {
  Usuario({});
  // A pending notice for PRUEBA. It is expected exactly once, with an exclamation icon, and the
  // sign-in then reaches the main window.
  database_.exec("INSERT INTO g_actualiza_aviso (usuario, mensaje) VALUES ('PRUEBA', 'Mantenimiento el sábado')");
  Inicia();
  driver_.answer(forms::vbOK, "Mantenimiento el sábado");
  Ingresa("PRUEBA", "clave1");
  EXPECT_EQ(driver_.boxes().size(), 1u);
  EXPECT_EQ(driver_.lastBox().icon, forms::vbExclamation);
  EXPECT_EQ(driver_.lastBox().title, "Velquor");
  EXPECT_TRUE(Principal());
}

// ---- Failures.

TEST_F(Secuencia, AFailureAfterTheUserIsFoundIsReportedOnceAndNothingRunsAgain) {
  // g_actualiza is replaced by a version that bumps the sequence llamadas and then raises.
  // last_value 1 therefore proves it ran exactly once.
  Usuario({});
  // The update procedure counts its calls, then fails.
  database_.exec(
      "CREATE SEQUENCE llamadas;"
      "CREATE OR REPLACE FUNCTION g_actualiza(p_tipo text, p_usuario text, INOUT p_mensaje text)"
      " LANGUAGE plpgsql VOLATILE AS $$ BEGIN PERFORM nextval('llamadas');"
      " RAISE EXCEPTION 'servicio de avisos fuera de linea'; END $$");
  auto& w = Inicia();
  driver_.answer(forms::vbOK, "Ocurrió el siguiente Error: servicio de avisos fuera de linea");
  Ingresa("PRUEBA", "clave1");
  EXPECT_EQ(driver_.boxes().size(), 1u);
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_EQ(driver_.lastBox().title, "Velquor");
  EXPECT_EQ(Valor("SELECT last_value FROM llamadas"), "1") << "the procedure ran once";
  // An error after the user was found does not trigger the retry on the configured account. Mode
  // stays 1 and the window is emptied for a new attempt.
  EXPECT_EQ(Publico::vg_ModoConexion, 1) << "no second pass with the configured account";
  EXPECT_FALSE(Principal());
  EXPECT_TRUE(w.isShown());
  EXPECT_EQ(w.txt_Usuario.Text(), "");
  EXPECT_EQ(w.txt_contraseña.Text(), "");
  EXPECT_TRUE(w.txt_Usuario.hasFocus());
  EXPECT_FALSE(Publico::vg_Conexion.exists());
}

// Pointing PRUEBA's search_path at an empty schema makes the user look-up fail on its own
// connection. The sign-in silently retries as kServicio in mode 2.
TEST_F(Secuencia, AFailedLookUpOfTheUserOnHisOwnConnectionIsRetriedOnTheConfiguredAccount) {
  Usuario({});
  // PRUEBA's own sessions in this database do not see the user table.
  database_.exec("CREATE SCHEMA vacio; ALTER ROLE \"PRUEBA\" IN DATABASE " + database_.name() +
                 " SET search_path = vacio");
  Inicia();
  Ingresa("PRUEBA", "clave1");
  EXPECT_TRUE(driver_.boxes().empty());
  ASSERT_TRUE(Principal());
  EXPECT_EQ(Publico::vg_ModoConexion, 2);
  EXPECT_EQ(Publico::vg_Conexion->openResultset("SELECT current_user").value(0).toString(), kServicio);
}

// The user table refuses updates from the database users named (an SQL array of names).
void NiegaEscritura(zen::testing::TestDatabase& db, const std::string& usuarios) {
  // usuarios is pasted into the function body as an SQL array expression, for example
  // "ARRAY['PRUEBA']". Listed roles get SQLSTATE 42501 (insufficient_privilege) on any update of
  // g_paswor.
  db.exec("CREATE FUNCTION niega() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
          " IF current_user = ANY (" + usuarios + ") THEN"
          "  RAISE EXCEPTION USING ERRCODE = '42501', MESSAGE = 'permiso denegado a la tabla g_paswor';"
          " END IF; RETURN NEW; END $$;"
          "CREATE TRIGGER niega BEFORE UPDATE ON g_paswor FOR EACH ROW EXECUTE FUNCTION niega()");
}

// An account due in three days is renewed at sign-in. PRUEBA may not write it, so the renewal is
// redone on the configured account, giving current_date + 45.
TEST_F(Secuencia, ARenewalHisOwnDatabaseRoleMayNotWriteIsRetriedOnTheConfiguredAccount) {
  Usuario({.diasCuenta = 3});
  NiegaEscritura(database_, "ARRAY['PRUEBA']");
  Inicia();
  Ingresa("PRUEBA", "clave1");
  EXPECT_TRUE(driver_.boxes().empty()) << "nothing is shown before the main window";
  // The renewed validity is far off: no expiry notice (a modal window without a script fails).
  ASSERT_TRUE(Principal());
  EXPECT_EQ(Publico::vg_ModoConexion, 2);
  EXPECT_EQ(Publico::vg_Conexion->openResultset("SELECT current_user").value(0).toString(), kServicio);
  EXPECT_TRUE(Cierto("SELECT vigencia::date = current_date + 45 FROM g_paswor"));
}

// With both roles refused, the driver's text is shown with an information icon, the window is
// emptied and the validity stays at current_date + 3.
TEST_F(Secuencia, ARenewalTheConfiguredAccountMayNotWriteEitherIsReportedAndTheWindowWaits) {
  Usuario({.diasCuenta = 3});
  NiegaEscritura(database_, "ARRAY['PRUEBA', '" + std::string(kServicio) + "']");
  auto& w = Inicia();
  driver_.answer(forms::vbOK);
  Ingresa("PRUEBA", "clave1");
  ASSERT_EQ(driver_.boxes().size(), 1u);
  EXPECT_NE(driver_.lastBox().prompt.find("permiso denegado a la tabla g_paswor"), std::string::npos)
      << driver_.lastBox().prompt;
  EXPECT_EQ(driver_.lastBox().icon, forms::vbInformation);
  EXPECT_EQ(Publico::vg_ModoConexion, 2);
  EXPECT_FALSE(Principal());
  EXPECT_TRUE(w.isShown());
  EXPECT_EQ(w.txt_Usuario.Text(), "");
  EXPECT_FALSE(Publico::vg_Conexion.exists());
  EXPECT_TRUE(Cierto("SELECT vigencia::date = current_date + 3 FROM g_paswor"));
}

// The view's column rota divides by zero only when it is read. The check for pending notes passes,
// while loading the list fails. The error is shown once, the notes window is not left loaded and
// no main window follows.
TEST_F(Secuencia, ANotesWindowThatCannotLoadIsReportedAndClosed) {
  Usuario({});
  // The notes reach the desk through a view one of whose columns cannot be computed: the login's
  // test for notes does not read it, the list of notes does.
  database_.exec(
      "ALTER TABLE g_notas_version RENAME TO notas_guardadas;"
      "CREATE VIEW g_notas_version AS SELECT n.*, 1 / (n.id - n.id) AS rota FROM notas_guardadas n;"
      "INSERT INTO notas_guardadas (modulo, status, fecha, observaciones, vigencia)"
      " VALUES ('D', 'A', current_date, 'NOTA', current_date)");
  auto& w = Inicia();
  driver_.answer(forms::vbOK, "Ocurrió el siguiente Error: division by zero");
  Ingresa("PRUEBA", "clave1");
  EXPECT_EQ(driver_.boxes().size(), 1u);
  EXPECT_FALSE(forms::isLoaded<frm_lista_notasver>());
  EXPECT_FALSE(Principal());
  EXPECT_TRUE(w.isShown());
  EXPECT_TRUE(w.txt_Usuario.hasFocus());
}

// ---- The version notes.

TEST_F(Secuencia, TheNotesInForceAreListedOldestFirstUntilAccepted) {
  Usuario({});
  // Only rows for module D, with status A and a validity of today or later, are listed, ordered by
  // fecha. MARZO's validity of today still counts; the expired, other-module and blocked rows do
  // not.
  database_.exec(
      "INSERT INTO g_notas_version (modulo, status, fecha, titulo, observaciones, vigencia) VALUES"
      " ('D', 'A', DATE '2024-03-01', 'T', 'MARZO', current_date),"
      " ('D', 'A', DATE '2024-01-01', 'T', 'ENERO', current_date + 10),"
      " ('D', 'A', DATE '2024-02-01', 'T', 'FEBRERO', current_date + 10),"
      " ('D', 'A', DATE '2024-04-01', 'T', 'VENCIDA AYER', current_date - 1),"
      " ('G', 'A', DATE '2024-01-15', 'T', 'OTRO MODULO', current_date + 10),"
      " ('D', 'B', DATE '2024-01-20', 'T', 'BLOQUEADA', current_date + 10)");
  Inicia();
  // The handler runs while the notes window is shown modally. The main window must not exist yet,
  // and clicking accept releases the sign-in.
  driver_.onModal<frm_lista_notasver>([&](frm_lista_notasver& notas) {
    EXPECT_EQ(notas.Caption(), "Notas Versión");
    EXPECT_EQ(notas.list_Notas.ColumnCaption(0), "Observaciones");
    std::vector<std::string> lista;
    for (int r = 0; r < notas.list_Notas.rowCount(); ++r) lista.push_back(notas.list_Notas.itemText(r));
    EXPECT_EQ(lista, (std::vector<std::string>{"ENERO", "FEBRERO", "MARZO"}));
    EXPECT_FALSE(Principal());
    driver_.click(notas.cmd_aceptar);
  });
  Ingresa("PRUEBA", "clave1");
  EXPECT_FALSE(forms::isLoaded<frm_lista_notasver>());
  EXPECT_TRUE(Principal());
}

// The keys that accept the notes from their list: Enter (the default button), Escape (the cancel
// button) and the letter of "&Aceptar".
class NotesKeys : public zen::testing::LoginFixture, public ::testing::WithParamInterface<const char*> {};

// Whichever key is given, the list starts with the focus and the window must be unloaded after the
// key.
TEST_P(NotesKeys, AcceptTheNotesAndTheSignInGoesOn) {
  Usuario({});
  database_.exec("INSERT INTO g_notas_version (modulo, status, fecha, titulo, observaciones, vigencia) VALUES"
                 " ('D', 'A', DATE '2024-03-01', 'T', 'MARZO', current_date)");
  Inicia();
  bool vistas = false;
  driver_.onModal<frm_lista_notasver>([&](frm_lista_notasver& notas) {
    vistas = true;
    EXPECT_TRUE(notas.list_Notas.hasFocus());
    const std::string tecla = GetParam();
    if (tecla == "Enter") {
      EXPECT_TRUE(driver_.pressEnter(notas));
    } else if (tecla == "Escape") {
      EXPECT_TRUE(driver_.pressEscape(notas));
    } else {
      // 'a' is the access key of "&Aceptar".
      EXPECT_TRUE(driver_.accessKey(notas, 'a'));
    }
    EXPECT_FALSE(notas.isLoaded());
  });
  Ingresa("PRUEBA", "clave1");
  EXPECT_TRUE(vistas);
  EXPECT_FALSE(forms::isLoaded<frm_lista_notasver>());
  EXPECT_TRUE(Principal());
}

INSTANTIATE_TEST_SUITE_P(Keys, NotesKeys, ::testing::Values("Enter", "Escape", "AltA"),
                         [](const ::testing::TestParamInfo<const char*>& tecla) { return std::string(tecla.param); });

// A blocked note alone still makes the list open, but with no rows. Closing it with the window's
// close lets the sign-in go on.
TEST_F(Secuencia, ABlockedNoteAloneOpensAnEmptyList) {
  Usuario({});
  database_.exec("INSERT INTO g_notas_version (modulo, status, observaciones, vigencia)"
                 " VALUES ('D', 'B', 'BLOQUEADA', current_date + 1)");
  Inicia();
  driver_.onModal<frm_lista_notasver>([&](frm_lista_notasver& notas) {
    EXPECT_EQ(notas.list_Notas.rowCount(), 0);
    driver_.close(notas);
  });
  Ingresa("PRUEBA", "clave1");
  EXPECT_TRUE(Principal());
}

// ---- The first sign-in of a regular user.

struct PrimerIngreso {
  const char* nombre;
  const char* invitado;
  // Together with invitado, decides whether the employee window is expected.
  bool conRegistro;  // the user has an employee record
  bool abre;         // the employee window opens
};

void PrintTo(const PrimerIngreso& caso, std::ostream* os) { *os << caso.nombre; }

class FirstSignIn : public zen::testing::LoginFixture, public ::testing::WithParamInterface<PrimerIngreso> {};

// Only a regular user ("N") without a g_personal row triggers the registration, once, with type 1
// and the new flag set. Lower-case "n" is not regular.
TEST_P(FirstSignIn, ARegularUserWithoutAnEmployeeRecordRegistersBeforeTheMainWindow) {
  const PrimerIngreso& c = GetParam();
  Usuario({.invitado = c.invitado});
  if (c.conRegistro) database_.exec("INSERT INTO g_personal (fullname, usuario) VALUES ('USUARIO DE PRUEBA', 'PRUEBA')");

  // The personnel area's window, shown modally by its opener.
  class frm_registro : public forms::Form {
   public:
    forms::CommandButton cmd_continuar{this, "cmd_continuar", "Continuar"};
    // Continuing unloads the window, which ends its modal show.
    frm_registro() : Form("frm_registro") { cmd_continuar.Click = [this] { Unload(); }; }
  };
  std::vector<std::string> llamadas;
  VentanaEmpleado::Registra([&](std::uint8_t tipo, bool nuevo) {
    llamadas.push_back(std::to_string(tipo) + (nuevo ? " nuevo" : " existente"));
    // The registration happens before the main window is loaded.
    EXPECT_FALSE(forms::isLoaded<frm_Zentrolia>());
    forms::get<frm_registro>().Show(forms::vbModal);
  });
  if (c.abre) {
    // Scripted only when the window is expected, since an unscripted modal window fails the test.
    driver_.onModal<frm_registro>([&](frm_registro& r) { driver_.click(r.cmd_continuar); });
  }
  Inicia();
  Ingresa("PRUEBA", "clave1");
  EXPECT_EQ(llamadas, c.abre ? std::vector<std::string>{"1 nuevo"} : std::vector<std::string>{});
  EXPECT_TRUE(Principal());
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, FirstSignIn,
    ::testing::Values(PrimerIngreso{"regular_without_record", "N", false, true},
                      PrimerIngreso{"regular_with_record", "N", true, false},
                      PrimerIngreso{"guest_without_record", "S", false, false},
                      PrimerIngreso{"lower_case_n_is_not_regular", "n", false, false}),
    [](const ::testing::TestParamInfo<PrimerIngreso>& caso) { return std::string(caso.param.nombre); });

TEST_F(Secuencia, WithoutAnEmployeeWindowTheFirstSignInGoesOn) {
  Usuario({.invitado = "N"});
  // With no employee window registered, a regular user without a record goes straight on, with no
  // message.
  ASSERT_FALSE(VentanaEmpleado::Existe());
  Inicia();
  Ingresa("PRUEBA", "clave1");
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_TRUE(Principal());
}

// ---- The installation.

TEST_F(Secuencia, TheChosenInstallationIsTheOneRead) {
  // Adds a second installation, NORTE, so the list becomes visible with two entries.
  Instalacion("NORTE", kServicioSinRol);
  Usuario({.id = "SINROL"});
  auto& w = Inicia();
  ASSERT_TRUE(w.List1.Visible());
  ASSERT_EQ(w.List1.ListCount(), 2);
  driver_.choose(w.List1, "NORTE");
  driver_.answer(forms::vbOK);
  // Choosing NORTE makes the attempt read NORTE.CFG, and the failure names its data source.
  Ingresa("SINROL", "clave1");  // NORTE's account has no database user
  EXPECT_EQ(Publico::vg_ArchivoConfig, "NORTE.CFG");
  EXPECT_NE(driver_.lastBox().prompt.find(kServicioSinRol), std::string::npos) << driver_.lastBox().prompt;

  // Choosing MATRIZ in the same window makes the next attempt read MATRIZ.CFG again and succeed.
  driver_.choose(w.List1, "MATRIZ");
  Ingresa("SINROL", "clave1");
  EXPECT_EQ(Publico::vg_ArchivoConfig, "MATRIZ.CFG");
  EXPECT_TRUE(Principal());
}

TEST_F(Secuencia, AMissingFileIsSaidInEachPassAndTheConnectionWithoutValuesFails) {
  // The only listed installation is "A", whose A.CFG is missing. The same message appears once for
  // each of the two passes, then the connection fails with no values and DSN stays empty: three
  // boxes in all.
  Borra("MATRIZ.CFG");
  Archivo("A.B.CFG");  // listed as "A", read as A.CFG, which is not there
  Usuario({});
  auto& w = Inicia();
  driver_.answer(forms::vbOK, "Sistema no configurado").answer(forms::vbOK, "Sistema no configurado");
  driver_.answer(forms::vbOK);
  Ingresa("PRUEBA", "clave1");
  ASSERT_EQ(driver_.boxes().size(), 3u);
  // The missing-file message carries the title "Zentrolia", unlike the "Velquor" of the others.
  EXPECT_EQ(driver_.boxes()[0].title, "Zentrolia");
  EXPECT_EQ(driver_.lastBox().icon, forms::vbInformation);
  EXPECT_EQ(Publico::vg_ArchivoConfig, "A.CFG");
  EXPECT_EQ(ConfiVelquor::vg_DSN, "");
  EXPECT_TRUE(w.txt_Usuario.hasFocus());
  EXPECT_FALSE(Principal());
}

TEST_F(Secuencia, ALocalCompanyDatabaseLeavesTheValuesOfTheLastRead) {
  Usuario({});
  auto& w = Inicia();
  driver_.answer(forms::vbOK, "Contraseña Inválida...");
  Ingresa("PRUEBA", "otra");  // reads MATRIZ.CFG
  // From now on the configuration files are not read: what MATRIZ.CFG says now does not count.
  Archivo("velquor.mdb");
  Instalacion("MATRIZ", kServicioSinRol, "no_existe");
  driver_.type(w.txt_contraseña, "clave1\n");
  EXPECT_TRUE(Principal());
  EXPECT_EQ(ConfiVelquor::vg_DSN, kServicio);
  EXPECT_EQ(driver_.boxes().size(), 1u);
}
