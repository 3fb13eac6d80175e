// The review window drawn by the Qt view on the offscreen platform with the demo data: the demo's
// credit plan 1005 opened for the credit review, one picture per tab
// (artifacts/plan_review_<tab>.png).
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

#include "core/g_empresas.h"
#include "core/login_state.h"
#include "platform/forms/runtime.h"
#include "platform/forms/user.h"
#include "platform/qtview/qt_desktop.h"
#include "review/frm_cat_plan_cons.h"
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

TEST(PlanReviewPictures, EachTabOfTheDemoCreditPlan) {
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
  Publico::vg_Empresa->Trae(1);

  auto& w = forms::instance<frm_cat_plan_cons>();
  w.Numope = 1005;
  w.NumSerie = "3KPA24AD5SE101002";
  w.vm_tipovta = "N";
  w.vm_origen = "C";
  qt.run([&] { w.Show(); });
  settle(200);
  EXPECT_EQ(w.Caption(), "Consulta del Zentrolia");
  EXPECT_EQ(w.cmb_cliente.Text(), "MARIA GONZALEZ RUIZ");
  EXPECT_EQ(w.txt_catalogos[10].Text(), "K3 SEDAN EX TA");
  EXPECT_TRUE(w.SSRibbon1[0].Visible());
  EXPECT_FALSE(w.SSRibbon1[5].Visible()) << "the demo company reports to no maker";
  auto* tabs = qt.windowOf(w)->findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  const std::filesystem::path artifacts = ZEN_ARTIFACTS_DIR;
  std::filesystem::create_directories(artifacts);
  for (int pagina = 0; pagina < 4; ++pagina) {
    SCOPED_TRACE(pagina);
    qt.run([&] { forms::user::selectTab(w.SSTab1, pagina); });
    settle(150);
    EXPECT_EQ(tabs->currentIndex(), pagina);
    const QImage imagen = qt.windowOf(w)->grab().toImage();
    const auto archivo = artifacts / ("plan_review_" + std::to_string(pagina) + ".png");
    EXPECT_TRUE(imagen.save(QString::fromStdString(archivo.string()), "PNG"));
    EXPECT_GE(imagen.width(), 600);
    EXPECT_GT(colores(imagen), 20);
  }
  qt.run([&] { forms::user::click(w.cmd_catalogos[2]); });
  settle(50);
  EXPECT_FALSE(w.isLoaded());

  forms::installDesktop(std::move(previous));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  forms::detail::resetRuntime();
  core::resetLoginState();
}

}  // namespace
