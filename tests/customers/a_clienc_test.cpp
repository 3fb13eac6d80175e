// The receivables account of a customer in a portfolio.
#include "customers/a_clienc.h"

#include <gtest/gtest.h>

#include "tests/customers/fixture.h"
#include "tests/support/vb_error.h"

namespace {

class ReceivablesAccount : public zen::testing::Clientes {
 protected:
  void SetUp() override {
    // The single account CA/71 has a value other than the default in every column, so a field that
    // is loaded or written wrong shows up.
    Clientes::SetUp();
    database_.exec(
        "INSERT INTO a_clienc (clave, area, vigencia, tipocred, condpago, firma, consigna, tipopro, ctaiva, req_ped,"
        " tipo, cuenta, precio, interes, saldo, haber, debe, habean, debean, salact, salini, limcre, nota, diappago,"
        " descpp, descto) VALUES"
        " ('71', 'CA', '2026-01-31', 'C', 30, 'F', 'N', 'T', 'IVA', 'S', 'X', '1105-71', 'P1', 1.5, 2500.25,"
        "  7499.75, 10000, 100, 200, 300.5, 400, 150000, 3, 10, 2.5, 1.25)");
  }

  // Every column of the account in the order the record loads them.
  static std::string propiedades(const a_clienc& a) {
    // Dates are formatted as yyyy-mm-dd, and the fields are joined in the same order as enTabla's
    // columns, so both compare against kCuenta71.
    auto f = [](const vb::Date& d) { return vb::Format(vb::Variant(d), "yyyy-mm-dd"); };
    return a.Area + "|" + a.Clave + "|" + std::to_string(a.condpago) + "|" + vb::Variant(a.Descto).toString() + "|" +
           std::to_string(a.diappago) + "|" + vb::Variant(a.descpp).toString() + "|" + a.limcre.toString() + "|" +
           a.salini.toString() + "|" + a.salact.toString() + "|" + a.debean.toString() + "|" + a.habean.toString() +
           "|" + a.debe.toString() + "|" + a.haber.toString() + "|" + a.saldo.toString() + "|" + a.PRECIO + "|" +
           a.cuenta + "|" + a.Tipo + "|" + std::to_string(a.nota) + "|" + a.interes.toString() + "|" + a.req_ped +
           "|" + a.ctaiva + "|" + a.tipopro + "|" + a.consigna + "|" + a.firma + "|" + a.tipocred + "|" +
           f(a.Vigencia);
  }
  std::string enTabla(const std::string& clave, const std::string& area) {
    // The money columns are cast to float8 so they print as kCuenta71 writes them, for example
    // 150000 and 7499.75.
    return valor(
        "SELECT concat_ws('|', area, clave, condpago, descto, diappago, descpp, limcre::float8, salini::float8,"
        " salact::float8, debean::float8, habean::float8, debe::float8, haber::float8, saldo::float8, precio, cuenta,"
        " tipo, nota, interes::float8, req_ped, ctaiva, tipopro, consigna, firma, tipocred, vigencia)"
        " FROM a_clienc WHERE clave = '" + clave + "' AND area = '" + area + "'");
  }
};

// Area, key, condpago and the rest are joined in the order of propiedades. The key sits at
// characters 3 and 4, right after "CA|".
constexpr const char* kCuenta71 =
    "CA|71|30|1.25|10|2.5|150000|400|300.5|200|100|10000|7499.75|2500.25|P1|1105-71|X|3|1.5|S|IVA|T|N|F|C|2026-01-31";

}  // namespace

TEST_F(ReceivablesAccount, TraeLoadsTheAccountLookedUpCleaned) {
  // Each of these spellings, with lowercase letters, dashes, a slash, a trailing space, a quote or
  // an underscore, finds the same account CA/71.
  for (const auto& [area, clave] : {std::pair{"CA", "71"}, {"C-A", "7-1"}, {"ca", "7/1 "}, {"C'A", "7_1"}}) {
    a_clienc a;
    EXPECT_TRUE(a.Trae(area, clave)) << area << " " << clave;
    EXPECT_EQ(propiedades(a), kCuenta71);
  }
  a_clienc a;
  EXPECT_FALSE(a.Trae("71", "CA"));  // portfolio first
  // A key carrying quoted SQL finds nothing, and no message box is shown for any of these lookups.
  EXPECT_FALSE(a.Trae("CA", "' OR ''='"));
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(ReceivablesAccount, AMissResetsEverythingButTheKeys) {
  a_clienc a;
  ASSERT_TRUE(a.Trae("CA", "71"));
  // On a miss every field except Area and Clave is reset: numbers to 0, texts to empty, tipocred
  // to E and Vigencia to 1980-01-01.
  EXPECT_FALSE(a.Trae("CA", "72"));
  EXPECT_EQ(propiedades(a), "CA|71|0|0|0|0|0|0|0|0|0|0|0|0||||0|0||||||E|1980-01-01");

  a_clienc nuevo;
  nuevo.Clave = "X";
  nuevo.Area = "Y";
  // The keys set before a miss stay X and Y, so a miss does not copy the looked-up keys into the
  // object.
  EXPECT_FALSE(nuevo.Trae("CA", "7-2"));
  EXPECT_EQ(nuevo.Clave, "X");
  EXPECT_EQ(nuevo.Area, "Y");
  EXPECT_EQ(nuevo.tipocred, "E");
  EXPECT_EQ(nuevo.Vigencia, fecha(1980, 1, 1));
}

TEST_F(ReceivablesAccount, NullBalancesReadAsZeroAndOtherNullsFail) {
  // With the not-null rule dropped from condpago and tipocred, null balances load as a zero
  // Currency and a null tipocred as an empty string.
  permiteNulos("a_clienc", {"condpago", "tipocred"});
  database_.exec("UPDATE a_clienc SET debe = NULL, haber = NULL, saldo = NULL, tipocred = NULL");
  a_clienc a;
  ASSERT_TRUE(a.Trae("CA", "71"));
  EXPECT_EQ(a.debe, vb::Currency{});
  EXPECT_EQ(a.haber, vb::Currency{});
  EXPECT_EQ(a.saldo, vb::Currency{});
  EXPECT_EQ(a.tipocred, "");

  database_.exec("UPDATE a_clienc SET condpago = NULL");
  a_clienc b;
  b.Descto = 9;
  // A null condpago raises InvalidUseOfNull partway through the load.
  EXPECT_VB_ERROR(b.Trae("CA", "71"), vb::ErrorNumber::InvalidUseOfNull);
  EXPECT_EQ(b.Clave, "71");   // read before the Null
  EXPECT_EQ(b.Area, "CA");
  EXPECT_EQ(b.Descto, 9.0f);  // not reached

  // With the connection closed, Trae throws db::Error.
  Publico::vg_Conexion->close();
  EXPECT_THROW(b.Trae("CA", "71"), db::Error);
}

TEST_F(ReceivablesAccount, GuardaInsertsOrOverwritesEveryColumn) {
  a_clienc a;
  ASSERT_TRUE(a.Trae("CA", "71"));
  // With an empty Clave, Guarda writes nothing: the row keeps condpago 30 and the table keeps one
  // row.
  a.Clave = "";
  a.condpago = 45;
  a.Guarda();  // without a key nothing is written
  EXPECT_EQ(enTabla("71", "CA"), kCuenta71);
  EXPECT_EQ(cuenta("a_clienc"), "1");

  // The same values under a new key: a new row.
  a.Clave = "72";
  a.condpago = 30;
  a.Guarda();
  // Replacing characters 3 and 4 of kCuenta71 gives the same values under key 72.
  EXPECT_EQ(enTabla("72", "CA"), std::string(kCuenta71).replace(3, 2, "72"));

  // Every column of an existing row, the keys as written.
  a_clienc b;
  b.Clave = "71";
  b.Area = "ca";
  b.Vigencia = fecha(2027, 2, 28);
  b.tipocred = "E";
  b.condpago = 60;
  b.Descto = 0.5f;
  b.descpp = 0.25f;
  // fromRaw(12345678) reads back as 1234.5678, so the raw value is counted in ten-thousandths.
  b.saldo = vb::Currency::fromRaw(12345678);
  b.cuenta = "O'HARA \"CTA\"";
  b.Guarda();
  // The row found under 71/CA is overwritten in every column. Its area is now stored as "ca", and
  // every field left unset in b is written as zero or empty.
  EXPECT_EQ(enTabla("71", "CA"), "ca|71|60|0.5|0|0.25|0|0|0|0|0|0|0|1234.5678||O'HARA \"CTA\"||0|0||||||E|2027-02-28");
  EXPECT_EQ(cuenta("a_clienc"), "2");
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(ReceivablesAccount, GuardaAndEliminaUseTheKeysAsWritten) {
  a_clienc a;
  a.Clave = "7-1";
  a.Area = "CA";
  a.condpago = 15;
  a.Guarda();
  // The key 7-1 is written as given and becomes a second row beside 71, so Guarda does not clean
  // keys the way Trae's lookup does.
  EXPECT_EQ(valor("SELECT string_agg(clave || ':' || condpago, ',' ORDER BY condpago) FROM a_clienc"), "7-1:15,71:30");

  // elimina removes the 7-1 row by its key as written, without a message.
  a.elimina();
  EXPECT_EQ(valor("SELECT string_agg(clave, ',') FROM a_clienc"), "71");
  EXPECT_TRUE(driver_.boxes().empty());

  // A second delete of the same key finds no row and shows one information box with only an OK
  // button.
  driver_.answer(forms::vbOK, "Este registro ya fue eliminado...");
  a.elimina();  // gone already
  EXPECT_EQ(driver_.lastBox().title, "Grupo Brimtal");
  EXPECT_EQ(driver_.lastBox().icon, forms::vbInformation);
  EXPECT_EQ(driver_.lastBox().buttons, forms::vbOKOnly);

  a_clienc vacia;
  vacia.Area = "CA";
  // With an empty Clave, elimina shows no box and deletes nothing.
  vacia.elimina();
  EXPECT_EQ(driver_.boxes().size(), 1u);
  EXPECT_EQ(cuenta("a_clienc"), "1");
}

TEST_F(ReceivablesAccount, FailuresReachTheCaller) {
  a_clienc a;
  ASSERT_TRUE(a.Trae("CA", "71"));
  a.Area = "LARGA";  // longer than a portfolio code
  // A value too long for the column makes Guarda throw db::Error without writing anything.
  EXPECT_THROW(a.Guarda(), db::Error);
  EXPECT_EQ(cuenta("a_clienc"), "1");

  // With the connection closed, both elimina and Guarda throw db::Error instead of showing a box.
  Publico::vg_Conexion->close();
  a.Area = "CA";
  EXPECT_THROW(a.elimina(), db::Error);
  EXPECT_THROW(a.Guarda(), db::Error);
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_EQ(cuenta("a_clienc"), "1");
}
