// The invoice letter record: a letter registered and then changed by the same object, a new letter
// after letters loaded with their own numbers and by two desks at once, a number that names no
// letter, 32-bit invoices and inventory numbers through save, list and load, a missing letter
// loaded and deleted, a database failure passed on, and the index an invoice's letters are found
// by.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "delivery/v_carfac.h"
#include "platform/db/error.h"
#include "tests/delivery/fixture.h"
#include "tests/support/otra_mesa.h"

namespace {

class CartaFactura : public zen::testing::Entregas {
 protected:
  static V_Carfac carta(std::int32_t factura, std::int32_t numinv2) {
    V_Carfac c;
    c.localidad = 1;
    c.factura = factura;
    c.TIPOVTA = "U";
    c.NumInv1 = 7;
    c.NumInv2 = numinv2;
    c.cliente = "MARIA GONZALEZ RUIZ";
    c.ATRAVEZ = "BANCO DEL BAJIO";
    c.PLAZO = 24;
    c.ENTREGARA = "BANCO DEL BAJIO, S.A.";
    c.GERENTE = "JORGE RAMIREZ SOTO";
    c.PUESTO = "GERENTE DE VENTAS";
    c.Y_O = "Y/O MARIA GONZALEZ";
    return c;
  }
  std::string cartas() const { return valor("SELECT count(*) FROM v_carfac"); }
};

TEST_F(CartaFactura, ASecondSaveOfANewLetterChangesTheLetterItRegistered) {
  V_Carfac c = carta(8650, 504);
  driver_.answer(forms::vbOK);
  c.Guarda();
  const std::string numero = valor("SELECT folio FROM v_carfac");
  EXPECT_EQ(driver_.lastBox().prompt, "Se Regitro la Carta Factura No. " + numero);
  EXPECT_EQ(driver_.lastBox().icon, forms::vbInformation);
  EXPECT_EQ(std::to_string(c.Folio), numero);

  c.PLAZO = 36;
  c.ENTREGARA = "KIA FINANCE MEXICO";
  driver_.expectBox("Se Actualizo la Carta Factura No. " + numero, forms::vbInformation);
  c.Guarda();
  EXPECT_EQ(cartas(), "1");
  EXPECT_EQ(valor("SELECT plazo || '|' || entregara || '|' || y_o FROM v_carfac"),
            "36|KIA FINANCE MEXICO|Y/O MARIA GONZALEZ");
  EXPECT_EQ(std::to_string(c.Folio), numero);
}

// Letters a migration loaded with their own numbers, the table's numbering at its start (where
// its next number is free, and where it is taken): a new letter takes the next number past the
// highest and the one after it the next again; the number of the highest letter, deleted, is not
// given again.
TEST_F(CartaFactura, ANewLetterTakesTheNextNumberPastTheHighest) {
  struct Caso {
    const char* cargadas;
    const char* nuevas[3];
    const char* quedan;
  } casos[] = {
      {"(7, 1, 7007, 'A'), (60, 1, 7060, 'B')", {"61", "62", "63"}, "7-7007 60-7060 61-8650 63-8650"},
      {"(1, 1, 7001, 'A'), (2, 1, 7002, 'B'), (3, 1, 7003, 'C'), (40, 1, 7040, 'D')", {"41", "42", "43"},
       "1-7001 2-7002 3-7003 40-7040 41-8650 43-8650"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cargadas);
    exec("TRUNCATE v_carfac RESTART IDENTITY;"
         "INSERT INTO v_carfac (folio, localidad, factura, cliente) VALUES " + std::string(c.cargadas));
    for (int i = 0; i < 3; ++i) {
      V_Carfac nueva = carta(8650, 504);
      driver_.expectBox(std::string("Se Regitro la Carta Factura No. ") + c.nuevas[i], forms::vbInformation);
      nueva.Guarda();
      if (i == 1) nueva.elimina();
    }
    EXPECT_EQ(valor("SELECT string_agg(folio || '-' || factura, ' ' ORDER BY folio) FROM v_carfac"), c.quedan);
  }
}

// Two desks registering letters at once, past letters loaded with their own numbers: the other
// desk's letter, not yet committed, took the next number; this desk's save waits for it and
// takes the number after.
TEST_F(CartaFactura, TwoDesksRegisteringAtOnceTakeOneNumberEachPastTheHighest) {
  exec("INSERT INTO v_carfac (folio, localidad, factura, cliente) VALUES (7, 1, 7007, 'A'), (60, 1, 7060, 'B')");
  db::Connection otra;
  otra.openConnInfo(database_.conninfo());
  otra.beginTrans();
  db::Resultset suya = otra.openResultset(
      "SELECT v_ins_carta_factura(0, 1::smallint, 8651, 'N', 1::smallint, 1001, 'JUAN PEREZ LOPEZ', '',"
      " 0::smallint, '', '', '', '')");
  EXPECT_EQ(suya.value(0).toLong(), 61);
  suya.close();
  std::thread confirma = zen::testing::confirmaAlEsperar(otra, database_.conninfo());
  V_Carfac c = carta(8650, 504);
  driver_.expectBox("Se Regitro la Carta Factura No. 62", forms::vbInformation);
  c.Guarda();
  confirma.join();
  EXPECT_EQ(valor("SELECT string_agg(folio || '-' || factura, ' ' ORDER BY folio) FROM v_carfac"),
            "7-7007 60-7060 61-8651 62-8650");
}

TEST_F(CartaFactura, ANumberThatNamesNoLetterIsRefusedAndNothingIsWritten) {
  V_Carfac c = carta(8650, 504);
  c.Folio = 27;
  EXPECT_THROW(c.Guarda(), db::Error);
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_EQ(cartas(), "0");
  EXPECT_EQ(c.Folio, 27);
}

TEST_F(CartaFactura, InvoicesAndInventoryNumbersAbove16BitsSaveListAndLoad) {
  V_Carfac nueva = carta(40000, 70000);
  driver_.answer(forms::vbOK);
  nueva.Guarda();
  driver_.answer(forms::vbOK);
  carta(40000, 70001).Guarda();
  driver_.answer(forms::vbOK);
  carta(8650, 504).Guarda();

  V_Carfac c;
  db::Resultset lista = c.lista(40000);
  EXPECT_FALSE(lista.bof());
  EXPECT_EQ(lista.rowCount(), 2);
  // Read by position: folio, invoice, unit, customer and recipient where the letters' list reads them.
  EXPECT_EQ(lista.value(0).toLong(), nueva.Folio);
  EXPECT_EQ(lista.value(2).toLong(), 40000);
  EXPECT_EQ(lista.value(5).toLong(), 70000);
  EXPECT_EQ(lista.value(6).toString(), "MARIA GONZALEZ RUIZ");
  EXPECT_EQ(lista.value(9).toString(), "BANCO DEL BAJIO, S.A.");
  lista.close();

  c.Folio = nueva.Folio;
  ASSERT_TRUE(c.Trae());
  EXPECT_EQ(c.factura, 40000);
  EXPECT_EQ(c.NumInv2, 70000);
  EXPECT_EQ(c.localidad, 1);
  EXPECT_EQ(c.TIPOVTA + "-" + std::to_string(c.NumInv1) + "|" + c.cliente + "|" + c.ATRAVEZ + "|" +
                std::to_string(c.PLAZO) + "|" + c.ENTREGARA + "|" + c.GERENTE + "|" + c.PUESTO + "|" + c.Y_O,
            "U-7|MARIA GONZALEZ RUIZ|BANCO DEL BAJIO|24|BANCO DEL BAJIO, S.A.|JORGE RAMIREZ SOTO|GERENTE DE VENTAS|"
            "Y/O MARIA GONZALEZ");

  db::Resultset ninguna = c.lista(40001);
  EXPECT_TRUE(ninguna.eof());
}

TEST_F(CartaFactura, AMissingLetterLoadsEmptyKeepsItsNumberAndDeletesSilently) {
  V_Carfac c = carta(8650, 504);
  c.Folio = 31;
  EXPECT_FALSE(c.Trae());
  EXPECT_EQ(c.Folio, 31);
  EXPECT_EQ(std::to_string(c.localidad) + std::to_string(c.factura) + std::to_string(c.NumInv1) +
                std::to_string(c.NumInv2) + std::to_string(c.PLAZO),
            "00000");
  EXPECT_EQ(c.TIPOVTA + c.cliente + c.ATRAVEZ + c.ENTREGARA + c.GERENTE + c.PUESTO + c.Y_O, "");
  c.elimina();
  EXPECT_TRUE(driver_.boxes().empty());

  V_Carfac guardada = carta(8650, 504);
  driver_.answer(forms::vbOK);
  guardada.Guarda();
  guardada.elimina();
  EXPECT_EQ(cartas(), "0");
}

TEST_F(CartaFactura, ADatabaseFailureReachesTheCallerOfTraeWithNoBox) {
  exec("ALTER TABLE v_carfac RENAME TO v_carfac_anterior");
  V_Carfac c;
  c.Folio = 1;
  EXPECT_THROW(c.Trae(), db::Error);
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(CartaFactura, AnInvoicesLettersAreFoundThroughTheInvoiceIndex) {
  exec("INSERT INTO v_carfac (localidad, factura, cliente) SELECT 1, n, 'CLIENTE ' || n"
       " FROM generate_series(1, 20000) AS n; ANALYZE v_carfac");
  db::Resultset plan =
      Publico::vg_Conexion->openResultset("EXPLAIN SELECT * FROM v_carfac WHERE factura = 40000");
  std::string texto;
  for (; !plan.eof(); plan.moveNext()) texto += plan.value(0).toString() + "\n";
  EXPECT_NE(texto.find("v_carfac_factura"), std::string::npos) << texto;
}

}  // namespace
