// The review window's amounts and receipt grids: each amount's change and what it recomputes, the
// payment documents' check, the customer's receipts of the 70 days before the plan date with
// those the plan holds ticked, and a receipt never offered twice nor when another plan holds it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "catalogs/frm_precios.h"
#include "review/frm_cat_plan_cons.h"
#include "tests/review/fixture.h"

namespace zen::testing {
namespace {

// Adds nothing to the Revision fixture. Its helpers plan, abre, recibo, aplicado, monto, recibos
// and sql are used as they are, and the empty body only gives these tests their own suite name.
class Importes : public Revision {};

// A step sets an amount field (its index), a cash check box (100 + its index, 0 or 1) or
// "Cargos de Contado" (200) from code, as the load does; the fields' texts are then compared, and
// 300 is the amount to finance written under "Cantidad a Financiar".
constexpr int kCheck = 100;
// The step loop tests kCargos before kCheck. Codes of 200 and above reach the charges field, 100
// to 199 reach a check box, and an amount index used as a step must stay below 100.
constexpr int kCargos = 200;
// Used only when reading results. As a step, 300 would fall into the charges branch, since it is
// not below kCargos.
constexpr int kEtiqueta = 300;

// Every case starts from a plan of 300,000 to pay and to finance. For example, 300,000 − 50,000
// down payment + 8,000 interest gives the 258,000 expected in field 6, and financed insurance adds
// its 1,000 to reach 301,000.
TEST_F(Importes, EachAmountRecomputesWhatDependsOnIt) {
  // Only the fields listed in esperado are checked, so a case says nothing of the others. The
  // steps in pasos run in the order listed.
  struct Caso {
    std::string nombre;
    int tipope;  // 2 payment terms ("P"), 1 cash
    std::vector<std::pair<int, double>> pasos;
    std::vector<std::pair<int, std::string>> esperado;
  };
  const std::vector<Caso> casos = {
      {"terms: insurance paid in cash is a cash charge",
       2,
       {{3, 1000}},
       {{6, "300,000.00"}, {kCargos, "1,000.00"}, {11, "300,000.00"}}},
      {"terms: insurance financed",
       2,
       {{kCheck + 1, 0}, {3, 1000}},
       {{6, "301,000.00"}, {kCargos, "0.00"}, {11, "300,000.00"}, {kEtiqueta, "301,000.00"}}},
      {"terms: down payment and interest count until an extra changes",
       2,
       {{5, 50000}, {14, 8000}},
       {{15, "50,000.00"}, {6, "258,000.00"}}},
      {"terms: a later insurance leaves out down payment and interest",
       2,
       {{5, 50000}, {14, 8000}, {3, 1000}},
       {{6, "300,000.00"}, {kCargos, "1,000.00"}}},
      {"terms: accessories are always financed",
       2,
       {{12, 20000}, {3, 500}},
       {{6, "320,000.00"}, {kCargos, "500.00"}, {11, "320,000.00"}}},
      {"terms: the trade-in is copied to the payment terms", 2, {{13, 40000}}, {{16, "40,000.00"}}},
      {"cash: the down payment changes nothing else",
       1,
       {{5, 50000}},
       {{15, "0.00"}, {6, "300,000.00"}, {11, "300,000.00"}}},
      {"cash: the interest still recomputes the amount to finance",
       1,
       {{5, 50000}, {14, 8000}},
       {{6, "258,000.00"}}},
      {"cash: the trade-in stays out of the payment terms", 1, {{13, 40000}}, {{16, "0.00"}}},
      {"cash: accessories change the amount to pay only", 1, {{12, 1500}}, {{11, "301,500.00"}, {6, "300,000.00"}}},
      {"payments add up", 1, {{8, 1000}, {9, 500.5}, {29, 250}}, {{10, "1,750.50"}}},
      {"a document row is count by value, into the total",
       2,
       {{17, 12}, {18, 2500}, {21, 1000}, {20, 3}},
       {{19, "30,000.00"}, {22, "3,000.00"}, {26, "33,000.00"}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    sql("DELETE FROM v_zentrolia");
    // tipope is the only column that differs between cases. plista, invini and mtofinan at 300,000
    // are the base that every expected total is measured from.
    plan(1001, "tipope = " + std::to_string(caso.tipope) +
                   ", plista = 300000, contado = 0, invini = 300000, mtofinan = 300000, chk02 = '1', chk03 = '1',"
                   " chk04 = '1'");
    auto& w = abre(1001, "V");
    // The order of steps matters. The case after "count until an extra changes" repeats its 50,000
    // and 8,000, then sets field 3, and field 6 falls back to 300,000.
    for (auto [campo, valor] : caso.pasos) {
      if (campo >= kCargos)
        w.cargos.Value(vb::Variant(valor));
      else if (campo >= kCheck)
        w.chk_catalogos[campo - kCheck].Value(valor != 0 ? forms::vbChecked : forms::vbUnchecked);
      else
        w.num_catalogos[campo].Value(vb::Variant(valor));
    }
    // monto gives a field's text in the same form as the charges text and the label caption:
    // thousands commas and two decimals.
    for (const auto& [campo, texto] : caso.esperado)
      EXPECT_EQ(campo == kCargos     ? w.cargos.Text()
                : campo == kEtiqueta ? w.lbl_movs[53].Caption()
                                     : monto(w, campo),
                texto)
          << "field " << campo;
    // The window leaves through cmd_catalogos[2] before the next case opens it again. ASSERT stops
    // the loop if that click cannot be made, so later cases never run on a window left open.
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[2]));
  }
}

TEST_F(Importes, ThePaymentDocumentsMustAddUpToTheAmountToFinance) {
  // With plista and mtofinan at 30,000, the amount to finance is 30,000, the figure the documents'
  // total is held against.
  plan(1001, "tipope = 2, plista = 30000, contado = 0, mtofinan = 30000, chk02 = '1', chk03 = '1', chk04 = '1'");
  auto& w = abre(1001, "C");
  ASSERT_EQ(monto(w, 6), "30,000.00");
  // Field 17 is the document count and field 18 each document's value. 12 × 2,499.96 = 29,999.52,
  // which is 0.48 under 30,000 yet passes the check.
  w.num_catalogos[17].Value(vb::Variant(12));
  w.num_catalogos[18].Value(vb::Variant(2499.96));
  EXPECT_EQ(monto(w, 26), "29,999.52");
  EXPECT_TRUE(w.valida_documentos()) << "the documents' total is compared in whole units";
  // 12 × 2,400 = 28,800 is 1,200 short, which fails the check.
  w.num_catalogos[18].Value(vb::Variant(2400));
  // The box is expected before the call, because valida_documentos raises it while it runs.
  driver_.expectBox("El Total es Diferente a la Cantidad a Financiar: 30,000.00", forms::vbCritical);
  EXPECT_FALSE(w.valida_documentos());
}

TEST_F(Importes, TheGridsListTheReceiptsOfTheSeventyDaysBeforeThePlanDate) {
  struct Caso {
    std::string fechaPlan;
    std::vector<std::pair<int, std::string>> recibos;
    std::string listados;
  };
  // Counted back 70 days, 2018-03-15 reaches 2018-01-04 (31 + 28 + 11 days), so receipt 1 on
  // 2018-01-03 is out and receipt 2 is in. 2020 is a leap year, so its limit is 2020-01-05 and
  // receipt 6 on 2020-01-04 is out. The plan date itself is in, and the day after it is not.
  const std::vector<Caso> casos = {
      {"2018-03-15",
       {{1, "2018-01-03"}, {2, "2018-01-04"}, {3, "2018-03-15"}, {4, "2018-03-16"}, {5, "2017-12-20"}},
       "2,3"},
      {"2020-03-15", {{6, "2020-01-04"}, {7, "2020-01-05"}, {8, "2020-03-15"}, {9, "2020-03-16"}}, "7,8"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.fechaPlan);
    sql("DELETE FROM v_zentrolia");
    // Receipts of the earlier case are removed, so only this case's dates can be listed.
    borraRecibos();
    plan(1001, "fechaop = DATE '" + caso.fechaPlan + "'");
    // These take the default customer. Receipt 99 below falls on the plan date itself, so only its
    // customer key keeps it out of the lists.
    for (const auto& [numero, fecha] : caso.recibos) recibo(numero, fecha, 1000);
    recibo(99, caso.fechaPlan, 1000, "EF", "000102");  // another customer's
    auto& w = abre(1001, "V");
    // recibos joins the listed receipt numbers with commas and adds * to a ticked one. Both grids
    // must list the same receipts here, with none ticked, since no application is stored.
    EXPECT_EQ(recibos(*w.Arreglo), caso.listados);
    EXPECT_EQ(recibos(*w.arreglo2), caso.listados);
    // TDBGrid1 shows Arreglo itself, so what the grid displays is the array checked above.
    ASSERT_EQ(w.TDBGrid1.Array(), w.Arreglo);
    EXPECT_EQ(w.TDBGrid1.Columns(3).Caption(), "Descripción");
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[2]));
  }
}

TEST_F(Importes, TheReceiptsThePlanHoldsAreTickedAndOfferedOnce) {
  plan(1002, "nombre = 'OTRO PLAN'");
  recibo(5101, "2019-03-01", 20000, "EF");
  recibo(5102, "2019-03-02", 3500, "TC");
  recibo(5103, "2019-03-03", 15000, "CH");
  recibo(5104, "2019-03-04", 800, "EF");
  plan(1001);
  aplicado(1001, 5101, 20000, "EF", "S");
  aplicado(1001, 5102, 3500, "TC", "N");
  aplicado(1002, 5103, 15000, "CH", "S");
  auto& w = abre(1001, "C");
  // 5101 is the plan's down payment, so it is not offered as another charge; 5102 is the plan's
  // other charge, listed in the down payments (filled first) unticked; 5103 is another plan's;
  // 5104 is free.
  EXPECT_EQ(recibos(*w.Arreglo), "5101*,5102,5104");
  EXPECT_EQ(recibos(*w.arreglo2), "5102*,5104");
  // Row 0 is 5101. Column 0 reads 1, column 3 is empty, column 5 is the payment type, column 7 is
  // the receipt date as day/month/year, and column 10 is the customer key.
  EXPECT_EQ((*w.Arreglo)(0, 0).toLong(), 1);
  EXPECT_EQ((*w.Arreglo)(0, 3).toString(), "");
  EXPECT_EQ((*w.Arreglo)(0, 5).toString(), "EF");
  EXPECT_EQ((*w.Arreglo)(0, 7).toString(), "01/03/2019");
  EXPECT_EQ((*w.Arreglo)(0, 10).toString(), "000101");
  // The three application rows inserted above are still all there after the load.
  EXPECT_EQ(valor("SELECT count(*) FROM v_zentrolia_ant"), "3") << "opening writes nothing";
}

TEST_F(Importes, AnAppliedReceiptIsTickedWhateverBlanksSurroundItsPaymentType) {
  struct Caso {
    std::string tipoAplicado;
    std::string listados;
  };
  // Outer blanks around EF are ignored, so " EF " ticks like "EF". An inner blank ("E F") or
  // another type leaves the receipt unticked.
  for (const Caso& caso : {Caso{" EF ", "5101*"}, Caso{"EF", "5101*"}, Caso{"E F", "5101"}, Caso{"TC", "5101"}}) {
    SCOPED_TRACE("'" + caso.tipoAplicado + "'");
    sql("DELETE FROM v_zentrolia");
    // Plans and applications are both cleared, so each case holds only its own application row.
    sql("DELETE FROM v_zentrolia_ant");
    borraRecibos();
    plan(1001);
    recibo(5101, "2019-03-01", 20000, "EF");
    aplicado(1001, 5101, 20000, caso.tipoAplicado, "S");
    auto& w = abre(1001, "V");
    EXPECT_EQ(recibos(*w.Arreglo), caso.listados);
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[2]));
  }
}

TEST_F(Importes, ACustomerWithoutReceiptsLeavesTheGridAsItWas) {
  plan(1001);
  recibo(5101, "2019-03-01", 20000, "EF");
  auto& w = abre(1001, "V");
  ASSERT_EQ(recibos(*w.Arreglo), "5101");
  // With the customer's receipts gone, Trae_Anticipo finds nothing for either argument, returns
  // false and leaves Arreglo as it was loaded.
  sql("DELETE FROM c_movdia");
  EXPECT_FALSE(w.Trae_Anticipo("S"));
  EXPECT_FALSE(w.Trae_Anticipo("X"));
  EXPECT_EQ(recibos(*w.Arreglo), "5101");
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[2]));

  // The next opening starts with no receipts of the earlier plan's customer.
  plan(1002, "clave = '000102'");
  auto& otra = abre(1002, "V");
  EXPECT_EQ(recibos(*otra.Arreglo), "");
  EXPECT_EQ(recibos(*otra.arreglo2), "");
}

// The labels' links lie in the shut amounts frame: no person reaches them, so the test raises
// their clicks as the window's own code would.
TEST_F(Importes, ThePriceLinkTakesThePricesOnlyFromAPick) {
  // A price list valid through March 2019, so a plan dated 15/03/2019 falls inside it.
  sql("INSERT INTO v_preclist_e (numlist, referencia, vigini, vigfin, status) VALUES"
      " (5, 'MAR', DATE '2019-03-01', DATE '2019-03-31', 'A')");
  sql("INSERT INTO v_preclist_p (numlist, numero, clave, paquete, plista, pfinanciado, pflotilla, pminimo, punico,"
      " ppromocion, pespecial, potro) VALUES (5, 26, 'RIO', 'L', 318000.40, 0, 0, 0, 0, 0, 0, 0)");
  plan(1001);
  auto& w = abre(1001, "V");
  ASSERT_TRUE(driver_.selectTab(w.SSTab1, 2));
  driver_.cannotClick(w.lbl_movs[18]);

  // Closing the prices window without a pick leaves fields 2 and 28 at the plan's 329,900.00.
  driver_.onModal<frm_Precios>([this](frm_Precios& p) { driver_.close(p); });
  w.lbl_movs.Click(18);
  EXPECT_EQ(monto(w, 2), "329,900.00");
  EXPECT_EQ(monto(w, 28), "329,900.00");

  driver_.onModal<frm_Precios>([this](frm_Precios& p) {
    EXPECT_EQ(p.Numero, 26);
    EXPECT_EQ(p.Clave, "RIO");
    EXPECT_EQ(p.PAQUETE, "L");
    EXPECT_EQ(p.Fecha, "15/03/2019");
    // A double click on row 0 followed by cmd_precios[0] picks the list's only product.
    driver_.dblClickCell(p.TDBGrid1, 0, 1);
    driver_.click(p.cmd_precios[0]);
  });
  w.lbl_movs.Click(18);
  // The list price 318,000.40 arrives as 318,000.00 in fields 2, 28 and 11 alike.
  EXPECT_EQ(monto(w, 2), "318,000.00");
  EXPECT_EQ(monto(w, 28), "318,000.00");
  EXPECT_EQ(monto(w, 11), "318,000.00");
}

TEST_F(Importes, TheReceiptLinksShowTheirGridOrSayThereIsNone) {
  plan(1001);
  auto& w = abre(1001, "V");
  ASSERT_TRUE(driver_.selectTab(w.SSTab1, 2));
  // Link 25 finds no receipts, raises the box and leaves the amounts frame Frame2 in view.
  driver_.expectBox("No existen movimientos para este Cliente.", forms::vbCritical);
  w.lbl_movs.Click(25);
  EXPECT_TRUE(w.Frame2.Visible());

  // Added after the window opened: link 26 reads the receipts at the click, so 5101 appears in
  // arreglo2.
  recibo(5101, "2019-03-01", 20000, "EF");
  w.lbl_movs.Click(26);
  EXPECT_FALSE(w.Frame2.Visible());
  EXPECT_TRUE(w.Frame5.Visible());
  EXPECT_EQ(recibos(*w.arreglo2), "5101");
  // Leaving the tab brings the amounts back.
  ASSERT_TRUE(driver_.selectTab(w.SSTab1, 0));
  ASSERT_TRUE(driver_.selectTab(w.SSTab1, 2));
  EXPECT_TRUE(w.Frame2.Visible());
}

}  // namespace
}  // namespace zen::testing
