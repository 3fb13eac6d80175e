// The money of a plan: the totals by operation letter, the credit sale's payment documents
// checked against the amount to finance, the first due date from the customer's credit days, the
// branch, and the other-charge receipts taken once each.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "plan/frm_cat_plan.h"
#include "tests/plan/fixture.h"

namespace {

class PlanAmounts : public zen::testing::Planes {
 protected:
  // A new manual plan of operation type `tipo` with customer 000101, on the page "Importes".
  frm_cat_plan& capturando(const std::string& tipo) {
    auto& w = abre();
    procesa(w, tipo);
    driver_.type(w.txt_catalogos[0], "000101");
    driver_.selectTab(w.SSTab1, 2);
    return w;
  }
  static vb::Currency pesos(std::int64_t p) { return vb::Currency::fromInt(p); }
  static vb::Currency importe(frm_cat_plan& w, int i) { return w.num_catalogos[i].Value().toCurrency(); }
};

TEST_F(PlanAmounts, TheAmountToFinanceDependsOnTheOperationLetter) {
  struct Caso {
    const char* tipo;
    std::int64_t financiar;  // "Monto a Financiar" after the amounts below
    std::int64_t abonos;     // "Total de Abonos"
  };
  // Price 100,000, insurance 5,000, down payment in cash 20,000; "Monto a Financiar" typed as 1,000
  // first: the letters that compute it replace it, the others keep it.
  for (const Caso& c : {Caso{"1 - CONTADO", 0, 20000}, Caso{"2 - CREDITO", 85000, 105000},
                        Caso{"3 - FINANCIERA", 85000, 105000}, Caso{"4 - AUTOFINANCIAMIENTO", 85000, 105000},
                        Caso{"5 - FLOTILLA", 1000, 21000}, Caso{"7 - INTERCAMBIO", 1000, 21000}}) {
    SCOPED_TRACE(c.tipo);
    auto& w = capturando(c.tipo);
    driver_.type(w.num_catalogos[6], "1000");
    driver_.type(w.num_catalogos[2], "100000");
    driver_.type(w.num_catalogos[3], "5000");
    driver_.type(w.num_catalogos[5], "20000");
    EXPECT_EQ(importe(w, 11), pesos(100000));  // "Monto a Pagar"
    EXPECT_EQ(importe(w, 30), pesos(105000));  // "Total de Cargos"
    EXPECT_EQ(importe(w, 6), pesos(c.financiar));
    EXPECT_EQ(importe(w, 31), pesos(c.abonos));
    driver_.run([&] { w.Unload(); });
  }
}

// Tab goes through "Importes" as the page reads: down the charges (each cash box beside its
// charge), down the payments, then the invoice's payment method and use, which the save asks for,
// and only then the window's buttons and the tab bar. The payment terms, over the amounts, read
// row by row: the term beside the trade-in.
TEST_F(PlanAmounts, TabGoesThroughThePageAsItReads) {
  auto& w = capturando("2 - CREDITO");
  driver_.type(w.num_catalogos[2], "100000");
  struct Parada {
    const char* que;
    forms::Control* control;
  };
  // Tab from the focus until it comes back: what the focus meets, by what the person reads there.
  const auto recorre = [&](std::initializer_list<Parada> paradas) {
    std::vector<std::string> esperado, visto;
    for (const Parada& p : paradas) esperado.push_back(p.que);
    forms::Control* inicio = w.ActiveControl();
    do {
      const auto p = std::find_if(paradas.begin(), paradas.end(),
                                  [&](const Parada& q) { return q.control == w.ActiveControl(); });
      visto.push_back(p != paradas.end() ? p->que : w.ActiveControl()->qualifiedName());
      driver_.pressTab(w);
    } while (w.ActiveControl() != inicio && visto.size() <= esperado.size());
    EXPECT_EQ(visto, esperado);
  };
  const auto n = [&](int i) -> forms::Control* { return &w.num_catalogos[i]; };
  const auto caja = [&](int i) -> forms::Control* { return &w.chk_catalogos[i]; };
  ASSERT_TRUE(w.num_catalogos[2].hasFocus());
  recorre({{"Precio de Venta", n(2)}, {"Precio de Lista", n(28)}, {"Inst. Accesorios", n(12)},
           {"Inst. Accesorios: Contado", caja(0)}, {"Monto a Pagar", n(11)}, {"Seguro", n(3)},
           {"Seguro: Contado", caja(1)}, {"Garantia Extendida", n(4)}, {"Garantia Extendida: Contado", caja(2)},
           {"Apertura de Credito", n(7)}, {"Apertura de Credito: Contado", caja(3)}, {"Interes por Crédito", n(14)},
           {"Cargos de Contado", &w.cargos}, {"Total de Cargos", n(30)}, {"Anticipo", n(8)},
           {"Anticipo: ...", &w.cmd_recibos[0]}, {"Eliminar Anticipos", &w.cmd_elimina_ant},
           {"F.I. de los anticipos", &w.txt_catalogos[14]}, {"Otros Cargos", n(9)},
           {"Otros Cargos: ...", &w.cmd_recibos[1]}, {"F.I. de otros cargos", &w.txt_catalogos[15]},
           {"Banco", &w.txt_catalogos[16]}, {"N. Crédito", n(29)}, {"Pagos", n(10)}, {"Usada a Cambio", n(13)},
           {"Contado/Entrega", n(5)}, {"Monto a Financiar", n(6)}, {"Monto a Financiar: ...", &w.cmd_catalogos[8]},
           {"Total de Abonos", n(31)}, {"Método Pago", &w.cbo_metodopago}, {"Uso CFDI", &w.cbo_usocfdi},
           {"Limpiar", &w.cmd_catalogos[3]}, {"Guardar", &w.cmd_catalogos[1]}, {"Salir", &w.cmd_catalogos[2]},
           {"the tab bar", &w.SSTab1}});

  // "Forma de Pago" opens on "1er Vencimiento".
  ASSERT_TRUE(tabHasta(w, w.cmd_catalogos[8]));
  ASSERT_TRUE(driver_.press(w, forms::vbKeySpace));
  ASSERT_TRUE(w.Frame4.Visible());
  ASSERT_TRUE(w.Fecha[1].hasFocus());
  ASSERT_TRUE(tabHasta(w, w.num_catalogos[15], true));
  recorre({{"Enganche", n(15)}, {"1er Vencimiento", &w.Fecha[1]}, {"Unidad Usada a Cambio", n(16)},
           {"Plazo", &w.num_plazo}, {"Documentos 1", n(17)}, {"Documentos 1: importe", n(18)},
           {"Documentos 1: total", n(19)}, {"Intereses 1", n(32)}, {"Intereses 1: importe", n(33)},
           {"Intereses 1: total", n(34)}, {"Documentos 2", n(20)}, {"Documentos 2: importe", n(21)},
           {"Documentos 2: total", n(22)}, {"Intereses 2", n(35)}, {"Intereses 2: importe", n(36)},
           {"Intereses 2: total", n(37)}, {"Documentos 3", n(23)}, {"Documentos 3: importe", n(24)},
           {"Documentos 3: total", n(25)}, {"Intereses 3", n(38)}, {"Intereses 3: importe", n(39)},
           {"Intereses 3: total", n(40)}, {"SUBTOTAL de documentos", n(26)}, {"SUBTOTAL de intereses", n(41)},
           {"TOTAL", n(42)}, {"Aceptar", &w.cmd_catalogos[9]}, {"Regresa", &w.cmd_catalogos[10]},
           {"Limpiar", &w.cmd_catalogos[3]}, {"Guardar", &w.cmd_catalogos[1]}, {"Salir", &w.cmd_catalogos[2]},
           {"the tab bar", &w.SSTab1}});
}

TEST_F(PlanAmounts, ACreditSaleIsFinancedByDocumentsThatAddUpToTheCent) {
  sql("INSERT INTO a_parint (modulo, tipuni, forma, almacen, cartera) VALUES ('V', '', 'P', 0, 'CV')");
  cuentaCliente({.clave = "000101", .area = "CV", .condpago = 30});
  auto& w = capturando("2 - CREDITO");
  driver_.type(w.num_catalogos[2], "100000");
  driver_.type(w.num_catalogos[3], "5000");
  EXPECT_EQ(monto(w, 11), "100,000.00");
  EXPECT_EQ(monto(w, 30), "105,000.00");
  EXPECT_EQ(monto(w, 6), "105,000.00");
  driver_.type(w.num_catalogos[5], "20000");
  EXPECT_EQ(monto(w, 6), "85,000.00");
  EXPECT_EQ(monto(w, 31), "105,000.00");

  driver_.click(w.cmd_catalogos[8]);
  ASSERT_TRUE(w.Frame4.Visible());
  EXPECT_EQ(monto(w, 15), "20,000.00");  // "Enganche"
  EXPECT_EQ(w.lbl_movs[53].Caption(), "85,000.00");
  driver_.type(w.num_catalogos[17], "12");
  driver_.type(w.num_catalogos[18], "7083.33");
  EXPECT_EQ(monto(w, 19), "84,999.96");
  driver_.expectBox("El Total es Diferente a la Cantidad a Financiar: 85,000.00", forms::vbCritical);
  driver_.click(w.cmd_catalogos[9]);

  driver_.type(w.num_catalogos[20], "1");
  driver_.type(w.num_catalogos[21], "0.04");
  EXPECT_EQ(monto(w, 42), "85,000.00");
  driver_.expectBox("Falta Información...", forms::vbInformation);  // no term yet
  driver_.click(w.cmd_catalogos[9]);
  EXPECT_EQ(w.Fecha[1].Value().toDate(), fecha(14, 4, 2019));
  EXPECT_TRUE(w.Frame4.Visible());
  driver_.type(w.num_plazo, "12");
  driver_.click(w.cmd_catalogos[9]);
  EXPECT_FALSE(w.Frame4.Visible());
  EXPECT_TRUE(w.Frame2.Visible());

  // The plan's write carries "Enganche" for a credit sale only.
  EXPECT_EQ(w.Valores_Plan()[39].toCurrency(), pesos(20000));
}

TEST_F(PlanAmounts, InterestDocumentsMustMatchTheCreditInterest) {
  sql("INSERT INTO a_parint (modulo, tipuni, forma, almacen, cartera) VALUES ('V', '', 'P', 0, 'CV')");
  auto& w = capturando("2 - CREDITO");
  driver_.type(w.num_catalogos[2], "10000");
  driver_.type(w.num_catalogos[14], "600");
  driver_.click(w.cmd_catalogos[8]);
  EXPECT_EQ(w.lbl_movs[80].Caption(), "600.00");
  driver_.type(w.num_catalogos[17], "1");
  driver_.type(w.num_catalogos[18], "10100");
  driver_.type(w.num_catalogos[32], "2");
  driver_.type(w.num_catalogos[33], "250");
  EXPECT_EQ(monto(w, 41), "500.00");
  EXPECT_EQ(monto(w, 42), "10,600.00");
  driver_.expectBox("El Importe del Interés por Crédito es Incorrecto: 500", forms::vbCritical);
  driver_.click(w.cmd_catalogos[9]);
  driver_.type(w.num_catalogos[18], "10000");
  driver_.type(w.num_catalogos[35], "1");
  driver_.type(w.num_catalogos[36], "100");
  // The customer has no account in the portfolio: told, and the first due date is the plan's.
  driver_.expectBox("No se ha definido al cliente en la Cartera: CV", forms::vbInformation);
  driver_.type(w.num_plazo, "6");
  driver_.click(w.cmd_catalogos[9]);
  EXPECT_EQ(w.Fecha[1].Value().toDate(), fecha(15, 3, 2019));
  EXPECT_FALSE(w.Frame4.Visible());

  // "&Regresa" drops every document; a type other than credit then also zeroes the term.
  driver_.click(w.cmd_catalogos[8]);
  driver_.click(w.cmd_catalogos[10]);
  EXPECT_EQ(importe(w, 42), vb::Currency());
  EXPECT_EQ(w.num_plazo.Value().toCurrency(), pesos(6));
}

// "Forma de Pago" worked with the keys alone: opened from its "..." (Tab to it, Space), a document
// typed, left by "&Regresa" (its letter, or Tab to it and Space). The documents go and the focus
// goes back to the "...": the Enter that follows opens the terms again, the plan all there,
// instead of reaching "Limpiar".
TEST_F(PlanAmounts, LeavingThePaymentTermsByRegresaGivesTheFocusBackToTheirButton) {
  for (const bool porLetra : {true, false}) {
    SCOPED_TRACE(porLetra ? "Alt+R" : "Space on Regresa");
    auto& w = capturando("2 - CREDITO");
    driver_.type(w.num_catalogos[2], "100000");
    ASSERT_TRUE(tabHasta(w, w.cmd_catalogos[8]));
    ASSERT_TRUE(driver_.press(w, forms::vbKeySpace));
    ASSERT_TRUE(w.Frame4.Visible());
    driver_.type(w.num_catalogos[17], "10");
    driver_.type(w.num_catalogos[18], "10000");
    EXPECT_EQ(monto(w, 42), "100,000.00");
    if (porLetra) {
      ASSERT_TRUE(driver_.accessKey(w, 'r'));
    } else {
      ASSERT_TRUE(tabHasta(w, w.cmd_catalogos[10]));
      ASSERT_TRUE(driver_.press(w, forms::vbKeySpace));
    }
    EXPECT_FALSE(w.Frame4.Visible());
    EXPECT_TRUE(w.Frame2.Visible());
    EXPECT_TRUE(w.cmd_catalogos[8].hasFocus());
    EXPECT_EQ(monto(w, 42), "0.00");

    ASSERT_TRUE(driver_.pressEnter(w));
    EXPECT_EQ(w.SSTab1.Tab(), 2);
    EXPECT_EQ(w.txt_catalogos[0].Text(), "000101");
    EXPECT_EQ(monto(w, 2), "100,000.00");
    EXPECT_TRUE(w.cmd_catalogos[1].Enabled());
    EXPECT_TRUE(w.Frame4.Visible());
    EXPECT_TRUE(w.Fecha[1].hasFocus());
    driver_.run([&] { w.Unload(); });
  }
}

TEST_F(PlanAmounts, ANonCreditTypeDropsThePaymentDocumentsButNotTheInterestDocuments) {
  auto& w = capturando("2 - CREDITO");
  driver_.type(w.num_catalogos[2], "50000");
  driver_.type(w.num_catalogos[14], "900");
  driver_.click(w.cmd_catalogos[8]);
  driver_.type(w.num_catalogos[17], "10");
  driver_.type(w.num_catalogos[18], "5000");
  driver_.type(w.num_catalogos[32], "3");
  driver_.type(w.num_catalogos[33], "300");
  driver_.type(w.num_plazo, "10");
  driver_.selectTab(w.SSTab1, 0);
  // The type is chosen again as the load of a saved plan does it: the header opens again.
  driver_.run([&] { w.frm_catalogos[0].Enabled(true); });
  driver_.choose(w.cmb_movs[0], "5 - FLOTILLA");
  driver_.focus(w.cmb_cliente);
  EXPECT_EQ(w.tipo(), "O");
  for (int i = 14; i <= 26; ++i) EXPECT_EQ(importe(w, i), vb::Currency()) << i;
  EXPECT_EQ(w.num_plazo.Value().toCurrency(), vb::Currency());
  EXPECT_EQ(importe(w, 34), pesos(900));
  EXPECT_EQ(importe(w, 41), pesos(900));
  EXPECT_EQ(w.txt_tipocomi.Text(), "O");
  EXPECT_EQ(w.cmb_movs[2].Text(), "D - Distribuidor");
  EXPECT_FALSE(w.cmd_catalogos[8].Enabled());
  EXPECT_EQ(w.Valores_Plan()[39].toCurrency(), vb::Currency());  // no "Enganche" outside credit
}

TEST_F(PlanAmounts, NothingToFinanceOpensNoPaymentDocuments) {
  auto& w = capturando("2 - CREDITO");
  driver_.expectBox("No Existe Monto a Financiar...", forms::vbExclamation);
  driver_.click(w.cmd_catalogos[8]);
  EXPECT_FALSE(w.Frame4.Visible());
}

TEST_F(PlanAmounts, NegativeAmountsHideTheirSignExceptTheAmountToFinance) {
  auto& w = capturando("2 - CREDITO");
  driver_.type(w.num_catalogos[2], "1000");
  driver_.type(w.num_catalogos[5], "3000");
  EXPECT_EQ(monto(w, 6), "-2,000.00");
  driver_.run([&] { w.num_catalogos[12].Value(vb::Currency::fromInt(-400)); });
  EXPECT_EQ(monto(w, 12), "400.00");
}

TEST_F(PlanAmounts, TheBranchNamesItsSalesManagerOrIsRefused) {
  sucursal({.clave = 3, .descrip = "BODEGA CENTRAL", .tipoloc = "I", .seriecfd = ""});
  auto& w = capturando("1 - CONTADO");
  driver_.selectTab(w.SSTab1, 1);
  driver_.type(w.num_catalogos[27], "1");
  driver_.focus(w.txt_catalogos[6]);
  EXPECT_EQ(w.txt_catalogos[26].Text(), "AUTOMOTRIZ VELQUOR LEON");
  EXPECT_EQ(w.txt_catalogos[23].Text(), "JORGE RAMIREZ SOTO");

  struct Caso {
    const char* numero;
    const char* mensaje;
    bool conservaFoco;
  };
  for (const Caso& c : {Caso{"3", "La localidad no aplica a ventas.", true}, Caso{"9", "La localidad no existe.", true}}) {
    SCOPED_TRACE(c.numero);
    driver_.type(w.num_catalogos[27], c.numero);
    driver_.expectBox(c.mensaje, forms::vbInformation);
    driver_.focus(w.txt_catalogos[6]);
    EXPECT_EQ(w.num_catalogos[27].Value().toCurrency(), vb::Currency());
    EXPECT_EQ(w.txt_catalogos[26].Text(), "");
    EXPECT_EQ(w.txt_catalogos[23].Text(), "");
    EXPECT_EQ(driver_.activeWindow()->ActiveControl() == &w.num_catalogos[27], c.conservaFoco);
  }
}

TEST_F(PlanAmounts, AReceiptIsTakenOnceByItsWholeNumber) {
  auto& w = capturando("1 - CONTADO");
  // The other-charges list of the customer, as the receipt look-up leaves it: 12 and 7 ticked.
  driver_.run([&] {
    w.txt_catalogos[15].Text("112");
    w.num_catalogos[9].Value(vb::Currency::fromInt(800));
    w.arreglo2->ReDim(0, 2, 0, 10);
    const std::array<std::array<vb::Variant, 3>, 3> filas{{{"112", -1, vb::Currency::fromInt(800)},
                                                           {"12", -1, vb::Currency::fromInt(350)},
                                                           {"7", -1, vb::Currency::fromInt(100)}}};
    for (int r = 0; r < 3; ++r) {
      (*w.arreglo2)(r, 0) = r + 1;
      (*w.arreglo2)(r, 1) = filas[static_cast<std::size_t>(r)][1];
      (*w.arreglo2)(r, 2) = filas[static_cast<std::size_t>(r)][0];
      (*w.arreglo2)(r, 4) = filas[static_cast<std::size_t>(r)][2];
    }
    w.TDBGrid2.ReBind();
    w.Frame2.Visible(false);
    w.Frame5.Visible(true);
  });
  driver_.click(w.cmd_catalogos[11]);
  EXPECT_EQ(w.txt_catalogos[15].Text(), "112,12,7");
  EXPECT_EQ(importe(w, 9), pesos(1250));
  EXPECT_TRUE(w.Frame2.Visible());

  driver_.run([&] {
    w.Frame2.Visible(false);
    w.Frame5.Visible(true);
  });
  driver_.click(w.cmd_catalogos[11]);  // a second acceptance adds nothing
  EXPECT_EQ(w.txt_catalogos[15].Text(), "112,12,7");
  EXPECT_EQ(importe(w, 9), pesos(1250));
  EXPECT_EQ(importe(w, 10), pesos(1250));  // "Pagos"
}

TEST_F(PlanAmounts, TheModelFieldGivesItsNumberAndCodeToThePlansWrite) {
  auto& w = capturando("1 - CONTADO");
  std::vector<vb::Variant> v = w.Valores_Plan();
  ASSERT_EQ(v.size(), 93u);
  EXPECT_EQ(v[55].toLong(), 0);
  EXPECT_EQ(v[56].toString(), "");
  EXPECT_EQ(v[53].toString() + v[54].toString(), "MC");
  driver_.run([&] { w.msk_catalogos.Text("26RIO"); });
  v = w.Valores_Plan();
  EXPECT_EQ(v[55].toLong(), 26);
  EXPECT_EQ(v[56].toString(), "RIO");
  EXPECT_EQ(v[49].toLong(), 1);
  EXPECT_EQ(v[1].toString(), "JUAN PEREZ LOPEZ");
  EXPECT_EQ(v[2].toString(), "000101");
  EXPECT_EQ(v[74].toLong(), 12);
}

}  // namespace
