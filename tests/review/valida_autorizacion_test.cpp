// The release checks before an authorisation, as the review window runs them: the boxes a
// manager sees and answers, what they answer and what the audit log keeps.
#include <gtest/gtest.h>

#include <string>

#include "core/frm_autoriza.h"
#include "review/frm_forma_pago.h"
#include "review/valida_autorizacion.h"
#include "tests/review/autorizacion.h"

namespace {

using review::EstadoRevision;

// ReleaseChecks sets the workstation IP that audit rows record and prepares plan 2001 with
// balanced charges and credits. Each test then changes only the thing it checks.
class ReleaseChecks : public zen::testing::Autorizacion {
 protected:
  void SetUp() override {
    Autorizacion::SetUp();
    // Every audit row expected below carries this address in its ipadd column.
    Publico::vg_IP = "10.0.0.9";
    plan({.numope = 2001});
    // Charges and credits that balance: 329,900.00 + 12,000.00 insurance against cash and payments.
    sql("UPDATE v_zentrolia SET plista = 329900, invini = 329900, seguro = 12000, contado = 321900,"
        " totpagos = 20000 WHERE numope = 2001");
  }

  // Reads every g_bitacoras row as "event|user|ip|ref", one per line, in id order. The coalesce
  // turns an empty log into "" instead of Null, so tests can compare against "".
  std::string auditoria() const {
    return valor("SELECT coalesce(string_agg(numevento || '|' || usuario || '|' || ipadd || '|' || ref, E'\\n'"
                 " ORDER BY id), '') FROM g_bitacoras");
  }

  // Builds the review state for a sales-origin ("V") check of plan 2001. vm_sinrecibos starts
  // false, so a test can see whether the check set it.
  EstadoRevision ventas(const std::string& unidad = "NUEVO") {
    return {.Numope = 2001, .NumSerie = "3KPA24AD5SE101001", .vm_origen = "V", .TipoUnidad = unidad, .vm_sinrecibos = false};
  }
};

TEST_F(ReleaseChecks, TheSalesCheckWarnsOfThePreDeliveryOrderAndGoesOn) {
  struct Caso {
    const char* orden;  // status of the unit's pre-delivery order; "" none
    const char* aviso;  // "" no box
  } casos[] = {{"", "La Unidad no tiene Previa registrada."},
               {"P", "La Previa de esta Unidad no ha sido Facturada"},
               {"R", ""}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.orden);
    // Clearing s_ordens in each case keeps the previous case's order from counting.
    sql("DELETE FROM s_ordens");
    // Another unit's invoiced order and a service order of this unit count for nothing.
    sql("INSERT INTO s_ordens (taller, numorden, numserie, tiposerv, status) VALUES"
        " (1, 10, 'OTRA', 'V', 'R'), (1, 11, '3KPA24AD5SE101001', 'S', 'R')");
    // An empty orden leaves only the two rows that must not count, which gives the "no
    // pre-delivery order" case.
    if (*caso.orden) {
      sql("INSERT INTO s_ordens (taller, numorden, numserie, tiposerv, status) VALUES (1, 12, $1, 'V', $2)",
          {"3KPA24AD5SE101001", std::string(caso.orden)});
    }
    // A box is queued only when a warning is expected. The "R" case queues none, and the final
    // count proves none appeared.
    if (*caso.aviso) driver_.expectBox(caso.aviso, forms::vbInformation);
    EstadoRevision r = ventas();
    EXPECT_TRUE(review::valida_autorizacion(r));
  }
  // There are two boxes: one for the missing order and one for the uninvoiced "P" order. The
  // invoiced "R" order adds none, and every case still returns true.
  EXPECT_EQ(driver_.boxes().size(), 2u);
}

TEST_F(ReleaseChecks, ChargesThatDoNotMatchTheCreditsToTheCentRefuse) {
  // An invoiced order for this unit means the order check raises no box, so only the amounts can
  // refuse.
  sql("INSERT INTO s_ordens (taller, numorden, numserie, tiposerv, status) VALUES (1, 1, '3KPA24AD5SE101001', 'V', 'R')");
  // 100,000.00 of charges against 99,999.99 of credits.
  sql("UPDATE v_zentrolia SET invini = 80000, seguro = 10000, gtiaext = 5000, apcred = 3000, imp_cred = 2000,"
      " totpagos = 20000, punicam = 9999.99, contado = 0, mtofinan = 70000 WHERE numope = 2001");
  // By the sums, 80000+10000+5000+3000+2000 = 100000 is set against 20000+9999.99+0+70000 =
  // 99999.99. A 0.01 gap is enough to refuse.
  driver_.expectBox("El Total de Cargos No coincide con el Total de Abonos", forms::vbCritical);
  EstadoRevision r = ventas();
  EXPECT_FALSE(review::valida_autorizacion(r));
  // A Null amount counts as 0: the same plan without its 0.01 balances once the rest is even.
  sql("ALTER TABLE v_zentrolia ALTER COLUMN contado DROP NOT NULL;"
      "UPDATE v_zentrolia SET punicam = 10000, contado = NULL WHERE numope = 2001");
  // The same r is checked again. Credits now read 20000+10000+Null+70000, and they balance 100000
  // only because the Null counts as 0.
  EXPECT_TRUE(review::valida_autorizacion(r));
  // Neither outcome writes an audit row.
  EXPECT_EQ(auditoria(), "");
}

TEST_F(ReleaseChecks, AUsedUnitBelowItsCostNeedsARight) {
  sql("INSERT INTO s_ordens (taller, numorden, numserie, tiposerv, status) VALUES (1, 1, 'USADA501', 'V', 'R')");
  // A costo of 150000 is the purchase cost that the plan's price is compared against.
  unidad({.tipovta = "U", .numinv1 = 2, .numinv2 = 501, .numserie = "USADA501", .costo = 150000});
  sql("UPDATE v_zentrolia SET numserie = 'USADA501', tipovta = 'U', plista = 150000, invini = 150000, seguro = 0,"
      " contado = 130000 WHERE numope = 2001");
  EstadoRevision r = ventas("USADO");
  // The serial is switched to the used unit's VIN so that the check finds unit 2-501.
  r.NumSerie = "USADA501";
  // Priced at its cost: no right is asked.
  EXPECT_TRUE(review::valida_autorizacion(r));
  // A price equal to the cost (150000 vs 150000) raises no box, so only a strictly lower price
  // asks for a right.
  EXPECT_TRUE(driver_.boxes().empty());

  // Below its cost, without right 994: another user may grant it; refused, the question; No stops.
  sql("UPDATE v_zentrolia SET plista = 140000.5 WHERE numope = 2001");
  const std::string negado = "No Tiene privilegios para realizar esta Operación...Codigo # ";
  const std::string pregunta =
      "No se puede vender un Vehículo Seminuevo con Precio de Venta $140,000.50 Menor al Costo de Compra "
      "$150,000.00\rDeseas Continuar?";
  // The first refusal names right 994. The frm_autoriza modal that follows lets another user grant
  // it.
  driver_.expectBox(negado + "994", forms::vbInformation);
  driver_.onModal<frm_autoriza>([this](frm_autoriza& a) {
    // The action text formats both amounts with thousands separators and two decimals, so 140000.5
    // becomes 140,000.50.
    EXPECT_EQ(a.txt_Accion.Text(), "Autorización de Venta de Usado. Precio de Venta: 140,000.50 Precio de Costo: "
                                   "150,000.00");
    driver_.click(a.cmdCancel);
  });
  // Answering No to the below-cost question makes the check return false.
  driver_.expectBox(pregunta, forms::vbQuestion, forms::vbNo);
  EXPECT_FALSE(review::valida_autorizacion(r));

  // Yes: right 348 decides, here held by the manager himself.
  sql("INSERT INTO g_autoriza (codigo, usuario, modulo) VALUES (348, 'GTEVTAS', 'D')");
  // Even with 348 granted, the 994 refusal and the cancelled modal come first. Right 348 only
  // matters after the Yes.
  driver_.expectBox(negado + "994", forms::vbInformation);
  driver_.onModal<frm_autoriza>([this](frm_autoriza& a) { driver_.click(a.cmdCancel); });
  driver_.expectBox(pregunta, forms::vbQuestion, forms::vbYes);
  EXPECT_TRUE(review::valida_autorizacion(r));
  // The single audit row carries event 348, the manager, the IP from SetUp and the action text.
  EXPECT_EQ(auditoria(), "348|GTEVTAS|10.0.0.9|Autorización de Venta de Usado. Precio de Venta: 140,000.50 Precio de "
                         "Costo: 150,000.00");
}

// CreditChecks covers the credit-origin path. It sets up five operation kinds with type letters C,
// P, O, F and I, one integration row per letter (all in portfolio CV), a customer account and
// cashier 1.
class CreditChecks : public ReleaseChecks {
 protected:
  void SetUp() override {
    ReleaseChecks::SetUp();
    sql("INSERT INTO v_zentrol (clave, descripcion, tipo) VALUES (1, 'CONTADO', 'C'), (2, 'CREDITO', 'P'),"
        " (5, 'FLOTILLA', 'O'), (6, 'FILIALES', 'F'), (7, 'INTERCAMBIO', 'I')");
    sql("INSERT INTO a_parint (modulo, tipuni, tipven, venta, forma, almacen, cartera)"
        " SELECT 'V', 'N', '', '', f, 1, 'CV' FROM unnest(ARRAY['C', 'P', 'O', 'F', 'I']) AS f");
    cliente({});
    cuentaCliente({.diasVigencia = 0});  // valid through the login date
    // The receipts are the cash desk's own: cashier 1.
    sql("INSERT INTO c_numope (numope, desref) VALUES (1, 'CAJA GENERAL')");
  }
  EstadoRevision credito() { return {.Numope = 2001, .NumSerie = "3KPA24AD5SE101001", .vm_origen = "C", .TipoUnidad = "NUEVO", .vm_sinrecibos = false}; }
  void recibo(int numficha, const char* importe) {
    // importe is spliced into the SQL text so that "NULL" can be passed, while numficha is bound
    // as $1.
    sql("INSERT INTO v_zentrolia_ant (numope, clacli, partida, numficha, importe, cajero, anticipo)"
        " VALUES (2001, '000101', 1, $1, " + std::string(importe) + ", 1, 'S')",
        {numficha});
  }
};

// This plan has no order and invini 1 would unbalance the amounts, yet only the portfolio box
// appears, because the account rows were deleted.
TEST_F(CreditChecks, TheSalesCheckDoesNotLookAtTheAccountNorTheCreditCheckAtTheUnit) {
  sql("DELETE FROM a_clienc");
  // No pre-delivery order and unbalanced amounts: the credit check does not see them.
  sql("UPDATE v_zentrolia SET tipope = 6, invini = 1 WHERE numope = 2001");
  EstadoRevision r = credito();
  driver_.expectBox("Cartera Inválida para Este Cliente...CV", forms::vbCritical);
  EXPECT_FALSE(review::valida_autorizacion(r));
}

TEST_F(CreditChecks, ThePortfolioAndTheCustomersAccountMustBeThereAndCurrent) {
  // Kind 6 ("F") asks for neither payment terms nor receipts, as the operation-kind table shows. A
  // current account alone therefore passes.
  sql("UPDATE v_zentrolia SET tipope = 6 WHERE numope = 2001");  // "F": no receipts asked
  EstadoRevision r = credito();
  EXPECT_TRUE(review::valida_autorizacion(r));  // valid through today

  sql("UPDATE a_clienc SET vigencia = current_date - 1");
  driver_.expectBox("La Cuenta del Cliente Ha Caducado en la Cartera: (CV). Consulte a Crédito y Cobranzas...",
                    forms::vbInformation);
  EXPECT_FALSE(review::valida_autorizacion(r));

  sql("DELETE FROM a_parint");
  driver_.expectBox("Falta configurar los Parámetros de Integración para este Módulo.", forms::vbInformation);
  EXPECT_FALSE(review::valida_autorizacion(r));

  // An unknown plan returns false without any box.
  r.Numope = 2999;  // no such plan: no box
  EXPECT_FALSE(review::valida_autorizacion(r));
  EXPECT_EQ(driver_.boxes().size(), 2u);
}

TEST_F(CreditChecks, WithoutReceiptsAYesIsAuditedAndMarksTheOpeningForTheAuditMail) {
  EstadoRevision r = credito();
  driver_.expectBox("No existen Recibos de Caja para el Zentrolia. Deseas Continuar?", forms::vbQuestion, forms::vbNo);
  // Answering No returns false, leaves vm_sinrecibos false and writes no audit row.
  EXPECT_FALSE(review::valida_autorizacion(r));
  EXPECT_FALSE(r.vm_sinrecibos);
  EXPECT_EQ(auditoria(), "");

  // An other-charge receipt is no down payment.
  sql("INSERT INTO v_zentrolia_ant (numope, numficha, importe, cajero, anticipo) VALUES (2001, 7, 900, 1, 'N')");
  // A receipt with anticipo 'N' is not counted, so the same question comes again.
  driver_.expectBox("No existen Recibos de Caja para el Zentrolia. Deseas Continuar?", forms::vbQuestion, forms::vbYes);
  EXPECT_TRUE(review::valida_autorizacion(r));
  EXPECT_TRUE(r.vm_sinrecibos);
  EXPECT_EQ(auditoria(), "1100|GTEVTAS|10.0.0.9|PLAN No.2001 SIN RECIBOS DE CAJA");
  // A Yes also sets the plan's status to "P", besides the 1100 audit row.
  EXPECT_EQ(valor("SELECT status FROM v_zentrolia WHERE numope = 2001"), "P");
}

TEST_F(CreditChecks, TheOperationKindDecidesThePaymentTermsAndTheReceipts) {
  struct Caso {
    std::int16_t tipope;
    bool formaPago;  // the payment terms are shown first
    bool recibos;    // the down payments are looked at
  } casos[] = {{1, false, true}, {2, true, true}, {5, false, false}, {6, false, false}, {7, false, false}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tipope);
    sql("UPDATE v_zentrolia SET tipope = $1 WHERE numope = 2001", {caso.tipope});
    // Taken before each case so the modal can prove that no receipts question has shown yet.
    const std::size_t antes = driver_.boxes().size();
    bool formaVista = false;
    if (caso.formaPago) {
      driver_.onModal<frm_forma_pago>([&](frm_forma_pago& f) {
        formaVista = true;
        EXPECT_EQ(f.vm_numope, 2001);
        EXPECT_EQ(driver_.boxes().size(), antes);  // before any question about receipts
        driver_.expectBox("Confirma Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
        driver_.click(f.cmd_salir);
        // The receipts question is queued inside the callback, so it is only expected after the
        // form has been shown and left.
        driver_.expectBox("No existen Recibos de Caja para el Zentrolia. Deseas Continuar?", forms::vbQuestion,
                          forms::vbYes);
      });
    } else if (caso.recibos) {
      driver_.expectBox("No existen Recibos de Caja para el Zentrolia. Deseas Continuar?", forms::vbQuestion,
                        forms::vbYes);
    }
    // A fresh state in each case resets vm_sinrecibos to false.
    EstadoRevision r = credito();
    EXPECT_TRUE(review::valida_autorizacion(r));
    EXPECT_EQ(formaVista, caso.formaPago);
    EXPECT_EQ(r.vm_sinrecibos, caso.recibos);
  }
}

TEST_F(CreditChecks, DownPaymentsBelowTheMinimumAskAndAreAuditedWithoutTheMail) {
  // Parameter D/4 sets a minimum of 5000. The receipts give 3000 + Null(0) = 3000, which is below
  // it, so the question is asked.
  parametro({.modulo = "D", .numero = 4, .valornum = 5000});
  recibo(5101, "3000");
  recibo(5102, "NULL");  // a Null amount counts as 0
  EstadoRevision r = credito();
  driver_.expectBox("El Importe de los Anticipos es menor al Importe Mínimo. Deseas Continuar?", forms::vbQuestion,
                    forms::vbNo);
  EXPECT_FALSE(review::valida_autorizacion(r));
  driver_.expectBox("El Importe de los Anticipos es menor al Importe Mínimo. Deseas Continuar?", forms::vbQuestion,
                    forms::vbYes);
  EXPECT_TRUE(review::valida_autorizacion(r));
  // Unlike the no-receipts Yes, this Yes leaves vm_sinrecibos false.
  EXPECT_FALSE(r.vm_sinrecibos);
  EXPECT_EQ(auditoria(), "1100|GTEVTAS|10.0.0.9|PLAN No.2001 SIN IMPORTE MÍNIMO DE ANTICIPO");

  // The minimum reached exactly, or no minimum at all: no question.
  recibo(5103, "2000");
  // 3000+0+2000 = 5000 equals the minimum exactly, so no question is asked.
  EXPECT_TRUE(review::valida_autorizacion(r));
  sql("DELETE FROM g_parame; DELETE FROM v_zentrolia_ant WHERE numficha = 5103");
  // With g_parame emptied there is no minimum, so 3000 passes. The total of 2 boxes comes from
  // this test's two minimum questions.
  EXPECT_TRUE(review::valida_autorizacion(r));
  EXPECT_EQ(driver_.boxes().size(), 2u);
}

}  // namespace
