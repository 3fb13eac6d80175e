// The unit picker with a list of the demo units and the price picker with today's list open,
// drawn by the Qt view on the offscreen platform. The pictures are kept in the build tree
// (artifacts/unit_picker.png and artifacts/price_picker.png).
#include <gtest/gtest.h>

#include <QImage>
#include <QTableView>
#include <QTreeWidget>

#include "catalogs/frm_precios.h"
#include "catalogs/frm_ver_unidad.h"
#include "core/reloj.h"
#include "platform/forms/user.h"
#include "tests/support/pictures.h"

namespace {

class CatalogPictures : public zen::testing::Pictures {};

TEST_F(CatalogPictures, TheUnitPickerWithAListAndThePricePickerWithAListOpen) {
  // The demo salesperson looks for the demo RIO units by the end of their serials.
  auto& unidad = forms::instance<frm_ver_unidad>();
  unidad.vTipUni = "NUEVO";
  unidad.iNumAgente = 12;
  run([&] {
    unidad.Show();
    forms::user::type(unidad.txt_catalogos, "5se101\n");
    forms::user::choose(unidad.lst_unidad, 1);
  });
  auto* lista = widgetOf<QTreeWidget>(unidad.lst_unidad);
  ASSERT_NE(lista, nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(unidad)->isVisible() && lista->isVisible(); }));
  EXPECT_EQ(encabezados(lista), (QStringList{"No. de Serie", "Descripción", "Paquete", "Color", "Depcia", "Estatus"}));
  ASSERT_EQ(lista->topLevelItemCount(), 3);  // not the unit of Irapuato, where her right was withdrawn
  EXPECT_EQ(lista->topLevelItem(1)->text(4), "1 - LEON");
  EXPECT_EQ(lista->topLevelItem(1)->text(5), "Z - APARTADA") << "the K3 of plan 1005, authorised by sales";
  EXPECT_EQ(lista->currentItem(), lista->topLevelItem(1));
  const QImage imagenUnidad = guarda(windowOf(unidad), "unit_picker.png");
  EXPECT_GE(imagenUnidad.width(), 500);
  EXPECT_GT(colores(imagenUnidad), 20);

  // Today's list of the demo RIO, open on its prices (the unit picker stays loaded, or the
  // program would end with its last window).
  auto& precios = forms::instance<frm_Precios>();
  precios.Numero = 26;
  precios.Clave = "RIO";
  precios.PAQUETE = "L";
  precios.Fecha = core::Hoy().toString();
  run([&] {
    precios.Show();
    forms::user::gridDblClickCell(precios.TDBGrid1, 0, 1);
    forms::user::click(precios.opt_precio[1]);
  });
  auto* rejilla = widgetOf<QTableView>(precios.TDBGrid1);
  ASSERT_NE(rejilla, nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(precios)->isVisible() && rejilla->isVisible(); }));
  EXPECT_EQ(rejilla->model()->rowCount(), 2);
  EXPECT_EQ(precios.numeros[2].Text(), "339,900.00");
  const QImage imagenPrecios = guarda(windowOf(precios), "price_picker.png");
  EXPECT_GE(imagenPrecios.width(), 400);
  EXPECT_GT(colores(imagenPrecios), 20);
  run([&] {
    precios.Unload();
    unidad.Unload();
  });
}

}  // namespace
