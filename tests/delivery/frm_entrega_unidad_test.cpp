// The delivery view of a sale plan: what it shows of an invoiced unit's plan, its buttons, and the
// customer's receipts in its hidden grids.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "delivery/frm_entrega_unidad.h"
#include "delivery/ventanas_entrega.h"
#include "plan/recibos.h"
#include "platform/forms/xarray.h"
#include "tests/delivery/fixture.h"

namespace {

class EntregaUnidad : public zen::testing::Entregas {
 protected:
  void SetUp() override {
    Entregas::SetUp();
    // The list holds the type 10 before the type 1.
    sql("INSERT INTO v_zentrol (clave, descripcion, tipo) VALUES (10, 'FLOTILLA', 'O'), (1, 'CONTADO', 'C'),"
        " (2, 'CREDITO', 'P')");
    sql("INSERT INTO v_modelo (numero, clave, descrip) VALUES (5, 'RIO', 'RIO SEDAN 2005  '), (15, 'RIO', 'OTRO')");
    sql("INSERT INTO v_presen (clave_num, clave_alf, present, descrip) VALUES (5, 'RIO', 'L', 'RIO LX TM')");
    sql("INSERT INTO v_usadas (numinv1, numinv2, descrip1) VALUES (2, 501, 'FORTE SEDAN 2019')");
    sql("INSERT INTO v_prospecto (folio, nombre_pila, apellido_paterno, apellido_materno, n_nombre)"
        " VALUES (33, 'LUIS', 'PEREZ', 'MARTINEZ', 'LUIS PEREZ MARTINEZ')");
    sql("INSERT INTO a_tipmov (clave, descrip) VALUES ('AN', 'ANTICIPO')");
    sucursal({});
    VentanasEntrega::Registra({}, {});
  }
  void TearDown() override {
    VentanasEntrega::Registra({}, {});
    Entregas::TearDown();
  }

  // A plan of the unit (N, 1, 950) of customer C01234 dated 10/05/2018; `cambios` sets columns.
  void planDeEntrega(std::int32_t numope, const std::string& cambios = "") {
    sql("INSERT INTO v_zentrolia (numope, nombre, clave, direccion, ciudad, rfc, cp, tel, numserie, motor, color,"
        " modelo, paquete, marca, tipope, tipauto, fechaop, tipref, nummod, alfmod, chk01, chk02, chk03, chk04,"
        " vtaprov, plista, seguro, gtiaext, apcred, enganche, contado, otros, idprospecto, localida, tipovta,"
        " numinv1, numinv2, formpago, obsvent, obscxc, numext, colonia, estado)"
        " VALUES ($1, 'CARLOS HERNANDEZ DIAZ', 'C01234', 'AV. GUANAJUATO', 'SILAO', 'HEDC790512QW2', '36100',"
        " '4727220011', '3KPA24AD5SE100950', 'G4FG0950', 'NEGRO', '2005', 'L', 'KIA', 2, 'NUEVO', '2018-05-10',"
        " 'M', 5, 'RIO', '1', '1', '0', '1', 'P', 319900, 12500, 8000, 3200, 75000, 1000, 2500, 33, 1, 'N', 1,"
        " 950, 'ENGANCHE Y 36 PAGOS', 'UNIDAD LAVADA', 'CREDITO AUTORIZADO', '410', 'CENTRO', 'GUANAJUATO')",
        {numope});
    if (!cambios.empty()) sql("UPDATE v_zentrolia SET " + cambios + " WHERE numope = $1", {numope});
  }

  // The view as the list of invoices opens it (shown modeless for the test).
  frm_entrega_unidad& abre(std::int32_t numope, const std::string& entregado = "N") {
    auto& w = forms::instance<frm_entrega_unidad>();
    w.Numope = numope;
    w.vm_Factura = 8420;
    w.vm_localida = 1;
    w.vm_entregado = entregado;
    w.vm_Actor = 2;
    w.Show();
    return w;
  }

  // A cash-desk receipt of the customer, invoiced, paid by `pago`.
  void recibo(int operacio, std::int32_t numero, const std::string& fecha, double importe, const std::string& pago,
              const std::string& cliente = "C01234") {
    sql("INSERT INTO c_movdia (fecha, cajero, operacio, recibo, cliente, importe) VALUES ($1::date, 1, $2, $3, $4, $5)",
        {fecha, operacio, numero, cliente, importe});
    sql("INSERT INTO c_movdip (fecha, cajero, operacio, movto, importe) VALUES ($1::date, 1, $2, 'AN', $3)",
        {fecha, operacio, importe});
    sql("INSERT INTO c_movdit (fecha, cajero, operacio, movto, importe) VALUES ($1::date, 1, $2, $3, $4)",
        {fecha, operacio, pago, importe});
    sql("INSERT INTO c_antfac (fecha, cajero, operacio, factura) VALUES ($1::date, 1, $2, $3)",
        {fecha, operacio, "A-" + std::to_string(operacio)});
  }
  // The plan holds receipt `numero` as a down payment ("S") or an other charge ("N").
  void aplica(std::int32_t numope, std::int32_t numero, double importe, const std::string& pago,
              const std::string& clase) {
    sql("INSERT INTO v_zentrolia_ant (numope, clacli, numficha, importe, tipopago, cajero, tipomov, anticipo)"
        " VALUES ($1, 'C01234', $2, $3, $4, 1, 'AN', $5)",
        {numope, numero, importe, pago, clase});
  }

  // A grid's rows as "receipt:tick" pairs.
  static std::string filas(const forms::XArray& a) {
    std::string texto;
    for (int i = 0; i <= a.UpperBound(1); ++i)
      texto += (texto.empty() ? "" : " ") + a(i, 2).toString() + ":" + a(i, 1).toString();
    return texto;
  }
};

TEST_F(EntregaUnidad, ADeliveredNewUnitOfACreditPlanShowsItsPlanReadOnlyOnTheTextsPage) {
  planDeEntrega(512);
  auto& w = abre(512, "S");

  EXPECT_EQ(w.Caption(), "Entrega de Unidad");
  EXPECT_EQ(w.TabPlan.Tab(), 3);
  EXPECT_EQ(w.txt_catalogos[21].Text(), "ENGANCHE Y 36 PAGOS");
  EXPECT_EQ(w.txt_observa.Text(), "UNIDAD LAVADA");
  EXPECT_EQ(w.txt_credito.Text(), "CREDITO AUTORIZADO");
  EXPECT_EQ(w.num_catalogos[0].Text(), "512");
  EXPECT_EQ(w.cmb_movs[0].Text(), "2 - CREDITO");
  EXPECT_TRUE(w.opt_catalogos[2].Value());  // "Manual"
  EXPECT_EQ(w.lbl_prospecto.Caption(), "LUIS PEREZ MARTINEZ");

  // A credit with payment documents: the cash column of the charges, the down payment.
  EXPECT_EQ(w.tipo(), "P");
  EXPECT_TRUE(w.lbl_movs[24].Visible());
  EXPECT_FALSE(w.chk_catalogos[0].Visible());
  EXPECT_EQ(w.chk_catalogos[1].Value(), forms::vbChecked);
  EXPECT_EQ(w.chk_catalogos[2].Value(), forms::vbUnchecked);
  EXPECT_EQ(w.chk_catalogos[3].Value(), forms::vbChecked);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(w.chk_catalogos[i].Visible()) << i;
  EXPECT_EQ(w.num_catalogos[5].Text(), "75,000.00");
  EXPECT_EQ(w.num_catalogos[2].Text(), "319,900.00");

  // The unit: model key "05-RIO", described by the model of number 5.
  EXPECT_EQ(w.msk_catalogos.Text().substr(0, 6), "05-RIO");
  EXPECT_EQ(w.txt_catalogos[12].Text(), "RIO SEDAN 2005");
  EXPECT_EQ(w.txt_catalogos[10].Text(), "RIO LX TM");
  EXPECT_EQ(w.txt_catalogos[26].Text(), "AUTOMOTRIZ VELQUOR LEON");
  EXPECT_EQ(w.cmb_movs[1].Text(), "NUEVO");
  EXPECT_EQ(w.cmb_movs[2].Text(), "P - Público");
  EXPECT_EQ(w.tipovta() + std::to_string(w.numinv1()) + "/" + std::to_string(w.numinv2()), "N1/950");
  EXPECT_TRUE(w.SSRibbon1[1].Visible());

  // Read only: the locked texts take the focus but no typing; nothing in the frames is reached.
  EXPECT_TRUE(driver_.cannotType(w.txt_catalogos[21], "X"));
  EXPECT_TRUE(driver_.cannotType(w.txt_observa, "X"));
  EXPECT_TRUE(driver_.cannotFocus(w.txt_catalogos[0]));
  EXPECT_TRUE(driver_.cannotFocus(w.num_catalogos[2]));
  EXPECT_TRUE(driver_.cannotChoose(w.cmb_movs[0], 0));

  driver_.pressEscape(w);
  EXPECT_FALSE(w.isLoaded());
}

TEST_F(EntregaUnidad, TheOperationTypeIsTheOneOfExactlyThePlansCode) {
  struct Caso {
    const char* cambios;
    const char* tipo;      // the item shown
    const char* letra;
    bool accesorios;       // the accessories' check shown
    const char* contado;   // "Contado/Enganche"
  } casos[] = {
      {"tipope = 1", "1 - CONTADO", "C", true, "1,000.00"},
      {"tipope = 10", "10 - FLOTILLA", "O", true, "1,000.00"},
      {"tipope = 77", "", "", true, "1,000.00"},  // a type gone from the list: none, and no letter
  };
  std::int32_t numope = 600;
  for (const Caso& c : casos) {
    planDeEntrega(++numope, c.cambios);
    auto& w = abre(numope);
    EXPECT_EQ(w.cmb_movs[0].Text(), c.tipo) << c.cambios;
    EXPECT_EQ(w.tipo(), c.letra) << c.cambios;
    EXPECT_EQ(w.chk_catalogos[0].Visible(), c.accesorios) << c.cambios;
    EXPECT_EQ(w.chk_catalogos[0].Value(), forms::vbChecked) << c.cambios;
    EXPECT_FALSE(w.chk_catalogos[1].Visible()) << c.cambios;
    EXPECT_FALSE(w.lbl_movs[24].Visible()) << c.cambios;
    EXPECT_EQ(w.num_catalogos[5].Text(), c.contado) << c.cambios;
    EXPECT_FALSE(w.SSRibbon1[1].Visible()) << c.cambios;  // not delivered
    driver_.click(w.cmd_salir);
  }
}

TEST_F(EntregaUnidad, AUsedUnitIsDescribedByItsInventoryNumbersAndNullsShowEmpty) {
  planDeEntrega(700, "tipovta = 'U', numinv1 = 2, numinv2 = 501, tipauto = 'USADO', nummod = 19");
  sql("ALTER TABLE v_zentrolia ALTER COLUMN motor DROP NOT NULL, ALTER COLUMN seguro DROP NOT NULL");
  sql("UPDATE v_zentrolia SET motor = NULL, seguro = NULL WHERE numope = 700");
  auto& w = abre(700);
  EXPECT_EQ(w.txt_catalogos[12].Text(), "FORTE SEDAN 2019");
  EXPECT_EQ(w.cmb_movs[1].Text(), "USADO");
  EXPECT_EQ(w.txt_catalogos[7].Text(), "");
  EXPECT_EQ(w.num_catalogos[3].Text(), "0.00");
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(EntregaUnidad, AFailedReadIsShownAndTheViewKeepsWhatItHadLoaded) {
  planDeEntrega(512);
  sql("DROP VIEW v_anticipos CASCADE");
  driver_.answer(forms::vbOK);
  auto& w = abre(512, "S");
  EXPECT_TRUE(driver_.lastBox().prompt.starts_with("Ocurrió el siguiente Error: ")) << driver_.lastBox().prompt;
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(w.cmb_cliente.Text(), "CARLOS HERNANDEZ DIAZ");
  EXPECT_EQ(w.txt_catalogos[26].Text(), "AUTOMOTRIZ VELQUOR LEON");
}

TEST_F(EntregaUnidad, TheButtonsHandTheUnitOnAndNeverStayDown) {
  planDeEntrega(512);
  // Without the desk's windows the buttons do nothing.
  auto& w = abre(512, "S");
  EXPECT_TRUE(driver_.click(w.SSRibbon1[0]));
  EXPECT_FALSE(w.SSRibbon1[0].Value());
  EXPECT_TRUE(w.isLoaded());

  std::optional<VentanasEntrega::PaseSalida> pase;
  std::optional<VentanasEntrega::DocumentosEntrega> documentos;
  VentanasEntrega::Registra([&](const VentanasEntrega::PaseSalida& v) { pase = v; },
                            [&](const VentanasEntrega::DocumentosEntrega& v) { documentos = v; });
  // The print window: the view stays, and both buttons work again.
  EXPECT_TRUE(driver_.click(w.SSRibbon1[1]));
  ASSERT_TRUE(documentos);
  EXPECT_EQ(documentos->vm_tipovta + std::to_string(documentos->vm_NumInv1) + "/" +
                std::to_string(documentos->vm_NumInv2) + " " + std::to_string(documentos->vm_Factura) + " " +
                std::to_string(documentos->vm_locali),
            "N1/950 8420 1");
  EXPECT_FALSE(w.SSRibbon1[1].Value());
  EXPECT_TRUE(w.isLoaded());

  // The exit pass: once it has closed the view closes too.
  EXPECT_TRUE(driver_.click(w.SSRibbon1[0]));
  ASSERT_TRUE(pase);
  EXPECT_EQ(pase->TIPOVTA + std::to_string(pase->NumInv1) + "/" + std::to_string(pase->NumInv2) + " " +
                std::to_string(pase->vm_fact) + " " + std::to_string(pase->vm_locali) + " " +
                std::to_string(pase->vm_zentrol) + " " + std::to_string(pase->vm_Actor),
            "N1/950 8420 1 512 2");
  EXPECT_FALSE(w.isLoaded());

  // Then an invoice whose plan row is missing: an empty key, and no print button.
  auto& otra = abre(513, "S");
  EXPECT_FALSE(otra.SSRibbon1[1].Visible());
  EXPECT_EQ(otra.cmb_movs[0].ListCount(), 3);
  driver_.click(otra.SSRibbon1[0]);
  EXPECT_EQ(pase->TIPOVTA + std::to_string(pase->NumInv1) + "/" + std::to_string(pase->NumInv2), "0/0");
}

TEST_F(EntregaUnidad, TheButtonsAreReachedAndPressedWithTheKeys) {
  planDeEntrega(512);
  std::optional<VentanasEntrega::PaseSalida> pase;
  int documentos = 0;
  VentanasEntrega::Registra([&](const VentanasEntrega::PaseSalida& v) { pase = v; },
                            [&](const VentanasEntrega::DocumentosEntrega&) { ++documentos; });
  auto& w = abre(512, "S");
  // "&Imprimir" by its letter leaves the focus where it was.
  const forms::Control* foco = w.ActiveControl();
  ASSERT_TRUE(driver_.accessKey(w, 'i'));
  EXPECT_EQ(documentos, 1);
  EXPECT_EQ(w.ActiveControl(), foco);
  // "&Autoriza" is a stop of the Tab order; Space on it opens the exit pass and the view closes.
  for (int i = 0; i < 30 && !w.SSRibbon1[0].hasFocus(); ++i) ASSERT_TRUE(driver_.pressTab(w));
  ASSERT_TRUE(w.SSRibbon1[0].hasFocus());
  ASSERT_TRUE(driver_.press(w, forms::vbKeySpace));
  ASSERT_TRUE(pase);
  EXPECT_EQ(pase->vm_zentrol, 512);
  EXPECT_FALSE(w.isLoaded());
}

TEST_F(EntregaUnidad, TheGridsListTheReceiptsOfTheSeventyDaysUpToThePlanDateThatAreFreeOrOfThePlan) {
  planDeEntrega(512);
  planDeEntrega(513);
  recibo(1, 101, "2018-03-01", 50000, "EF");  // 70 days before: listed
  recibo(2, 102, "2018-05-10", 25000, "CH");  // on the plan date
  recibo(3, 103, "2018-02-28", 900, "EF");    // 71 days before: not
  recibo(4, 104, "2018-05-11", 900, "EF");    // after: not
  recibo(5, 105, "2018-04-01", 7000, "EF");   // held by plan 513: never here
  recibo(6, 106, "2018-04-02", 3000, "TC");   // free, on record nowhere
  recibo(7, 107, "2018-04-03", 4000, "EF", "C09999");  // another customer's
  aplica(512, 101, 50000, "EF ", "S");   // a cash down payment (the means compared trimmed)
  aplica(512, 102, 25000, "CH", "N");    // a cheque one
  aplica(512, 106, 2999, "TC", "S");     // another amount: no tick
  aplica(513, 105, 7000, "EF", "S");

  auto& w = abre(512);
  EXPECT_EQ(filas(*w.arreglo), "101:-1 106:0 102:0");
  EXPECT_EQ(filas(*w.arreglo2), "106:0 102:-1");  // the cash-ticked receipt is left out
  EXPECT_TRUE(w.TDBGrid1.Enabled());
  EXPECT_TRUE(w.TDBGrid2.Enabled());
  EXPECT_FALSE(w.Frame1.Visible());
  const forms::XArray& a = *w.arreglo;
  EXPECT_EQ(a(0, 0).toString() + "|" + a(0, 3).toString() + "|" + a(0, 5).toString() + "|" + a(0, 7).toString() +
                "|" + a(0, 10).toString(),
            "1|ANTICIPO|EF|01/03/2018|C01234");
}

TEST_F(EntregaUnidad, ACustomerWithoutReceiptsLeavesBothGridsEmptyAndDisabled) {
  planDeEntrega(512, "clave = 'C05555'");
  recibo(1, 101, "2018-05-01", 500, "EF");
  auto& w = abre(512);
  EXPECT_EQ(w.arreglo->UpperBound(1), -1);
  EXPECT_EQ(w.arreglo2->UpperBound(1), -1);
  EXPECT_FALSE(w.TDBGrid1.Enabled());
  EXPECT_FALSE(w.TDBGrid2.Enabled());
  EXPECT_EQ(w.cmb_cliente.Text(), "CARLOS HERNANDEZ DIAZ");
}

TEST_F(EntregaUnidad, AReceiptOnRecordTicksEveryRowOfItsNumberAmountAndMeansByValue) {
  sql("INSERT INTO v_zentrolia_ant (numope, clacli, numficha, importe, tipopago, anticipo)"
      " VALUES (512, 'C01234', 7, 1500, 'EF', 'S')");
  forms::XArray lista(0, 3, 0, 10);
  const char* renglones[][3] = {{"007", "1500.00", " EF "}, {"7", "1500", "EF"}, {"7", "1500.01", "EF"},
                                {"7", "1500", "CH"}};
  for (int i = 0; i < 4; ++i) {
    lista(i, 1) = vb::Variant(std::int16_t{0});
    lista(i, 2) = std::string(renglones[i][0]);
    lista(i, 4) = std::string(renglones[i][1]);
    lista(i, 5) = std::string(renglones[i][2]);
  }
  plan::MarcaRecibos(lista, true, 512, "  C01234 ");
  EXPECT_EQ(filas(lista), "007:-1 7:-1 7:0 7:0");
}

}  // namespace
