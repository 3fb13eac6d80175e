// The plan editor drawn by the Qt view on the offscreen platform with the demo data: a new cash
// plan for the demo's first customer, one picture per page (artifacts/plan_editor_<page>.png);
// the demo's prepared plan loaded for change, and the receipt check window.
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
#include "plan/frm_cat_plan.h"
#include "plan/frm_valida_anticipo.h"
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

TEST(PlanEditorPictures, EachPageOfANewCashPlan) {
  zen::testing::TestDatabase database;
  database.loadDemo();
  core::resetLoginState();
  forms::detail::resetRuntime();
  auto installed = std::make_unique<qtview::QtDesktop>();
  qtview::QtDesktop& qt = *installed;
  auto previous = forms::installDesktop(std::move(installed));
  Publico::vg_Conexion->open(zen::testing::TestDatabase::serviceName(), database.name(),
                             zen::testing::TestDatabase::user(), "");
  Publico::vg_Usuario = "VENTAS1";
  Publico::vg_FechaServidor = forms::Now().dateOnly();

  auto& w = forms::instance<frm_cat_plan>();
  w.bAgente = true;
  qt.run([&] {
    w.Show();
    forms::user::choose(w.cmb_movs[0], 0);  // "1 - CONTADO"
    forms::user::click(w.cmd_catalogos[0]);
    forms::user::type(w.txt_catalogos[0], "000101");
    forms::user::focus(w.cmb_cliente);
  });
  settle(200);
  EXPECT_EQ(w.Caption(), "Zentrolia - Agente: LAURA MENDEZ ORTIZ");
  EXPECT_EQ(w.cmb_cliente.Text(), "JUAN PEREZ LOPEZ");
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
    const auto archivo = artifacts / ("plan_editor_" + std::to_string(pagina) + ".png");
    EXPECT_TRUE(imagen.save(QString::fromStdString(archivo.string()), "PNG"));
    EXPECT_GE(imagen.width(), 600);
    EXPECT_GT(colores(imagen), 20);
  }

  forms::installDesktop(std::move(previous));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  forms::detail::resetRuntime();
  core::resetLoginState();
}

// The demo's prepared plan 1001 loaded for change, and the receipt check window.
TEST(PlanEditorPictures, TheLoadedPlanAndTheReceiptCheck) {
  zen::testing::TestDatabase database;
  database.loadDemo();
  core::resetLoginState();
  forms::detail::resetRuntime();
  auto installed = std::make_unique<qtview::QtDesktop>();
  qtview::QtDesktop& qt = *installed;
  auto previous = forms::installDesktop(std::move(installed));
  Publico::vg_Conexion->open(zen::testing::TestDatabase::serviceName(), database.name(),
                             zen::testing::TestDatabase::user(), "");
  Publico::vg_Usuario = "VENTAS1";
  Publico::vg_FechaServidor = forms::Now().dateOnly();

  auto& w = forms::instance<frm_cat_plan>();
  w.bAgente = true;
  qt.run([&] {
    w.Show();
    forms::user::type(w.num_catalogos[0], "1001");
    forms::user::focus(w.cmb_movs[0]);
  });
  settle(200);
  EXPECT_EQ(w.cmb_cliente.Text(), "JUAN PEREZ LOPEZ");
  EXPECT_EQ(w.txt_catalogos[6].Text(), "3KPA24AD5SE101001");
  EXPECT_FALSE(w.txt_catalogos[6].Enabled());
  const std::filesystem::path artifacts = ZEN_ARTIFACTS_DIR;
  std::filesystem::create_directories(artifacts);
  qt.run([&] {
    forms::user::click(w.cmd_catalogos[0]);
    forms::user::selectTab(w.SSTab1, 1);
  });
  settle(150);
  const QImage editor = qt.windowOf(w)->grab().toImage();
  EXPECT_TRUE(editor.save(QString::fromStdString((artifacts / "plan_editor_cargado.png").string()), "PNG"));
  EXPECT_GT(colores(editor), 20);

  auto& v = forms::instance<frm_valida_anticipo>();
  qt.run([&] { v.Show(); });
  settle(150);
  EXPECT_EQ(v.Caption(), "Valida Anticipo");
  const QImage recibo = qt.windowOf(v)->grab().toImage();
  EXPECT_TRUE(recibo.save(QString::fromStdString((artifacts / "valida_anticipo.png").string()), "PNG"));
  EXPECT_GE(recibo.width(), 200);
  EXPECT_GT(colores(recibo), 5);

  forms::installDesktop(std::move(previous));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  forms::detail::resetRuntime();
  core::resetLoginState();
}

}  // namespace
