// The hostile texts in the add-agent dialog: each, pasted as the agent's full name and saved, is
// stored as the box holds it (its 45 characters; the dialog trims nothing), and nothing but the
// agent's row changes.
#include <gtest/gtest.h>

#include <string>

#include "catalogs/agentes.h"
#include "tests/catalogs/fixture.h"
#include "tests/support/hostile_texts.h"

namespace {

using zen::testing::enCaja;
using zen::testing::kTextosHostiles;

class CatalogsCorpus : public zen::testing::Catalogos {};

TEST_F(CatalogsCorpus, EachTextPastedAsAnAgentsNameIsStoredAsTheBoxHoldsIt) {
  agente({.nume = 12, .nombre = "LAURA MENDEZ ORTIZ", .usuario = "VENTAS1", .promotor = "P012"});
  const std::string antes = zen::testing::huellas(database_, {"d_catage"});
  ASSERT_NE(antes, "");
  forms::get<Agentes>().Show();
  for (const auto& t : kTextosHostiles) {
    SCOPED_TRACE(t.nombre);
    auto& alta = forms::get<FrmAddagen>();
    alta.Show();
    driver_.clear(alta.Agenom);
    driver_.paste(alta.Agenom, t.texto);
    driver_.expectBox("Los datos serán almacenados, ¿Desea continuar?", forms::vbQuestion, forms::vbYes);
    driver_.click(alta.Command1);
    EXPECT_FALSE(alta.isLoaded());
    EXPECT_EQ(valor("SELECT nombre FROM d_catage"), enCaja(t, 45));
  }
  EXPECT_EQ(zen::testing::huellas(database_, {"d_catage"}), antes);
}

}  // namespace
