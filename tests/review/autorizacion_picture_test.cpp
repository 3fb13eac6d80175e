// The authorisation road's windows drawn by the Qt view on the offscreen platform with the demo
// data, one window at a time: the sales manager's list of pending new units, the credit
// manager's list (each hidden before the next shows), the payments of the demo's credit plan 1005 and its payment terms (kept in
// the build tree as artifacts/autoriza_ventas.png, autoriza_credito.png, pagos_plan.png and
// forma_pago.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>

#include "core/login_state.h"
#include "platform/forms/runtime.h"
#include "platform/qtview/qt_desktop.h"
#include "review/frm_forma_pago.h"
#include "review/frm_ver_pagos_plan.h"
#include "review/lista_autorizacion.h"
#include "tests/support/qt_wait.h"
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

QImage guarda(QWidget* ventana, const std::string& archivo) {
  const std::filesystem::path artifacts = ZEN_ARTIFACTS_DIR;
  std::filesystem::create_directories(artifacts);
  const QImage imagen = ventana->grab().toImage();
  EXPECT_TRUE(imagen.save(QString::fromStdString((artifacts / archivo).string()), "PNG"));
  EXPECT_GE(imagen.width(), 300);
  EXPECT_GT(colores(imagen), 10);
  return imagen;
}

TEST(AuthorisationPictures, TheTwoListsThePaymentsAndThePaymentTerms) {
  zen::testing::TestDatabase database;
  database.loadDemo();
  core::resetLoginState();
  forms::detail::resetRuntime();
  auto installed = std::make_unique<qtview::QtDesktop>();
  qtview::QtDesktop& qt = *installed;
  auto previous = forms::installDesktop(std::move(installed));
  Publico::vg_Conexion->open(zen::testing::TestDatabase::serviceName(), database.name(),
                             zen::testing::TestDatabase::user(), "");
  Publico::vg_FechaServidor = forms::Now().dateOnly();

  Publico::vg_Usuario = "GTEVTAS";
  auto& ventas = forms::instance<frm_autoriza_ventas>();
  qt.run([&] { ventas.Show(); });
  ASSERT_TRUE(zen::testing::waitFor([&] { return qt.windowOf(ventas) && qt.windowOf(ventas)->isVisible(); }));
  settle(100);
  ASSERT_GE(ventas.TDBList1.rowCount(), 1);
  EXPECT_EQ(ventas.TDBList1.cellText(0, 0), "1001");
  guarda(qt.windowOf(ventas), "autoriza_ventas.png");
  // Hidden, not unloaded: a program with no window loaded ends.
  qt.run([&] { ventas.Hide(); });
  ASSERT_TRUE(zen::testing::waitFor([&] { return !qt.windowOf(ventas) || !qt.windowOf(ventas)->isVisible(); }));
  settle(100);

  Publico::vg_Usuario = "GTECRED";
  auto& credito = forms::instance<frm_autoriza_credito>();
  qt.run([&] { credito.Show(); });
  ASSERT_TRUE(zen::testing::waitFor([&] { return qt.windowOf(credito) && qt.windowOf(credito)->isVisible(); }));
  settle(100);
  ASSERT_GE(credito.TDBList1.rowCount(), 1);
  EXPECT_EQ(credito.TDBList1.cellText(0, 0), "1005");
  guarda(qt.windowOf(credito), "autoriza_credito.png");
  // Hidden, not unloaded: a program with no window loaded ends.
  qt.run([&] { credito.Hide(); });
  ASSERT_TRUE(zen::testing::waitFor([&] { return !qt.windowOf(credito) || !qt.windowOf(credito)->isVisible(); }));
  settle(100);

  auto& pagos = forms::instance<frm_ver_pagos_plan>();
  pagos.vm_numplan = 1005;
  qt.run([&] { pagos.Show(); });
  ASSERT_TRUE(zen::testing::waitFor([&] { return qt.windowOf(pagos) && qt.windowOf(pagos)->isVisible(); }));
  settle(100);
  ASSERT_EQ(pagos.listPagos.rowCount(), 1);
  EXPECT_EQ(pagos.listPagos.cellText(0, 1), "5103");
  guarda(qt.windowOf(pagos), "pagos_plan.png");
  qt.run([&] { pagos.Hide(); });
  ASSERT_TRUE(zen::testing::waitFor([&] { return !qt.windowOf(pagos) || !qt.windowOf(pagos)->isVisible(); }));
  settle(100);

  auto& forma = forms::instance<frm_forma_pago>();
  forma.vm_numope = 1005;
  qt.run([&] { forma.Show(); });
  ASSERT_TRUE(zen::testing::waitFor([&] { return qt.windowOf(forma) && qt.windowOf(forma)->isVisible(); }));
  settle(100);
  EXPECT_EQ(forma.lbl_financ.Caption(), "387,800.00");
  guarda(qt.windowOf(forma), "forma_pago.png");

  forms::installDesktop(std::move(previous));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  forms::detail::resetRuntime();
  core::resetLoginState();
}

}  // namespace
