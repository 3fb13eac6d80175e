// The delivery desk's windows drawn by the Qt view on the offscreen platform with the demo data,
// one window shown at a time: the invoice list after the advisor's search
// (artifacts/delivery_invoice_list.png), the saved exit pass of demo invoice 7002 as the sales
// administrator sees it (artifacts/delivery_exit_pass_<tab>.png) and the delivery papers of a
// demo unit (artifacts/delivery_papers.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QWidget>

#include <filesystem>
#include <memory>

#include "core/login_state.h"
#include "delivery/frm_lista_facturas_unidades.h"
#include "delivery/frm_pase_salida.h"
#include "delivery/frm_rep_entregaunidad.h"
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

class DeliveryPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    database_.loadDemo();
    core::resetLoginState();
    forms::detail::resetRuntime();
    auto installed = std::make_unique<qtview::QtDesktop>();
    qt_ = installed.get();
    previous_ = forms::installDesktop(std::move(installed));
    Publico::vg_Conexion->open(zen::testing::TestDatabase::serviceName(), database_.name(),
                               zen::testing::TestDatabase::user(), "");
    Publico::vg_Usuario = "VENTAS1";
    db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT current_date");
    Publico::vg_FechaServidor = rs.value(0).toDate();
  }
  void TearDown() override {
    forms::installDesktop(std::move(previous_));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    forms::detail::resetRuntime();
    core::resetLoginState();
  }

  zen::testing::TestDatabase database_;
  qtview::QtDesktop* qt_ = nullptr;
  std::unique_ptr<forms::Desktop> previous_;
};

TEST_F(DeliveryPictures, TheInvoiceListAfterTheAdvisorsSearch) {
  auto& lista = forms::instance<frm_lista_facturas_unidades>();
  lista.vm_Actor = 1;
  qt_->run([&] {
    lista.Show();
    forms::user::click(lista.cmd_buscar);
  });
  ASSERT_TRUE(zen::testing::waitFor([&] { return qt_->windowOf(lista)->isVisible(); }));
  EXPECT_EQ(lista.listFacturas.cellText(0, 0), "LEO-7001");
  const QImage imagen = guarda(qt_->windowOf(lista), "delivery_invoice_list.png");
  EXPECT_GE(imagen.width(), 700);
  EXPECT_GT(colores(imagen), 20);
  qt_->run([&] { lista.Unload(); });
}

TEST_F(DeliveryPictures, TheSavedExitPassOfADemoUnit) {
  auto& pase = forms::instance<frm_pase_salida>();
  pase.oPase.TIPOVTA = "N";
  pase.oPase.NumInv1 = 1;
  pase.oPase.NumInv2 = 952;
  pase.vm_fact = 7002;
  pase.vm_locali = 1;
  pase.vm_zentrol = 1022;
  pase.vm_Actor = 2;
  qt_->run([&] { pase.Show(); });
  ASSERT_TRUE(zen::testing::waitFor([&] { return qt_->windowOf(pase)->isVisible(); }));
  EXPECT_EQ(pase.frm_movs[2].Caption(), "Existe");
  EXPECT_TRUE(pase.SSRibbon1[2].Visible());
  for (int pestana = 0; pestana < 2; ++pestana) {
    SCOPED_TRACE(pestana);
    qt_->run([&] { forms::user::selectTab(pase.SSTab1, pestana); });
    const std::string archivo = "delivery_exit_pass_" + std::to_string(pestana) + ".png";
    ASSERT_TRUE(zen::testing::waitFor([&] { return qt_->windowOf(pase)->isVisible(); }));
    const QImage imagen = guarda(qt_->windowOf(pase), archivo.c_str());
    EXPECT_GE(imagen.width(), 600);
    EXPECT_GT(colores(imagen), 20);
  }
  EXPECT_EQ(pase.TDBGrid1.rowCount(), 3);
  qt_->run([&] { pase.Unload(); });
}

TEST_F(DeliveryPictures, TheDeliveryPapersOfADemoUnit) {
  auto& papeles = forms::instance<frm_rep_entregaunidad>();
  papeles.vm_tipovta = "N";
  papeles.vm_NumInv1 = 1;
  papeles.vm_NumInv2 = 951;
  papeles.vm_Factura = 7001;
  papeles.vm_locali = 1;
  qt_->run([&] {
    papeles.Show();
    forms::user::click(papeles.chk_reportes[0]);
  });
  ASSERT_TRUE(zen::testing::waitFor([&] { return qt_->windowOf(papeles)->isVisible(); }));
  const QImage imagen = guarda(qt_->windowOf(papeles), "delivery_papers.png");
  EXPECT_GE(imagen.width(), 250);
  EXPECT_GT(colores(imagen), 10);
  qt_->run([&] { papeles.Unload(); });
}

}  // namespace
