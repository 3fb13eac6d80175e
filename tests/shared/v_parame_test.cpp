/*
 * Tests the sales parameters record v_parame against its table through the shared test database.
 * Trae reads the table's single row into the instance, and Guarda writes the instance back: it
 * inserts the row when the table is empty and otherwise updates that same row. The two helpers
 * fill every property with its own value and compare two instances property by property, so a
 * column saved or read into the wrong property makes a round trip fail. Further tests check that
 * NULL texts read as empty, that the table refuses a second row, and that Guarda throws db::Error
 * when another session changed the row.
 */
#include "core/v_parame.h"

#include <gtest/gtest.h>

#include "tests/shared/fixture.h"

namespace {

class SalesParameters : public zen::testing::SharedDatabase {
 protected:
  // Returns the query's result as text, or "(null)" when scalar gives no value.
  std::string columna(const std::string& sql) { return database_.scalar(sql).value_or("(null)"); }
};

// Distinct values in every property, so that a column saved or read into the wrong one shows.
v_parame valoresDistintos() {
  v_parame p;
  p.IntCxp = "a"; p.ReqProspecto = "S"; p.zentrol = 3; p.mudl = 4.25; p.desciesp = "e"; p.intcxc = "f";
  p.monpre = "S"; p.intcon = "h"; p.folcafa = "i"; p.Carfac = 10; p.folped = 11; p.ordcomp = 12;
  p.regcomp = "m"; p.comesp = "n"; p.pagares = 15; p.gentab = "p"; p.costoaco = "q"; p.valcli = "r";
  p.limcre = "s"; p.ivacpra = "t"; p.modisan = "u"; p.isan5 = 22; p.conc5 = 23; p.isan4 = 24; p.conc4 = 25;
  p.isan3 = 26; p.conc3 = 27; p.isan2 = 28; p.conc2 = 29; p.isan1 = 30; p.conc1 = 31; p.carcre = "F";
  p.conadi = "G"; p.acontras = "H"; p.Descto = "I"; p.NotaGast = 36; p.NotaCarg = 37; p.NotaCred = 38;
  p.conusado = "L"; p.consepar = "M"; p.Facturas = 41; p.nuevosim = 42; p.nuevosna = 43; p.autofina = 44;
  p.consusad = 45; p.piva = vb::Currency::fromRaw(160'000);
  return p;
}

// Uses one EXPECT_EQ per property rather than a single equality, so a failure names the property
// that differs; it must list the same properties valoresDistintos sets.
void expectIgual(const v_parame& a, const v_parame& b) {
  EXPECT_EQ(a.IntCxp, b.IntCxp); EXPECT_EQ(a.ReqProspecto, b.ReqProspecto); EXPECT_EQ(a.zentrol, b.zentrol);
  EXPECT_EQ(a.mudl, b.mudl); EXPECT_EQ(a.desciesp, b.desciesp); EXPECT_EQ(a.intcxc, b.intcxc);
  EXPECT_EQ(a.monpre, b.monpre); EXPECT_EQ(a.intcon, b.intcon); EXPECT_EQ(a.folcafa, b.folcafa);
  EXPECT_EQ(a.Carfac, b.Carfac); EXPECT_EQ(a.folped, b.folped); EXPECT_EQ(a.ordcomp, b.ordcomp);
  EXPECT_EQ(a.regcomp, b.regcomp); EXPECT_EQ(a.comesp, b.comesp); EXPECT_EQ(a.pagares, b.pagares);
  EXPECT_EQ(a.gentab, b.gentab); EXPECT_EQ(a.costoaco, b.costoaco); EXPECT_EQ(a.valcli, b.valcli);
  EXPECT_EQ(a.limcre, b.limcre); EXPECT_EQ(a.ivacpra, b.ivacpra); EXPECT_EQ(a.modisan, b.modisan);
  EXPECT_EQ(a.isan5, b.isan5); EXPECT_EQ(a.conc5, b.conc5); EXPECT_EQ(a.isan4, b.isan4); EXPECT_EQ(a.conc4, b.conc4);
  EXPECT_EQ(a.isan3, b.isan3); EXPECT_EQ(a.conc3, b.conc3); EXPECT_EQ(a.isan2, b.isan2); EXPECT_EQ(a.conc2, b.conc2);
  EXPECT_EQ(a.isan1, b.isan1); EXPECT_EQ(a.conc1, b.conc1); EXPECT_EQ(a.carcre, b.carcre);
  EXPECT_EQ(a.conadi, b.conadi); EXPECT_EQ(a.acontras, b.acontras); EXPECT_EQ(a.Descto, b.Descto);
  EXPECT_EQ(a.NotaGast, b.NotaGast); EXPECT_EQ(a.NotaCarg, b.NotaCarg); EXPECT_EQ(a.NotaCred, b.NotaCred);
  EXPECT_EQ(a.conusado, b.conusado); EXPECT_EQ(a.consepar, b.consepar); EXPECT_EQ(a.Facturas, b.Facturas);
  EXPECT_EQ(a.nuevosim, b.nuevosim); EXPECT_EQ(a.nuevosna, b.nuevosna); EXPECT_EQ(a.autofina, b.autofina);
  EXPECT_EQ(a.consusad, b.consusad); EXPECT_EQ(a.piva, b.piva);
}

}  // namespace

// In PostgreSQL a NULL in a || chain makes the whole result NULL. The expected "1 |||0 0.0000"
// (one row, three empty texts, carfac 0, piva 0.0000) therefore shows that Guarda stored the empty
// texts as empty strings, not NULL.
TEST_F(SalesParameters, AnEmptyTableLeavesTheInstanceAndGuardaInsertsTheRow) {
  v_parame p;
  p.Trae();
  EXPECT_EQ(p.ReqProspecto, "");
  EXPECT_EQ(p.Carfac, 0);
  p.Guarda();
  EXPECT_EQ(columna("SELECT count(*) || ' ' || reqprospecto || '|' || intcxp || '|' || conusado || '|' || carfac"
                    " || ' ' || piva FROM v_parame GROUP BY reqprospecto, intcxp, conusado, carfac, piva"),
            "1 |||0 0.0000");
}

TEST_F(SalesParameters, EveryPropertyRoundTrips) {
  const v_parame escrito = valoresDistintos();
  v_parame p = escrito;
  p.Guarda();
  v_parame leido;
  leido.Trae();
  expectIgual(leido, escrito);
  // Saved again into the same row, not into a second one.
  leido.Carfac = 99;
  leido.conusado = "";
  leido.Guarda();
  // A count of 1 shows an update rather than a second insert. The brackets around an empty
  // max(conusado) show an empty string, because a NULL would have turned the whole text into
  // "(null)".
  EXPECT_EQ(columna("SELECT count(*) || ' ' || max(carfac) || ' [' || max(conusado) || ']' FROM v_parame"), "1 99 []");
}

TEST_F(SalesParameters, NullTextsReadEmptyAndTraeOverwritesEveryProperty) {
  database_.exec("INSERT INTO v_parame (reqprospecto, conusado, carfac) VALUES ('S', NULL, 7)");
  v_parame p;
  // Starts with a non-empty value so the check below shows Trae replaces it when the column is
  // NULL.
  p.conusado = "antes";
  p.Trae();
  EXPECT_EQ(p.ReqProspecto, "S");
  EXPECT_EQ(p.conusado, "");
  EXPECT_EQ(p.Carfac, 7);
  // Changing the row and reading again shows each Trae call reads the table afresh rather than
  // keeping earlier values.
  database_.exec("UPDATE v_parame SET reqprospecto = 'N', carfac = 8");
  p.Trae();
  EXPECT_EQ(p.ReqProspecto, "N");
  EXPECT_EQ(p.Carfac, 8);
}

TEST_F(SalesParameters, TheTableKeepsOneRow) {
  database_.exec("INSERT INTO v_parame (carfac) VALUES (1)");
  // A second row is refused by the database itself, and exec reports that as std::runtime_error.
  EXPECT_THROW(database_.exec("INSERT INTO v_parame (carfac) VALUES (2)"), std::runtime_error);
}

// The statement trigger runs before Guarda's own UPDATE and changes carfac to 50. The
// pg_trigger_depth() = 0 condition keeps the trigger's own UPDATE from firing it again. Guarda
// must then notice that the row is no longer what Trae read.
TEST_F(SalesParameters, ARowChangedByAnotherUserIsNotOverwritten) {
  database_.exec("INSERT INTO v_parame (carfac) VALUES (1)");
  // Another workstation's save lands between this save's read and its write.
  database_.exec(
      "CREATE FUNCTION otra_estacion() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
      " UPDATE v_parame SET carfac = 50; RETURN NULL; END $$;"
      "CREATE TRIGGER otra BEFORE UPDATE ON v_parame FOR EACH STATEMENT WHEN (pg_trigger_depth() = 0)"
      " EXECUTE FUNCTION otra_estacion()");
  v_parame p;
  p.Trae();
  p.Carfac = 2;
  EXPECT_THROW(p.Guarda(), db::Error);
}
