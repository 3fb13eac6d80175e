// The delivery view drawn by the Qt view on the offscreen platform with the demo's invoiced plan
// 1003, one picture per page (artifacts/delivery_view_<page>.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTabWidget>

#include <string>

#include "core/ventanas_menu.h"
#include "delivery/frm_entrega_unidad.h"
#include "delivery/frm_lista_facturas_unidades.h"
#include "delivery/ventanas.h"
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

// The advisor opens "Lista de Facturas de Unidades" (DM14), clicks into the customer/serial box
// and types at once, while the list is still coming onto the screen: every character is there.
TEST_F(DeliveryViewPictures, TextTypedAtOnceIntoTheInvoiceListsSearchBoxIsKept) {
  VentanasMenu::Olvida();
  delivery::RegistraVentanas();
  auto& lista = forms::instance<frm_lista_facturas_unidades>();
  run([&] { (*VentanasMenu::Busca("DM14"))(); });
  QWidget* caja = widgetOf(lista.txt_cliente);
  ASSERT_NE(caja, nullptr);
  QTest::mouseClick(caja, Qt::LeftButton, Qt::NoModifier, QPoint(4, caja->height() / 2));
  QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : caja, "gar");
  zen::testing::processPendingEvents();
  QTest::keyClicks(QApplication::focusWidget(), "cia lo");
  ASSERT_TRUE(waitFor([&] { return windowOf(lista)->isVisible(); }));
  zen::testing::processPendingEvents();
  EXPECT_EQ(lista.txt_cliente.Text(), "GARCIA LO");
  EXPECT_EQ(lista.ActiveControl(), &lista.txt_cliente);
  VentanasMenu::Olvida();
}

}  // namespace
