// The demo salesperson's plan lists drawn by the Qt view on the offscreen platform with the demo
// data: his plans in process after the list's own prompt (artifacts/review_plans_by_status.png)
// his expired open plans as the sign-in meets them (artifacts/review_expired_plans.png) and the
// reprint of his plan 1001 (artifacts/review_reprint.png), and the three plan reports
// (artifacts/review_report_<window>.png). They look finished: no control under another, every text box wide enough, no empty band.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/forms/user.h"
#include "review/frm_cons_zentrol.h"
#include "review/frm_imp_plan.h"
#include "review/reportes_plan.h"
#include "review/frm_ver_zentrol.h"
#include "tests/support/pictures.h"

namespace {

class PlanListPictures : public zen::testing::Pictures {};

TEST_F(PlanListPictures, TheDemoSalespersonsPlansInProcess) {
  auto& w = forms::instance<frm_cons_zentrol>();
  run([&] {
    w.Show();
    forms::user::type(w.txt_Usuario[0], "VENTAS1");
    forms::user::type(w.txt_Usuario[1], "ventas1\n");
  });
  ASSERT_TRUE(waitFor([&] { return windowOf(w) && windowOf(w)->isVisible(); }));
  ASSERT_TRUE(w.frm_Lista.Enabled());
  run([&] { forms::user::click(w.cmd_buscar); });
  ASSERT_TRUE(waitFor([&] { return w.lst_plan.rowCount() > 0; }));
  EXPECT_EQ(w.lst_plan.cellText(0, frm_cons_zentrol::kNumope), "1001");
  const QImage imagen = guarda(windowOf(w), "review_plans_by_status.png");
  EXPECT_GT(colores(imagen), 10);
  EXPECT_TRUE(sinAcabar(w).empty()) << ::testing::PrintToString(sinAcabar(w));
  // His invoiced plans, with their units' invoices.
  run([&] {
    forms::user::click(w.opt_opcion[1]);
    forms::user::click(w.cmd_buscar);
  });
  ASSERT_TRUE(waitFor([&] { return w.lst_plan.rowCount() > 0 && w.lst_plan.cellText(0, frm_cons_zentrol::kFactura) != ""; }));
  bool plan1003 = false;
  for (int r = 0; r < w.lst_plan.rowCount(); ++r) plan1003 |= w.lst_plan.cellText(r, frm_cons_zentrol::kNumope) == "1003";
  EXPECT_TRUE(plan1003);
  run([&] { w.Hide(); });
}

TEST_F(PlanListPictures, TheDemoSalespersonsExpiredPlans) {
  auto& w = forms::instance<frm_ver_zentrol>();
  w.iAgente = 12;
  run([&] { w.Show(); });
  ASSERT_TRUE(waitFor([&] { return windowOf(w) && windowOf(w)->isVisible(); }));
  EXPECT_EQ(w.Caption(), "Zentrolias Pendientes Con antigüedad mayor a 15 Días");
  ASSERT_GE(w.planes().Count(1), 1);
  EXPECT_EQ(w.planes()(0, frm_ver_zentrol::kNumope).toString(), "1001");
  const QImage imagen = guarda(windowOf(w), "review_expired_plans.png");
  EXPECT_GT(colores(imagen), 10);
  EXPECT_TRUE(sinAcabar(w).empty()) << ::testing::PrintToString(sinAcabar(w));
  run([&] { w.Unload(); });
}

TEST_F(PlanListPictures, TheDemoSalespersonsReprint) {
  auto& w = forms::instance<frm_imp_plan>();
  run([&] {
    w.Show();
    forms::user::type(w.txt_numeros[1], "1001\t");
  });
  ASSERT_TRUE(waitFor([&] { return windowOf(w) && windowOf(w)->isVisible(); }));
  EXPECT_EQ(w.lbl_ligas[0].Caption(), "LAURA MENDEZ ORTIZ");
  EXPECT_EQ(w.lbl_ligas[1].Caption(), "JUAN PEREZ LOPEZ");
  const QImage imagen = guarda(windowOf(w), "review_reprint.png");
  EXPECT_GT(colores(imagen), 10);
  EXPECT_TRUE(sinAcabar(w).empty()) << ::testing::PrintToString(sinAcabar(w));
  run([&] { w.Unload(); });
}

// Each report window as it opens.
class PlanReportPictures : public zen::testing::Pictures {
 protected:
  void mira(forms::Form& w, const char* archivo) {
    run([&] { w.Show(); });
    ASSERT_TRUE(waitFor([&] { return windowOf(w) && windowOf(w)->isVisible(); }));
    const QImage imagen = guarda(windowOf(w), archivo);
    EXPECT_GT(colores(imagen), 10);
    EXPECT_TRUE(sinAcabar(w).empty()) << ::testing::PrintToString(sinAcabar(w));
  }
};

TEST_F(PlanReportPictures, ByCustomer) {
  auto& w = forms::instance<frm_plan_cliente>();
  run([&] {
    w.Show();
    forms::user::type(w.txt_catalogos, "000101\t");
  });
  EXPECT_EQ(w.cmb_cliente.Text(), "JUAN PEREZ LOPEZ");
  mira(w, "review_report_customer.png");
}

TEST_F(PlanReportPictures, ByBranch) {
  auto& w = forms::instance<frm_plan_localidad>();
  mira(w, "review_report_branch.png");
  EXPECT_EQ(w.lbl_ligas.Caption(), "TODAS");
}

TEST_F(PlanReportPictures, ByDate) {
  auto& w = forms::instance<frm_plan_fecha>();
  mira(w, "review_report_dates.png");
  EXPECT_EQ(w.lbl_ligas[0].Caption(), "LAURA MENDEZ ORTIZ");
}

}  // namespace
