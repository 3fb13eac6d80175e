// The quotation's amounts and taxes: the IVA taken out of a gross amount, the concepts' net
// amount, the unit's base price and ISAN from the database's procedures, and the totals.
#include <string>

#include "platform/db/error.h"
#include "tests/quotes/cotizaciones.h"

namespace zen::testing {
namespace {

// Adds helpers that swap the database's amount procedures for logging, failing or Null-answering
// ones.
class Montos : public Cotizaciones {
 protected:
  // Replaces both amount procedures, as a dealership may, with ones that log each call ("PBASE
  // amount|tipo|result on entry|proce") in llamadas and then answer as the shipped ones do.
  void registraLlamadas() {
    // Both procedures take (amount, text, INOUT result, text). The logging base procedure hands
    // back its amount unchanged and the ISAN one 2 % of it, so the shipped results still hold.
    exec(R"(
      CREATE TABLE IF NOT EXISTS llamadas (n serial, llamada text);
      DROP FUNCTION v_calculo_pbase;
      CREATE FUNCTION v_calculo_pbase(p1 numeric, p2 text, INOUT p3 numeric, p4 text)
      LANGUAGE plpgsql AS $$ BEGIN
        INSERT INTO llamadas (llamada) VALUES (concat_ws('|', 'PBASE ' || p1, p2, p3, p4));
        p3 := p1;
      END $$;
      DROP FUNCTION v_calculo_isan;
      CREATE FUNCTION v_calculo_isan(p1 numeric, p2 text, INOUT p3 numeric, p4 text)
      LANGUAGE plpgsql AS $$ BEGIN
        INSERT INTO llamadas (llamada) VALUES (concat_ws('|', 'ISAN ' || p1, p2, p3, p4));
        p3 := p1 * 0.02;
      END $$;)");
  }
  std::string llamadas() const {
    // string_agg over an empty table yields NULL, which valor gives as "(null)". It is turned into
    // "" so that an empty log compares equal to "".
    const std::string texto = valor("SELECT string_agg(llamada, ';' ORDER BY n) FROM llamadas");
    return texto == "(null)" ? "" : texto;
  }
  // Makes the procedure `nombre` fail, or hand back a Null with `nulo`.
  void falla(const std::string& nombre, bool nulo = false) {
    // Recreated with the same signature so the quotation still calls it, but it either raises "sin
    // tarifa" or sets its result to NULL.
    exec("DROP FUNCTION " + nombre + "; CREATE FUNCTION " + nombre + "(p1 numeric, p2 text, INOUT p3 numeric, p4 text)"
         " LANGUAGE plpgsql AS $$ BEGIN " +
         (nulo ? std::string("p3 := NULL;") : std::string("RAISE EXCEPTION 'sin tarifa';")) + " END $$");
  }
};

// The IVA rule, on the unit of a quotation that is not new and on its concepts alike: the IVA
// in the gross amount at the rate, the amount net of it, and the unit total equal to the price.
TEST_F(Montos, TheIvaContainedInAGrossAmountAndWhatIsLeftOfIt) {
  struct Caso {
    const char* tasa;
    const char* bruto;
    const char* iva;
    const char* neto;
  };
  for (const Caso& caso : {
           Caso{"16", "100", "13.79", "86.21"},        // quotient 86.2069: IVA 13.7931
           Caso{"16", "116", "16", "100"},
           Caso{"16", "1160", "160", "1000"},
           Caso{"11", "1000.06", "99.1", "900.96"},    // quotient 900.9550: IVA 99.1050, a tie to the even cent
           Caso{"16", "100.01", "13.79", "86.22"},     // quotient 86.2155: IVA 13.7945
           Caso{"0", "100.25", "0", "100.25"},
           Caso{"16", "0", "0", "0"},
           Caso{"16", "-116", "-16", "-100"},
       }) {
    SCOPED_TRACE(std::string(caso.bruto) + " at " + caso.tasa);
    V_Cotiza_E c;
    c.piva = monto(caso.tasa);
    c.TotalAdicional(monto(caso.bruto));
    c.CalculaIVAAdicionales();
    c.CalculaAdicionales();
    EXPECT_EQ(c.IVAAdicionales(), monto(caso.iva));
    EXPECT_EQ(c.Adicionales(), monto(caso.neto));

    // Not new, so ISAN is 0 and the unit splits like the concepts, with its total equal to the
    // price. The quotation total adds TotalAdicional, so it comes to twice the gross.
    c.CalculaTotalesCotizacion(false, "N", monto(caso.bruto), "A", "I");
    EXPECT_EQ(c.IVAUnidad(), monto(caso.iva));
    EXPECT_EQ(c.PrecioBase(), monto(caso.neto));
    EXPECT_EQ(c.ISANUnidad(), vb::Currency());
    EXPECT_EQ(c.TotalUnidad(), monto(caso.bruto));
    EXPECT_EQ(c.TotalCotizacion(), monto(caso.bruto) + monto(caso.bruto));
  }
}

// The gross is divided by 1 + rate / 100, as 116 at 16 giving 100 shows, and that divisor is 0 at
// -100.
TEST_F(Montos, ARateOfMinusOneHundredIsADivisionByZeroThatChangesNothingOfItsStep) {
  V_Cotiza_E c;
  c.piva = monto("-100");
  c.TotalAdicional(monto("1160"));
  c.IVAAdicionales(monto("1"));
  c.IVAUnidad(monto("2"));
  c.PrecioBase(monto("3"));
  c.TotalUnidad(monto("4"));
  c.TotalCotizacion(monto("5"));

  // Each call raises before writing anything, so the preset values 1 to 5 all survive, on the
  // new-unit path too.
  EXPECT_VB_ERROR(c.CalculaIVAAdicionales(), vb::ErrorNumber::DivisionByZero);
  EXPECT_VB_ERROR(c.CalculaTotalesCotizacion(false, "N", monto("116"), "A", "I"), vb::ErrorNumber::DivisionByZero);
  EXPECT_VB_ERROR(c.CalculaTotalesCotizacion(true, "S", monto("116"), "A", "I"), vb::ErrorNumber::DivisionByZero);

  EXPECT_EQ(c.IVAAdicionales(), monto("1"));
  EXPECT_EQ(c.IVAUnidad(), monto("2"));
  EXPECT_EQ(c.PrecioBase(), monto("3"));
  EXPECT_EQ(c.TotalUnidad(), monto("4"));
  EXPECT_EQ(c.TotalCotizacion(), monto("5"));
}

// Each amount setter rounds to cents with ties to the even cent: 0.125 to 0.12, 0.135 to 0.14,
// -0.125 to -0.12.
TEST_F(Montos, TheAmountPropertiesKeepCentsWithTiesToTheEvenCentAndTheRateAsGiven) {
  V_Cotiza_E c;
  using Lee = vb::Currency (V_Cotiza_E::*)() const;
  using Pone = void (V_Cotiza_E::*)(vb::Currency);
  struct Propiedad {
    const char* nombre;
    Pone pone;
    Lee lee;
  };
  for (const Propiedad& p : {
           Propiedad{"PrecioBase", &V_Cotiza_E::PrecioBase, &V_Cotiza_E::PrecioBase},
           Propiedad{"IVAUnidad", &V_Cotiza_E::IVAUnidad, &V_Cotiza_E::IVAUnidad},
           Propiedad{"ISANUnidad", &V_Cotiza_E::ISANUnidad, &V_Cotiza_E::ISANUnidad},
           Propiedad{"TotalUnidad", &V_Cotiza_E::TotalUnidad, &V_Cotiza_E::TotalUnidad},
           Propiedad{"TotalAdicional", &V_Cotiza_E::TotalAdicional, &V_Cotiza_E::TotalAdicional},
           Propiedad{"IVAAdicionales", &V_Cotiza_E::IVAAdicionales, &V_Cotiza_E::IVAAdicionales},
           Propiedad{"Adicionales", &V_Cotiza_E::Adicionales, &V_Cotiza_E::Adicionales},
           Propiedad{"TotalCotizacion", &V_Cotiza_E::TotalCotizacion, &V_Cotiza_E::TotalCotizacion},
       }) {
    SCOPED_TRACE(p.nombre);
    for (auto [dado, guardado] : {std::pair{"0.125", "0.12"}, std::pair{"0.135", "0.14"},
                                  std::pair{"1234.5678", "1234.57"}, std::pair{"-0.125", "-0.12"}}) {
      (c.*p.pone)(monto(dado));
      EXPECT_EQ((c.*p.lee)(), monto(guardado)) << dado;
    }
  }
  // piva is a plain field and is not rounded: its four decimals are kept.
  c.piva = monto("16.1234");
  EXPECT_EQ(c.piva, monto("16.1234"));
}

// The shipped procedures: the base price is the price net of IVA, the ISAN 2 % of it.
TEST_F(Montos, ANewUnitTakesItsBasePriceAndIsanFromTheDatabase) {
  struct Caso {
    const char* tasa;
    const char* precio;
    const char* iva;
    const char* base;
    const char* isan;
    const char* total;
  };
  for (const Caso& caso : {
           // For 329900 at 16, the base is 329900 / 1.16 = 284396.5517, so 284396.55, and the IVA
           // is 45503.45. ISAN is 2 % of the base, 5687.931 to 5687.93, and the unit total is
           // price plus ISAN, 335587.93.
           Caso{"16", "116000", "16000", "100000", "2000", "118000"},
           Caso{"0", "100.25", "0", "100.25", "2", "102.25"},       // ISAN 2.0050 to the even cent
           Caso{"0", "100.75", "0", "100.75", "2.02", "102.77"},    // ISAN 2.0150 to the even cent
           Caso{"16", "329900", "45503.45", "284396.55", "5687.93", "335587.93"},
       }) {
    SCOPED_TRACE(std::string(caso.precio) + " at " + caso.tasa);
    V_Cotiza_E c;
    c.piva = monto(caso.tasa);
    c.TotalAdicional(monto("1000"));
    // New with flag "S": the base and ISAN come from the database procedures, and the quotation
    // total adds the 1000 of concepts.
    c.CalculaTotalesCotizacion(true, "S", monto(caso.precio), "A", "I");
    EXPECT_EQ(c.IVAUnidad(), monto(caso.iva));
    EXPECT_EQ(c.PrecioBase(), monto(caso.base));
    EXPECT_EQ(c.ISANUnidad(), monto(caso.isan));
    EXPECT_EQ(c.TotalUnidad(), monto(caso.total));
    EXPECT_EQ(c.TotalCotizacion(), monto(caso.total) + monto("1000"));
  }
}

TEST_F(Montos, OnlyANewUnitCallsTheProceduresAndOnlyAFlagOfExactlySCallsTheIsan) {
  registraLlamadas();
  struct Caso {
    bool nuevo;
    const char* aplica;
    const char* llamadas;
    const char* isan;
  };
  for (const Caso& caso : {
           // The base procedure gets the net amount 100000, the fourth argument, 0 as its result
           // on entry, and the fifth argument. The ISAN procedure gets the base the first one
           // answered.
           Caso{true, "S", "PBASE 100000|AUTO|0|NAL;ISAN 100000|AUTO|0|NAL", "2000"},
           Caso{true, "N", "PBASE 100000|AUTO|0|NAL", "0"},
           Caso{true, "", "PBASE 100000|AUTO|0|NAL", "0"},
           Caso{true, "s", "PBASE 100000|AUTO|0|NAL", "0"},
           Caso{true, "S ", "PBASE 100000|AUTO|0|NAL", "0"},
           Caso{false, "S", "", "0"},
           Caso{false, "N", "", "0"},
       }) {
    SCOPED_TRACE(std::string(caso.nuevo ? "new, " : "not new, ") + "\"" + caso.aplica + "\"");
    exec("TRUNCATE llamadas");
    V_Cotiza_E c;
    c.piva = monto("16");
    // Preset so that each row shows ISAN rewritten: it is 0 unless it was computed.
    c.ISANUnidad(monto("999"));
    c.CalculaTotalesCotizacion(caso.nuevo, caso.aplica, monto("116000"), "AUTO", "NAL");
    EXPECT_EQ(llamadas(), caso.llamadas);
    EXPECT_EQ(c.ISANUnidad(), monto(caso.isan));
    // The base is 100000 in every row. The logging procedure returns the net amount, and a unit
    // that is not new gets it from the IVA rule without a call.
    EXPECT_EQ(c.PrecioBase(), monto("100000"));
    EXPECT_EQ(c.TotalUnidad(), monto("116000") + monto(caso.isan));
  }
}

// A failing procedure stops the computation where it fails: what was written before stays, the
// rest keeps its earlier values.
TEST_F(Montos, AFailingProcedureLeavesTheAmountsWrittenBeforeIt) {
  struct Caso {
    const char* procedimiento;
    bool nulo;
    const char* base;  // PrecioBase afterwards
  };
  for (const Caso& caso : {
           // If the base procedure fails, PrecioBase keeps its preset 1; if the ISAN one fails,
           // the base 100000 is already written.
           Caso{"v_calculo_pbase", false, "1"},
           Caso{"v_calculo_pbase", true, "1"},
           Caso{"v_calculo_isan", false, "100000"},
           Caso{"v_calculo_isan", true, "100000"},
       }) {
    SCOPED_TRACE(std::string(caso.procedimiento) + (caso.nulo ? " answering Null" : " failing"));
    // Restores both procedures before each case, since the previous case left one replaced; falla
    // then replaces the one under test.
    registraLlamadas();
    falla(caso.procedimiento, caso.nulo);
    V_Cotiza_E c;
    c.piva = monto("16");
    c.IVAUnidad(monto("5"));
    c.PrecioBase(monto("1"));
    c.ISANUnidad(monto("2"));
    c.TotalUnidad(monto("3"));
    c.TotalAdicional(monto("10"));
    c.TotalCotizacion(monto("4"));
    // A Null answer raises the VB invalid-use-of-Null error; a raised exception comes through as
    // db::Error.
    if (caso.nulo)
      EXPECT_VB_ERROR(c.CalculaTotalesCotizacion(true, "S", monto("116000"), "A", "I"),
                      vb::ErrorNumber::InvalidUseOfNull);
    else
      EXPECT_THROW(c.CalculaTotalesCotizacion(true, "S", monto("116000"), "A", "I"), db::Error);
    // The unit IVA is kept at 16000 in every case, and ISAN and both totals keep their presets.
    EXPECT_EQ(c.IVAUnidad(), monto("16000"));
    EXPECT_EQ(c.PrecioBase(), monto(caso.base));
    EXPECT_EQ(c.ISANUnidad(), monto("2"));
    EXPECT_EQ(c.TotalUnidad(), monto("3"));
    EXPECT_EQ(c.TotalCotizacion(), monto("4"));
  }
}

TEST_F(Montos, TheQuotationTotalTakesTheConceptsTotalHeldAtTheCall) {
  V_Cotiza_E c;
  c.piva = monto("16");
  c.TotalAdicional(monto("500"));
  c.CalculaTotalesCotizacion(false, "N", monto("116"), "A", "I");
  // The total is computed at the call: 116 plus the 500 held then.
  EXPECT_EQ(c.TotalCotizacion(), monto("616"));
  c.TotalAdicional(monto("1000"));
  // Changing TotalAdicional afterwards leaves the stored quotation total as it was.
  EXPECT_EQ(c.TotalCotizacion(), monto("616"));
}

}  // namespace
}  // namespace zen::testing
