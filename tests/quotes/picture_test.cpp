// The quotation list of the demo prospect 31, drawn by the Qt view on the offscreen platform with
// the demo data, as the processes tab opens it. The picture is kept in the build tree
// (artifacts/quotation_list.png).
#include <gtest/gtest.h>

#include <QImage>
#include <QTreeWidget>

#include "quotes/frm_cotizaciones_prospecto.h"
#include "tests/support/pictures.h"

namespace {

class QuotationListPicture : public zen::testing::Pictures {};

TEST_F(QuotationListPicture, TheDemoProspectsQuotations) {
  auto& lista = forms::instance<frm_Cotizaciones_Prospecto>();
  lista.iFolioProspecto = 31;
  lista.iIDProceso = 1;
  run([&] {
    lista.Caption("Cotizaciones del Prospecto: MARIA JOSE HERNANDEZ RUIZ");
    lista.Show();  // modeless for the picture
  });
  auto* filas = widgetOf<QTreeWidget>(lista.listCotizaciones);
  ASSERT_NE(filas, nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(lista)->isVisible() && filas->isVisible(); }));
  ASSERT_EQ(filas->topLevelItemCount(), 2);  // the demo's two quotations of prospect 31
  EXPECT_EQ(filas->topLevelItem(0)->text(1), "1");
  EXPECT_EQ(filas->topLevelItem(1)->text(3), "C - Cancelada");
  const QImage imagen = guarda(windowOf(lista), "quotation_list.png");
  EXPECT_GT(colores(imagen), 20);
  // The window would ask before closing: it is left to the runtime's reset.
}

}  // namespace
