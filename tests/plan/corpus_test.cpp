// The hostile texts in the plan editor's free texts (page "Textos": payment terms, observations,
// the sales manager and the reference): each, pasted into a new cash plan and saved, is stored
// as the editor leaves it (the characters that must not reach SQL text dropped as the box is
// left, nothing trimmed, the box's length), and the save writes no table but the plan's, its
// unit's, its customer's and the maker's send log.
#include <gtest/gtest.h>

#include <string>

#include "core/publico.h"
#include "plan/frm_cat_plan.h"
#include "tests/plan/fixture.h"
#include "tests/support/hostile_texts.h"

namespace {

using zen::testing::enCaja;
using zen::testing::kTextosHostiles;

class PlanCorpus : public zen::testing::Planes {};

TEST_F(PlanCorpus, EachTextPastedIntoTheFreeTextsOfANewPlanIsStoredAsTheEditorLeavesIt) {
  sql("INSERT INTO v_modelo (numero, clave, descrip, marca) VALUES (19, 'RIO', 'RIO SEDAN', 'KIA')");
  sql("INSERT INTO v_presen (clave_num, clave_alf, present, descrip, venta) VALUES (19, 'RIO', 'L', 'LX TM', 250000)");
  almacen({});
  acceso({});
  for (std::size_t i = 0; i < kTextosHostiles.size(); ++i)
    unidad({.numinv2 = static_cast<std::int32_t>(1001 + i), .numserie = "VIN" + std::to_string(1001 + i),
            .modelo = 19, .estado = "R"});
  // The boxes of the page "Textos" (the fourth): the box, the column, MaxLength.
  struct Caja {
    int indice;
    const char* columna;
    int largo;
  };
  const Caja cajas[] = {{21, "formpago", 255},
                        {22, "obs", 255},
                        {23, "fgerencia", 40},
                        {28, "referencia", 20}};
  const std::string antes = zen::testing::huellas(database_, {"v_zentrolia", "v_unidad", "a_client", "a_contacto",
                                                              "v_zentrolia_ant", "c_movdia", "v_prospec_cliente",
                                                              "v_kia_bitacora_envios", "v_zentrolia_archivo"});
  ASSERT_NE(antes, "");
  auto& w = abre();
  for (std::size_t i = 0; i < kTextosHostiles.size(); ++i) {
    const auto& t = kTextosHostiles[i];
    SCOPED_TRACE(t.nombre);
    procesa(w, "1 - CONTADO");
    driver_.type(w.txt_catalogos[0], "000101");
    driver_.pressTab(w);
    driver_.selectTab(w.SSTab1, 1);
    driver_.type(w.txt_catalogos[6], "vin" + std::to_string(1001 + i));
    driver_.focus(w.msk_catalogos);
    driver_.selectTab(w.SSTab1, 2);
    driver_.retype(w.num_catalogos[5], "250000");
    driver_.choose(w.cbo_metodopago, 0);
    driver_.choose(w.cbo_usocfdi, 0);
    driver_.selectTab(w.SSTab1, 3);
    for (const Caja& c : cajas) {
      driver_.clear(w.txt_catalogos[c.indice]);
      driver_.paste(w.txt_catalogos[c.indice], t.texto);
    }
    const std::string numope = valor("SELECT coalesce(max(numope), 0) + 1 FROM v_zentrolia");
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("Se Agregó el Zentrolia No. " + numope, forms::vbInformation);
    driver_.answer(forms::vbNo, "¿Desea imprimir el Zentrolia No. " + numope + " ?");
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[1]));
    for (const Caja& c : cajas) {
      EXPECT_EQ(valor(std::string("SELECT ") + c.columna + " FROM v_zentrolia WHERE numope = " + numope),
                Publico::LimpiaCadena(enCaja(t, c.largo)))
          << c.columna;
    }
  }
  EXPECT_EQ(valor("SELECT count(*) FROM v_zentrolia"), std::to_string(kTextosHostiles.size()));
  EXPECT_EQ(zen::testing::huellas(database_, {"v_zentrolia", "v_unidad", "a_client", "a_contacto", "v_zentrolia_ant",
                                              "c_movdia", "v_prospec_cliente", "v_kia_bitacora_envios",
                                              "v_zentrolia_archivo"}),
            antes);
}

}  // namespace
