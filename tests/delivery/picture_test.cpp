// The delivery view drawn by the Qt view on the offscreen platform with the demo's invoiced plan
// 1003, one picture per page (artifacts/delivery_view_<page>.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTabWidget>

#include <filesystem>
#include <memory>
#include <string>

#include "core/login_state.h"
#include "delivery/frm_entrega_unidad.h"
#include "platform/forms/runtime.h"
#include "platform/forms/user.h"
#include "platform/qtview/qt_desktop.h"
#include "tests/support/test_database.h"

namespace {

void settle(int ms) {
  QElapsedTimer t;
  t.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  } while (t.elapsed() < ms);
}

int colores(const QImage& image) {
  QSet<QRgb> vistos;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) vistos.insert(image.pixel(x, y));
  return static_cast<int>(vistos.size());
}

TEST(DeliveryViewPictures, EachPageOfTheDemosInvoicedCreditPlan) {
  zen::testing::TestDatabase database;
  database.loadDemo();
  core::resetLoginState();
  forms::detail::resetRuntime();
  auto installed = std::make_unique<qtview::QtDesktop>();
  qtview::QtDesktop& qt = *installed;
  auto previous = forms::installDesktop(std::move(installed));
  Publico::vg_Conexion->open(zen::testing::TestDatabase::serviceName(), database.name(),
                             zen::testing::TestDatabase::user(), "");
  Publico::vg_Usuario = "GTEVTAS";
  Publico::vg_FechaServidor = forms::Now().dateOnly();

  auto& w = forms::instance<frm_entrega_unidad>();
  w.Numope = 1003;
  w.vm_Factura = 8420;
  w.vm_localida = 1;
  w.vm_entregado = "N";
  w.vm_Actor = 2;
  qt.run([&] {
    w.Caption(w.Caption() + " Factura: LEO-8420");
    w.SSPanel1.Caption("UNIDAD NO ENTREGADA");
    w.Show();
  });
  settle(200);
  EXPECT_EQ(w.cmb_cliente.Text(), "CARLOS HERNANDEZ DIAZ");
  EXPECT_EQ(w.cmb_movs[0].Text(), "2 - CREDITO");
  EXPECT_EQ(w.txt_catalogos[12].Text(), "RIO SEDAN LX TM");
  // The demo's two receipts of the plan: the cash one ticked in the cash grid, the cheque one in
  // the cheque grid.
  EXPECT_EQ(w.arreglo->UpperBound(1), 1);
  EXPECT_EQ((*w.arreglo)(0, 1).toInteger(), -1);
  EXPECT_EQ(w.arreglo2->UpperBound(1), 0);
  EXPECT_EQ((*w.arreglo2)(0, 1).toInteger(), -1);

  auto* tabs = qt.windowOf(w)->findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->currentIndex(), 3);
  const std::filesystem::path artifacts = ZEN_ARTIFACTS_DIR;
  std::filesystem::create_directories(artifacts);
  for (int pagina = 0; pagina < 4; ++pagina) {
    SCOPED_TRACE(pagina);
    qt.run([&] { forms::user::selectTab(w.TabPlan, pagina); });
    settle(150);
    EXPECT_EQ(tabs->currentIndex(), pagina);
    const QImage imagen = qt.windowOf(w)->grab().toImage();
    const auto archivo = artifacts / ("delivery_view_" + std::to_string(pagina) + ".png");
    EXPECT_TRUE(imagen.save(QString::fromStdString(archivo.string()), "PNG"));
    EXPECT_GE(imagen.width(), 600);
    EXPECT_GT(colores(imagen), 20);
  }

  forms::installDesktop(std::move(previous));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  forms::detail::resetRuntime();
  core::resetLoginState();
}

}  // namespace
