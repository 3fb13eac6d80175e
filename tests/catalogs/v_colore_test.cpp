// The colour record as the quotation and sales-process windows use it: a model's colours of one
// kind, one colour by its key, and the catalogue's saves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogs/v_colore.h"
#include "platform/db/error.h"
#include "tests/catalogs/registros.h"

namespace {

using zen::testing::Registros;

class Color : public Registros {
 protected:
  void SetUp() override {
    Registros::SetUp();
    exec("INSERT INTO v_colore (nummod, cvemod, tipo, clave, descrip, cve2) VALUES"
         " (19, 'RIO', 'I', 'NEG', 'NEGRO', 'WK'),"
         " (19, 'RIO', 'I', 'GR2', 'GRIS', ''),"
         " (19, 'RIO', 'I', 'GR1', 'GRIS', ''),"
         " (19, 'RIO', 'E', 'BLA', 'BLANCO', 'UD'),"
         " (19, 'RIO', 'E', 'R-1', 'ROJO', 'R4R'),"
         " (20, 'RIO', 'I', 'BEI', 'BEIGE', '')");
  }

  static std::vector<std::string> renglones(const forms::XArray& a) {
    std::vector<std::string> out;
    for (int r = 0; r < a.Count(1); ++r) {
      std::string renglon;
      for (int c = 0; c < a.Count(2); ++c) renglon += (c ? "|" : "") + a(r, c).toString();
      out.push_back(renglon);
    }
    return out;
  }
};

TEST_F(Color, ListaConsListsOneKindOfTheModelByDescriptionThenKey) {
  v_colore c;
  db::Resultset rs = c.ListaCons("I", 19, "RIO");
  EXPECT_EQ(rs.rowCount(), 3);
  EXPECT_EQ(rs.columnCount(), 2);
  std::vector<std::string> colores;
  for (; !rs.eof(); rs.moveNext()) colores.push_back(rs.value("clave").toString() + " " + rs.value("descrip").toString());
  EXPECT_EQ(colores, (std::vector<std::string>{"GR1 GRIS", "GR2 GRIS", "NEG NEGRO"}));

  db::Resultset ninguno = c.ListaCons("I", 21, "RIO");
  EXPECT_TRUE(ninguno.eof());
  db::Resultset conApostrofo = c.ListaCons("E", 19, "RI'O");
  EXPECT_TRUE(conApostrofo.eof());

  db::Resultset todos = c.lista();
  EXPECT_EQ(todos.rowCount(), 6);
  EXPECT_EQ(todos.value("clave").toString(), "BLA");
}

TEST_F(Color, TheListArrayHoldsFiveTextColumnsAndIsRefilledEachTime) {
  v_colore c;
  EXPECT_EQ(c.mvarArreglo(), c.Arreglo());
  ASSERT_TRUE(c.FillporClave(19, "RIO", "NEG", "I"));
  EXPECT_EQ(renglones(*c.Arreglo()), std::vector<std::string>{"NEGRO|19|RIO|I|NEG"});
  EXPECT_EQ((*c.Arreglo())(0, 1), vb::Variant(std::string("19")));  // the year as text

  ASSERT_TRUE(c.ListaporPresen(19, "RIO", "E"));
  EXPECT_EQ(renglones(*c.Arreglo()), (std::vector<std::string>{"BLANCO|19|RIO|E|BLA", "ROJO|19|RIO|E|R-1"}));

  // Nothing found: the earlier list does not survive.
  EXPECT_FALSE(c.ListaporPresen(20, "RIO", "E"));
  EXPECT_EQ(c.Arreglo()->Count(1), 0);
  EXPECT_EQ(c.Arreglo()->Count(2), 5);
  EXPECT_FALSE(c.FillporClave(19, "RIO", "NEG'", "I"));
}

TEST_F(Color, TraeLoadsByCleanedKeysAndGuardaReachesTheRowAsTyped) {
  v_colore c;
  ASSERT_TRUE(c.Trae(19, "RIO", "E", "BLA"));
  EXPECT_EQ(c.nummod, 19);
  EXPECT_EQ(c.cvemod + c.Tipo + c.Clave + c.Descrip + c.cve2, "RIOEBLABLANCOUD");

  // A key holding a character the cleaning removes is not found, and only the description and
  // second key are emptied.
  EXPECT_FALSE(c.Trae(19, "RIO", "E", "R-1"));
  EXPECT_EQ(c.Descrip, "");
  EXPECT_EQ(c.cve2, "");
  EXPECT_EQ(c.cvemod + c.Tipo + c.Clave, "RIOEBLA");

  // The save reaches it.
  c.Clave = "R-1";
  c.Descrip = "ROJO RUBI";
  c.cve2 = "R4R2";
  c.Guarda();
  EXPECT_EQ(valor("SELECT descrip || '/' || cve2 FROM v_colore WHERE clave = 'R-1'"), "ROJO RUBI/R4R2");
  EXPECT_EQ(cuenta("v_colore"), 6);

  // A new key is added.
  c.Tipo = "I";
  c.Clave = "AZU";
  c.Descrip = "AZUL";
  c.cve2 = "";
  c.Guarda();
  v_colore leido;
  ASSERT_TRUE(leido.Trae(19, "RIO", "I", "AZU"));
  EXPECT_EQ(leido.Descrip, "AZUL");

  v_colore sinClave;
  sinClave.nummod = 19;
  sinClave.cvemod = "RIO";
  sinClave.Tipo = "E";
  sinClave.Descrip = "SIN CLAVE";
  sinClave.Guarda();
  EXPECT_EQ(cuenta("v_colore"), 7);

  c.Clave = "AZUL";  // longer than a colour key
  EXPECT_THROW(c.Guarda(), db::Error);
  EXPECT_EQ(cuenta("v_colore"), 7);
}

}  // namespace
