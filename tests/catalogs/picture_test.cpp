// The unit picker with a list of the demo units and the price picker with today's list open,
// drawn by the Qt view on the offscreen platform. The pictures are kept in the build tree
// (artifacts/unit_picker.png and artifacts/price_picker.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTableView>
#include <QTreeWidget>

#include <filesystem>
#include <memory>

#include "catalogs/frm_precios.h"
#include "catalogs/frm_ver_unidad.h"
#include "core/login_state.h"
#include "core/reloj.h"
#include "platform/forms/runtime.h"
#include "platform/forms/user.h"
#include "platform/qtview/qt_desktop.h"
#include "platform/vb/strings.h"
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

TEST(CatalogPictures, TheUnitPickerWithAListAndThePricePickerWithAListOpen) {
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

  // The demo salesperson looks for the demo RIO units by the end of their serials.
  auto& unidad = forms::instance<frm_ver_unidad>();
  unidad.vTipUni = "NUEVO";
  unidad.iNumAgente = 12;
  qt.run([&] {
    unidad.Show();
    forms::user::type(unidad.txt_catalogos, "5se101\n");
    forms::user::choose(unidad.lst_unidad, 1);
  });
  auto* lista = qobject_cast<QTreeWidget*>(qt.widgetOf(unidad.lst_unidad));
  ASSERT_NE(lista, nullptr);
  ASSERT_TRUE(zen::testing::waitFor([&] { return qt.windowOf(unidad)->isVisible() && lista->isVisible(); }));
  QStringList encabezados;
  for (int c = 0; c < lista->headerItem()->columnCount(); ++c) encabezados << lista->headerItem()->text(c);
  EXPECT_EQ(encabezados, (QStringList{"No. de Serie", "Descripción", "Paquete", "Color", "Depcia", "Estatus"}));
  ASSERT_EQ(lista->topLevelItemCount(), 3);  // not the unit of Irapuato, where her right was withdrawn
  EXPECT_EQ(lista->topLevelItem(1)->text(4), "1 - LEON");
  EXPECT_EQ(lista->topLevelItem(1)->text(5), "R - DISPONIBLE");
  EXPECT_EQ(lista->currentItem(), lista->topLevelItem(1));
  const QImage imagenUnidad = guarda(qt.windowOf(unidad), "unit_picker.png");
  EXPECT_GE(imagenUnidad.width(), 500);
  EXPECT_GT(colores(imagenUnidad), 20);

  // Today's list of the demo RIO, open on its prices (the unit picker stays loaded, or the
  // program would end with its last window).
  auto& precios = forms::instance<frm_Precios>();
  precios.Numero = 26;
  precios.Clave = "RIO";
  precios.PAQUETE = "L";
  precios.Fecha = core::Hoy().toString();
  qt.run([&] {
    precios.Show();
    forms::user::gridDblClickCell(precios.TDBGrid1, 0, 1);
    forms::user::click(precios.opt_precio[1]);
  });
  auto* rejilla = qobject_cast<QTableView*>(qt.widgetOf(precios.TDBGrid1));
  ASSERT_NE(rejilla, nullptr);
  ASSERT_TRUE(zen::testing::waitFor([&] { return qt.windowOf(precios)->isVisible() && rejilla->isVisible(); }));
  EXPECT_EQ(rejilla->model()->rowCount(), 2);
  EXPECT_EQ(precios.numeros[2].Text(), "339,900.00");
  const QImage imagenPrecios = guarda(qt.windowOf(precios), "price_picker.png");
  EXPECT_GE(imagenPrecios.width(), 400);
  EXPECT_GT(colores(imagenPrecios), 20);
  qt.run([&] {
    precios.Unload();
    unidad.Unload();
  });

  forms::installDesktop(std::move(previous));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  forms::detail::resetRuntime();
  core::resetLoginState();
}

}  // namespace
