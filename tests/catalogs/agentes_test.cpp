// The salespeople's list and the add-agent dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogs/agentes.h"
#include "core/login_state.h"
#include "tests/catalogs/fixture.h"

namespace {

using zen::testing::Catalogos;

// Two agents are stored out of number order (12, then 7), so the list's own sorting can be seen.
class Vendedores : public Catalogos {
 protected:
  void SetUp() override {
    // The base SetUp runs first, because the agents are inserted through it.
    Catalogos::SetUp();
    agente({.nume = 12, .nombre = "LAURA MENDEZ ORTIZ", .usuario = "VENTAS1", .promotor = "P012"});
    agente({.nume = 7, .nombre = "PEDRO SOLIS RUIZ", .usuario = "VENTAS2", .promotor = "P007"});
  }
  static std::vector<std::string> lineas(const forms::ListBox& lista) {
    std::vector<std::string> r;
    for (int i = 0; i < lista.ListCount(); ++i) r.push_back(lista.List(i));
    return r;
  }
};

TEST_F(Vendedores, TheListShowsEverySalespersonAndEscapeClosesItLikeSalir) {
  // The same window is opened twice, once closed by Escape and once by the Salir button.
  for (bool conEscape : {true, false}) {
    SCOPED_TRACE(conEscape ? "Escape" : "&Salir");
    auto& w = forms::get<Agentes>();
    w.Show();
    EXPECT_EQ(w.Caption(), "Catálogo de Agente");
    // Entries read "number - name" and come in number order, so 7 comes before 12.
    EXPECT_EQ(lineas(w.Agent), (std::vector<std::string>{"7 - PEDRO SOLIS RUIZ", "12 - LAURA MENDEZ ORTIZ"}));
    // Both buttons stay disabled while nothing is selected.
    EXPECT_FALSE(w.Command1.Enabled());
    EXPECT_FALSE(w.Command2.Enabled());
    if (conEscape)
      driver_.pressEscape(w);
    else
      driver_.click(w.Command4);
    EXPECT_FALSE(w.isLoaded());
  }
}

TEST_F(Vendedores, RellenarTwiceShowsEverySalespersonTwice) {
  auto& w = forms::get<Agentes>();
  w.Show();
  // Rellenar appends without clearing, so the two agents shown by Show become four.
  w.Rellenar();
  EXPECT_EQ(w.Agent.ListCount(), 4);
  w.Unload();
}

TEST_F(Vendedores, TheDialogOpensEmptyAndStoresEvenAnEmptyNameThenListsTheSalespeopleOnce) {
  EXPECT_EQ(Publico::vg_ClaveAgente, "");
  auto& alta = forms::get<FrmAddagen>();
  alta.Show();
  EXPECT_EQ(alta.Agenom.Text(), "");

  driver_.expectBox("Los datos serán almacenados, ¿Desea continuar?", forms::vbQuestion, forms::vbYes);
  // Enter with the Yes answer saves an empty name.
  driver_.pressEnter(alta);
  // In PostgreSQL, a NULL in `||` would blank the whole result. "1||" therefore shows one row with
  // an empty key and an empty name.
  EXPECT_EQ(valor("SELECT count(*) || '|' || max(cveage) || '|' || max(nombre) FROM d_catage"), "1||");
  EXPECT_FALSE(alta.isLoaded());
  auto& lista = forms::get<Agentes>();
  EXPECT_TRUE(lista.Visible());
  EXPECT_TRUE(lista.Command2.Enabled());
  // After saving, the list shows the two agents once, not four times.
  EXPECT_EQ(lista.Agent.ListCount(), 2);

  // Next time the dialog shows the stored name; a new one replaces it, typed in capitals.
  alta.Show();
  driver_.expectBox("Los datos serán almacenados, ¿Desea continuar?", forms::vbQuestion, forms::vbNo);
  // With No answered, the trailing newline's Enter leaves the dialog open and stores nothing.
  driver_.type(alta.Agenom, "ana o'neil\n");
  EXPECT_TRUE(alta.isLoaded());
  EXPECT_EQ(valor("SELECT nombre FROM d_catage"), "");
  driver_.expectBox("Los datos serán almacenados, ¿Desea continuar?", forms::vbQuestion, forms::vbYes);
  driver_.click(alta.Command1);
  // The name is stored in capitals, with the apostrophe intact.
  EXPECT_EQ(valor("SELECT nombre FROM d_catage"), "ANA O'NEIL");
  alta.Show();
  EXPECT_EQ(alta.Agenom.Text(), "ANA O'NEIL");
  driver_.pressEscape(alta);
  EXPECT_FALSE(alta.isLoaded());
  lista.Unload();
}

}  // namespace
