// The plan editor drawn by the Qt view on the offscreen platform with the demo data: a new cash
// plan for the demo's first customer, one picture per page (artifacts/plan_editor_<page>.png);
// the demo's prepared plan loaded for change, and the receipt check window.
#include <gtest/gtest.h>

#include <QImage>
#include <QTabWidget>

#include <string>

#include "plan/frm_cat_plan.h"
#include "plan/frm_valida_anticipo.h"
#include "platform/forms/user.h"
#include "tests/support/pictures.h"

namespace {

class PlanEditorPictures : public zen::testing::Pictures {};

TEST_F(PlanEditorPictures, EachPageOfANewCashPlan) {
  auto& w = forms::instance<frm_cat_plan>();
  w.bAgente = true;
  run([&] {
    w.Show();
    forms::user::choose(w.cmb_movs[0], 0);  // "1 - CONTADO"
    forms::user::click(w.cmd_catalogos[0]);
    forms::user::type(w.txt_catalogos[0], "000101");
    forms::user::focus(w.cmb_cliente);
  });
  ASSERT_NE(windowOf(w), nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(w)->isVisible(); }));
  EXPECT_EQ(w.Caption(), "Zentrolia - Agente: LAURA MENDEZ ORTIZ");
  EXPECT_EQ(w.cmb_cliente.Text(), "JUAN PEREZ LOPEZ");
  for (int pagina = 0; pagina < 4; ++pagina) {
    SCOPED_TRACE(pagina);
    const QImage imagen = guardaPagina(w, w.SSTab1, pagina, "plan_editor_" + std::to_string(pagina) + ".png");
    EXPECT_GE(imagen.width(), 600);
    EXPECT_GT(colores(imagen), 20);
  }
}

// The demo's prepared plan 1001 loaded for change, and the receipt check window.
TEST_F(PlanEditorPictures, TheLoadedPlanAndTheReceiptCheck) {
  auto& w = forms::instance<frm_cat_plan>();
  w.bAgente = true;
  run([&] {
    w.Show();
    forms::user::type(w.num_catalogos[0], "1001");
    forms::user::focus(w.cmb_movs[0]);
  });
  ASSERT_NE(windowOf(w), nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(w)->isVisible(); }));
  EXPECT_EQ(w.cmb_cliente.Text(), "JUAN PEREZ LOPEZ");
  EXPECT_EQ(w.txt_catalogos[6].Text(), "3KPA24AD5SE101001");
  EXPECT_FALSE(w.txt_catalogos[6].Enabled());
  run([&] {
    forms::user::click(w.cmd_catalogos[0]);
    forms::user::selectTab(w.SSTab1, 1);
  });
  auto* tabs = windowOf(w)->findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  EXPECT_TRUE(waitFor([&] { return tabs->currentIndex() == 1 && tabs->currentWidget()->isVisible(); }));
  const QImage editor = guarda(windowOf(w), "plan_editor_cargado.png");
  EXPECT_GT(colores(editor), 20);

  auto& v = forms::instance<frm_valida_anticipo>();
  run([&] { v.Show(); });
  ASSERT_NE(windowOf(v), nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(v)->isVisible(); }));
  EXPECT_EQ(v.Caption(), "Valida Anticipo");
  const QImage recibo = guarda(windowOf(v), "valida_anticipo.png");
  EXPECT_GE(recibo.width(), 200);
  EXPECT_GT(colores(recibo), 5);
}

}  // namespace
