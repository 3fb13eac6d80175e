// The older quotation reports' three windows over the demo data, drawn by the Qt view on the
// offscreen platform, each as the demo salesperson fills it: the customers found by a beginning of
// their name, the date range with his name, his quotation 1 with its customer. The pictures are
// kept in the build tree (artifacts/quotation_report_customer.png, quotation_report_dates.png,
// quotation_report_one.png).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>

#include "core/login_state.h"
#include "platform/forms/user.h"
#include "quotes/reportes_cotizacion.h"
#include "tests/support/pictures.h"

namespace {

class QuotationReportPictures : public zen::testing::Pictures {
 protected:
  void SetUp() override {
    Pictures::SetUp();
    Publico::vg_Agente = 12;
  }
};

TEST_F(QuotationReportPictures, TheCustomersFoundByABeginningOfTheirName) {
  auto& cliente = forms::instance<frm_cot_cliente>();
  run([&] {
    cliente.Show();
    forms::user::type(cliente.cmb_cliente, "J");
    forms::user::openList(cliente.cmb_cliente);
  });
  auto* combo = widgetOf<QComboBox>(cliente.cmb_cliente);
  ASSERT_NE(combo, nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(cliente)->isVisible() && combo->count() > 0; }));
  EXPECT_TRUE(combo->itemText(0).contains(" - J")) << combo->itemText(0).toStdString();
  EXPECT_GT(colores(guarda(windowOf(cliente), "quotation_report_customer.png")), 20);
}

TEST_F(QuotationReportPictures, TheDateRangeWithTheSalespersonsName) {
  auto& fechas = forms::instance<frm_cot_fecha>();
  ASSERT_TRUE(muestra(fechas));
  auto* agente = widgetOf<QLabel>(fechas.lbl_ligas[0]);
  ASSERT_NE(agente, nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(fechas)->isVisible() && !agente->text().isEmpty(); }));
  EXPECT_GT(colores(guarda(windowOf(fechas), "quotation_report_dates.png")), 20);
}

TEST_F(QuotationReportPictures, HisQuotationWithItsCustomer) {
  auto& una = forms::instance<frm_imp_cotiza>();
  run([&] {
    una.Show();
    forms::user::type(una.txt_numeros[1], "1\t");
  });
  ASSERT_TRUE(waitFor([&] { return windowOf(una) && windowOf(una)->isVisible(); }));
  auto* cliente1 = widgetOf<QLabel>(una.lbl_ligas[1]);
  ASSERT_NE(cliente1, nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(una)->isVisible() && cliente1->text() == "MARIA JOSE HERNANDEZ RUIZ"; }));
  EXPECT_GT(colores(guarda(windowOf(una), "quotation_report_one.png")), 20);
}

}  // namespace
