// The vehicle model record as the catalogue and quotation windows use it: loading a model by its
// key, saving it with what a new year takes from the code's other years, listing the models a
// year lacks, and the price update.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogs/v_modelo.h"
#include "platform/db/error.h"
#include "tests/catalogs/registros.h"

namespace {

using zen::testing::Registros;

class Modelo : public Registros {
 protected:
  // The rows of the model list, "number|code|description|mark".
  static std::vector<std::string> renglones(v_modelo& m) {
    std::vector<std::string> out;
    const forms::XArray& a = *m.Arreglo();
    for (int r = 0; r < a.Count(1); ++r)
      out.push_back(a(r, 0).toString() + "|" + a(r, 1).toString() + "|" + a(r, 2).toString() + "|" +
                    a(r, 3).toString());
    return out;
  }
};

TEST_F(Modelo, TraeLoadsTheModelByItsCleanedCodeAndAMissingKeyKeepsOnlyTheKey) {
  exec("INSERT INTO v_modelo (numero, clave, descrip, marca, tipo, proce, precio, costo, capacida, tipocapa, cilindro,"
       " aplica, combusti, clasific, cvemodconta, alias) VALUES"
       " (19, 'AB12', 'RIO SEDAN', 'KIA', 'A', 'I', 329900.1234, 301000.5, '5', 'PASAJEROS', 4, NULL, 'GASOLINA',"
       " 'SUBCOMPACTO', NULL, 'RIO')");
  for (const char* clave : {"AB-12", "AB'12", "ab12", "A/B*12"}) {
    SCOPED_TRACE(clave);
    v_modelo m;
    ASSERT_TRUE(m.Trae(19, clave));
    EXPECT_EQ(m.Numero, 19);
    EXPECT_EQ(m.Clave, "AB12");
    EXPECT_EQ(m.Descrip, "RIO SEDAN");
    EXPECT_EQ(m.Marca, "KIA");
    EXPECT_EQ(m.PRECIO, *vb::Currency::parse("329900.1234"));
    EXPECT_EQ(m.costo, *vb::Currency::parse("301000.5"));
    EXPECT_EQ(m.cilindro, 4);
    EXPECT_EQ(m.aplica, "");       // Null
    EXPECT_EQ(m.cvemodconta, "");  // Null
    EXPECT_EQ(m.Alias, "RIO");
  }

  v_modelo m;
  ASSERT_TRUE(m.Trae(19, "AB12"));
  m.Arreglo()->ReDim(0, 1, 0, 3);
  EXPECT_FALSE(m.Trae(20, "AB12"));
  EXPECT_EQ(m.Descrip, "");
  EXPECT_EQ(m.Marca, "");
  EXPECT_EQ(m.aplica, "0");
  EXPECT_EQ(m.PRECIO, vb::Currency());
  EXPECT_EQ(m.cilindro, 0);
  EXPECT_EQ(m.Alias, "");
  EXPECT_EQ(m.Numero, 19);  // the key stays as it was, not as asked
  EXPECT_EQ(m.Clave, "AB12");
  EXPECT_EQ(m.Arreglo()->Count(1), 2);
}

TEST_F(Modelo, ANewYearTakesTheAccountingKeyAndTheLatestIsanFlagOfTheCodesOtherYears) {
  exec("INSERT INTO v_modelo (numero, clave, cvemodconta, aplica) VALUES"
       " (18, 'ABC', 'M01', NULL), (19, 'ABC', 'M03', 'S'),"
       " (17, 'DEF', 'D9', 'S'), (19, 'DEF', NULL, 'N'), (18, 'DEF', 'D1', NULL)");
  struct Caso {
    std::int16_t numero;
    const char* clave;
    const char* cvemodconta;
    const char* aplica;
    const char* guardado;  // [cvemodconta|aplica] as stored
  } casos[] = {
      {20, "ABC", " ", "s", "[M03|S]"},  // a blank key and a flag that is no flag: both inherited
      {20, "ABC", "", "N", "[M03|N]"},
      {20, "ABC", "X9", "", "[X9|S]"},
      {20, "DEF", "", "", "[D9|N]"},      // the latest other year is 19, whose flag is N
      {21, "ABC", "M07", "S", "[M07|S]"},
      {20, "XYZ", "", "", "[|]"},          // the first year of a code keeps what it has
      {20, "XYZ2", " ", "s", "[ |s]"},
      {19, "ABC", "", "s", "[|s]"},        // an existing year is written as it stands
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.numero) + " " + c.clave);
    v_modelo m;
    m.Numero = c.numero;
    m.Clave = c.clave;
    m.cvemodconta = c.cvemodconta;
    m.aplica = c.aplica;
    m.Guarda();
    EXPECT_EQ(valor("SELECT '[' || coalesce(cvemodconta, 'null') || '|' || coalesce(aplica, 'null') || ']'"
                    " FROM v_modelo WHERE numero = " + std::to_string(c.numero) + " AND clave = '" + c.clave + "'"),
              c.guardado);
    exec("DELETE FROM v_modelo WHERE numero IN (20, 21) OR clave LIKE 'XYZ%'");
  }
}

TEST_F(Modelo, GuardaWritesTheWholeRowOrNothingAndTellsItsCaller) {
  v_modelo m;
  m.Numero = 24;
  m.Clave = "K3";
  m.Descrip = "K3 SEDAN";
  m.Marca = "KIA";
  m.Tipo = "A";
  m.proce = "N";
  m.PRECIO = *vb::Currency::parse("389900.99");
  m.costo = *vb::Currency::parse("356000.0001");
  m.capacida = "5";
  m.tipocapa = "PASAJEROS";
  m.cilindro = 4;
  m.aplica = "S";
  m.combusti = "GASOLINA";
  m.clasific = "COMPACTO";
  m.cvemodconta = "K3C";
  m.Alias = "K3";
  m.Guarda();
  v_modelo leido;
  ASSERT_TRUE(leido.Trae(24, "K3"));
  EXPECT_EQ(leido.Descrip, "K3 SEDAN");
  EXPECT_EQ(leido.PRECIO, m.PRECIO);
  EXPECT_EQ(leido.costo, m.costo);
  EXPECT_EQ(leido.cvemodconta + leido.aplica + leido.clasific + leido.tipocapa, "K3CSCOMPACTOPASAJEROS");

  // An existing row is overwritten.
  m.Descrip = "K3 SEDAN GT";
  m.PRECIO = vb::Currency::fromInt(410000);
  m.Guarda();
  EXPECT_EQ(valor("SELECT descrip || '/' || precio FROM v_modelo WHERE numero = 24 AND clave = 'K3'"),
            "K3 SEDAN GT/410000.0000");

  // Without a code nothing is written.
  v_modelo sinClave;
  sinClave.Numero = 24;
  sinClave.Descrip = "SIN CLAVE";
  sinClave.Guarda();
  EXPECT_EQ(cuenta("v_modelo"), 1);

  // A row the database refuses is not written, and the caller hears of it.
  v_modelo largo;
  largo.Numero = 24;
  largo.Clave = "SPORTAGE9";  // nine characters: longer than a model code
  EXPECT_THROW(largo.Guarda(), db::Error);
  EXPECT_EQ(cuenta("v_modelo"), 1);
}

TEST_F(Modelo, TraeModelosListsTheModelsTheNewYearLacks) {
  exec("INSERT INTO v_modelo (numero, clave, descrip) VALUES"
       " (19, 'A1', 'ALFA'), (19, 'B2', 'BETA'), (19, 'C3', 'GAMA'), (19, 'D4', 'O''BRIEN'), (20, 'B2', 'BETA')");
  struct Caso {
    std::int16_t desde, hacia;
    const char* sel;
    const char* criterio;
    std::vector<std::string> renglones;
  } casos[] = {
      {19, 20, "S", "", {"19|A1|ALFA|-1", "19|C3|GAMA|-1", "19|D4|O'BRIEN|-1"}},
      {19, 20, "s", "", {"19|A1|ALFA|0", "19|C3|GAMA|0", "19|D4|O'BRIEN|0"}},
      {19, 20, "", "lf", {"19|A1|ALFA|0"}},           // in the description, any case
      {19, 20, "S", "3", {"19|C3|GAMA|-1"}},          // in the code
      {19, 20, "N", "G_M", {"19|C3|GAMA|0"}},         // "_" matches any one character
      {19, 20, "N", "O'B", {"19|D4|O'BRIEN|0"}},
      {19, 20, "N", "BETA", {}},                      // year 20 has it
      {19, 19, "S", "", {}},
      {20, 19, "S", "", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.sel) + " " + c.criterio);
    v_modelo m;
    m.Arreglo()->ReDim(0, 4, 0, 1);  // a list left from before
    m.trae_modelos(c.desde, c.hacia, c.sel, c.criterio);
    EXPECT_EQ(renglones(m), c.renglones);
    EXPECT_EQ(m.Arreglo()->Count(2), 4);
  }
}

TEST_F(Modelo, ListaOrdersByAColumnOfTheTableAndRefusesAnythingElse) {
  v_modelo m;
  db::Resultset vacia = m.lista("numero");
  EXPECT_TRUE(vacia.eof());

  exec("INSERT INTO v_modelo (numero, clave) VALUES (20, 'B2'), (19, 'C3'), (20, 'A1')");
  db::Resultset rs = m.lista("NUMERO");
  EXPECT_EQ(rs.rowCount(), 3);
  std::vector<std::string> llaves;
  for (; !rs.eof(); rs.moveNext()) llaves.push_back(rs.value("numero").toString() + rs.value("clave").toString());
  EXPECT_EQ(llaves, (std::vector<std::string>{"19C3", "20A1", "20B2"}));

  for (const char* orden : {"", "numero; DELETE FROM v_modelo", "numero desc", "1"}) {
    SCOPED_TRACE(orden);
    EXPECT_THROW((void)m.lista(orden), db::Error);
  }
  EXPECT_EQ(cuenta("v_modelo"), 3);
}

TEST_F(Modelo, ThePriceUpdateSetsCostAndPriceAndSaysSoOnlyWhenItRan) {
  exec("INSERT INTO v_modelo (numero, clave, precio, costo) VALUES (19, 'RIO', 1, 1), (20, 'RIO', 1, 1)");
  v_modelo m;
  m.Numero = 19;
  m.Clave = "RIO";
  driver_.expectBox("Proceso Terminado...", forms::vbInformation);
  m.actualiza_precios_model(*vb::Currency::parse("301000.25"), *vb::Currency::parse("329900.75"));
  EXPECT_EQ(valor("SELECT string_agg(numero || ':' || costo || '/' || precio, ' ' ORDER BY numero) FROM v_modelo"),
            "19:301000.2500/329900.7500 20:1.0000/1.0000");

  exec("DROP FUNCTION v_actualiza_precios_modelo");
  EXPECT_THROW(m.actualiza_precios_model(vb::Currency(), vb::Currency()), db::Error);
  EXPECT_EQ(driver_.boxes().size(), 1u);
}

}  // namespace
