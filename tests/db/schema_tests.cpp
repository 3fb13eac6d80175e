// Rules the schema keeps whoever writes: user ids, customer keys and taxpayer ids lose their
// trailing blanks on every table that holds one, on insert and on update.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_database.h"

namespace {

// One table's case: its name, an INSERT that stores the padded user id 'ANA   ', and a WHERE
// condition that finds that row again. "true" serves for tables where that insert is the only row.
struct TablaConUsuario {
  const char* tabla;
  const char* inserta;  // a row whose user id is 'ANA   '
  const char* clave;    // picks that row out
};

// Each table is checked on both paths: the padded value written by INSERT and the padded 'LUIS  '
// written by UPDATE must both read back with no trailing blanks.
TEST(UserIds, AreStoredWithoutTrailingBlanksOnInsertAndUpdate) {
  const TablaConUsuario casos[] = {
      {"g_paswor", "INSERT INTO g_paswor (usuario) VALUES ('ANA   ')", "true"},
      {"g_personal", "INSERT INTO g_personal (clave, usuario) VALUES (7, 'ANA   ')", "clave = 7"},
      {"v_agente", "INSERT INTO v_agente (nume, usuario) VALUES (7, 'ANA   ')", "nume = 7"},
      {"g_autoriza", "INSERT INTO g_autoriza (codigo, usuario) VALUES (7, 'ANA   ')", "codigo = 7"},
      {"g_permisos", "INSERT INTO g_permisos (usuario, menu) VALUES ('ANA   ', 'DM02  ')", "true"},
      {"g_accesos", "INSERT INTO g_accesos (usuario, modulo, almacen) VALUES ('ANA   ', 'D', 1)", "almacen = 1"},
      {"a_client", "INSERT INTO a_client (clave, usuario) VALUES ('7', 'ANA   ')", "clave = '7'"},
      {"a_client_elim", "INSERT INTO a_client_elim (clave, usuario) VALUES ('7', 'ANA   ')", "clave = '7'"},
  };
  // A fresh TestDatabase per table keeps one table's row out of every other case.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tabla);
    zen::testing::TestDatabase db;
    db.exec(c.inserta);
    // The brackets make trailing blanks visible: an untrimmed 'ANA   ' would read back as "[ANA
    // ]", not "[ANA]".
    const std::string lee = std::string("SELECT '[' || usuario || ']' FROM ") + c.tabla + " WHERE " + c.clave;
    EXPECT_EQ(db.scalar(lee), "[ANA]");
    db.exec(std::string("UPDATE ") + c.tabla + " SET usuario = 'LUIS  ' WHERE " + c.clave);
    EXPECT_EQ(db.scalar(lee), "[LUIS]");
  }
}

// The second insert differs from 'ANA' in letter case and trailing blanks, and it must be refused.
// So the trimming has to happen before the key is checked.
TEST(UserIds, TrimmedIdsMeetTheKeyAndMenuCodesStayTrimmed) {
  zen::testing::TestDatabase db;
  db.exec("INSERT INTO g_paswor (usuario) VALUES ('ANA')");
  EXPECT_THROW(db.exec("INSERT INTO g_paswor (usuario) VALUES ('ana  ')"), std::runtime_error)
      << "the same id with blanks is the same user";
  db.exec("INSERT INTO g_permisos (usuario, menu) VALUES (NULL, 'DC01  ')");
  EXPECT_EQ(db.scalar("SELECT coalesce(usuario, 'todos') || '[' || menu || ']' FROM g_permisos"), "todos[DC01]");
}

TEST(CustomerKeys, AreStoredWithoutTrailingBlanksOnInsertAndUpdate) {
  zen::testing::TestDatabase db;
  // Only clave and rfc are trimmed here; razon is a plain text column and keeps 'ACME  ' as
  // written.
  db.exec("INSERT INTO a_client (clave, rfc, razon) VALUES ('71  ', 'ACM-990101-AB1 ', 'ACME  ')");
  EXPECT_EQ(db.scalar("SELECT '[' || clave || '|' || rfc || '|' || razon || ']' FROM a_client"),
            "[71|ACM-990101-AB1|ACME  ]");  // the name keeps its blanks
  db.exec("UPDATE a_client SET clave = '72 ', rfc = 'X  '");
  EXPECT_EQ(db.scalar("SELECT '[' || clave || '|' || rfc || ']' FROM a_client"), "[72|X]");
  // After the update the stored key is '72', so '72   ' trims to an existing key and the insert
  // fails.
  EXPECT_THROW(db.exec("INSERT INTO a_client (clave) VALUES ('72   ')"), std::runtime_error)
      << "the same key with blanks is the same customer";

  db.exec("INSERT INTO a_clienc (clave, area) VALUES ('72  ', 'CV ')");
  EXPECT_EQ(db.scalar("SELECT '[' || clave || '|' || area || ']' FROM a_clienc"), "[72|CV]");
}

// The trigger function is given the column names to trim; naming rfc, which t lacks, makes the
// insert throw, and the count of 0 shows no row was kept.
TEST(CustomerKeys, ATriggerNamingAMissingColumnRefusesTheWrite) {
  zen::testing::TestDatabase db;
  db.exec(
      "CREATE TABLE t (clave text);"
      "CREATE TRIGGER t_recorta BEFORE INSERT ON t FOR EACH ROW EXECUTE FUNCTION recorta_usuario('clave', 'rfc')");
  EXPECT_THROW(db.exec("INSERT INTO t VALUES ('7 ')"), std::runtime_error);
  EXPECT_EQ(db.scalar("SELECT count(*) FROM t"), "0");
}

}  // namespace
