// The review window drawn by the Qt view on the offscreen platform with the demo data: the demo's
// credit plan 1005 opened for the credit review, one picture per tab
// (artifacts/plan_review_<tab>.png).
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "core/g_empresas.h"
#include "platform/forms/user.h"
#include "review/frm_cat_plan_cons.h"
#include "tests/support/pictures.h"

namespace {

class PlanReviewPictures : public zen::testing::Pictures {
 protected:
  PlanReviewPictures() { usuario_ = "GTECRED"; }
  void SetUp() override {
    Pictures::SetUp();
    Publico::vg_Empresa->Trae(1);
  }
};

TEST_F(PlanReviewPictures, EachTabOfTheDemoCreditPlan) {
  auto& w = forms::instance<frm_cat_plan_cons>();
  w.Numope = 1005;
  w.NumSerie = "3KPA24AD5SE101002";
  w.vm_tipovta = "N";
  w.vm_origen = "C";
  run([&] { w.Show(); });
  ASSERT_NE(windowOf(w), nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(w)->isVisible(); }));
  EXPECT_EQ(w.Caption(), "Consulta del Zentrolia");
  EXPECT_EQ(w.cmb_cliente.Text(), "MARIA GONZALEZ RUIZ");
  EXPECT_EQ(w.txt_catalogos[10].Text(), "K3 SEDAN EX TA");
  EXPECT_TRUE(w.SSRibbon1[0].Visible());
  EXPECT_FALSE(w.SSRibbon1[5].Visible()) << "the demo company reports to no maker";
  for (int pagina = 0; pagina < 4; ++pagina) {
    SCOPED_TRACE(pagina);
    const QImage imagen = guardaPagina(w, w.SSTab1, pagina, "plan_review_" + std::to_string(pagina) + ".png");
    EXPECT_GE(imagen.width(), 600);
    EXPECT_GT(colores(imagen), 20);
  }
  run([&] { forms::user::click(w.cmd_catalogos[2]); });
  EXPECT_TRUE(waitFor([&] { return !w.isLoaded(); }));
}

}  // namespace
