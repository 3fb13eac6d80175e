// The customers' windows drawn on Qt's offscreen platform over the demo data: the contacts
// editor in list mode and on each tab, the postal-code search with a result and the alternative
// address picker. The pictures are kept in the build tree (artifacts/customers_*.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>

#include "core/login_state.h"
#include "customers/frm_busca_sepomex.h"
#include "customers/frm_cat_cli_contacto.h"
#include "customers/frm_ver_dir_cliente.h"
#include "platform/forms/runtime.h"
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

class CustomersPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    database_.loadDemo();
    core::resetLoginState();
    forms::detail::resetRuntime();
    auto instalado = std::make_unique<qtview::QtDesktop>();
    qt_ = instalado.get();
    previo_ = forms::installDesktop(std::move(instalado));
    Publico::vg_Conexion->open(zen::testing::TestDatabase::serviceName(), database_.name(),
                               zen::testing::TestDatabase::user(), "");
    Publico::vg_Usuario = "VENTAS1";
    Publico::vg_FechaServidor = *vb::Date::fromParts(2025, 6, 14);
  }
  void TearDown() override {
    zen::testing::processPendingEvents();
    forms::installDesktop(std::move(previo_));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    forms::detail::resetRuntime();
    core::resetLoginState();
  }

  // The window as drawn now, kept as artifacts/customers_<nombre>.png.
  QImage retrata(const forms::Form& w, const std::string& nombre) {
    QWidget* ventana = qt_->windowOf(w);
    EXPECT_NE(ventana, nullptr) << nombre;
    if (!ventana) return {};
    EXPECT_TRUE(zen::testing::waitFor([&] { return ventana->isVisible(); })) << nombre;
    zen::testing::processPendingEvents();
    const QImage imagen = ventana->grab().toImage();
    const std::filesystem::path artifacts = ZEN_ARTIFACTS_DIR;
    std::filesystem::create_directories(artifacts);
    EXPECT_TRUE(imagen.save(QString::fromStdString((artifacts / ("customers_" + nombre + ".png")).string()), "PNG"));
    EXPECT_GE(imagen.width(), 400) << nombre;
    EXPECT_GE(imagen.height(), 250) << nombre;
    EXPECT_GT(colores(imagen), 20) << nombre;
    return imagen;
  }

  zen::testing::TestDatabase database_;
  qtview::QtDesktop* qt_ = nullptr;
  std::unique_ptr<forms::Desktop> previo_;
};

TEST_F(CustomersPictures, TheContactsEditorInListModeAndOnEachTab) {
  auto& w = forms::instance<frm_cat_cli_contacto>();
  qt_->run([&] {
    w.sCliente = "000105";
    w.Show();
  });
  ASSERT_EQ(w.listcontactos.rowCount(), 3);
  retrata(w, "contactos_lista");

  qt_->run([&] { w.cmd_Editar.Value(true); });
  ASSERT_TRUE(w.tab_contacto.Visible());
  EXPECT_EQ(w.txt_contacto[3].Text(), "HECTOR");
  retrata(w, "contactos_personales");

  qt_->run([&] { w.tab_contacto.Tab(1); });
  retrata(w, "contactos_domicilio");
}

TEST_F(CustomersPictures, ThePostalCodeSearchWithItsResults) {
  auto& w = forms::instance<frm_busca_sepomex>();
  qt_->run([&] {
    w.edo_sepomex = "GUANAJUATO";
    w.Show();
    w.opt_tipo[1].Value(true);
    w.txt_busca.Text("37");
    w.cmd_buscar.Value(true);
  });
  EXPECT_GE(w.list_sepomex.rowCount(), 5);
  retrata(w, "sepomex");
}

TEST_F(CustomersPictures, TheAlternativeAddressPicker) {
  auto& w = forms::instance<frm_ver_dir_cliente>();
  qt_->run([&] {
    w.sCliente = "000101";
    w.Show();
  });
  EXPECT_EQ(w.listDirecciones.rowCount(), 2);
  retrata(w, "direcciones");
}

}  // namespace
