// The payment terms window: what it loads, how it works out the lines, the first due date, the
// two checks before the save, the save and the closing question.
#include <gtest/gtest.h>

#include <string>

#include "platform/vb/strings.h"
#include "review/frm_forma_pago.h"
#include "tests/review/autorizacion.h"

namespace {

class PaymentTerms : public zen::testing::Autorizacion {
 protected:
  void SetUp() override {
    Autorizacion::SetUp();
    plan({.numope = 2001, .tipope = 2});
    // Thirty instalments of 11,000.00 and thirty-six interest documents of 1,300.00; the first
    // line's stored amount differs from its count by value.
    sql("UPDATE v_zentrolia SET fec1erven = DATE '2025-07-15', plazo = 36, enganche = 79900, punicam = 15000.5,"
        " mtofinan = 376800, imp_cred = 46800, numdcto1 = 30, valdcto1 = 11000, impdcto1 = 329999.99,"
        " numdcto2 = 0, valdcto2 = 0, impdcto2 = 0.01, inumdcto1 = 36, ivaldcto1 = 1300, iimpdcto1 = 46800"
        " WHERE numope = 2001");
    Publico::vg_FechaServidor = *vb::Date::fromParts(2025, 6, 14);
  }

  frm_forma_pago& abre(std::int32_t numope = 2001) {
    auto& f = forms::instance<frm_forma_pago>();
    f.vm_numope = numope;
    f.Show();
    return f;
  }
  static std::string monto(const forms::NumberBox& caja) {
    return caja.ValueIsNull() ? "" : vb::Format(caja.Value(), "#,##0.00");
  }
  std::string terminos() const {
    return valor("SELECT concat_ws('|', to_char(fec1erven, 'DD/MM/YYYY'), plazo, numdcto1, valdcto1, impdcto1,"
                 " numdcto2, valdcto2, impdcto2, numdcto3, inumdcto1, ivaldcto1, iimpdcto1, inumdcto2, ivaldcto2,"
                 " iimpdcto2) FROM v_zentrolia WHERE numope = 2001");
  }
};

TEST_F(PaymentTerms, TheLoadShowsTheStoredAmountsUntilALineOfTheirGroupChanges) {
  auto& f = abre();
  EXPECT_EQ(f.Caption(), "Formas de Pago Zentrolia");
  EXPECT_EQ(f.txt_fecha.Text(), "15/07/2025");
  EXPECT_EQ(monto(f.txt_plazo), "36.00");
  EXPECT_EQ(monto(f.txt_enganche), "79,900.00");
  EXPECT_EQ(monto(f.txt_unicam), "15,000.50");
  EXPECT_EQ(f.lbl_financ.Caption(), "376,800.00");
  EXPECT_EQ(f.lbl_interes.Caption(), "46,800.00");
  EXPECT_EQ(monto(f.txt_impdocto[0]), "329,999.99");
  EXPECT_EQ(monto(f.txt_impdocto[1]), "0.01");
  EXPECT_EQ(monto(f.txt_subtotal[0]), "330,000.00");
  EXPECT_EQ(monto(f.txt_subtotal[1]), "46,800.00");
  EXPECT_EQ(monto(f.txt_total), "376,800.00");

  // The worked-out and shown-only fields take no typing.
  for (forms::NumberBox* caja : {&f.txt_enganche, &f.txt_unicam, &f.txt_impdocto[0], &f.txt_impdocto[3],
                                 &f.txt_subtotal[0], &f.txt_subtotal[1], &f.txt_total}) {
    driver_.cannotType(*caja, "5");
  }

  // A second interest line: its amount, the interest subtotal and the total; the instalments stay.
  driver_.type(f.txt_docto[4], "3");
  driver_.type(f.txt_valdocto[4], "0.33");
  EXPECT_EQ(vb::CCur(f.txt_impdocto[4].Value()), vb::Currency::fromRaw(9900));  // 0.99, exact
  EXPECT_EQ(monto(f.txt_subtotal[1]), "46,800.99");
  EXPECT_EQ(monto(f.txt_subtotal[0]), "330,000.00");
  EXPECT_EQ(monto(f.txt_total), "376,800.99");
  // An instalment line recomputes the instalment group from its current amounts.
  driver_.type(f.txt_docto[0], "30");
  EXPECT_EQ(monto(f.txt_impdocto[0]), "330,000.00");
  EXPECT_EQ(monto(f.txt_subtotal[0]), "330,000.01");
  EXPECT_EQ(monto(f.txt_total), "376,801.00");
  // The minus key does nothing in a count.
  driver_.type(f.txt_docto[2], "-3");
  EXPECT_EQ(monto(f.txt_docto[2]), "3.00");
}

TEST_F(PaymentTerms, TheInterestIsCheckedBeforeTheTotalAndEachToTheCent) {
  struct Caso {
    const char* interes;  // value of one interest document (36 of them)
    const char* segunda;  // value of the second instalment line's one document
    const char* mensaje;
  } casos[] = {
      // 36 × 1,299.99 = 46,799.64 against 46,800.00, the total off too: the interest first.
      {"1299.99", "0", "El Sumatoria de Intereses debe ser Igual al Importe de Interés por Crédito"},
      // The interest right, the documents one cent over the amount to finance.
      {"1300", "0.02", "El Importe Total de Documentos debe ser Igual a la Cantidad a Financiar"},
  };
  const std::string antes = terminos();
  auto& f = abre();
  driver_.type(f.txt_docto[1], "1");
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.mensaje);
    driver_.type(f.txt_valdocto[3], caso.interes);
    driver_.type(f.txt_valdocto[1], caso.segunda);
    driver_.type(f.txt_docto[0], "30");  // 330,000.00 worked out again
    driver_.expectBox(caso.mensaje, forms::vbCritical);
    driver_.click(f.cmd_guardar);
    EXPECT_EQ(f.ActiveControl(), &f.cmd_guardar);
    EXPECT_EQ(terminos(), antes);
  }

  // Everything adds up: No keeps the window and writes nothing; Yes writes and closes at once.
  driver_.type(f.txt_valdocto[1], "0");
  driver_.answer(forms::vbNo, "Están Correctos los Datos?");
  driver_.click(f.cmd_guardar);
  EXPECT_TRUE(f.isShown());
  EXPECT_EQ(terminos(), antes);
  driver_.retype(f.txt_plazo, "30");
  driver_.answer(forms::vbYes, "Están Correctos los Datos?");
  driver_.click(f.cmd_guardar);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(driver_.lastBox().icon, forms::vbQuestion);
  EXPECT_EQ(terminos(), "15/07/2025|30|30|11000.0000|330000.0000|1|0.0000|0.0000|0|36|1300.0000|46800.0000|0|0.0000|"
                        "0.0000");
}

TEST_F(PaymentTerms, AFirstDueDateInThePastOrNoDateBecomesTheLoginDate) {
  struct Caso {
    const char* tecleado;
    const char* queda;
  } casos[] = {{"13/06/2025", "14/06/2025"}, {"31/02/2025", "14/06/2025"}, {"14/06/2025", "14/06/2025"},
               {"01/08/2025", "01/08/2025"}};
  auto& f = abre();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tecleado);
    driver_.retype(f.txt_fecha, caso.tecleado);
    driver_.pressTab(f);
    EXPECT_EQ(f.txt_fecha.Text(), caso.queda);
    EXPECT_NE(f.ActiveControl(), &f.txt_fecha);
  }
}

TEST_F(PaymentTerms, LeavingAsksUnlessTheTermsWereSaved) {
  auto& f = abre();
  driver_.retype(f.txt_plazo, "24");
  driver_.expectBox("Confirma Salir de la Ventana?", forms::vbQuestion, forms::vbNo);
  driver_.click(f.cmd_salir);
  ASSERT_TRUE(f.isShown());
  EXPECT_EQ(monto(f.txt_plazo), "24.00");
  driver_.expectBox("Confirma Salir de la Ventana?", forms::vbQuestion, forms::vbNo);
  driver_.close(f);
  ASSERT_TRUE(f.isShown());
  driver_.expectBox("Confirma Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
  driver_.click(f.cmd_salir);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(valor("SELECT plazo FROM v_zentrolia WHERE numope = 2001"), "36");
}

TEST_F(PaymentTerms, APlanThatIsNotThereShowsNothingAndSavesNothing) {
  auto& f = abre(2999);
  EXPECT_EQ(f.txt_fecha.Text(), "");
  EXPECT_EQ(f.lbl_financ.Caption(), "");
  EXPECT_TRUE(f.txt_docto[0].ValueIsNull());
  driver_.answer(forms::vbOK);
  driver_.click(f.cmd_guardar);
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_TRUE(f.isShown());
  EXPECT_EQ(driver_.mousePointer(), 0);
}

}  // namespace
