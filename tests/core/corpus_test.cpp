// The hostile texts in the plan administration search ("Control de Documentos"): each, pasted as
// a customer's name, finds the plans whose name holds it. "%" and "_" keep their meaning in the
// pattern, as the window has always searched; every other character, the backslash included,
// matches only itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/frm_admon_zentrolia.h"
#include "tests/core/escritorio.h"
#include "tests/support/hostile_texts.h"

namespace {

using zen::testing::kTextosHostiles;

class AdmonCorpus : public zen::testing::Escritorio {};

TEST_F(AdmonCorpus, EachTextPastedAsTheCustomersNameFindsThePlansThatHoldIt) {
  database_.exec(
      "INSERT INTO v_modelo (numero, clave, descrip) VALUES (25, 'RIO', 'RIO SEDAN LX');"
      "INSERT INTO v_unidad (tipovta, numinv1, numinv2, numserie, nummod, cvemod) VALUES"
      " ('N', 1, 1, 'SERIE-RIO-1', 25, 'RIO')");
  int numope = 2000;
  for (const auto& t : kTextosHostiles) {
    sql("INSERT INTO v_zentrolia (numope, nombre, numserie, tipovta, nummod, alfmod, status)"
        " VALUES ($1, $2, 'SERIE-RIO-1', 'N', 25, 'RIO', 'P')",
        {++numope, vb::Trim(t.caja)});
  }
  // Names that "%" and "_" match as patterns, and one that a backslash read as LIKE's escape would.
  sql("INSERT INTO v_zentrolia (numope, nombre, numserie, tipovta, nummod, alfmod, status) VALUES"
      " (3001, '100X ROJAS', 'SERIE-RIO-1', 'N', 25, 'RIO', 'P'),"
      " (3002, 'ROJASXLUNA', 'SERIE-RIO-1', 'N', 25, 'RIO', 'P'),"
      " (3003, 'C:TEMPROJAS', 'SERIE-RIO-1', 'N', 25, 'RIO', 'P')");
  const std::string antes = zen::testing::huellas(database_, {});
  forms::get<frm_Admon_Zentrolia>().Show();
  auto& w = forms::instance<frm_Admon_Zentrolia>();
  ASSERT_TRUE(driver_.click(w.opt_Criterio[1]));
  int esperado = 2000;
  for (const auto& t : kTextosHostiles) {
    SCOPED_TRACE(t.nombre);
    std::vector<std::string> numeros = {std::to_string(++esperado)};
    if (std::string_view(t.nombre) == "a percent sign") numeros = {std::to_string(esperado), "3001"};
    if (std::string_view(t.nombre) == "an underscore") numeros = {std::to_string(esperado), "3002"};
    driver_.clear(w.txt_cliente);
    driver_.paste(w.txt_cliente, t.texto);
    ASSERT_TRUE(driver_.click(w.cmd_buscar));
    std::vector<std::string> hallados;
    for (int i = 0; i < w.listOperaciones.rowCount(); ++i)
      hallados.push_back((*w.listOperaciones.Array())(i, 0).toString());
    std::sort(hallados.begin(), hallados.end());
    EXPECT_EQ(hallados, numeros);
  }
  EXPECT_EQ(zen::testing::huellas(database_, {}), antes);
}

}  // namespace
