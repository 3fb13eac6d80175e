// The cancellation by number drawn by the Qt view on the offscreen platform with the demo data:
// opened by the demo salesperson VENTAS1 (artifacts/review_cancellation.png).
#include <gtest/gtest.h>

#include <QImage>

#include "review/frm_cancela.h"
#include "tests/support/pictures.h"

namespace {

class CancellationPictures : public zen::testing::Pictures {};

TEST_F(CancellationPictures, TheDemoSalespersonsCancellation) {
  auto& w = forms::instance<frm_cancela>();
  run([&] { w.Show(); });
  ASSERT_NE(windowOf(w), nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(w)->isVisible(); }));
  EXPECT_EQ(w.lbl_ligas[0].Caption(), "LAURA MENDEZ ORTIZ");
  const QImage imagen = guarda(windowOf(w), "review_cancellation.png");
  EXPECT_GE(imagen.width(), 300);
  EXPECT_GT(colores(imagen), 10);
  run([&] { w.Unload(); });
}

}  // namespace
