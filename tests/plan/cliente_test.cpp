// Who the plan is for: the customer found by name and loaded by key, the prospect searched in the
// header, the checks of the taxpayer id and the e-mail, the states and invoice lists, the
// branch's invoice series, the sale's portfolio, the prospect-customer link and the alternative
// address chosen in the customers' picker.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "customers/direccion_plan.h"
#include "customers/frm_ver_dir_cliente.h"
#include "plan/frm_cat_plan.h"
#include "plan/ventanas.h"
#include "platform/forms/desktop.h"
#include "tests/plan/fixture.h"

namespace {

class PlanCustomer : public zen::testing::Planes {
 protected:
  // Adds two customers to the fixture's customer 000101: 000102, a legal entity ("M") with its own
  // RFC and state, and 000103 with the defaults.
  void SetUp() override {
    Planes::SetUp();
    cliente({.clave = "000102", .razon = "ANA PEREZ RUIZ", .tipopers = "M", .rfc = "APR-990101-AA1",
             .estado = "Jalisco"});
    cliente({.clave = "000103", .razon = "PEDRO GOMEZ DIAZ"});
  }
  void TearDown() override {
    // Empties the DireccionPlan registration before the base teardown, so a test that filled it
    // leaves nothing for the next one.
    DireccionPlan::Registra({});
    Planes::TearDown();
  }
  // A new manual cash plan on the page "Cliente".
  frm_cat_plan& capturando() {
    auto& w = abre();
    procesa(w, "1 - CONTADO");
    return w;
  }
  // Inserts a prospect with a fixed update date and returns the folio that the INSERT's RETURNING
  // gives back; dato2 carries a promoter code.
  std::int32_t prospecto(const std::string& nombre, int promotor, const std::string& dato2) {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "INSERT INTO v_prospecto (n_nombre, c_promotor, dato2, fechaactualizado) VALUES ($1, $2, $3, '2019-03-10')"
        " RETURNING folio",
        {nombre, promotor, dato2});
    return rs.value(0).toLong();
  }
  // Copies the combo's list in list order, so each comparison also checks the order of the
  // entries.
  static std::vector<std::string> items(forms::ComboBox& c) {
    std::vector<std::string> v;
    for (int i = 0; i < c.ListCount(); ++i) v.push_back(c.List(i));
    return v;
  }
};

TEST_F(PlanCustomer, ANameSearchFindsEveryNameHoldingTheTextAndLeavingTakesTheCustomer) {
  auto& w = capturando();
  // The Enter runs the search: "PEREZ" matches 000102 and 000101 but not PEDRO GOMEZ DIAZ, who has
  // no PEREZ in his name.
  driver_.type(w.cmb_cliente, "pe-rez\n");  // cleaned and put in capitals
  EXPECT_EQ(items(w.cmb_cliente), (std::vector<std::string>{"ANA PEREZ RUIZ", "JUAN PEREZ LOPEZ"}));
  // The first match is preselected, so the following Tab can take its key.
  EXPECT_EQ(w.cmb_cliente.ListIndex(), 0);
  driver_.pressTab(w);  // to "Clave": the key of the name
  EXPECT_EQ(w.txt_catalogos[0].Text(), "000102");
  EXPECT_EQ(w.txt_catalogos[25].Text(), "ANA PEREZ RUIZ");
  driver_.pressTab(w);  // leaving "Clave" loads the customer
  EXPECT_EQ(w.txt_catalogos[3].Text(), "APR-990101-AA1");
  EXPECT_EQ(w.txt_catalogos[1].Text(), "BLVD. ADOLFO LOPEZ MATEOS");
  // The exterior and interior numbers are joined with "|" so that one assertion checks both.
  EXPECT_EQ(w.txt_catalogos[29].Text() + "|" + w.txt_catalogos[33].Text(), "2105|4");
  EXPECT_EQ(w.cmb_estado.Text(), "Jalisco");
  EXPECT_EQ(w.txt_catalogos[32].Text(), "juan.perez@correo.mx");
  EXPECT_EQ(w.chk_Desglosa.Value(), forms::vbChecked);  // a legal entity breaks VAT out
  // For a legal entity the RFC box stays editable; the later natural person shows the generic id
  // instead.
  EXPECT_TRUE(w.txt_catalogos[3].Enabled());
  // A legal entity is offered the uses flagged for it, by description.
  EXPECT_EQ(items(w.cbo_usocfdi),
            (std::vector<std::string>{"G01   - ADQUISICION DE MERCANCIAS", "G03   - GASTOS EN GENERAL"}));

  // Retyping the key and leaving it loads customer 000101, and the name combo follows the key.
  driver_.retype(w.txt_catalogos[0], "000101");
  driver_.pressTab(w);
  EXPECT_EQ(w.cmb_cliente.Text(), "JUAN PEREZ LOPEZ");
  EXPECT_EQ(w.chk_Desglosa.Value(), forms::vbUnchecked);  // a natural person: the generic id
  EXPECT_EQ(w.txt_catalogos[3].Text(), "XAXX-010101-000");
  // Only uses with status 'A' are listed: P01 has status 'B' and appears in neither list, G01 is
  // only for legal entities and D01 only for natural persons.
  EXPECT_EQ(items(w.cbo_usocfdi),
            (std::vector<std::string>{"G03   - GASTOS EN GENERAL", "D01   - HONORARIOS MEDICOS"}));

  // The expected box is registered before the action that raises it; the empty search then also
  // empties the list.
  driver_.expectBox("No existen clientes con el nombre indicado", forms::vbInformation);
  driver_.retype(w.cmb_cliente, "zapata\n");
  EXPECT_EQ(w.cmb_cliente.ListCount(), 0);
}

TEST_F(PlanCustomer, AnUnknownKeyIsEmptied) {
  auto& w = capturando();
  driver_.type(w.txt_catalogos[0], "999999");
  // The message comes as the key is left, so the box is expected before the Tab.
  driver_.expectBox("Clave No Existe en el Catálogo...", forms::vbCritical);
  driver_.pressTab(w);
  EXPECT_EQ(w.txt_catalogos[0].Text(), "");
}

TEST_F(PlanCustomer, TheHeaderFindsTheSalespersonsProspectsOrEveryoneForTheAdministrator) {
  parametrosVentas({.reqprospecto = "S"});
  prospecto("JUAN PEREZ", 12, "");
  // The prospect is matched by the signed-in salesperson's promoter code P012 in dato2, not by
  // c_promotor; JUAN RIVAS, whose dato2 is P030, stays hidden.
  prospecto("JUANA DIAZ", 30, "P012");  // registered under his promoter code
  prospecto("JUAN RIVAS", 30, "P030");
  auto& w = abre();
  driver_.type(w.cmb_Prospecto, "juan\n");
  EXPECT_EQ(items(w.cmb_Prospecto), (std::vector<std::string>{"JUAN PEREZ", "JUANA DIAZ"}));
  EXPECT_EQ(w.cmb_Prospecto.ListIndex(), 0);

  // As administrator, every prospect whose name holds the text is listed, whatever its promoter.
  w.Administra = true;
  driver_.retype(w.cmb_Prospecto, "juan\n");
  EXPECT_EQ(items(w.cmb_Prospecto), (std::vector<std::string>{"JUAN PEREZ", "JUAN RIVAS", "JUANA DIAZ"}));

  driver_.expectBox("No existen prospectos con nombre similar al capturado", forms::vbInformation);
  // A search text with an apostrophe must end in the "none found" box with an empty list, not in a
  // failed query.
  driver_.retype(w.cmb_Prospecto, "o'brien\n");
  EXPECT_EQ(w.cmb_Prospecto.ListCount(), 0);
}

TEST_F(PlanCustomer, TheTaxpayerIdAndTheEmailAreCheckedAndOtherTextsCleaned) {
  auto& w = capturando();
  driver_.type(w.txt_catalogos[0], "000101");
  // Ticking "Desglosa" enables the RFC box and fills it with the customer's RFC.
  driver_.check(w.chk_Desglosa);
  EXPECT_TRUE(w.txt_catalogos[3].Enabled());
  EXPECT_EQ(w.txt_catalogos[3].Text(), "PELJ-850314-AB1");

  driver_.retype(w.txt_catalogos[3], "PELJ85");
  driver_.expectBox("RFC Inválido, Verifique Formato (XXXX-AAMMDD-XXX)...", forms::vbCritical);
  driver_.pressTab(w);
  // A malformed RFC keeps the focus in its box after the Tab.
  EXPECT_EQ(driver_.activeWindow()->ActiveControl(), &w.txt_catalogos[3]);
  driver_.retype(w.txt_catalogos[3], "PELJ-850314-AB2");
  driver_.click(w.cmd_copiar);
  // "Copiar" puts the RFC on the clipboard without hyphens, and the box keeps the hyphenated form.
  EXPECT_EQ(forms::Clipboard::GetText(), "PELJ850314AB2");
  EXPECT_EQ(w.txt_catalogos[3].Text(), "PELJ-850314-AB2");  // validated, not cleaned

  driver_.retype(w.txt_catalogos[32], "juan.correo.mx");
  driver_.expectBox("Formato de Correo Eléctronico Incorrecto...\n(usuario@dominio.com)", forms::vbCritical);
  driver_.focus(w.txt_catalogos[29]);
  // Moving the focus elsewhere does not leave a bad e-mail: the focus returns to the e-mail box.
  EXPECT_EQ(driver_.activeWindow()->ActiveControl(), &w.txt_catalogos[32]);
  driver_.type(w.txt_catalogos[32], "@otro.mx");
  // Even with text that is now valid, "No tiene Email" empties the box and disables it.
  driver_.check(w.chk_email);  // "No tiene Email"
  EXPECT_EQ(w.txt_catalogos[32].Text(), "");
  EXPECT_FALSE(w.txt_catalogos[32].Enabled());

  driver_.retype(w.txt_catalogos[29], "12-A");
  driver_.focus(w.txt_catalogos[27]);
  // The number is cleaned as its box is left: "12-A" becomes "12A".
  EXPECT_EQ(w.txt_catalogos[29].Text(), "12A");
}

TEST_F(PlanCustomer, F4InTheTaxpayerIdOpensTheTaxAuthoritysCheckAndInTheControlsAfterItNothing) {
  // Parameter G 11 holds the address that the RFC check opens; the test counts the documents
  // opened with it.
  parametro({.modulo = "G", .numero = 11, .valtext = "http://127.0.0.1:8472/rfc"});
  auto& w = capturando();
  driver_.type(w.txt_catalogos[0], "000102");
  driver_.pressTab(w);  // leaving "Clave" loads the customer
  ASSERT_EQ(w.txt_catalogos[3].Text(), "APR-990101-AA1");
  // From the office phone's "No Proporcionó" on to the RFC box, whose "Valide RFC aquí" F4 and
  // Alt+Down open.
  ASSERT_TRUE(driver_.focus(w.chk_notiene[2]));
  // In the tab order, the office phone's "No Proporcionó" is followed directly by the RFC box.
  ASSERT_TRUE(driver_.pressTab(w));
  ASSERT_TRUE(w.txt_catalogos[3].hasFocus());
  ASSERT_TRUE(driver_.press(w, forms::vbKeyF4));
  ASSERT_EQ(driver_.openedDocuments().size(), 1u);
  EXPECT_EQ(driver_.openedDocuments()[0].target, "http://127.0.0.1:8472/rfc");
  // Alt+Down opens the same check a second time and leaves the RFC unchanged.
  ASSERT_TRUE(driver_.press(w, forms::vbKeyDown, forms::vbAltMask));
  EXPECT_EQ(driver_.openedDocuments().size(), 2u);
  EXPECT_EQ(w.txt_catalogos[3].Text(), "APR-990101-AA1");
  // "Copiar", the e-mail and "No tiene Email" have no link of their own.
  for (forms::Control* c : std::initializer_list<forms::Control*>{&w.cmd_copiar, &w.txt_catalogos[32], &w.chk_email}) {
    SCOPED_TRACE(c->qualifiedName());
    ASSERT_TRUE(driver_.pressTab(w));
    ASSERT_EQ(w.ActiveControl(), c);
    ASSERT_TRUE(driver_.press(w, forms::vbKeyF4));
    EXPECT_EQ(driver_.openedDocuments().size(), 2u);
  }
}

TEST_F(PlanCustomer, AStateIsChosenByItsExactName) {
  auto& w = abre();
  struct Caso {
    const char* nombre;
    const char* elegido;
  };
  // Surrounding spaces are trimmed but case must match: "JALISCO" selects nothing because the
  // state is stored as "Jalisco", and SONORA is not in g_estados.
  for (const Caso& c : {Caso{" GUANAJUATO ", "GUANAJUATO"}, Caso{"JALISCO", ""}, Caso{"Jalisco", "Jalisco"},
                        Caso{"SONORA", ""}}) {
    SCOPED_TRACE(c.nombre);
    driver_.run([&] { w.Selec_Estado(c.nombre); });
    EXPECT_EQ(w.cmb_estado.Text(), c.elegido);
  }
}

TEST_F(PlanCustomer, TheBranchMustHaveItsInvoiceSeriesAndTheSaleItsPortfolio) {
  // o_series holds only LEO, so branch 2's series IRA cannot be found there.
  sucursal({.clave = 2, .descrip = "IRAPUATO", .seriecfd = "IRA"});  // a series missing from O_series
  auto& w = capturando();
  bool resultado = false;
  driver_.run([&] { resultado = w.valida_serie_factura(1); });
  EXPECT_TRUE(resultado);
  driver_.expectBox("La Localidad No tiene Configuración de Factura Fiscal", forms::vbCritical);
  driver_.run([&] { resultado = w.valida_serie_factura(2); });
  EXPECT_FALSE(resultado);

  driver_.type(w.txt_catalogos[0], "000101");
  // Customer 000101 has no portfolio configuration in this setup, so the check shows the box and
  // fails.
  driver_.expectBox("No Existe Configuración de Cartera para el Cliente Seleccionado", forms::vbCritical);
  driver_.run([&] { resultado = w.valida_cartera(); });
  EXPECT_FALSE(resultado);
}

TEST_F(PlanCustomer, APlansProspectIsLinkedOnceToEachCustomer) {
  const std::int32_t juan = prospecto("JUAN PEREZ", 12, "");
  const std::int32_t otro = prospecto("JUAN P LOPEZ", 12, "");
  auto& w = capturando();
  driver_.type(w.txt_catalogos[0], "000101");
  driver_.run([&] {
    w.muestra_prospecto(juan);
    w.liga_prospecto_cliente();
    w.liga_prospecto_cliente();  // saved again: no second row
  });
  // Once linked, the prospect combo shows the linked prospect's name.
  EXPECT_EQ(w.cmb_Prospecto.Text(), "JUAN PEREZ");
  driver_.run([&] {
    w.muestra_prospecto(otro);
    w.liga_prospecto_cliente();
    w.muestra_prospecto(99999);  // unknown: nothing to link
    w.liga_prospecto_cliente();
  });
  // The unknown folio leaves the prospect combo with an empty list.
  EXPECT_EQ(w.cmb_Prospecto.ListCount(), 0);
  // Ordered by folio, the table holds exactly one row for each of the two prospects, both for
  // 000101: the repeated save added no row and the unknown folio none.
  EXPECT_EQ(valor("SELECT string_agg(folioprosp || '-' || ccliente, ',' ORDER BY folioprosp)"
                  " FROM v_prospec_cliente"),
            std::to_string(juan) + "-000101," + std::to_string(otro) + "-000101");
}

TEST_F(PlanCustomer, AnAlternativeAddressChosenInThePickerFillsTheEditor) {
  plan::RegistraVentanas();
  // One alternative address, idir 1, for customer 000101.
  sql("INSERT INTO a_clidir (clave, idir, referencia, direccio, numext, numint, colonia, ciudad, estado, cp)"
      " VALUES ('000101', 1, 'OFICINA', 'AV. LOPEZ MATEOS', '1102', 'PISO 3', 'CENTRO', 'GUADALAJARA', 'Jalisco',"
      " '44100')");
  auto& w = capturando();
  // With no customer key yet, the button shows only this message.
  driver_.expectBox("Seleccione el Cliente", forms::vbInformation);
  driver_.click(w.cmd_direcciones);

  driver_.type(w.txt_catalogos[0], "000101");
  // The handler is set before the click that opens the modal picker; it checks that the picker
  // received the key, then double-clicks the first row to choose it.
  driver_.onModal<frm_ver_dir_cliente>([&](frm_ver_dir_cliente& d) {
    EXPECT_EQ(d.sCliente, "000101");
    driver_.dblClickCell(d.listDirecciones, 0, 1);
  });
  driver_.click(w.cmd_direcciones);
  // The chosen address fills the street [1], exterior [29], interior [33], colony [27], city [2],
  // postal code [4] and the state combo.
  EXPECT_EQ(w.txt_catalogos[1].Text(), "AV. LOPEZ MATEOS");
  EXPECT_EQ(w.txt_catalogos[29].Text(), "1102");
  EXPECT_EQ(w.txt_catalogos[33].Text(), "PISO 3");
  EXPECT_EQ(w.txt_catalogos[27].Text(), "CENTRO");
  EXPECT_EQ(w.txt_catalogos[2].Text(), "GUADALAJARA");
  EXPECT_EQ(w.txt_catalogos[4].Text(), "44100");
  EXPECT_EQ(w.cmb_estado.Text(), "Jalisco");
}

}  // namespace
