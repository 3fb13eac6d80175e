// The optional-equipment record: a model's items and the mark of an item for a version.
#include <gtest/gtest.h>

#include <string>

#include "catalogs/v_eqiopc.h"
#include "tests/catalogs/fixture.h"

namespace {

using zen::testing::Catalogos;

// Seeds two year-19 models and four items: two under ABC12345 with partida 2 and 1, one under
// AB12, and one of year 18 under ABC12345, which a year-19 list must leave out.
class OptionalEquipment : public Catalogos {
 protected:
  void SetUp() override {
    Catalogos::SetUp();
    exec("INSERT INTO v_modelo (numero, clave, descrip) VALUES (19, 'ABC12345', 'SEDAN'), (19, 'AB12', 'HATCH');"
         "INSERT INTO v_eqiopc (clave_num, clave_alf, partida, codigo, descrip, p_venta, p_distr) VALUES"
         " (19, 'ABC12345', 2, 'RA', 'RINES', 900, 700), (19, 'ABC12345', 1, 'QC', 'QUEMACOCOS', 1500, 1200),"
         " (19, 'AB12', 1, 'TP', 'TAPETES', 100, 80), (18, 'ABC12345', 1, 'XX', 'OTRO AÑO', 1, 1)");
  }
  // Gives each v_eqoppre row as present:cve_eqopc, comma-joined in that order; coalesce turns the
  // Null that string_agg gives over no rows into an empty string, so "no marks" compares as "".
  std::string marcas() const {
    return valor("SELECT coalesce(string_agg(present || ':' || cve_eqopc, ',' ORDER BY present, cve_eqopc), '')"
                 " FROM v_eqoppre");
  }
  // Builds an unsaved item of model 19 ABC12345, version A, whose sel1 carries the mark that
  // ACTUALIZA_EQUIPO turns into an added or removed v_eqoppre row.
  static v_eqiopc item(const char* codigo, const char* marca) {
    v_eqiopc e;
    e.Clave_Num = 19;
    e.Clave_Alf = "ABC12345";
    e.Present = "A";
    e.codigo = codigo;
    e.Descrip = "EQUIPO";
    e.sel1 = marca;
    return e;
  }
};

// QC has partida 1 and RA partida 2, so QC comes first although it was inserted second; the row
// count of 2 is known before any row is read.
TEST_F(OptionalEquipment, ListaGivesTheModelsItemsByNumberWithTheirCountKnown) {
  v_eqiopc e;
  db::Resultset rs = e.lista(19, "ABC12345");
  ASSERT_EQ(rs.rowCount(), 2);
  EXPECT_EQ(rs.value("codigo").toString(), "QC");
  rs.moveNext();
  EXPECT_EQ(rs.value("codigo").toString(), "RA");
  EXPECT_EQ(rs.value("p_venta").toCurrency(), vb::Currency::fromInt(900));
}

TEST_F(OptionalEquipment, AModelWithoutItemsGivesAnEmptyListAtItsEnd) {
  exec("INSERT INTO v_modelo (numero, clave, descrip) VALUES (19, 'VACIO', 'SIN EQUIPO')");
  v_eqiopc e;
  db::Resultset rs = e.lista(19, "VACIO");
  EXPECT_TRUE(rs.eof());
  EXPECT_EQ(rs.rowCount(), 0);
}

// The stored code is AB12; each written form holds one extra character that the search strips, so
// all three find the single item TP.
TEST_F(OptionalEquipment, ACodeIsSearchedWithoutApostrophesSlashesAndHyphens) {
  for (const char* escrito : {"AB'12", "AB/12", "AB-12"}) {
    SCOPED_TRACE(escrito);
    v_eqiopc e;
    db::Resultset rs = e.lista(19, escrito);
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.value("codigo").toString(), "TP");
  }
}

// Marking twice leaves one row, clearing an item that was never marked changes nothing, and
// clearing QC removes its row.
TEST_F(OptionalEquipment, TheMarkIsMadeOnceAndRemovedOnceWhateverTheRepeats) {
  item("QC", "X").ACTUALIZA_EQUIPO();
  item("QC", "X").ACTUALIZA_EQUIPO();
  EXPECT_EQ(marcas(), "A:QC");

  item("RA", "").ACTUALIZA_EQUIPO();  // never marked
  EXPECT_EQ(marcas(), "A:QC");

  item("QC", "").ACTUALIZA_EQUIPO();
  EXPECT_EQ(marcas(), "");
}

// Trae returns false here although partida 1 of this model exists, and leaves codigo as EST;
// Guarda then stores sel1 and sel20 empty despite sel1 = "X", so no mark row appears.
TEST_F(OptionalEquipment, TraeReadsNothingAndGuardaInsertsTheItemWithItsMarksAtTheirDefaults) {
  v_eqiopc e = item("EST", "X");
  e.Partida = 3;
  e.Descrip = "ESTRIBOS O'HARA";
  e.P_Venta = vb::Currency::fromInt(2500);
  EXPECT_FALSE(e.Trae(19, "ABC12345", 1));
  EXPECT_EQ(e.codigo, "EST");
  e.Guarda();
  EXPECT_EQ(valor("SELECT descrip || '|' || p_venta::numeric(10,2) || '|' || sel1 || '|' || sel20 FROM v_eqiopc"
                  " WHERE partida = 3"),
            "ESTRIBOS O'HARA|2500.00||");
  EXPECT_EQ(marcas(), "");
  // The second save of the same key is refused with an exception.
  EXPECT_ANY_THROW(e.Guarda());  // the key exists

  // Only this model's items go; the AB12 item and the year-18 item remain, leaving 2 rows.
  e.elimina_todos();
  EXPECT_EQ(valor("SELECT count(*) FROM v_eqiopc WHERE clave_num = 19 AND clave_alf = 'ABC12345'"), "0");
  EXPECT_EQ(valor("SELECT count(*) FROM v_eqiopc"), "2");
}

}  // namespace
