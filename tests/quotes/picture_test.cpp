// The quotation list of the demo prospect 31, drawn by the Qt view on the offscreen platform with
// the demo data, as the processes tab opens it. The picture is kept in the build tree
// (artifacts/quotation_list.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTreeWidget>

#include <filesystem>
#include <memory>
#include <string>

#include "core/login_state.h"
#include "platform/forms/runtime.h"
#include "platform/qtview/qt_desktop.h"
#include "quotes/frm_cotizaciones_prospecto.h"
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

TEST(QuotationListPicture, TheDemoProspectsQuotations) {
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

  auto& lista = forms::instance<frm_Cotizaciones_Prospecto>();
  lista.iFolioProspecto = 31;
  lista.iIDProceso = 1;
  qt.run([&] {
    lista.Caption("Cotizaciones del Prospecto: MARIA JOSE HERNANDEZ RUIZ");
    lista.Show();  // modeless for the picture
  });
  settle(200);
  auto* filas = qobject_cast<QTreeWidget*>(qt.widgetOf(lista.listCotizaciones));
  ASSERT_NE(filas, nullptr);
  ASSERT_EQ(filas->topLevelItemCount(), 2);  // the demo's two quotations of prospect 31
  EXPECT_EQ(filas->topLevelItem(0)->text(1), "1");
  EXPECT_EQ(filas->topLevelItem(1)->text(3), "C - Cancelada");
  const std::filesystem::path artifacts = ZEN_ARTIFACTS_DIR;
  std::filesystem::create_directories(artifacts);
  const QImage imagen = qt.windowOf(lista)->grab().toImage();
  EXPECT_TRUE(imagen.save(QString::fromStdString((artifacts / "quotation_list.png").string()), "PNG"));
  QSet<QRgb> colores;
  for (int y = 0; y < imagen.height(); y += 2)
    for (int x = 0; x < imagen.width(); x += 2) colores.insert(imagen.pixel(x, y));
  EXPECT_GT(colores.size(), 20);

  // The window would ask before closing: it is left to the runtime's reset below.
  forms::installDesktop(std::move(previous));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  forms::detail::resetRuntime();
  core::resetLoginState();
}

}  // namespace
