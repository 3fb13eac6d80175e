// The version record as the plan, quotation and prospect windows use it: the versions of the
// current model years by description, a version by its key, the look-up of a model's versions,
// and the saves and deletes of the catalogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogs/v_presen.h"
#include "core/login_state.h"
#include "platform/db/error.h"
#include "tests/catalogs/registros.h"

namespace {

using zen::testing::Registros;

// Fixture with eleven versions on top of Registros' database. Years 17 to 21 of RIO, K3 and SOUL
// test the usual year window, and years -1 to 2 of RIO test the window around 2000. Only the
// 19/RIO/L row fills every column, for the Trae test.
class Version : public Registros {
 protected:
  void SetUp() override {
    Registros::SetUp();
    // The doubled apostrophe is SQL's escape, so the stored description is D'ARTAGNAN, the text
    // the apostrophe cases search for.
    exec("INSERT INTO v_presen (clave_num, clave_alf, present, descrip, abrev1, abrev2, num_id, puertas, economi,"
         " costo, venta, interior) VALUES"
         " (19, 'RIO', 'L', 'SEDAN LX', 'LX', 'TM', 1, 4, 2, 301000.25, 329900.5, 'TELA'),"
         " (18, 'RIO', 'L', 'SEDAN BASE', '', '', 0, 4, 0, 0, 0, ''),"
         " (20, 'K3', 'E', 'HATCH EX', '', '', 0, 5, 0, 0, 0, ''),"
         " (21, 'K3', 'E', 'SEDAN 2021', '', '', 0, 4, 0, 0, 0, ''),"
         " (17, 'K3', 'E', 'SEDAN 2017', '', '', 0, 4, 0, 0, 0, ''),"
         " (19, 'K3', 'S', 'COUPE SEDAN', '', '', 0, 2, 0, 0, 0, ''),"
         " (20, 'SOUL', 'A', 'D''ARTAGNAN', '', '', 0, 5, 0, 0, 0, ''),"
         " (0, 'RIO', 'A', 'RIO 2000', '', '', 0, 4, 0, 0, 0, ''),"
         " (-1, 'RIO', 'A', 'RIO 1999', '', '', 0, 4, 0, 0, 0, ''),"
         " (1, 'RIO', 'A', 'RIO 2001', '', '', 0, 4, 0, 0, 0, ''),"
         " (2, 'RIO', 'A', 'RIO 2002', '', '', 0, 4, 0, 0, 0, '')");
  }

  // The rows of a list, "year/code/version description".
  static std::vector<std::string> renglones(db::Resultset& rs) {
    // Reads from the current row to the end, so a result set passed here is used up and a second
    // call on it returns nothing.
    std::vector<std::string> out;
    for (; !rs.eof(); rs.moveNext())
      out.push_back(rs.value("clave_num").toString() + "/" + rs.value("clave_alf").toString() + "/" +
                    rs.value("present").toString() + " " + rs.value("descrip").toString());
    return out;
  }
};

TEST_F(Version, ListaporDescripListsTheThreeModelYearsAroundTheServerDate) {
  // The text is matched from the start of the description after trimming, in any case, with "_"
  // and "%" kept as LIKE wildcards: "SED" finds SEDAN BASE and SEDAN LX but not COUPE SEDAN, and
  // blanks alone list the whole window.
  struct Caso {
    int anio;
    const char* texto;
    std::vector<std::string> renglones;
  } casos[] = {
      {2019, "",
       {"19/K3/S COUPE SEDAN", "20/SOUL/A D'ARTAGNAN", "20/K3/E HATCH EX", "18/RIO/L SEDAN BASE", "19/RIO/L SEDAN LX"}},
      {2019, "  SED ", {"18/RIO/L SEDAN BASE", "19/RIO/L SEDAN LX"}},  // from the start, trimmed
      {2019, "sedan l", {"19/RIO/L SEDAN LX"}},
      {2019, "S_D", {"18/RIO/L SEDAN BASE", "19/RIO/L SEDAN LX"}},   // "_" matches any one character
      {2019, "%EX", {"20/K3/E HATCH EX"}},
      {2019, "D'A", {"20/SOUL/A D'ARTAGNAN"}},
      {2019, "   ",
       {"19/K3/S COUPE SEDAN", "20/SOUL/A D'ARTAGNAN", "20/K3/E HATCH EX", "18/RIO/L SEDAN BASE", "19/RIO/L SEDAN LX"}},
      {2022, "", {"21/K3/E SEDAN 2021"}},
      {2000, "", {"-1/RIO/A RIO 1999", "0/RIO/A RIO 2000", "1/RIO/A RIO 2001"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.anio) + " [" + c.texto + "]");
    // The window is the two-digit server year and its neighbours. 2019 gives 18 to 20, so 17/K3
    // and 21/K3 stay out; 2022 gives 21 to 23, of which only 21 exists; and 2000 gives -1 to 1.
    // Every list comes in description order.
    Publico::vg_FechaServidor = *vb::Date::fromParts(c.anio, 6, 14);
    v_presen p;
    db::Resultset rs = p.ListaporDescrip(c.texto);
    EXPECT_EQ(rs.rowCount(), static_cast<std::int64_t>(c.renglones.size()));
    // Four columns: the year, code, version letter and description that renglones reads.
    EXPECT_EQ(rs.columnCount(), 4);
    EXPECT_EQ(renglones(rs), c.renglones);
  }
}

TEST_F(Version, TraeLoadsTheVersionByItsCleanedCodesAndAMissingOneKeepsTheKey) {
  v_presen p;
  // The code is passed as "R-I'O" and found as RIO, so the hyphen and apostrophe are dropped
  // before the look-up, and the loaded Clave_Alf is the cleaned one.
  ASSERT_TRUE(p.Trae(19, "R-I'O", "L"));
  EXPECT_EQ(p.Clave_Num, 19);
  EXPECT_EQ(p.Clave_Alf, "RIO");
  EXPECT_EQ(p.Present, "L");
  EXPECT_EQ(p.Descrip, "SEDAN LX");
  // One comparison for the three text columns that only this row fills.
  EXPECT_EQ(p.abrev1 + p.abrev2 + p.interior, "LXTMTELA");
  EXPECT_EQ(p.num_id, 1);
  EXPECT_EQ(p.puertas, 4);
  EXPECT_EQ(p.economi, 2);
  EXPECT_DOUBLE_EQ(p.costo, 301000.25);
  EXPECT_DOUBLE_EQ(p.venta, 329900.5);

  // A missing version clears the data fields to empty or zero, while the three key fields keep
  // what was asked for.
  EXPECT_FALSE(p.Trae(19, "RIO", "Z"));
  EXPECT_EQ(p.Descrip, "");
  EXPECT_EQ(p.interior, "");
  EXPECT_EQ(p.puertas, 0);
  EXPECT_DOUBLE_EQ(p.costo, 0);
  EXPECT_DOUBLE_EQ(p.venta, 0);
  EXPECT_EQ(p.Clave_Num, 19);
  EXPECT_EQ(p.Clave_Alf, "RIO");
  EXPECT_EQ(p.Present, "L");
}

TEST_F(Version, FillporClaveFillsOneRowOfFiveColumnsAndLimpiaArregloEmptiesIt) {
  v_presen p;
  // Both accessors return the same shared array, so what FillporClave writes can be read through
  // either one.
  EXPECT_EQ(p.mvarArreglo(), p.Arreglo());  // one array under both names
  ASSERT_TRUE(p.FillporClave(20, "SOUL", "A"));
  const forms::XArray& a = *p.Arreglo();
  ASSERT_EQ(a.Count(1), 1);
  ASSERT_EQ(a.Count(2), 5);
  EXPECT_EQ(a(0, 0).toString(), "D'ARTAGNAN");
  // The year comes back as a text variant, not a number.
  EXPECT_EQ(a(0, 1), vb::Variant(std::string("20")));  // the year as text
  EXPECT_EQ(a(0, 2).toString(), "SOUL");
  EXPECT_EQ(a(0, 3).toString(), "A");
  EXPECT_TRUE(a(0, 4).isEmpty());

  // A key with an apostrophe is a key like any other: not found.
  EXPECT_FALSE(p.FillporClave(20, "SO'UL", "A"));
  // A miss empties the rows but keeps the five-column shape.
  EXPECT_EQ(p.Arreglo()->Count(1), 0);
  EXPECT_EQ(p.Arreglo()->Count(2), 5);

  auto otro = std::make_shared<forms::XArray>(0, 2, 0, 1);
  // Setting another array makes it the one Arreglo returns and the one LimpiaArreglo empties,
  // leaving it with no rows and four columns.
  p.mvarArreglo(otro);
  EXPECT_EQ(p.Arreglo(), otro);
  p.LimpiaArreglo();
  EXPECT_EQ(otro->Count(1), 0);
  EXPECT_EQ(otro->Count(2), 4);
}

TEST_F(Version, TheListsOfAModelAndOfAYear) {
  // This row brings the table to the twelve rows lista counts below, and gives year 19 a version
  // with an empty code.
  exec("INSERT INTO v_presen (clave_num, clave_alf, present, descrip) VALUES (19, '', 'X', 'SIN MODELO')");
  v_presen p;
  db::Resultset deRio = p.Consulta(19, "RIO");
  EXPECT_EQ(deRio.rowCount(), 1);
  EXPECT_EQ(renglones(deRio), std::vector<std::string>{"19/RIO/L SEDAN LX"});
  // An empty code is matched as it stands and finds only the empty-code row. An apostrophe in the
  // code is not dropped as in Trae, so "RI'O" simply finds nothing.
  db::Resultset sinCodigo = p.Consulta(19, "");
  EXPECT_EQ(renglones(sinCodigo), std::vector<std::string>{"19//X SIN MODELO"});
  db::Resultset ninguna = p.Consulta(19, "RI'O");
  EXPECT_TRUE(ninguna.eof());

  db::Resultset delAnio = p.lista_modelos(19);
  // Every code of the year, in description order: COUPE SEDAN, SEDAN LX, SIN MODELO.
  EXPECT_EQ(renglones(delAnio),
            (std::vector<std::string>{"19/K3/S COUPE SEDAN", "19/RIO/L SEDAN LX", "19//X SIN MODELO"}));
  db::Resultset todas = p.lista();
  EXPECT_EQ(todas.rowCount(), 12);
  // The full list starts at year -1, the lowest.
  EXPECT_EQ(todas.value("clave_num").toInteger(), -1);
}

TEST_F(Version, GuardaWritesTheWholeRowOrNothingAndTellsItsCaller) {
  v_presen p;
  p.Clave_Num = 22;
  p.Clave_Alf = "K3";
  p.Present = "G";
  p.Descrip = "K3 GT LINE";
  p.abrev1 = "GT";
  p.puertas = 4;
  p.venta = 455900.99;
  p.Guarda();
  v_presen leida;
  ASSERT_TRUE(leida.Trae(22, "K3", "G"));
  EXPECT_EQ(leida.Descrip, "K3 GT LINE");
  EXPECT_DOUBLE_EQ(leida.venta, 455900.99);

  p.Descrip = "K3 GT LINE TA";
  // Saving the same key again updates the row in place, so year 22 still holds a single row, with
  // the new description.
  p.Guarda();
  EXPECT_EQ(valor("SELECT descrip FROM v_presen WHERE clave_num = 22"), "K3 GT LINE TA");

  v_presen sinVersion;
  sinVersion.Clave_Num = 22;
  sinVersion.Clave_Alf = "K3";
  sinVersion.Descrip = "SIN VERSION";
  // A record whose Present was never set is not saved and raises nothing, so year 22 still has one
  // row.
  sinVersion.Guarda();
  EXPECT_EQ(cuenta("v_presen WHERE clave_num = 22"), 1);

  p.Present = "H";
  p.Descrip = std::string(41, 'X');  // longer than a description
  // Forty-one characters exceed the description column. The database refuses the row, the error
  // reaches the caller, and no H row is left.
  EXPECT_THROW(p.Guarda(), db::Error);
  EXPECT_EQ(cuenta("v_presen WHERE clave_num = 22"), 1);
}

TEST_F(Version, EliminaTakesTheVersionAndItsMarksTogether) {
  exec("INSERT INTO v_eqoppre (clave_num, clave_alf, present, cve_eqopc) VALUES"
       " (19, 'RIO', 'L', 'TAP'), (19, 'RIO', 'L', 'QCO'), (18, 'RIO', 'L', 'TAP'), (19, 'K3', 'S', 'TAP')");
  v_presen p;
  p.Clave_Num = 19;
  p.Clave_Alf = "RIO";
  p.Present = "L";
  // The deletion covers the version row and every v_eqoppre row with the same year, code and
  // version letter; the marks of 18/RIO/L and 19/K3/S remain.
  p.elimina();
  EXPECT_EQ(cuenta("v_presen WHERE clave_num = 19 AND clave_alf = 'RIO'"), 0);
  EXPECT_EQ(valor("SELECT string_agg(clave_num || clave_alf || present, ',' ORDER BY 1) FROM v_eqoppre"),
            "18RIOL,19K3S");

  // When the marks cannot go, the version stays too, and the person reads why.
  exec("CREATE FUNCTION bloquea_marcas() RETURNS trigger LANGUAGE plpgsql AS $$"
       " BEGIN RAISE EXCEPTION 'marcas bloqueadas'; END; $$;"
       "CREATE TRIGGER bloquea_marcas BEFORE DELETE ON v_eqoppre FOR EACH ROW EXECUTE FUNCTION bloquea_marcas()");
  p.Clave_Num = 18;
  driver_.answer(forms::vbOK);
  // The trigger makes the marks' deletion fail, so neither the marks nor the version of 18/RIO/L
  // go. The box carries the database text, icon 0 and the application title.
  p.elimina();
  EXPECT_NE(driver_.lastBox().prompt.find("marcas bloqueadas"), std::string::npos) << driver_.lastBox().prompt;
  EXPECT_EQ(driver_.lastBox().icon, 0);
  EXPECT_EQ(driver_.lastBox().title, forms::kAppTitle);
  EXPECT_EQ(cuenta("v_presen WHERE clave_num = 18 AND clave_alf = 'RIO'"), 1);
  EXPECT_EQ(cuenta("v_eqoppre WHERE clave_num = 18"), 1);

  // A version without marks goes all the same.
  p.Clave_Num = 20;
  // With no mark rows the trigger never fires, so 20/K3/E is deleted even though the trigger is
  // still in place.
  p.Clave_Alf = "K3";
  p.Present = "E";
  p.elimina();
  EXPECT_EQ(cuenta("v_presen WHERE clave_num = 20 AND clave_alf = 'K3'"), 0);
}

}  // namespace
