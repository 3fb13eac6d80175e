// The used-unit picker with a list of the demo's used units, drawn by the Qt view on the
// offscreen platform. The picture is kept in the build tree (artifacts/used_unit_picker.png).
#include <gtest/gtest.h>

#include <QImage>
#include <QTreeWidget>

#include "catalogs/frm_ver_usadas.h"
#include "platform/forms/user.h"
#include "tests/support/pictures.h"

namespace {

class UsedUnitPickerPicture : public zen::testing::Pictures {};

TEST_F(UsedUnitPickerPicture, TheDemoUsedUnitsStillOffered) {
  // The salesperson looks for the demo's used units by the middle of their serials: the two that
  // plans hold and the one invoiced yesterday; not the one invoiced a month ago, nor the cancelled
  // purchase.
  auto& w = forms::instance<frm_ver_usadas>();
  run([&] {
    w.Show();
    forms::user::type(w.txt_catalogos, "505050\n");
    forms::user::choose(w.lst_unidad, 1);
  });
  auto* lista = widgetOf<QTreeWidget>(w.lst_unidad);
  ASSERT_NE(lista, nullptr);
  ASSERT_TRUE(waitFor([&] { return lista->topLevelItemCount() == 3 && lista->isVisible(); }));
  EXPECT_EQ(encabezados(lista), (QStringList{"No. de Serie", "Descripción", "Marca", "Color", "Importe"}));
  EXPECT_EQ(lista->topLevelItem(0)->text(0), "KNADN512AL5050503");
  EXPECT_EQ(lista->topLevelItem(1)->text(0), "KNAFK411AK5050501");
  EXPECT_EQ(lista->topLevelItem(2)->text(0), "KNAFK411AK5050502");
  EXPECT_EQ(lista->topLevelItem(2)->text(4), "168,500.00");
  EXPECT_EQ(lista->currentItem(), lista->topLevelItem(1));

  QWidget* ventana = windowOf(w);
  ASSERT_NE(ventana, nullptr);
  const QImage imagen = guarda(ventana, "used_unit_picker.png");
  EXPECT_GE(imagen.width(), 500);
  EXPECT_GT(colores(imagen), 20);

  run([&] { w.Unload(); });
}

}  // namespace
