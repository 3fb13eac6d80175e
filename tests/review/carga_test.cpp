// The review window's load: what a plan's fields show once it opens, the operation kind's
// column in "Contado/Enganche", the tax authority's labels, and the plans and branches that are
// not there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vb/strings.h"
#include "review/frm_cat_plan_cons.h"
#include "tests/review/fixture.h"

namespace zen::testing {
namespace {

// Carga adds nothing to Revision. plan, abre, monto, botones, valor, cliente, unidad, recibo and
// aplicado all come from it.
class Carga : public Revision {};

TEST_F(Carga, TheOpenedPlanShowsItsFieldsReadOnlyAndWritesNothing) {
  sql("INSERT INTO v_prospecto (folio, nombre_pila, apellido_paterno, apellido_materno, n_nombre) VALUES (31, 'JUAN',"
      " 'PEREZ', 'LOPEZ', 'JUAN PEREZ LOPEZ')");
  plan(1001, "idprospecto = 31, cmarca = 'NISSAN', cmodelo = '2015', obscxc = 'SIN ADEUDOS'");
  // The md5 of the single plan row, read as text, is taken before opening. It is compared after
  // closing to show that viewing writes nothing.
  const std::string antes = valor("SELECT md5(v_zentrolia::text) FROM v_zentrolia");

  auto& w = abre(1001, "V");
  EXPECT_EQ(w.num_catalogos[0].Text(), "1001");
  EXPECT_EQ(w.cmb_movs[0].Text(), "1 - CONTADO");
  EXPECT_TRUE(w.opt_catalogos[2].Value());
  EXPECT_FALSE(w.num_catalogos[1].Visible());
  EXPECT_EQ(w.lbl_prospecto.Caption(), "JUAN PEREZ LOPEZ");
  // Dates are compared through a fixed dd/mm/yyyy pattern, so the check does not depend on the
  // locale's date format.
  EXPECT_EQ(vb::Format(w.Fecha[0].Value(), "dd/mm/yyyy"), "15/03/2019");
  // Cliente.
  EXPECT_EQ(w.cmb_cliente.Text(), "JUAN PEREZ LOPEZ");
  EXPECT_EQ(w.txt_catalogos[0].Text(), "000101");
  EXPECT_EQ(w.txt_catalogos[1].Text(), "BLVD. ADOLFO LOPEZ MATEOS");
  EXPECT_EQ(w.txt_catalogos[3].Text(), "PELJ-850314-AB1");
  EXPECT_EQ(w.txt_catalogos[28].Text(), "2105");
  EXPECT_EQ(w.txt_catalogos[30].Text(), "JARDINES DEL MORAL");
  EXPECT_EQ(w.cmb_movs[2].Text(), "P - Público");
  // Unidad: the plan's texts, then what the unit look-up finds.
  EXPECT_EQ(w.cmb_movs[1].Text(), "NUEVO");
  EXPECT_EQ(w.txt_catalogos[6].Text(), "3KPA24AD5SE101001");
  EXPECT_EQ(w.msk_catalogos.Text(), "26     RIO");
  EXPECT_EQ(w.txt_catalogos[12].Text(), "RIO SEDAN");
  EXPECT_EQ(w.txt_catalogos[10].Text(), "RIO SEDAN LX TM");
  EXPECT_EQ(w.txt_catalogos[9].Text(), "2026");
  EXPECT_EQ(w.txt_catalogos[13].Text(), "KIA");
  EXPECT_EQ(w.txt_catalogos[26].Text(), "AUTOMOTRIZ VELQUOR LEON");
  EXPECT_EQ(w.txt_catalogos[17].Text(), "NISSAN");
  // localidad_unidad and numinv2 come from the unit found by the plan's serial, not from the
  // plan's own texts.
  EXPECT_EQ(w.localidad_unidad(), 1);
  EXPECT_EQ(w.numinv2(), 1001);
  // Importes: the plan's amounts and the tax authority's labels.
  EXPECT_EQ(monto(w, 2), "329,900.00");
  EXPECT_EQ(monto(w, 11), "329,900.00");
  EXPECT_EQ(monto(w, 28), "329,900.00");
  EXPECT_EQ(w.lbl_metodopago.Caption(), "PUE - PAGO EN UNA SOLA EXHIBICION");
  EXPECT_EQ(w.lbl_usocfdi.Caption(), "G03 - GASTOS EN GENERAL");
  // Textos and remarks: the plan's own printed name replaces the mirrored one; the manager is
  // the branch's sales manager, whatever the plan says.
  EXPECT_EQ(w.txt_catalogos[25].Text(), "JUAN PEREZ L.");
  EXPECT_EQ(w.txt_catalogos[23].Text(), "JORGE RAMIREZ SOTO");
  EXPECT_EQ(w.txt_catalogos[27].Text(), "REF-77");
  EXPECT_EQ(w.txt_observa.Text(), "ENTREGA EL VIERNES");
  EXPECT_EQ(w.txt_credito.Text(), "SIN ADEUDOS");
  EXPECT_EQ(w.agente().nume, 12);

  // Header shut, tabs open on "Cliente"; nothing of the plan takes input.
  EXPECT_EQ(w.SSTab1.Tab(), 0);
  // Each cannot* call checks that a control refuses focus, a choice or typing. Controls on other
  // tabs are reached by selecting their tab first.
  driver_.cannotFocus(w.num_catalogos[0]);
  driver_.cannotChoose(w.cmb_movs[0], "2 - CREDITO");
  driver_.cannotType(w.cmb_cliente, "OTRO");
  ASSERT_TRUE(driver_.selectTab(w.SSTab1, 1));
  driver_.cannotType(w.txt_catalogos[6], "X");
  ASSERT_TRUE(driver_.selectTab(w.SSTab1, 2));
  driver_.cannotFocus(w.num_catalogos[2]);
  ASSERT_TRUE(driver_.selectTab(w.SSTab1, 3));
  driver_.cannotType(w.txt_catalogos[22], "X");
  driver_.cannotType(w.txt_observa, "X");
  // cmd_catalogos[2] closes the window. The row's hash must then still match the one taken before
  // opening.
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[2]));
  EXPECT_EQ(valor("SELECT md5(v_zentrolia::text) FROM v_zentrolia"), antes);
}

// Box 6 is recomputed on load as list price minus box 5 plus interest. For kind 2, box 5 shows the
// down payment: 300,000 − 60,000 + 12,000 = 252,000. For kinds 1 and 3, box 5 shows the cash
// amount: 300,000 − 250,000 + 12,000 = 62,000. The insurance, paid in cash (chk02 '1'), is not
// part of either sum.
TEST_F(Carga, ContadoEngancheShowsTheDownPaymentOnlyForPaymentTerms) {
  struct Caso {
    int tipope;
    std::string enganche;
    std::string financiar;
  };
  // The plan: price 300,000, insurance 10,000 paid in cash, down payment 60,000 (cash 250,000),
  // interest 12,000, amount to finance as saved 252,000. Loading the interest recomputes the amount
  // to finance for every kind, from what "Contado/Enganche" shows.
  for (const Caso& caso : {Caso{2, "60,000.00", "252,000.00"}, Caso{1, "250,000.00", "62,000.00"},
                           Caso{3, "250,000.00", "62,000.00"}}) {
    SCOPED_TRACE(caso.tipope);
    sql("DELETE FROM v_zentrolia");
    plan(1001, "tipope = " + std::to_string(caso.tipope) +
                   ", plista = 300000, seguro = 10000, chk02 = '1', enganche = 60000, contado = 250000,"
                   " imp_cred = 12000, mtofinan = 252000, numdcto1 = 12, valdcto1 = 21000, impdcto1 = 252000,"
                   " plazo = 12, crgcont = 10000, fec1erven = DATE '2019-04-15'");
    auto& w = abre(1001, "C");
    EXPECT_EQ(monto(w, 5), caso.enganche);
    EXPECT_EQ(monto(w, 6), caso.financiar);
    // cargos shows crgcont, the 10,000 cash charge.
    EXPECT_EQ(w.cargos.Text(), "10,000.00");
    EXPECT_EQ(monto(w, 14), "12,000.00");
    // Boxes 19 and 26 show the saved 252,000 for every kind, unlike box 6.
    EXPECT_EQ(monto(w, 19), "252,000.00");
    EXPECT_EQ(monto(w, 26), "252,000.00");
    EXPECT_EQ(w.num_plazo.Value().toLong(), 12);
    EXPECT_EQ(vb::Format(w.Fecha[1].Value(), "dd/mm/yyyy"), "15/04/2019");
    // tipo() maps kind 2 to "P", kind 1 to "C" and kind 3 to "B".
    EXPECT_EQ(w.tipo(), caso.tipope == 2 ? "P" : caso.tipope == 1 ? "C" : "B");
    // The window is closed on each pass before the plan is deleted and inserted again with the
    // next kind.
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[2]));
  }
}

TEST_F(Carga, TaxAuthorityCodesShowTheirDescriptionOrLeaveTheLabel) {
  struct Caso {
    std::string metodo;
    std::string uso;
    std::string etiquetaMetodo;
    std::string etiquetaUso;
  };
  // A known code pair gets "code - description" in its label. Empty codes, and codes without a
  // match such as ZZZ and X99, leave the label blank.
  for (const Caso& caso : {Caso{"PPD", "G03", "PPD - PAGO EN PARCIALIDADES", "G03 - GASTOS EN GENERAL"},
                           Caso{"", "", "", ""}, Caso{"ZZZ", "X99", "", ""}}) {
    SCOPED_TRACE(caso.metodo);
    sql("DELETE FROM v_zentrolia");
    plan(1001, "c_metodopago = '" + caso.metodo + "', c_usocfdi = '" + caso.uso + "'");
    auto& w = abre(1001);
    EXPECT_EQ(w.lbl_metodopago.Caption(), caso.etiquetaMetodo);
    EXPECT_EQ(w.lbl_usocfdi.Caption(), caso.etiquetaUso);
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[2]));
  }
}

TEST_F(Carga, APlanThatIsNotThereClosesTheWindowAtTheOpening) {
  bool abierta = true;
  driver_.expectBox("El Zentrolia no Existe o no eres el propietario.", forms::vbInformation);
  // The modal Show runs inside driver_.run, so the test continues after the modal loop ends. Plan
  // 4040 has no row, so the form reports it and unloads during opening. isLoaded, read right after
  // Show returns, is therefore false.
  driver_.run([&] {
    auto& w = forms::instance<frm_cat_plan_cons>();
    w.Numope = 4040;
    w.vm_origen = "V";
    w.Show(forms::vbModal);
    abierta = w.isLoaded();
  });
  EXPECT_FALSE(abierta);
  EXPECT_TRUE(driver_.openWindows().empty());
}

TEST_F(Carga, APlanNumberTypedIntoAnEmptyWindowLoadsThatPlan) {
  plan(1001);
  // Opening with plan 0 shows no buttons, an enabled header and an empty customer.
  auto& w = abre(0);
  EXPECT_EQ(botones(w), "");
  EXPECT_TRUE(w.frm_catalogos[0].Enabled());
  EXPECT_EQ(w.cmb_cliente.Text(), "");

  driver_.expectBox("El Zentrolia no Existe o no eres el propietario.", forms::vbInformation);
  // The Tab leaves the box and triggers the look-up. Unknown plan 77 is refused, the box goes back
  // to 0, and the focus stays there for a correction.
  driver_.type(w.num_catalogos[0], "77\t");
  EXPECT_EQ(w.num_catalogos[0].Value().toLong(), 0);
  EXPECT_EQ(w.ActiveControl(), &w.num_catalogos[0]);
  EXPECT_EQ(w.cmb_cliente.Text(), "");

  ASSERT_TRUE(driver_.retype(w.num_catalogos[0], "1001\t"));
  EXPECT_EQ(w.cmb_cliente.Text(), "JUAN PEREZ LOPEZ");
  EXPECT_EQ(w.txt_catalogos[26].Text(), "AUTOMOTRIZ VELQUOR LEON");
  // Without the opening step the header stays open and the tabs shut.
  EXPECT_TRUE(w.frm_catalogos[0].Enabled());
  EXPECT_FALSE(w.SSTab1.Enabled());

  // Entering 0 after a plan has loaded disables the number box.
  ASSERT_TRUE(driver_.retype(w.num_catalogos[0], "0\t"));
  EXPECT_FALSE(w.num_catalogos[0].Enabled());
}

TEST_F(Carga, ABranchWithoutARowIsToldAndLeftEmpty) {
  // There is no branch row for localida 9. The message appears during opening, yet the window
  // still shows, with the branch name and amount box 27 blank while the customer loads.
  plan(1001, "localida = 9");
  driver_.expectBox("La localidad no existe.", forms::vbInformation);
  auto& w = abre(1001, "V");
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.txt_catalogos[26].Text(), "");
  EXPECT_EQ(monto(w, 27), "");
  EXPECT_EQ(w.cmb_cliente.Text(), "JUAN PEREZ LOPEZ");

  // A branch number typed and left is looked up the same way.
  ASSERT_TRUE(driver_.selectTab(w.SSTab1, 1));
  driver_.expectBox("La localidad no existe.", forms::vbInformation);
  // A typed branch 8 gets the same message and the focus is kept in the box. Branch 1 then fills
  // in the branch name.
  driver_.type(w.num_catalogos[27], "8\t");
  EXPECT_EQ(w.ActiveControl(), &w.num_catalogos[27]);
  ASSERT_TRUE(driver_.retype(w.num_catalogos[27], "1\t"));
  EXPECT_EQ(w.txt_catalogos[26].Text(), "AUTOMOTRIZ VELQUOR LEON");
}

TEST_F(Carga, CodesMatchingNoItemLeaveTheirListWithoutAChoice) {
  // Codes that match no list item leave ListIndex at -1 rather than choosing a default. The
  // customer and serial still load.
  plan(1001, "tipope = 99, tipauto = 'SEMINUEVO', tipref = 'Z', tipcli = 'Z'");
  auto& w = abre(1001, "V");
  EXPECT_EQ(w.cmb_movs[0].ListIndex(), -1);
  EXPECT_EQ(w.cmb_movs[1].ListIndex(), -1);
  EXPECT_EQ(w.cmb_cliente.Text(), "JUAN PEREZ LOPEZ");
  EXPECT_EQ(w.txt_catalogos[6].Text(), "3KPA24AD5SE101001");
  // No unit was looked up, so no branch's manager replaces the plan's own text.
  EXPECT_EQ(w.txt_catalogos[23].Text(), "GERENTE DEL PLAN");
}

TEST_F(Carga, KeysAndSerialsWithAnApostropheAreLookedUpAsTheyStand) {
  cliente({.clave = "O'B001", .razon = "PATRICK O'BRIEN"});
  unidad({.numinv2 = 1002, .numserie = "3KPA24AD'SE101002"});
  recibo(7001, "2019-03-10", 5000, "EF", "O'B001");
  // The apostrophes are doubled only in the SQL literals. The form shows, and looks up by, the
  // single-apostrophe key and serial. It finds unit 1002 and receipt 7001, which recibos renders
  // as "7001*".
  plan(1001, "clave = 'O''B001', nombre = 'PATRICK O''BRIEN', numserie = '3KPA24AD''SE101002'");
  aplicado(1001, 7001, 5000, "EF", "S", "O'B001");
  auto& w = abre(1001, "V");
  EXPECT_EQ(w.txt_catalogos[0].Text(), "O'B001");
  EXPECT_EQ(w.txt_catalogos[6].Text(), "3KPA24AD'SE101002");
  EXPECT_EQ(w.numinv2(), 1002);
  EXPECT_EQ(w.txt_catalogos[10].Text(), "RIO SEDAN LX TM");
  EXPECT_EQ(recibos(*w.Arreglo), "7001*");
}

}  // namespace
}  // namespace zen::testing
