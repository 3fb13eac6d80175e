// The reprint of a unit invoice's papers and the invoice letters list drawn by the Qt view on the
// offscreen platform with the demo data: the reprint preset on the delivered demo invoice 7003
// (artifacts/delivery_reprint.png) and that invoice's letters (artifacts/delivery_invoice_letters.png).
#include <gtest/gtest.h>

#include <QImage>

#include "delivery/frm_imp_doctos.h"
#include "delivery/frm_ver_cartas.h"
#include "tests/support/pictures.h"

namespace {

class ReprintPictures : public zen::testing::Pictures {};

TEST_F(ReprintPictures, TheReprintOfADemoInvoice) {
  auto& w = forms::instance<frm_imp_doctos>();
  w.vLocalidad = 1;
  w.vFactura = 7003;
  run([&] { w.Show(); });
  ASSERT_NE(windowOf(w), nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(w)->isVisible(); }));
  EXPECT_EQ(w.lbl_ligas.Caption(), "AUTOMOTRIZ VELQUOR LEON");
  const QImage imagen = guarda(windowOf(w), "delivery_reprint.png");
  EXPECT_GE(imagen.width(), 300);
  EXPECT_GT(colores(imagen), 10);
  run([&] { w.Unload(); });
}

TEST_F(ReprintPictures, TheDemoInvoicesLetters) {
  auto& l = forms::instance<frm_ver_cartas>();
  l.Fact = 7003;
  l.Loc = 1;
  run([&] { l.Show(); });
  ASSERT_NE(windowOf(l), nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(l)->isVisible(); }));
  ASSERT_EQ(l.TDBList1.rowCount(), 2);
  EXPECT_EQ(l.TDBList1.cellText(0, 1), "ROBERTO SANCHEZ MARTINEZ");
  const QImage imagen = guarda(windowOf(l), "delivery_invoice_letters.png");
  EXPECT_GE(imagen.width(), 400);
  EXPECT_GT(colores(imagen), 10);
  run([&] { l.Unload(); });
}

}  // namespace
