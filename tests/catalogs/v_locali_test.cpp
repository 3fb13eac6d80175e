// The branch record: its load by number with the defaults of a missing branch and the Null rules
// of its columns, and the list of active branches.
#include <gtest/gtest.h>

#include <vector>

#include "catalogs/v_locali.h"
#include "tests/catalogs/fixture.h"

namespace {

using zen::testing::Catalogos;

// Collects the clave column of every row in order, reading the resultset to its end.
class Branches : public Catalogos {
 protected:
  std::vector<int> claves(db::Resultset rs) {
    std::vector<int> out;
    for (; !rs.eof(); rs.moveNext()) out.push_back(rs.value("clave").toLong());
    return out;
  }
};

// Trae(99) fails, keeps Clave 3 from the earlier load and resets the rest: Status A, tipoloc P,
// Forma I, ReqProsUsadas N, both dates the 1980 no-date value, texts empty and numbers zero.
TEST_F(Branches, AMissingBranchGivesTheDefaultsAndKeepsItsNumber) {
  exec("INSERT INTO v_locali (clave, descrip, status, tipoloc, forma, reqprosusadas, piva, depcia, caja,"
       " fechanuevo, gtevent) VALUES (3, 'LEON', 'B', 'I', 'G', 'S', 16, 4, 2, DATE '2020-05-06', 'JORGE')");
  v_locali sucursal;
  ASSERT_TRUE(sucursal.Trae(3));
  EXPECT_EQ(sucursal.Descrip, "LEON");
  EXPECT_EQ(sucursal.Status, "B");
  EXPECT_EQ(sucursal.piva, 16.0);
  EXPECT_EQ(sucursal.Depcia, 4);
  EXPECT_EQ(sucursal.FechaNuevo, *vb::Date::fromParts(2020, 5, 6));

  EXPECT_FALSE(sucursal.Trae(99));
  EXPECT_EQ(sucursal.Clave, 3);
  EXPECT_EQ(sucursal.Status, "A");
  EXPECT_EQ(sucursal.tipoloc, "P");
  EXPECT_EQ(sucursal.Forma, "I");
  EXPECT_EQ(sucursal.ReqProsUsadas, "N");
  EXPECT_EQ(sucursal.FechaNuevo, vb::Date::noDate1980());
  EXPECT_EQ(sucursal.FechaUsado, vb::Date::noDate1980());
  EXPECT_EQ(sucursal.Descrip, "");
  EXPECT_EQ(sucursal.gtevent, "");
  EXPECT_EQ(sucursal.MySales, "");
  EXPECT_EQ(sucursal.piva, 0.0);
  EXPECT_EQ(sucursal.Depcia, 0);
  EXPECT_EQ(sucursal.Caja, 0);
}

// The thirteen text columns read Null as empty, overwriting the earlier "ANTES".
TEST_F(Branches, NullNamesReadEmptyButANullTheBranchNeedsFailsTheLoad) {
  exec("INSERT INTO v_locali (clave, descrip, abre, seriecfd, seriencr, serieant, correo, representante, credencial,"
       " escriturap, aprobanuevo, aprobausado, expedienten, expedienteu, gtevent)"
       " VALUES (1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'JORGE')");
  v_locali sucursal;
  sucursal.Descrip = "ANTES";
  ASSERT_TRUE(sucursal.Trae(1));
  for (const std::string* texto : {&sucursal.Descrip, &sucursal.abre, &sucursal.SerieCfd, &sucursal.SerieNcr,
                                   &sucursal.SerieAnt, &sucursal.correo, &sucursal.Representante, &sucursal.Credencial,
                                   &sucursal.EscrituraP, &sucursal.AprobaNuevo, &sucursal.AprobaUsado,
                                   &sucursal.ExpedienteN, &sucursal.ExpedienteU})
    EXPECT_EQ(*texto, "");

  // Other modules write the table too: a sales manager left Null is no branch to load.
  exec("ALTER TABLE v_locali ALTER gtevent DROP NOT NULL;"
       "INSERT INTO v_locali (clave, descrip, gtegral, gtevent) VALUES (2, 'IRAPUATO', 'ROBERTO', NULL)");
  // A Null gtevent raises invalid use of Null partway through the load: Clave, Descrip and
  // gtegral, read before it, are already set, while gtevent keeps JORGE from branch 1.
  EXPECT_VB_ERROR(sucursal.Trae(2), vb::ErrorNumber::InvalidUseOfNull);
  EXPECT_EQ(sucursal.Clave, 2);
  EXPECT_EQ(sucursal.Descrip, "IRAPUATO");
  EXPECT_EQ(sucursal.gtegral, "ROBERTO");  // read before the failing column
  EXPECT_EQ(sucursal.gtevent, "JORGE");    // as the last load left it
}

// Only status-A branches are listed, and with true only those whose caja is not zero; the ordering
// name is matched in any case, so "DESCRIP" puts CELAYA before SALAMANCA.
TEST_F(Branches, TheListHoldsTheActiveBranchesOnlyThoseWithACashDeskWhenAsked) {
  exec("INSERT INTO v_locali (clave, descrip, status, caja) VALUES"
       " (1, 'SALAMANCA', 'A', 2), (2, 'CELAYA', 'A', 0), (3, 'ACAMBARO', 'B', 1)");
  v_locali sucursal;
  EXPECT_EQ(claves(sucursal.lista("Descrip", true)), std::vector<int>{1});
  EXPECT_EQ(claves(sucursal.lista("clave", false)), (std::vector<int>{1, 2}));
  EXPECT_EQ(claves(sucursal.lista("DESCRIP", false)), (std::vector<int>{2, 1}));

  // The list carries all 40 columns, mysales first and gteusa last.
  db::Resultset rs = sucursal.lista("clave", false);
  EXPECT_EQ(rs.rowCount(), 2);
  EXPECT_EQ(rs.columnCount(), 40);
  EXPECT_EQ(rs.columnName(0), "mysales");
  EXPECT_EQ(rs.columnName(39), "gteusa");

  // With no active branch the result is still open, just at its end.
  exec("UPDATE v_locali SET status = 'B'");
  db::Resultset vacia = sucursal.lista("clave", false);
  EXPECT_TRUE(vacia.isOpen());
  EXPECT_TRUE(vacia.eof());
}

// Each ordering that is not a bare column name throws db::Error, and the appended DELETE never
// runs, so the one row remains.
TEST_F(Branches, AnOrderingThatIsNoColumnRunsNothing) {
  exec("INSERT INTO v_locali (clave, descrip) VALUES (1, 'LEON')");
  v_locali sucursal;
  for (const char* orden : {"", "nombre", "clave; DELETE FROM v_locali", "clave DESC", "1"}) {
    SCOPED_TRACE(orden);
    EXPECT_THROW(sucursal.lista(orden, false), db::Error);
  }
  EXPECT_EQ(valor("SELECT count(*) FROM v_locali"), "1");
}

}  // namespace
