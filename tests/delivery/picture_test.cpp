// The delivery view drawn by the Qt view on the offscreen platform with the demo's invoiced plan
// 1003, one picture per page (artifacts/delivery_view_<page>.png).
#include <gtest/gtest.h>

#include <QImage>
#include <QTabWidget>

#include <string>

#include "delivery/frm_entrega_unidad.h"
#include "platform/forms/user.h"
#include "tests/support/pictures.h"

namespace {

class DeliveryViewPictures : public zen::testing::Pictures {
 protected:
  DeliveryViewPictures() { usuario_ = "GTEVTAS"; }
};

TEST_F(DeliveryViewPictures, EachPageOfTheDemosInvoicedCreditPlan) {
  auto& w = forms::instance<frm_entrega_unidad>();
  w.Numope = 1003;
  w.vm_Factura = 8420;
  w.vm_localida = 1;
  w.vm_entregado = "N";
  w.vm_Actor = 2;
  run([&] {
    w.Caption(w.Caption() + " Factura: LEO-8420");
    w.SSPanel1.Caption("UNIDAD NO ENTREGADA");
    w.Show();
  });
  ASSERT_NE(windowOf(w), nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(w)->isVisible(); }));
  EXPECT_EQ(w.cmb_cliente.Text(), "CARLOS HERNANDEZ DIAZ");
  EXPECT_EQ(w.cmb_movs[0].Text(), "2 - CREDITO");
  EXPECT_EQ(w.txt_catalogos[12].Text(), "RIO SEDAN LX TM");
  // The demo's two receipts of the plan: the cash one ticked in the cash grid, the cheque one in
  // the cheque grid.
  EXPECT_EQ(w.arreglo->UpperBound(1), 1);
  EXPECT_EQ((*w.arreglo)(0, 1).toInteger(), -1);
  EXPECT_EQ(w.arreglo2->UpperBound(1), 0);
  EXPECT_EQ((*w.arreglo2)(0, 1).toInteger(), -1);

  auto* tabs = widgetOf<QTabWidget>(w.TabPlan);
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->currentIndex(), 3);
  for (int pagina = 0; pagina < 4; ++pagina) {
    SCOPED_TRACE(pagina);
    const QImage imagen = guardaPagina(w, w.TabPlan, pagina, "delivery_view_" + std::to_string(pagina) + ".png");
    EXPECT_GE(imagen.width(), 600);
    EXPECT_GT(colores(imagen), 20);
  }
}

}  // namespace
