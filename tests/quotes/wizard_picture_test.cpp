// The quotation wizard, opened on the demo's first quotation to change it, and the concept dialog,
// drawn by the Qt view on the offscreen platform with the demo data. The pictures are kept in the
// build tree (artifacts/quotation_wizard.png, artifacts/quotation_concept.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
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
#include "quotes/frm_cotizacion.h"
#include "quotes/frm_cotizacion_adicionales.h"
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

// Saves the window's picture and checks it is drawn (more than a few colours).
void guarda(qtview::QtDesktop& qt, forms::Form& ventana, const std::string& archivo) {
  const std::filesystem::path artifacts = ZEN_ARTIFACTS_DIR;
  std::filesystem::create_directories(artifacts);
  const QImage imagen = qt.windowOf(ventana)->grab().toImage();
  EXPECT_TRUE(imagen.save(QString::fromStdString((artifacts / archivo).string()), "PNG"));
  QSet<QRgb> colores;
  for (int y = 0; y < imagen.height(); y += 2)
    for (int x = 0; x < imagen.width(); x += 2) colores.insert(imagen.pixel(x, y));
  EXPECT_GT(colores.size(), 20) << archivo;
}

TEST(QuotationWizardPicture, TheDemoQuotationAndTheConceptDialog) {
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
  Publico::vg_Agente = 12;
  Publico::vg_FechaServidor = forms::Now().dateOnly();

  auto& w = forms::instance<frm_Cotizacion>();
  w.TipoAccion = 3;
  w.Folio = 1;
  w.iIDProspecto = 31;
  qt.run([&] { w.Show(); });  // modeless for the picture
  settle(200);
  EXPECT_EQ(w.lbl_Folio.Caption(), "Folio: 1");
  auto* versiones = qobject_cast<QComboBox*>(qt.widgetOf(w.cmb_Presentacion));
  ASSERT_NE(versiones, nullptr);
  EXPECT_TRUE(versiones->currentText().startsWith("RIO SEDAN LX TM")) << versiones->currentText().toStdString();
  guarda(qt, w, "quotation_wizard.png");

  auto& d = forms::instance<frm_Cotizacion_Adicionales>();
  d.TipoAccion = 1;
  d.piva = vb::Currency::fromInt(16);
  qt.run([&] { d.Show(); });
  settle(200);
  auto* conceptos = qobject_cast<QComboBox*>(qt.widgetOf(d.cmb_Adicional));
  ASSERT_NE(conceptos, nullptr);
  EXPECT_EQ(conceptos->count(), 4) << "the demo's concepts of type V";
  guarda(qt, d, "quotation_concept.png");

  forms::installDesktop(std::move(previous));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  forms::detail::resetRuntime();
  core::resetLoginState();
}

}  // namespace
