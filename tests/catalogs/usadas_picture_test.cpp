// The used-unit picker with a list of the demo's used units, drawn by the Qt view on the
// offscreen platform. The picture is kept in the build tree (artifacts/used_unit_picker.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTreeWidget>

#include <filesystem>
#include <memory>

#include "catalogs/frm_ver_usadas.h"
#include "core/login_state.h"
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

TEST(UsedUnitPickerPicture, TheDemoUsedUnitsStillOffered) {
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
  Publico::vg_FechaServidor = Publico::vg_Conexion->openResultset("SELECT current_date").value(0).toDate();

  // The salesperson looks for the demo's used units by the middle of their serials: the free one,
  // the reserved one and the one invoiced yesterday; not the one invoiced a month ago, nor the
  // cancelled purchase.
  auto& w = forms::instance<frm_ver_usadas>();
  qt.run([&] {
    w.Show();
    forms::user::type(w.txt_catalogos, "505050\n");
    forms::user::choose(w.lst_unidad, 1);
  });
  auto* lista = qobject_cast<QTreeWidget*>(qt.widgetOf(w.lst_unidad));
  ASSERT_NE(lista, nullptr);
  ASSERT_TRUE(zen::testing::waitFor([&] { return lista->topLevelItemCount() == 3 && lista->isVisible(); }));
  QStringList encabezados;
  for (int c = 0; c < lista->headerItem()->columnCount(); ++c) encabezados << lista->headerItem()->text(c);
  EXPECT_EQ(encabezados, (QStringList{"No. de Serie", "Descripción", "Marca", "Color", "Importe"}));
  EXPECT_EQ(lista->topLevelItem(0)->text(0), "KNADN512AL5050503");
  EXPECT_EQ(lista->topLevelItem(1)->text(0), "KNAFK411AK5050501");
  EXPECT_EQ(lista->topLevelItem(2)->text(0), "KNAFK411AK5050502");
  EXPECT_EQ(lista->topLevelItem(2)->text(4), "168,500.00");
  EXPECT_EQ(lista->currentItem(), lista->topLevelItem(1));

  QWidget* ventana = qt.windowOf(w);
  ASSERT_NE(ventana, nullptr);
  const std::filesystem::path artifacts = ZEN_ARTIFACTS_DIR;
  std::filesystem::create_directories(artifacts);
  const QImage imagen = ventana->grab().toImage();
  ASSERT_TRUE(imagen.save(QString::fromStdString((artifacts / "used_unit_picker.png").string()), "PNG"));
  EXPECT_GE(imagen.width(), 500);
  EXPECT_GT(colores(imagen), 20);

  qt.run([&] { w.Unload(); });
  forms::installDesktop(std::move(previous));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  forms::detail::resetRuntime();
  core::resetLoginState();
}

}  // namespace
