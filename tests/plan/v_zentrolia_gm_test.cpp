// The maker-financing record of a plan: its load of a missing row, its save by plan and
// customer key (one row per key, the percentage to four decimals) and its ordered list.
#include <gtest/gtest.h>

#include <string>

#include "plan/v_zentrolia_gm.h"
#include "platform/db/error.h"
#include "tests/support/desk.h"

namespace {

// Desk supplies valor() for direct queries and driver_, which records message boxes and answers
// them.
class MakerFinancing : public zen::testing::Desk {
 protected:
  static V_ZentroliaGm financiamiento(std::int32_t numope, const std::string& cliente) {
    V_ZentroliaGm gm;
    gm.Numope = numope;
    gm.ClaveCli = cliente;
    gm.TipoClteSofia = "PF";
    gm.SubtpoClteSofia = "01";
    gm.RFC = "PELJ850314AB1";
    gm.NumIfe = "0123456789";
    gm.IDContacto = 7;
    gm.CodigoColonia = "0457";
    gm.CodigoPoblacion = "020";
    gm.Estado = "GTO";
    gm.TipoPago = "M";
    gm.Porcentaje = *vb::Currency::parse("12.3456");
    gm.Mensualidades = 36;
    gm.SofiaGmacID = "SG-1";
    gm.TipoVenta = "N";
    gm.Incentivo = "BONO";
    gm.Fan = "F01";
    gm.IDColonia = 457;
    return gm;
  }
  // Joins every field with '|', so a default record reads "0||||||0|||||0|0|||||0": zeros for the
  // four integers and the percentage, empty strings everywhere else.
  static std::string todo(const V_ZentroliaGm& gm) {
    return std::to_string(gm.Numope) + "|" + gm.ClaveCli + "|" + gm.TipoClteSofia + "|" + gm.SubtpoClteSofia + "|" +
           gm.RFC + "|" + gm.NumIfe + "|" + std::to_string(gm.IDContacto) + "|" + gm.CodigoColonia + "|" +
           gm.CodigoPoblacion + "|" + gm.Estado + "|" + gm.TipoPago + "|" + gm.Porcentaje.toString() + "|" +
           std::to_string(gm.Mensualidades) + "|" + gm.SofiaGmacID + "|" + gm.TipoVenta + "|" + gm.Incentivo + "|" +
           gm.Fan + "|" + std::to_string(gm.IDColonia);
  }
  // Each row as numope:clavecli:porcentaje:estado in key order; string_agg yields NULL over no
  // rows, which coalesce turns into "(ninguna)".
  std::string filas() const {
    return valor("SELECT coalesce(string_agg(numope || ':' || clavecli || ':' || porcentaje || ':' || estado, ','"
                 " ORDER BY numope, clavecli), '(ninguna)') FROM v_zentrolia_gm");
  }
};

TEST_F(MakerFinancing, ANewRecordStartsAtZeroAndAMissingRowKeepsOnlyItsKey) {
  V_ZentroliaGm nuevo;
  EXPECT_EQ(todo(nuevo), "0||||||0|||||0|0|||||0");

  financiamiento(1001, "000101").Guarda();
  V_ZentroliaGm gm;
  ASSERT_TRUE(gm.Trae(1001, "000101"));
  EXPECT_EQ(todo(gm), todo(financiamiento(1001, "000101")));

  // The failed load keeps Numope 1001 and ClaveCli "000101" from the previous one and resets the
  // other sixteen fields.
  EXPECT_FALSE(gm.Trae(1002, "000102"));
  EXPECT_EQ(todo(gm), "1001|000101|||||0|||||0|0|||||0") << "the key it held stays; the rest is emptied";
}

// Numope and ClaveCli together form the key: the second Guarda replaces the first row's values, a
// different customer under the same plan adds a row, and the apostrophe in O'HARA is stored and
// read back unchanged.
TEST_F(MakerFinancing, SavingTwiceUnderOneKeyLeavesOneRowWithTheSecondValues) {
  V_ZentroliaGm gm = financiamiento(1001, "000101");
  gm.Guarda();
  gm.Estado = "JAL";
  gm.Porcentaje = *vb::Currency::parse("0.0001");
  gm.Guarda();
  financiamiento(1001, "O'HARA").Guarda();
  EXPECT_EQ(filas(), "1001:000101:0.0001:JAL,1001:O'HARA:12.3456:GTO");

  V_ZentroliaGm leido;
  ASSERT_TRUE(leido.Trae(1001, "O'HARA"));
  EXPECT_EQ(leido.Porcentaje.toString(), "12.3456");
  EXPECT_EQ(leido.ClaveCli, "O'HARA");
}

// With Numope 0 Guarda writes nothing and shows no box; a failed save is instead reported in one
// critical box whose prompt is the fixed prefix followed directly by the error's description.
TEST_F(MakerFinancing, NothingIsSavedWithoutAPlanAndAFailedSaveIsShown) {
  financiamiento(0, "000101").Guarda();
  EXPECT_EQ(filas(), "(ninguna)");
  EXPECT_TRUE(driver_.boxes().empty());

  V_ZentroliaGm largo = financiamiento(1001, "0001011");  // a key one character too long
  driver_.answer(forms::vbOK);
  largo.Guarda();
  ASSERT_EQ(driver_.boxes().size(), 1u);
  const std::string prefijo = "Ocurrió el siguiente Error:";
  const std::string& caja = driver_.boxes()[0].prompt;
  // rfind from position 0 is a starts-with test.
  EXPECT_EQ(caja.rfind(prefijo, 0), 0u) << caja;
  EXPECT_GT(caja.size(), prefijo.size() + 1) << caja;
  EXPECT_NE(caja.substr(prefijo.size(), 1), " ") << "the description follows with no blank";
  EXPECT_EQ(driver_.boxes()[0].icon, forms::vbCritical);
  EXPECT_EQ(filas(), "(ninguna)");
}

TEST_F(MakerFinancing, AMissingTextReadsEmpty) {
  // The column is made nullable only so a NULL can be stored; loading it must overwrite the "X"
  // set beforehand with an empty string.
  sql("ALTER TABLE v_zentrolia_gm ALTER COLUMN fan DROP NOT NULL");
  sql("INSERT INTO v_zentrolia_gm (numope, clavecli, fan) VALUES (7, '000101', NULL)");
  V_ZentroliaGm gm;
  gm.Fan = "X";
  ASSERT_TRUE(gm.Trae(7, "000101"));
  EXPECT_EQ(gm.Fan, "");
}

TEST_F(MakerFinancing, TheListIsOrderedByTheColumnsAskedAndRefusesAnythingElse) {
  V_ZentroliaGm gm;
  db::Resultset vacia = gm.lista("numope");
  // Over an empty table lista still returns a result, positioned at both bof and eof.
  EXPECT_TRUE(vacia.bof() && vacia.eof());
  vacia.close();

  financiamiento(1002, "000101").Guarda();
  financiamiento(1001, "000102").Guarda();
  financiamiento(1001, "000101").Guarda();
  // Descending numope puts 1002 first; the two 1001 rows then follow clavecli ascending, not the
  // order they were saved in.
  db::Resultset rs = gm.lista("numope DESC, clavecli");
  EXPECT_EQ(rs.rowCount(), 3);
  std::string orden;
  for (; !rs.eof(); rs.moveNext()) orden += rs.value("numope").toString() + rs.value("clavecli").toString() + ",";
  EXPECT_EQ(orden, "1002000101,1001000101,1001000102,");
  rs.close();

  // An unknown column, a second statement and an empty order all throw db::Error; the count of
  // three shows nothing was deleted.
  for (const char* malo : {"clave_inexistente", "numope; DELETE FROM v_zentrolia_gm", ""}) {
    EXPECT_THROW(gm.lista(malo), db::Error) << malo;
  }
  EXPECT_EQ(valor("SELECT count(*)::text FROM v_zentrolia_gm"), "3");
}

}  // namespace
