// The postal-code search: a search within one state by the chosen column, and the settlement a
// person picks handed back in capitals.
#include <gtest/gtest.h>

#include <string>

#include "customers/frm_busca_sepomex.h"
#include "tests/customers/contactos_fixture.h"

namespace {

// Settlements that leave out city, municipality or state take the fixture's values, which the
// expectations below show as LEÓN DE LOS ALDAMA, LEÓN and GUANAJUATO. Settlement 36450 is stored
// with its state spelled Guanajuato.
class PostalCodeSearch : public zen::testing::ContactosDesk {
 protected:
  void SetUp() override {
    ContactosDesk::SetUp();
    estados({"AGUASCALIENTES", "GUANAJUATO", "JALISCO"});
    asentamiento({.codigo = "37450", .colonia = "San Juan Bosco", .tipo = "Barrio"});
    asentamiento({.codigo = "37150", .colonia = "Jardines del Moral"});
    asentamiento({.codigo = "36450", .colonia = "San José de Gracia", .tipo = "Ranchería", .ciudad = std::nullopt,
                  .municipio = "Silao de la Victoria", .estado = "Guanajuato"});
    asentamiento({.codigo = "45050", .colonia = "Jardines Universidad", .tipo = "Colonia", .ciudad = "Zapopan",
                  .municipio = "Zapopan", .estado = "JALISCO"});
    asentamiento({.codigo = "20450", .colonia = "Ojocaliente", .tipo = "Colonia", .ciudad = "Aguascalientes",
                  .municipio = "Aguascalientes", .estado = "AGUASCALIENTES"});
    asentamiento({.codigo = "37000", .colonia = "Barrio d'Arriba", .tipo = "Barrio"});
  }

  frm_busca_sepomex& abre(const std::string& estado) {
    // The state is stored on the instance before the window is fetched and shown, so the window
    // opens with it in its state combo.
    forms::instance<frm_busca_sepomex>().edo_sepomex = estado;
    auto& w = forms::get<frm_busca_sepomex>();
    w.Show();
    return w;
  }
  // The list's rows as "CP colonia" lines.
  static std::string lista(const frm_busca_sepomex& w) {
    std::string filas;
    for (int r = 0; r < w.list_sepomex.rowCount(); ++r)
      filas += w.list_sepomex.cellText(r, 0) + " " + w.list_sepomex.cellText(r, 1) + "\n";
    return filas;
  }
};

TEST_F(PostalCodeSearch, APostalCodeSearchListsTheStatesMatchesAnywhereInOrder) {
  auto& w = abre("GUANAJUATO");
  EXPECT_EQ(w.Caption(), "Buscador Servicio Postal Mexicano (SEPOMEX)");
  EXPECT_EQ(w.cmb_estado.Text(), "GUANAJUATO");
  EXPECT_TRUE(w.opt_tipo[0].Value());
  driver_.click(w.opt_tipo[1]);
  // Option 1 searches the postal code. The blanks around 450 are trimmed and the text matches
  // anywhere, so 36450 and 37450 come back in code order, while 45050 and 20450 also hold 450 but
  // lie in other states.
  driver_.type(w.txt_busca, " 450 ");
  driver_.click(w.cmd_buscar);
  EXPECT_EQ(lista(w), "36450 SAN JOSÉ DE GRACIA\n37450 SAN JUAN BOSCO\n");
  // A settlement without a city shows an empty cell; every text in capitals.
  EXPECT_EQ(w.list_sepomex.cellText(0, 2), "RANCHERÍA");
  EXPECT_EQ(w.list_sepomex.cellText(0, 3), "");
  EXPECT_EQ(w.list_sepomex.cellText(1, 3), "LEÓN DE LOS ALDAMA");
  EXPECT_EQ(w.list_sepomex.cellText(0, 5), "GUANAJUATO");
}

TEST_F(PostalCodeSearch, BlanksRunNoQueryAndNoMatchSaysSo) {
  auto& w = abre("GUANAJUATO");
  // The catalogue out of reach: a query would fail.
  database_.exec("ALTER TABLE g_sepomex RENAME TO g_sepomex_fuera");
  driver_.type(w.txt_busca, "   ");
  driver_.expectBox("Introduzca el criterio de busqueda", forms::vbInformation);
  driver_.click(w.cmd_buscar);
  EXPECT_EQ(w.ActiveControl(), &w.txt_busca);
  database_.exec("ALTER TABLE g_sepomex_fuera RENAME TO g_sepomex");

  driver_.retype(w.txt_busca, "Moral");
  driver_.click(w.cmd_buscar);
  EXPECT_EQ(lista(w), "37150 JARDINES DEL MORAL\n");
  driver_.retype(w.txt_busca, "Zapopan");
  // Zapopan exists only in JALISCO, so the search finds nothing in GUANAJUATO, shows the critical
  // box and leaves the list empty.
  driver_.expectBox("No Existen Resultados con el Criterio Capturado", forms::vbCritical);
  driver_.click(w.cmd_buscar);
  EXPECT_EQ(lista(w), "");
}

TEST_F(PostalCodeSearch, AnOptionChangedAfterASearchKeepsTheListUntilTheNextSearch) {
  auto& w = abre("GUANAJUATO");
  driver_.type(w.txt_busca, "san");
  driver_.click(w.cmd_buscar);
  EXPECT_EQ(lista(w), "36450 SAN JOSÉ DE GRACIA\n37450 SAN JUAN BOSCO\n");
  // Changing the option alone does not search again.
  driver_.click(w.opt_tipo[3]);
  EXPECT_EQ(lista(w), "36450 SAN JOSÉ DE GRACIA\n37450 SAN JUAN BOSCO\n");
  driver_.retype(w.txt_busca, "silao");
  driver_.click(w.cmd_buscar);
  EXPECT_EQ(lista(w), "36450 SAN JOSÉ DE GRACIA\n");
  // Option 3 found silao in the municipality of 36450. Option 2 with león finds the three
  // settlements that kept the default city, in code order.
  driver_.click(w.opt_tipo[2]);
  driver_.retype(w.txt_busca, "león");
  driver_.click(w.cmd_buscar);
  EXPECT_EQ(lista(w), "37000 BARRIO D'ARRIBA\n37150 JARDINES DEL MORAL\n37450 SAN JUAN BOSCO\n");
}

TEST_F(PostalCodeSearch, AnUnknownStateLeavesTheFirstAndTheSearchRunsThere) {
  auto& w = abre("guanajuato");  // no state is spelled so
  // No entry matches the small-letter spelling, so the combo stays on its first entry and the
  // search runs in that state.
  EXPECT_EQ(w.cmb_estado.Text(), "AGUASCALIENTES");
  driver_.type(w.txt_busca, "Ojo");
  driver_.click(w.cmd_buscar);
  EXPECT_EQ(lista(w), "20450 OJOCALIENTE\n");
}

TEST_F(PostalCodeSearch, APickHandsTheSettlementBackInCapitalsAndCloses) {
  struct Caso {
    const char* criterio;
    int fila;
    bool enter;
    const char* esperado;  // code|neighbourhood|city|municipality|state
  } casos[] = {
      {"san", 0, true, "36450|SAN JOSÉ DE GRACIA||SILAO DE LA VICTORIA|GUANAJUATO"},
      {"san", 1, false, "37450|SAN JUAN BOSCO|LEÓN DE LOS ALDAMA|LEÓN|GUANAJUATO"},
      {"d'a", 0, true, "37000|BARRIO D'ARRIBA|LEÓN DE LOS ALDAMA|LEÓN|GUANAJUATO"},
  };
  // Enter on a clicked row and a double click both hand the settlement back. The apostrophe in d'a
  // is searched like any other character, and the missing city of 36450 comes back empty.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.criterio);
    auto& w = abre("GUANAJUATO");
    driver_.type(w.txt_busca, c.criterio);
    driver_.click(w.cmd_buscar);
    if (c.enter) {
      driver_.clickCell(w.list_sepomex, c.fila, 1);
      driver_.press(w.list_sepomex, forms::vbKeyReturn);
    } else {
      driver_.dblClickCell(w.list_sepomex, c.fila, 1);
    }
    // The pick unloads the window, yet the fields it filled stay readable on the same object.
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(w.codigo_sepomex + "|" + w.colonia_sepomex + "|" + w.ciudad_sepomex + "|" + w.municipio_sepomex + "|" +
                  w.edo_sepomex,
              c.esperado);
  }
}

TEST_F(PostalCodeSearch, ClosingWithoutAPickHandsBackNothing) {
  auto& w = abre("GUANAJUATO");
  driver_.type(w.txt_busca, "moral");
  driver_.click(w.cmd_buscar);
  driver_.dblClickCell(w.list_sepomex, 0, 0);
  ASSERT_EQ(w.codigo_sepomex, "37150");

  // The reference returned is not kept; the test goes on through w, which is the same instance.
  abre("JALISCO");
  // Enter on an empty list does nothing.
  driver_.press(w.list_sepomex, forms::vbKeyReturn);
  EXPECT_TRUE(w.isLoaded());
  driver_.close(w);
  // The 37150 of the earlier pick is gone after the reopening and the close, while the state stays
  // the one passed in.
  EXPECT_EQ(w.codigo_sepomex + w.colonia_sepomex + w.ciudad_sepomex + w.municipio_sepomex, "");
  EXPECT_EQ(w.edo_sepomex, "JALISCO");
}

}  // namespace
