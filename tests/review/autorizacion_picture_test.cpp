// The authorisation road's windows drawn by the Qt view on the offscreen platform with the demo
// data, one window at a time: the sales manager's list of pending new units, the credit
// manager's list (each hidden before the next shows), the payments of the demo's credit plan 1005
// and its payment terms (kept in the build tree as artifacts/autoriza_ventas.png,
// autoriza_credito.png, pagos_plan.png and forma_pago.png).
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <string>

#include "review/frm_forma_pago.h"
#include "review/frm_ver_pagos_plan.h"
#include "review/lista_autorizacion.h"
#include "tests/support/pictures.h"

namespace {

class AuthorisationPictures : public zen::testing::Pictures {};

TEST_F(AuthorisationPictures, TheTwoListsThePaymentsAndThePaymentTerms) {
  Publico::vg_Usuario = "GTEVTAS";
  auto& ventas = forms::instance<frm_autoriza_ventas>();
  ASSERT_TRUE(muestra(ventas));
  ASSERT_TRUE(waitFor([&] { return ventas.TDBList1.rowCount() >= 1; }));
  EXPECT_EQ(ventas.TDBList1.cellText(0, 0), "1001");
  retrata(ventas, "autoriza_ventas.png");
  ASSERT_TRUE(oculta(ventas));

  Publico::vg_Usuario = "GTECRED";
  auto& credito = forms::instance<frm_autoriza_credito>();
  ASSERT_TRUE(muestra(credito));
  ASSERT_TRUE(waitFor([&] { return credito.TDBList1.rowCount() >= 1; }));
  EXPECT_EQ(credito.TDBList1.cellText(0, 0), "1005");
  retrata(credito, "autoriza_credito.png");
  ASSERT_TRUE(oculta(credito));

  auto& pagos = forms::instance<frm_ver_pagos_plan>();
  pagos.vm_numplan = 1005;
  ASSERT_TRUE(muestra(pagos));
  ASSERT_TRUE(waitFor([&] { return pagos.listPagos.rowCount() == 1; }));
  EXPECT_EQ(pagos.listPagos.cellText(0, 1), "5103");
  retrata(pagos, "pagos_plan.png");
  ASSERT_TRUE(oculta(pagos));

  auto& forma = forms::instance<frm_forma_pago>();
  forma.vm_numope = 1005;
  ASSERT_TRUE(muestra(forma));
  EXPECT_TRUE(waitFor([&] { return forma.lbl_financ.Caption() == "387,800.00"; })) << forma.lbl_financ.Caption();
  retrata(forma, "forma_pago.png");
}

}  // namespace
