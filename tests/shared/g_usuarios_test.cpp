/*
 * Tests g_usuarios against a shared database seeded with two g_paswor rows: a complete active
 * user, and one with NULL modules, an empty password and status B. Trae loads a row by id,
 * ignoring case and trailing blanks. On a miss it resets every field to a default except Clave.
 * guardaPass inserts a new row with id, scrambled password and fecalta, or on an existing row
 * rewrites only the id and password. TraeFecha asks the server for its date, lista orders rows by
 * a checked column list, and Trae_Todos and Trae_Algunos fill the object's Arreglo.
 */
#include "core/g_usuarios.h"

#include <gtest/gtest.h>

#include "core/publico.h"
#include "core/reloj.h"
#include "core/sql_utils.h"
#include "platform/vb/strings.h"
#include "tests/shared/fixture.h"

namespace {

// Dereferences the optional from fromParts without a check, so callers pass only real calendar
// dates.
vb::Date fecha(int y, int m, int d) { return *vb::Date::fromParts(y, m, d); }

// Every test starts from exactly the two rows inserted in SetUp, which is why the count checks
// below expect "2".
class UserRecord : public zen::testing::SharedDatabase {
 protected:
  void SetUp() override {
    // Base setup runs before the inserts that use database_.
    SharedDatabase::SetUp();
    // LAURA's password is "ventas1", scrambled.
    database_.exec(
        "INSERT INTO g_paswor (usuario, password, nivel, nombre, depto, depcia, telefono, email, perfil, modulos,"
        " fecalta, vigencia, status, cumpleanos, alias, invitado) VALUES"
        " ('LAURA', '\\x222a2222203d74', 5, 'LAURA MENDEZ', 'VENTAS', 'ASESOR', '4771234567', 'laura@velquor.mx',"
        "  '10', 'AD', '2030-01-31', '2030-02-15 10:30:00', 'A', '1992-07-04', 'LAU', 'S'),"
        " ('SINMOD', '\\x', 2, 'SIN MODULOS', '', '', '', '', '', NULL, '2030-01-31', '2030-01-31', 'B',"
        "  '1900-01-01', '', 'N')");
  }

  // Gives the query's single value as text, or the literal "(null)" when scalar yields no value,
  // so an absent value never equals real text.
  std::string columna(const std::string& sql) { return database_.scalar(sql).value_or("(null)"); }
};

}  // namespace

TEST_F(UserRecord, LoadsEveryColumnOfThePresentUser) {
  g_usuarios u;
  // ASSERT stops the test on a miss, since every later check would otherwise compare defaults.
  ASSERT_TRUE(u.Trae("LAURA"));
  EXPECT_EQ(u.Clave, "LAURA");
  // The field holds the stored, scrambled form, which equals EncriptaPassword of the plain text,
  // not the plain text itself.
  EXPECT_EQ(u.password, Publico::EncriptaPassword("ventas1"));
  EXPECT_EQ(u.Nivel, 5);
  EXPECT_EQ(u.Nombre, "LAURA MENDEZ");
  EXPECT_EQ(u.Depto, "VENTAS");
  EXPECT_EQ(u.Depcia, "ASESOR");
  EXPECT_EQ(u.Telefono, "4771234567");
  EXPECT_EQ(u.Email, "laura@velquor.mx");
  EXPECT_EQ(u.Cve_Perfil, "10");
  EXPECT_EQ(u.modulos, "AD");
  EXPECT_EQ(u.fecalta, fecha(2030, 1, 31));
  // Vigencia keeps its time of day (10:30), unlike fecalta and Cumpleanos, which are bare dates.
  EXPECT_EQ(u.Vigencia, *vb::Date::fromParts(2030, 2, 15, 10, 30));
  EXPECT_EQ(u.Status, "A");
  EXPECT_EQ(u.Cumpleanos, fecha(1992, 7, 4));
  EXPECT_EQ(u.Alias, "LAU");
  EXPECT_EQ(u.Invitado, "S");
}

TEST_F(UserRecord, FindsTheIdWithoutCaseAndTrailingBlanks) {
  // Lower case, mixed case with two trailing blanks and exact case all resolve to one row, and
  // Clave is set to the stored id, not to what was typed.
  for (const char* typed : {"laura", "Laura  ", "LAURA"}) {
    g_usuarios u;
    EXPECT_TRUE(u.Trae(typed)) << "'" << typed << "'";
    EXPECT_EQ(u.Clave, "LAURA");
  }
  g_usuarios u;
  EXPECT_FALSE(u.Trae(" LAURA"));  // leading blanks count
}

TEST_F(UserRecord, ANullModulesTextLoadsAsEmpty) {
  g_usuarios u;
  // The second row stores NULL in modulos and an empty bytea in password; both load as empty text
  // instead of failing.
  ASSERT_TRUE(u.Trae("sinmod"));
  EXPECT_EQ(u.modulos, "");
  EXPECT_EQ(u.password, "");
  EXPECT_EQ(u.Status, "B");
}

// A fresh object keeps its empty Clave after a miss, and a loaded one keeps its previous id while
// every other field takes a default.
TEST_F(UserRecord, AMissingIdResetsEveryPropertyButTheKey) {
  g_usuarios nuevo;
  EXPECT_FALSE(nuevo.Trae("NADIE"));
  EXPECT_EQ(nuevo.Clave, "");

  g_usuarios u;
  ASSERT_TRUE(u.Trae("laura"));
  EXPECT_FALSE(u.Trae("NADIE"));
  EXPECT_EQ(u.Clave, "LAURA");  // the id of the last successful load
  EXPECT_EQ(u.password, "");
  EXPECT_EQ(u.Nivel, 0);
  EXPECT_EQ(u.Nombre, "");
  EXPECT_EQ(u.Depto, "");
  EXPECT_EQ(u.Depcia, "");
  EXPECT_EQ(u.Telefono, "");
  EXPECT_EQ(u.Email, "");
  EXPECT_EQ(u.Cve_Perfil, "");
  EXPECT_EQ(u.modulos, "");
  EXPECT_EQ(u.fecalta, core::Hoy());
  // The default validity is 30 days after today's date; see the clock test at the end for a worked
  // case across a year end.
  EXPECT_EQ(u.Vigencia, vb::DateAdd("d", 30, core::Hoy()));
  EXPECT_EQ(u.Status, "A");
  EXPECT_EQ(u.Cumpleanos, fecha(1900, 1, 1));
  EXPECT_EQ(u.Alias, "");
  EXPECT_EQ(u.Invitado, "N");
}

TEST_F(UserRecord, AnIdWithAnApostropheIsOnlyData) {
  g_usuarios u;
  // Quotes in the id are treated as data: neither text matches a user, and the row count stays 2,
  // so nothing embedded in the id ran.
  EXPECT_FALSE(u.Trae("' OR ''='"));
  EXPECT_FALSE(u.Trae("x'; DELETE FROM g_paswor; --"));
  EXPECT_EQ(columna("SELECT count(*) FROM g_paswor"), "2");
}

TEST_F(UserRecord, TraeFechaIsTheServersDateWithoutTime) {
  g_usuarios u;
  // Two zones 25 hours apart never share a date: the answer follows the server's clock.
  Publico::vg_Conexion->execute("SET TIME ZONE 'Pacific/Kiritimati'");
  // The result carries no time part even though the server's now() has one.
  const vb::Date adelante = u.TraeFecha();
  EXPECT_FALSE(adelante.hasTime());
  EXPECT_EQ(vb::Format(vb::Variant(adelante), "yyyy-mm-dd"),
            columna("SELECT to_char(timezone('Pacific/Kiritimati', now()), 'YYYY-MM-DD')"));
  Publico::vg_Conexion->execute("SET TIME ZONE 'Pacific/Pago_Pago'");
  const vb::Date atras = u.TraeFecha();
  EXPECT_FALSE(atras.hasTime());
  EXPECT_EQ(vb::Format(vb::Variant(atras), "yyyy-mm-dd"),
            columna("SELECT to_char(timezone('Pacific/Pago_Pago', now()), 'YYYY-MM-DD')"));
  // At least one day apart, so each call must read the session's clock on the server rather than
  // the workstation's date.
  EXPECT_GE(vb::DateDiff("d", atras, adelante), 1);
}

TEST_F(UserRecord, AScrambledPasswordWithNulAndApostropheSurvivesASaveAndALoad) {
  // "Th" scrambles to NUL and an apostrophe; "ñ×" to codes BD and 81.
  const std::string clara = "Thñ×secreta";
  g_usuarios u;
  // The miss leaves defaults in every field before the id, password and fecalta for the insert are
  // set.
  EXPECT_FALSE(u.Trae("nuevo"));
  u.Clave = "nuevo";
  u.password = clara;
  u.fecalta = fecha(2031, 5, 6);
  // The plain text is scrambled before storage; the stored bytes include a NUL and an apostrophe,
  // which must reach the bytea column intact.
  ASSERT_TRUE(u.guardaPass());
  // The id is stored upper-cased, and fecalta is written on insert.
  EXPECT_EQ(columna("SELECT usuario || ' ' || encode(password, 'hex') || ' ' || fecalta FROM g_paswor WHERE usuario = 'NUEVO'"),
            "NUEVO 0027bd81322b262a2c3034 2031-05-06");

  g_usuarios leido;
  ASSERT_TRUE(leido.Trae("NUEVO"));
  EXPECT_EQ(leido.password, Publico::EncriptaPassword(clara));
  // Scrambling is its own inverse, so scrambling the loaded value yields the plain text again.
  EXPECT_EQ(Publico::EncriptaPassword(leido.password), clara);
  EXPECT_EQ(leido.Status, "A");
  EXPECT_EQ(leido.Invitado, "N");
}

TEST_F(UserRecord, GuardaPassOnAnExistingRowWritesOnlyTheIdAndThePassword) {
  // Lower-casing the stored id shows that guardaPass finds the row without regard to case and
  // rewrites usuario as "LAURA", while the fecalta and Nombre set on the object are not written.
  database_.exec("UPDATE g_paswor SET usuario = 'laura' WHERE usuario = 'LAURA'");
  g_usuarios u;
  ASSERT_TRUE(u.Trae("Laura"));
  u.password = "T'nueva";
  u.fecalta = fecha(2040, 1, 1);
  u.Nombre = "OTRO NOMBRE";
  ASSERT_TRUE(u.guardaPass());
  EXPECT_EQ(columna("SELECT usuario || ' ' || fecalta || ' ' || nombre FROM g_paswor WHERE usuario = 'laura'"),
            "LAURA 2030-01-31 LAURA MENDEZ");
  g_usuarios leido;
  ASSERT_TRUE(leido.Trae("LAURA"));
  EXPECT_EQ(leido.password, Publico::EncriptaPassword("T'nueva"));
}

TEST_F(UserRecord, GuardaPassWithoutAnIdStoresNothing) {
  g_usuarios u;
  u.password = "x";
  // Without a Clave, guardaPass returns false and writes no row.
  EXPECT_FALSE(u.guardaPass());
  EXPECT_EQ(columna("SELECT count(*) FROM g_paswor"), "2");
}

// Two refusals surface as db::Error rather than false: an id too long for the column, and a save
// on a closed connection; neither changes stored data.
TEST_F(UserRecord, GuardaPassReportsARefusedSave) {
  g_usuarios u;
  u.Clave = "DEMASIADOLARGO";  // longer than a user id may be
  u.password = "x";
  EXPECT_THROW(u.guardaPass(), db::Error);
  EXPECT_EQ(columna("SELECT count(*) FROM g_paswor"), "2");

  g_usuarios cerrado;
  ASSERT_TRUE(cerrado.Trae("LAURA"));
  Publico::vg_Conexion->close();
  cerrado.password = "otra";
  EXPECT_THROW(cerrado.guardaPass(), db::Error);
  EXPECT_EQ(columna("SELECT encode(password, 'hex') FROM g_paswor WHERE usuario = 'LAURA'"), "222a2222203d74");
}

TEST_F(UserRecord, LeavesTheCursorLayerAsItWas) {
  // An open cursor over g_paswor, with one row read and a pending SQL text, must survive Trae,
  // guardaPass and TraeFecha: the pending text stays "SELECT 1", and the next row is still SINMOD.
  SQL_utils::AgregaSQL("SELECT usuario FROM g_paswor ORDER BY usuario");
  SQL_utils::EjecutaSQL("");
  ASSERT_TRUE(SQL_utils::SiguienteRenglon());
  SQL_utils::AgregaSQL("SELECT 1");
  g_usuarios u;
  ASSERT_TRUE(u.Trae("SINMOD"));
  u.password = "z";
  ASSERT_TRUE(u.guardaPass());
  u.TraeFecha();
  EXPECT_EQ(SQL_utils::vg_SQL(), "SELECT 1");
  EXPECT_EQ(SQL_utils::Campo(1), "LAURA");
  ASSERT_TRUE(SQL_utils::SiguienteRenglon());
  EXPECT_EQ(SQL_utils::Campo(1), "SINMOD");
}

TEST_F(UserRecord, ListaOrdersEveryUser) {
  g_usuarios u;
  // lista returns every row in the given order; descending by usuario puts SINMOD first.
  db::Resultset rs = u.lista("usuario DESC");
  EXPECT_EQ(rs.rowCount(), 2);
  EXPECT_EQ(rs.value("usuario").toString(), "SINMOD");
}

TEST_F(UserRecord, ListaOrdersOnlyByColumnsOfTheTable) {
  g_usuarios u;
  // Only g_paswor column names, each optionally followed by asc or desc in any case, are accepted;
  // statements, comments, unknown columns, other words and an empty order raise db::Error, and
  // both rows stay.
  EXPECT_EQ(u.lista("nombre, Usuario desc").rowCount(), 2);
  for (const char* orden : {"usuario; DELETE FROM g_paswor", "usuario --", "clave", "usuario DESCENDING", ""})
    EXPECT_THROW(u.lista(orden), db::Error) << orden;
  EXPECT_EQ(columna("SELECT count(*) FROM g_paswor"), "2");
}

TEST_F(UserRecord, ItsArraysAreCreatedEmptyOnFirstReadAndCanBeReplaced) {
  g_usuarios u;
  // Each array getter creates an empty array on first read and returns the same pointer
  // afterwards; a setter replaces it, and Trae, hit or miss, leaves every array in place.
  auto arreglo = u.Arreglo();
  ASSERT_NE(arreglo, nullptr);
  EXPECT_EQ(arreglo->Count(1), 0);
  EXPECT_EQ(u.Arreglo(), arreglo);
  EXPECT_EQ(u.ArregloPermisos()->Count(1), 0);
  EXPECT_EQ(u.ArregloFirmas()->Count(1), 0);
  auto otro = std::make_shared<forms::XArray>(0, 1, 0, 1);
  u.ArregloPermisos(otro);
  EXPECT_EQ(u.ArregloPermisos(), otro);
  ASSERT_TRUE(u.Trae("LAURA"));
  EXPECT_FALSE(u.Trae("NADIE"));
  EXPECT_EQ(u.Arreglo(), arreglo);
  EXPECT_EQ(u.ArregloPermisos(), otro);
}

TEST_F(UserRecord, TraeTodosAndTraeAlgunosListTheUsersInTheirLayout) {
  g_usuarios u;
  // Fills Arreglo with one row per user and eight columns (0..7): id, name, department, profile,
  // Depcia, phone, email and scrambled password.
  u.Trae_Todos();
  auto arreglo = u.Arreglo();
  ASSERT_EQ(arreglo->Count(1), 2);
  ASSERT_EQ(arreglo->UpperBound(2), 7);
  std::vector<std::string> primera;
  for (int c = 0; c <= 7; ++c) primera.push_back((*arreglo)(0, c).toString());
  EXPECT_EQ(primera, (std::vector<std::string>{"LAURA", "LAURA MENDEZ", "VENTAS", "10", "ASESOR", "4771234567",
                                                "laura@velquor.mx", Publico::EncriptaPassword("ventas1")}));
  EXPECT_EQ((*arreglo)(1, 0).toString(), "SINMOD");

  // Matching ignores case; only the user whose name contains the text remains.
  u.Trae_Algunos("mendez");
  ASSERT_EQ(arreglo->Count(1), 1);
  EXPECT_EQ((*arreglo)(0, 0).toString(), "LAURA");

  // Nobody matches: the list keeps what it held.
  u.Trae_Algunos("' OR 'a'='a");
  ASSERT_EQ(arreglo->Count(1), 1);
  // Even with the table emptied, Trae_Todos leaves the single row from before, so an empty result
  // never clears the array.
  database_.exec("DELETE FROM g_paswor");
  u.Trae_Todos();
  EXPECT_EQ(arreglo->Count(1), 1);
}

// The window fixture supplies driver_, whose clock the test sets.
class UserRecordClock : public zen::testing::WindowDatabase {};

TEST_F(UserRecordClock, AMissingUsersDatesComeFromTheWorkstationsClock) {
  // At 23:59:30 on 20 December, the defaults use that date, and 20 December plus 30 days crosses
  // the year end to 19 January 2031.
  driver_.setNow(*vb::Date::fromParts(2030, 12, 20, 23, 59, 30));
  g_usuarios u;
  EXPECT_FALSE(u.Trae("NADIE"));
  EXPECT_EQ(u.fecalta, fecha(2030, 12, 20));
  EXPECT_EQ(u.Vigencia, fecha(2031, 1, 19));
}
