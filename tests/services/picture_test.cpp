// The MySales window drawn by the Qt view on the offscreen platform with the demo leads, for the
// demo's plan 1001 (artifacts/kia_mysales.png).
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
#include "services/frm_kia_mysales.h"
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

TEST(MySalesPictures, TheDemoLeadsForAPlan) {
  zen::testing::TestDatabase database;
  database.loadDemo();
  core::resetLoginState();
  forms::detail::resetRuntime();
  auto installed = std::make_unique<qtview::QtDesktop>();
  qtview::QtDesktop& qt = *installed;
  auto previous = forms::installDesktop(std::move(installed));
  Publico::vg_Conexion->open(zen::testing::TestDatabase::serviceName(), database.name(),
                             zen::testing::TestDatabase::user(), "");
  Publico::vg_Usuario = "GTECRED";
  Publico::vg_FechaServidor = forms::Now().dateOnly();

  auto& w = forms::instance<frm_kia_mysales>();
  w.iNumOpe = 1001;
  qt.run([&] { w.Show(); });
  settle(200);
  EXPECT_EQ(w.lbl_zentrol.Caption(), "1001");
  EXPECT_EQ(w.lbl_cliente.Caption(), "JUAN PEREZ LOPEZ");
  ASSERT_EQ(w.lst_mysales.rowCount(), 3);
  EXPECT_EQ(w.lst_mysales.cellText(0, 4), "JUAN  PEREZ LOPEZ");

  const std::filesystem::path artifacts = ZEN_ARTIFACTS_DIR;
  std::filesystem::create_directories(artifacts);
  const QImage imagen = qt.windowOf(w)->grab().toImage();
  EXPECT_TRUE(imagen.save(QString::fromStdString((artifacts / "kia_mysales.png").string()), "PNG"));
  EXPECT_GE(imagen.width(), 600);
  EXPECT_GT(colores(imagen), 20);

  forms::installDesktop(std::move(previous));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  forms::detail::resetRuntime();
  core::resetLoginState();
}

}  // namespace
