// The format chooser on the demo salesperson's plan and the natural person window on its stored
// record, drawn by the Qt view on the offscreen platform. The pictures are kept in the build tree
// (artifacts/identification_chooser.png and artifacts/identification_natural_person.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QSet>
#include <QTabWidget>

#include <filesystem>
#include <memory>

#include "core/login_state.h"
#include "identification/frm_cedula_clientes.h"
#include "identification/frm_cedula_fisica.h"
#include "platform/forms/runtime.h"
#include "platform/forms/user.h"
#include "platform/qtview/qt_desktop.h"
#include "tests/support/qt_wait.h"
#include "tests/support/test_database.h"

namespace {

int colores(const QImage& image) {
  QSet<QRgb> vistos;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) vistos.insert(image.pixel(x, y));
  return static_cast<int>(vistos.size());
}

QImage guarda(QWidget* ventana, const char* archivo) {
  const std::filesystem::path artifacts = ZEN_ARTIFACTS_DIR;
  std::filesystem::create_directories(artifacts);
  const QImage imagen = ventana->grab().toImage();
  EXPECT_TRUE(imagen.save(QString::fromStdString((artifacts / archivo).string()), "PNG"));
  return imagen;
}

TEST(IdentificationPictures, TheChooserOnAPlanAndTheNaturalPersonWindowOnItsRecord) {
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
  Publico::vg_FechaServidor = *vb::Date::fromParts(2024, 6, 15);

  // Sales administration types the demo plan 1001 and leaves the box.
  auto& selector = forms::instance<frm_cedula_clientes>();
  selector.vm_Actor = 2;
  qt.run([&] {
    selector.Show();
    forms::user::type(selector.txt_numope, "1001\t");
  });
  auto* formatos = qobject_cast<QComboBox*>(qt.widgetOf(selector.cbo_formato));
  ASSERT_NE(formatos, nullptr);
  ASSERT_TRUE(zen::testing::waitFor([&] { return qt.windowOf(selector)->isVisible() && formatos->count() == 2; }));
  EXPECT_EQ(formatos->currentText(), "PERSONA FÍSICA MEXICANA O EXTRANJERA RESIDENTE");
  const QImage imagenSelector = guarda(qt.windowOf(selector), "identification_chooser.png");
  EXPECT_GE(imagenSelector.width(), 300);
  EXPECT_GT(colores(imagenSelector), 10);

  // The natural person window on the stored record (shown modeless here, so the test goes on).
  auto& fisica = forms::instance<frm_cedula_fisica>();
  fisica.vm_Cliente = "000101";
  fisica.vm_TipoPers = "F";
  fisica.vm_numope = 1001;
  qt.run([&] { fisica.Show(); });
  auto* pestanas = qobject_cast<QTabWidget*>(qt.widgetOf(fisica.TabCedula));
  auto* nombre = qobject_cast<QLineEdit*>(qt.widgetOf(fisica.txt_fisica[identification::kNombre]));
  ASSERT_NE(pestanas, nullptr);
  ASSERT_NE(nombre, nullptr);
  ASSERT_TRUE(zen::testing::waitFor([&] { return qt.windowOf(fisica)->isVisible() && nombre->isVisible(); }));
  EXPECT_EQ(pestanas->count(), 2);
  EXPECT_FALSE(pestanas->isTabEnabled(1));
  EXPECT_EQ(nombre->text(), "JUAN");
  EXPECT_TRUE(nombre->isReadOnly());
  const QImage imagenFisica = guarda(qt.windowOf(fisica), "identification_natural_person.png");
  EXPECT_GE(imagenFisica.width(), 700);
  EXPECT_GE(imagenFisica.height(), 500);
  EXPECT_GT(colores(imagenFisica), 20);

  // Closing would ask "Desea Cerrar de la Ventana?" of each window: the program ends instead.
  qt.run([] { forms::End(); });
  EXPECT_TRUE(qt.ended());

  forms::installDesktop(std::move(previous));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  forms::detail::resetRuntime();
  core::resetLoginState();
}

}  // namespace
