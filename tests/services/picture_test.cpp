// The MySales window drawn by the Qt view on the offscreen platform with the demo leads, for the
// demo's plan 1001 (artifacts/kia_mysales.png).
#include <gtest/gtest.h>

#include <QImage>

#include "services/frm_kia_mysales.h"
#include "tests/support/pictures.h"

namespace {

class MySalesPictures : public zen::testing::Pictures {
 protected:
  MySalesPictures() { usuario_ = "GTECRED"; }
};

TEST_F(MySalesPictures, TheDemoLeadsForAPlan) {
  auto& w = forms::instance<frm_kia_mysales>();
  w.iNumOpe = 1001;
  run([&] { w.Show(); });
  ASSERT_NE(windowOf(w), nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(w)->isVisible(); }));
  EXPECT_EQ(w.lbl_zentrol.Caption(), "1001");
  EXPECT_EQ(w.lbl_cliente.Caption(), "JUAN PEREZ LOPEZ");
  ASSERT_TRUE(waitFor([&] { return w.lst_mysales.rowCount() == 3; })) << w.lst_mysales.rowCount();
  EXPECT_EQ(w.lst_mysales.cellText(0, 4), "JUAN  PEREZ LOPEZ");

  const QImage imagen = guarda(windowOf(w), "kia_mysales.png");
  EXPECT_GE(imagen.width(), 600);
  EXPECT_GT(colores(imagen), 20);
}

}  // namespace
