// The plan's payments: the receipts applied to it, a receipt's detail and reprint, the offer of
// the customer's free down payments and their application (refused, or with its session lost
// half-way), and the review box that keeps the window open.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/report_setup.h"
#include "platform/db/testing.h"
#include "platform/report/output.h"
#include "review/frm_ver_pagos_plan.h"
#include "tests/report/report_test_support.h"
#include "tests/review/autorizacion.h"
#include "tests/support/reportes_grabados.h"

namespace {

// A cash-desk receipt of cashier 1 with one concept line and one payment line, dated days from
// the plan's date; a down payment has its invoice (stamped when uuid is not empty).
struct Recibo {
  // Also used as operacio in every cash-desk table, so the header, concept, payment and invoice
  // rows share the receipt number as their key.
  std::int32_t recibo = 6001;
  // recibo() dates every row current_date − (10 − dias). dias −70 gives current_date − 80, and
  // dias 1 gives current_date − 9.
  int dias = 0;  // after the plan's date (< 0: before)
  std::string cliente = "000101";
  std::string importe = "10000";
  bool factura = true;
  // A value of only blanks is refused as unstamped when the receipt is applied, and the box names
  // its invoice.
  std::string uuid = "UUID-OK";
  // Written to c_movdia.anticipoap, which libres() reads back.
  std::string aplicado = "N";
};

class PlanPayments : public zen::testing::Autorizacion {
 protected:
  void SetUp() override {
    Autorizacion::SetUp();
    // Every report preview the window makes is captured in vistas_ instead of being shown.
    vistas_ = &reportes_.emplace().salida();
    plan({.numope = 2001, .diasFecha = 10});
    plan({.numope = 2002, .diasFecha = 10});
    // Descriptions the lists join by key: cashier 1 reads "1 - CAJA GENERAL", movement AN reads
    // "ANTICIPO", and payment TC reads "TARJETA DE CREDITO".
    sql("INSERT INTO c_numope (numope, desref) VALUES (1, 'CAJA GENERAL');"
        "INSERT INTO a_tipmov (clave, descrip) VALUES ('AN', 'ANTICIPO');"
        "INSERT INTO c_tppago (clave, descrip) VALUES ('EF', 'EFECTIVO'), ('TC', 'TARJETA DE CREDITO')");
  }
  void TearDown() override {
    reportes_.reset();
    Autorizacion::TearDown();
  }

  void recibo(const Recibo& r) {
    // $2 is 10 − dias, the number of days before today. The header's observ and refer become "OBS
    // n" and "REF n" for receipt n.
    const db::Params valores{r.recibo, static_cast<std::int32_t>(10 - r.dias), r.cliente, r.importe, r.aplicado};
    sql("INSERT INTO c_movdia (fecha, cajero, operacio, recibo, cliente, importe, observ, refer, anticipoap)"
        " VALUES (current_date - $2::integer, 1, $1::integer, $1::integer, $3, $4::numeric, 'OBS ' || $1::integer,"
        " 'REF ' || $1::integer, $5)",
        valores);
    // One concept line of movement AN, read back as "ANTICIPO" in the detail.
    sql("INSERT INTO c_movdip (fecha, cajero, operacio, partida, movto, importe, refer, tipmov, cartera)"
        " VALUES (current_date - $2::integer, 1, $1::integer, 1, 'AN', $3::numeric, 'D' || $1::integer, 'AN', 'CV')",
        {r.recibo, static_cast<std::int32_t>(10 - r.dias), r.importe});
    // One card payment line (TC), whose refertarjeta appears in column 5 of the detail.
    sql("INSERT INTO c_movdit (fecha, cajero, operacio, partida, movto, importe, refer, refertarjeta)"
        " VALUES (current_date - $2::integer, 1, $1, 1, 'TC', $3::numeric, 'BANCO', '4152-0087')",
        {r.recibo, static_cast<std::int32_t>(10 - r.dias), r.importe});
    // Without an invoice the receipt is an other charge and is not offered as a down payment.
    if (r.factura) {
      sql("INSERT INTO c_antfac (fecha, cajero, operacio, factura, uuid)"
          " VALUES (current_date - $2::integer, 1, $1::integer, 'A-' || $1::integer, $3)",
          {r.recibo, static_cast<std::int32_t>(10 - r.dias), r.uuid});
    }
  }
  // Receipt `numficha` applied to a plan as the procedure applies it.
  void aplica(std::int32_t numope, std::int32_t numficha, const std::string& concepto = "ANTICIPO") {
    // Copies the customer, amount and cashier from the receipt header, with partida 1. It does not
    // touch c_movdia.anticipoap, so a test sets aplicado itself.
    sql("INSERT INTO v_zentrolia_ant (numope, clacli, partida, numficha, importe, cajero, anticipo, concepto)"
        " SELECT $1, cliente, 1, recibo, importe, cajero, 'S', $3 FROM c_movdia WHERE recibo = $2",
        {numope, numficha, concepto});
  }

  frm_ver_pagos_plan& abre(std::int32_t numope = 2001) {
    // vm_numplan must be set before Show, since the load reads that plan's receipts.
    auto& w = forms::instance<frm_ver_pagos_plan>();
    w.vm_numplan = numope;
    w.Show();
    return w;
  }
  static std::vector<std::string> columna(const forms::XArray& a, int c) {
    std::vector<std::string> v;
    // A null cell reads as an empty string.
    for (int r = 0; r < a.Count(1); ++r) v.push_back(a(r, c).isNull() ? "" : a(r, c).toString());
    return v;
  }
  std::string aplicados() const {
    // One numope:numficha:partida:importe entry per application, ordered and joined by spaces,
    // with amounts at four decimals (10000.0000). coalesce turns an empty table into "".
    return valor("SELECT coalesce(string_agg(numope || ':' || numficha || ':' || partida || ':' || importe, ' '"
                 " ORDER BY numope, numficha), '') FROM v_zentrolia_ant");
  }
  std::string libres() const {
    // Each receipt's number followed by its anticipoap, for example "6001S 6002N".
    return valor("SELECT string_agg(recibo || anticipoap, ' ' ORDER BY recibo) FROM c_movdia");
  }
  void cierra(frm_ver_pagos_plan& w) {
    // The review box must be ticked first, or cmd_salir keeps the window open.
    driver_.check(w.chk_advertencia);
    driver_.click(w.cmd_salir);
    ASSERT_FALSE(w.isLoaded());
  }

  // Points into reportes_, so it can be used only between SetUp and TearDown.
  reporttest::RecordingOutput* vistas_ = nullptr;

 private:
  std::optional<zen::testing::ReportesGrabados> reportes_;
};

TEST_F(PlanPayments, TheAppliedReceiptsTheirDetailAndTheirReprint) {
  recibo({.recibo = 5104, .importe = "79900"});
  aplica(2001, 5104);
  // A receipt whose cash-desk header is gone.
  sql("INSERT INTO v_zentrolia_ant (numope, numficha, importe, cajero, anticipo, concepto)"
      " VALUES (2001, 5199, 250.5, 1, 'N', 'PLACAS  ')");
  auto& w = abre();
  EXPECT_EQ(w.Caption(), "Pagos Zentrolia");
  // Row 0 is 5104 and row 1 is the headerless 5199.
  ASSERT_EQ(w.listPagos.rowCount(), 2);
  std::vector<std::string> fila;
  for (int c = 0; c < 5; ++c) fila.push_back(w.listPagos.cellText(0, c));
  // The cashier column joins the number and desref of c_numope, and the amount shows with
  // thousands commas.
  EXPECT_EQ(fila, (std::vector<std::string>{"2001", "5104", "1 - CAJA GENERAL", "ANTICIPO", "79,900.00"}));
  // The concept "PLACAS  " is shown without its trailing blanks.
  EXPECT_EQ(w.listPagos.cellText(1, 3), "PLACAS");
  EXPECT_FALSE(w.frm_datos.Visible());
  EXPECT_FALSE(w.frm_anticipos.Visible());

  ASSERT_TRUE(driver_.choose(w.listPagos, 0));
  driver_.dblClick(w.listPagos);
  ASSERT_TRUE(w.frm_datos.Visible());
  EXPECT_FALSE(w.frm_pagos.Visible());
  EXPECT_EQ(w.lbl_pagos[0].Caption(), "5104");
  EXPECT_EQ(w.lbl_pagos[1].Caption(), "REF 5104");
  // The detail's amount carries a currency sign, unlike the list's.
  EXPECT_EQ(w.lbl_pagos[3].Caption(), "$79,900.00");
  EXPECT_EQ(w.lbl_pagos[4].Caption(), "OBS 5104");
  ASSERT_EQ(w.listMovdip.rowCount(), 1);
  EXPECT_EQ(w.listMovdip.cellText(0, 2), "ANTICIPO");
  EXPECT_EQ(w.listMovdip.cellText(0, 3), "79,900.00");
  ASSERT_EQ(w.listMovdit.rowCount(), 1);
  EXPECT_EQ(w.listMovdit.cellText(0, 2), "TARJETA DE CREDITO");
  EXPECT_EQ(w.listMovdit.cellText(0, 5), "4152-0087");

  driver_.click(w.cmd_imprimir);
  ASSERT_EQ(vistas_->previews.size(), 1u);
  const report::Preview& vista = *vistas_->previews[0];
  EXPECT_EQ(vista.title(), "Impresión de Recibos Anteriores");
  EXPECT_TRUE(vista.page().contains("5104")) << vista.page().text();
  EXPECT_TRUE(vista.page().contains("JUAN PEREZ LOPEZ") || vista.page().contains("000101")) << vista.page().text();
  EXPECT_TRUE(vista.page().contains("79,900.00")) << vista.page().text();
  EXPECT_TRUE(vista.page().contains("TARJETA DE CREDITO")) << vista.page().text();
  // The mouse pointer must be back to its default once the preview is made.
  EXPECT_EQ(driver_.mousePointer(), 0);

  driver_.click(w.cmd_regresar[0]);
  ASSERT_TRUE(w.frm_pagos.Visible());
  // The other receipt has no header: the detail shows, with nothing of the first receipt.
  ASSERT_TRUE(driver_.choose(w.listPagos, 1));
  driver_.dblClick(w.listPagos);
  ASSERT_TRUE(w.frm_datos.Visible());
  // A receipt without a header leaves the labels empty and shows no concept or payment rows,
  // rather than the values left by 5104.
  EXPECT_EQ(w.lbl_pagos[0].Caption(), "");
  EXPECT_EQ(w.listMovdip.rowCount(), 0);
  EXPECT_EQ(w.listMovdit.rowCount(), 0);
  driver_.click(w.cmd_regresar[0]);
  cierra(w);
}

TEST_F(PlanPayments, WithoutReceiptsTheListIsEmptyAndTheWindowStaysUntilTheReviewIsConfirmed) {
  // The box comes while Show runs, so it is expected before abre.
  driver_.expectBox("No se encontraron Recibos de Pago", forms::vbInformation);
  auto& w = abre(2002);
  EXPECT_EQ(w.listPagos.rowCount(), 0);
  // A double click on the empty list opens no detail.
  driver_.dblClick(w.listPagos);
  EXPECT_TRUE(w.frm_pagos.Visible());

  // Leaving by cmd_salir or by closing the window is refused the same way until chk_advertencia is
  // ticked, and focus goes to that box.
  driver_.expectBox("Debe Confirmar la Revisión de Anticipos", forms::vbCritical);
  driver_.click(w.cmd_salir);
  ASSERT_TRUE(w.isShown());
  EXPECT_EQ(w.ActiveControl(), &w.chk_advertencia);
  driver_.expectBox("Debe Confirmar la Revisión de Anticipos", forms::vbCritical);
  driver_.close(w);
  ASSERT_TRUE(w.isShown());
  cierra(w);
}

TEST_F(PlanPayments, OnlyTheCustomersFreeDownPaymentsOfTheSeventyDaysBeforeThePlanAreOffered) {
  // Only dates from 70 days before the plan to the plan date are offered: 6001 (−70), 6008 (−3)
  // and 6002 (0). 6003 (−71) and 6004 (+1) fall outside, 6005 is another customer's, 6006 has no
  // invoice, and 6007 is held by plan 2002.
  recibo({.recibo = 6001, .dias = -70});
  recibo({.recibo = 6002, .dias = 0, .uuid = ""});
  recibo({.recibo = 6003, .dias = -71});
  recibo({.recibo = 6004, .dias = 1});
  recibo({.recibo = 6005, .dias = -5, .cliente = "000177"});
  recibo({.recibo = 6006, .dias = -5, .factura = false});  // an other charge
  recibo({.recibo = 6007, .dias = -5, .aplicado = "S"});
  aplica(2002, 6007);
  recibo({.recibo = 6008, .dias = -3});
  // Plan 2001 has no applied receipts, so the load shows this box.
  driver_.expectBox("No se encontraron Recibos de Pago", forms::vbInformation);
  auto& w = abre();
  driver_.click(w.cmd_Agregar);
  ASSERT_TRUE(w.frm_anticipos.Visible());
  EXPECT_FALSE(w.frm_pagos.Enabled());
  EXPECT_FALSE(w.cmd_Agregar.Enabled());
  const forms::XArray& a = *w.gridAnticipos.Array();
  // Offered oldest first, so 6001, 6008, 6002, numbered 1 to 3 with nothing ticked. 6002 is
  // offered even though its uuid is empty.
  EXPECT_EQ(columna(a, frm_ver_pagos_plan::kRecibo), (std::vector<std::string>{"6001", "6008", "6002"}));
  EXPECT_EQ(columna(a, frm_ver_pagos_plan::kRenglon), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(columna(a, frm_ver_pagos_plan::kSel), (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(columna(a, frm_ver_pagos_plan::kFactura), (std::vector<std::string>{"A-6001", "A-6008", "A-6002"}));
  EXPECT_EQ(w.gridAnticipos.cellText(0, frm_ver_pagos_plan::kDescripcion), "ANTICIPO");
  EXPECT_TRUE(w.cmd_actualizar.Enabled());

  // Ticked, then "Regresar": nothing applied, and the next offer comes unticked.
  driver_.toggleCell(w.gridAnticipos, 0, frm_ver_pagos_plan::kSel);
  driver_.click(w.cmd_regresar[1]);
  EXPECT_FALSE(w.frm_anticipos.Visible());
  EXPECT_TRUE(w.cmd_Agregar.Enabled());
  // Only the application made by aplica for plan 2002 exists.
  EXPECT_EQ(aplicados(), "2002:6007:1:10000.0000");
  driver_.click(w.cmd_Agregar);
  EXPECT_EQ(columna(*w.gridAnticipos.Array(), frm_ver_pagos_plan::kSel), (std::vector<std::string>{"0", "0", "0"}));
  driver_.click(w.cmd_regresar[1]);
  cierra(w);
}

TEST_F(PlanPayments, TheTickedReceiptsAreAppliedTogetherNumberedInTheirOrder) {
  recibo({.recibo = 6001, .dias = -9});
  recibo({.recibo = 6002, .dias = -8, .importe = "2500"});
  recibo({.recibo = 6003, .dias = -7, .importe = "7500.25"});
  driver_.expectBox("No se encontraron Recibos de Pago", forms::vbInformation);
  auto& w = abre();
  driver_.click(w.cmd_Agregar);

  // With nothing ticked, Actualizar stops at this box before asking for confirmation.
  driver_.expectBox("Debe Seleccionar al menos un Anticipo", forms::vbInformation);
  driver_.click(w.cmd_actualizar);
  driver_.toggleCell(w.gridAnticipos, 0, frm_ver_pagos_plan::kSel);
  driver_.toggleCell(w.gridAnticipos, 2, frm_ver_pagos_plan::kSel);
  // Rows 0 and 2 are 6001 and 6003. Answering No writes nothing.
  driver_.expectBox("Confirma Actualizar los Anticipos?", forms::vbQuestion, forms::vbNo);
  driver_.click(w.cmd_actualizar);
  EXPECT_EQ(aplicados(), "");

  driver_.expectBox("Confirma Actualizar los Anticipos?", forms::vbQuestion, forms::vbYes);
  driver_.expectBox("Anticipos Actualizados correctamente", forms::vbInformation);
  driver_.click(w.cmd_actualizar);
  // Applied in grid order as partidas 1 and 2, with 7,500.25 stored as 7500.2500. Both receipts
  // are marked S, while 6002 stays N.
  EXPECT_EQ(aplicados(), "2001:6001:1:10000.0000 2001:6003:2:7500.2500");
  EXPECT_EQ(libres(), "6001S 6002N 6003S");
  EXPECT_FALSE(w.frm_anticipos.Visible());
  EXPECT_TRUE(w.frm_pagos.Enabled());
  EXPECT_TRUE(w.cmd_Agregar.Enabled());
  ASSERT_EQ(w.listPagos.rowCount(), 2);
  EXPECT_EQ(w.listPagos.cellText(1, 4), "7,500.25");
  // Applied receipts are no longer offered.
  driver_.click(w.cmd_Agregar);
  // Only the unticked 6002 is left to offer.
  EXPECT_EQ(columna(*w.gridAnticipos.Array(), frm_ver_pagos_plan::kRecibo), std::vector<std::string>{"6002"});
  driver_.click(w.cmd_regresar[1]);
  cierra(w);
}

// The session lost after each statement of an application in turn: no receipt is applied nor
// taken at the cash desk, the window says so and keeps the offer with its ticks, and "Actualizar"
// again (on a new session) applies them all.
TEST_F(PlanPayments, ALostSessionAnywhereInAnApplicationAppliesNoneAndTheNextOneAppliesAll) {
  recibo({.recibo = 6001, .dias = -9});
  recibo({.recibo = 6002, .dias = -8, .importe = "2500"});
  recibo({.recibo = 6003, .dias = -7, .importe = "7500.25"});
  driver_.expectBox("No se encontraron Recibos de Pago", forms::vbInformation);
  auto& w = abre();
  // n is the number of statements let through before the session drops. The loop raises n until an
  // application runs with no drop, which ends it.
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the session ends after statement " + std::to_string(n));
    // Each round restores the state before the application: no plan holds a receipt and all three
    // are free.
    sql("DELETE FROM v_zentrolia_ant; UPDATE c_movdia SET anticipoap = 'N'");
    driver_.click(w.cmd_Agregar);
    driver_.toggleCell(w.gridAnticipos, 0, frm_ver_pagos_plan::kSel);
    driver_.toggleCell(w.gridAnticipos, 2, frm_ver_pagos_plan::kSel);
    db::testing::dropSessionAfter(*Publico::vg_Conexion, n);
    driver_.expectBox("Confirma Actualizar los Anticipos?", forms::vbQuestion, forms::vbYes);
    // Queued for the error box of a failed round. A round that goes through never shows it.
    driver_.answer(forms::vbOK);  // the failure's box; unused by an application that goes through
    driver_.click(w.cmd_actualizar);
    // takeDrop tells whether the cut happened during this click. False means the application used
    // fewer than n statements and finished.
    const bool perdida = db::testing::takeDrop(*Publico::vg_Conexion);
    if (perdida) {
      EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
      EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
      EXPECT_EQ(aplicados(), "") << "nothing of the application is stored";
      EXPECT_EQ(libres(), "6001N 6002N 6003N");
      EXPECT_TRUE(w.frm_anticipos.Visible());
      EXPECT_EQ(columna(*w.gridAnticipos.Array(), frm_ver_pagos_plan::kSel),
                (std::vector<std::string>{"-1", "0", "-1"}));
      EXPECT_EQ(driver_.mousePointer(), 0);
      // The retry runs on a new session and must apply both receipts.
      driver_.expectBox("Confirma Actualizar los Anticipos?", forms::vbQuestion, forms::vbYes);
      driver_.expectBox("Anticipos Actualizados correctamente", forms::vbInformation);
      driver_.click(w.cmd_actualizar);
    } else {
      EXPECT_EQ(driver_.lastBox().prompt, "Anticipos Actualizados correctamente");
    }
    EXPECT_EQ(aplicados(), "2001:6001:1:10000.0000 2001:6003:2:7500.2500");
    EXPECT_EQ(libres(), "6001S 6002N 6003S");
    EXPECT_FALSE(w.frm_anticipos.Visible());
    if (!perdida) {
      // Success arriving only at n ≥ 3 shows that the cuts after statements 1 and 2 each fell
      // inside the application.
      EXPECT_GE(n, 3) << "two statements or more, each cut in turn";
      break;
    }
    // Bounds the loop, so a chain of failures that never ends fails the test instead.
    ASSERT_LT(n, 40) << "the application never went through";
  }
  cierra(w);
}

TEST_F(PlanPayments, AnUnstampedInvoiceOrAFailedApplicationLeavesNothingApplied) {
  recibo({.recibo = 6001, .dias = -9});
  recibo({.recibo = 6002, .dias = -8, .uuid = "   "});
  recibo({.recibo = 6003, .dias = -7});
  driver_.expectBox("No se encontraron Recibos de Pago", forms::vbInformation);
  auto& w = abre();
  driver_.click(w.cmd_Agregar);
  driver_.toggleCell(w.gridAnticipos, 0, frm_ver_pagos_plan::kSel);
  driver_.toggleCell(w.gridAnticipos, 1, frm_ver_pagos_plan::kSel);
  // The uuid of 6002's invoice holds only blanks, so it counts as unstamped. The box names invoice
  // A-6002, and the grid moves to its row, 1.
  driver_.expectBox("La Factura de Anticipo No. A-6002 No ha sido Timbrada. Favor de Verificar...", forms::vbCritical);
  driver_.click(w.cmd_actualizar);
  EXPECT_EQ(w.gridAnticipos.Row(), 1);
  EXPECT_EQ(aplicados(), "");

  // The third receipt, ticked instead, is taken by another plan meanwhile: the first is not
  // applied either, and the offer stays with its ticks.
  driver_.toggleCell(w.gridAnticipos, 1, frm_ver_pagos_plan::kSel);
  driver_.toggleCell(w.gridAnticipos, 2, frm_ver_pagos_plan::kSel);
  // Plan 2002 takes 6003 through the same database function before this window applies, so this
  // window's application meets a receipt already taken.
  sql("SELECT v_ins_anticipos(2002, '000101', 1, 6003, 10000, 'TC', 1, NULL, 'AN', '', 'S')");
  // Yes for the confirmation, then OK for the error box.
  driver_.answer(forms::vbYes, "Confirma Actualizar los Anticipos?").answer(forms::vbOK);
  driver_.click(w.cmd_actualizar);
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
  // Only plan 2002's application exists and 6001 stays N: the two ticked receipts go in together
  // or not at all.
  EXPECT_EQ(aplicados(), "2002:6003:1:10000.0000");
  EXPECT_EQ(libres(), "6001N 6002N 6003S");
  EXPECT_TRUE(w.frm_anticipos.Visible());
  EXPECT_EQ(columna(*w.gridAnticipos.Array(), frm_ver_pagos_plan::kSel), (std::vector<std::string>{"-1", "0", "-1"}));
  EXPECT_EQ(driver_.mousePointer(), 0);
  driver_.click(w.cmd_regresar[1]);
  cierra(w);
}

}  // namespace

namespace {

// Two desks applying the same receipt at once: the receipt's cash-desk row stays locked until
// the first application ends, so the second waits for it and then finds the receipt taken.
TEST_F(PlanPayments, AReceiptBeingAppliedIsLockedForEveryOtherDesk) {
  recibo({.recibo = 6001, .dias = -9});
  // Opened before the first application, so that application stays uncommitted until
  // primera.commit().
  db::Transaction primera(*Publico::vg_Conexion);
  sql("SELECT v_ins_anticipos(2001, '000101', 1, 6001, 10000, 'TC', 1, NULL, 'AN', '', 'S')");
  // The other desk starts while the first application is still open.
  int refusal = 0;
  // The thread opens its own connection, so it runs as another session and waits on the lock
  // instead of joining the first transaction.
  std::thread otraCaja([&] {
    db::Connection otra;
    otra.openConnInfo(database_.conninfo());
    try {
      otra.execute("SELECT v_ins_anticipos(2002, '000101', 1, 6001, 10000, 'TC', 1, NULL, 'AN', '', 'S')");
    } catch (const db::Error& e) {
      // Records the database error number. 0 would mean the second application went through.
      refusal = e.number();
    }
  });
  // Gives the other desk time to start and block on the lock before the first commits.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  primera.commit();
  // join orders the thread's write of refusal before it is read here.
  otraCaja.join();
  EXPECT_EQ(refusal, 50630);
  // Only plan 2001 holds the receipt.
  EXPECT_EQ(aplicados(), "2001:6001:1:10000.0000");
}

}  // namespace
