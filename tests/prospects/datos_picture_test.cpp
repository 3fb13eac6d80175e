// The prospect data view of demo prospect 31, drawn by the Qt view on the offscreen platform
// (artifacts/prospect_data.png).
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "prospects/frm_datos_prospecto.h"
#include "tests/support/pictures.h"

namespace {

class ProspectDataPicture : public zen::testing::Pictures {};

TEST_F(ProspectDataPicture, TheDemoProspect) {
  auto& datos = forms::instance<frm_datos_Prospecto>();
  run([&] {
    datos.txt_cata[0].Text("31");
    datos.Show();
  });
  auto* nombre = widgetOf<QLabel>(datos.lbl_ligas);
  ASSERT_NE(nombre, nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(datos)->isVisible() && nombre->text().contains("HERNANDEZ"); }));
  EXPECT_GT(colores(guarda(windowOf(datos), "prospect_data.png")), 20);
}

}  // namespace
