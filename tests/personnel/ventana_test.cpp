// The employee window as each of its modes opens it: what the person can reach, the lists and
// their first choice, a stored employee loaded into the boxes, and the one-window flag.
#include <gtest/gtest.h>

#include <vector>

#include "core/login_state.h"
#include "tests/personnel/fixture.h"

namespace {

using zen::testing::Empleado;

// Fixture over Personal that only adds a reader for combo box entries.
class EmployeeWindow : public zen::testing::Personal {
 protected:
  // Copies each entry's text in list order, so whole lists compare as one vector.
  static std::vector<std::string> elementos(const forms::ComboBox& c) {
    std::vector<std::string> out;
    for (const auto& e : c.entries()) out.push_back(e.text);
    return out;
  }
};

// Mode 1 with a new record is the first-login registration: the window sets vg_VentanaAbierta
// while open and shows the registration legend and "Nuevo Registro".
TEST_F(EmployeeWindow, TheFirstLoginOpensOnTheNameAloneWithTheInstallationsCompany) {
  abre(1, true, 0, [this](frm_empleado& w) {
    EXPECT_EQ(w.Caption(), "Catálogo de Personal");
    EXPECT_TRUE(Publico::vg_VentanaAbierta);
    EXPECT_TRUE(w.lbl_leyenda.Visible());
    EXPECT_EQ(w.lbl_leyenda.Caption(), "REGISTRO AL CATALOGO DE PERSONAL");
    EXPECT_EQ(w.lbl_Status.Caption(), "Nuevo Registro");
    EXPECT_FALSE(w.frm_Usuario.Visible());
    EXPECT_FALSE(w.cmd_Nombre.Visible());
    EXPECT_EQ(w.tab_Personal.Tab(), 0);
    // Only the name is open; there is no way out but through the registration.
    driver_.type(w.txt_generales[0], "luis");
    driver_.cannotType(w.txt_fecha[0], "01/02/1990");
    driver_.cannotType(w.txt_generales[5], "LEON");
    driver_.cannotClick(w.cmd_guardar);
    driver_.cannotClick(w.cmd_salir);
    driver_.cannotClose(w);
    // Tabs 2 and 3 cannot be selected; tab 1 can, but its boxes stay locked.
    driver_.cannotSelectTab(w.tab_Personal, 2);
    driver_.cannotSelectTab(w.tab_Personal, 3);
    driver_.selectTab(w.tab_Personal, 1);
    driver_.cannotType(w.txt_personales[0], "CALLE");

    // The lists: companies without the payroll-only and inactive ones, the installation's chosen;
    // the others on their first item; portfolios and cost centres on none, the leave reasons empty.
    EXPECT_EQ(elementos(w.cmb_empresa), (std::vector<std::string>{" 12 - CORPORATIVO BAJIO", "  3 - VELQUOR LEON"}));
    // Index 1 is the installation's company, "  3 - VELQUOR LEON"; codes are padded to three
    // characters.
    EXPECT_EQ(w.cmb_empresa.ListIndex(), 1);
    // The payroll list holds the same companies but starts on the first.
    EXPECT_EQ(elementos(w.cmb_nomina), elementos(w.cmb_empresa));
    EXPECT_EQ(w.cmb_nomina.ListIndex(), 0);
    EXPECT_EQ(elementos(w.cmb_areas), (std::vector<std::string>{"  2 - ADMINISTRACION", "  5 - VENTAS"}));
    EXPECT_EQ(w.cmb_areas.ListIndex(), 0);
    EXPECT_EQ(w.cmb_contrato.Text(), "  1 - BASE");
    EXPECT_EQ(w.cmb_Categoria.Text(), "A - ADMINISTRATIVO");
    // Every "D" portfolio, only the active "C" ones.
    EXPECT_EQ(elementos(w.cmb_Cartera), (std::vector<std::string>{"CV - CLIENTES VEHICULOS", "DX - DEUDORES DIVERSOS",
                                                                 "DE - DEUDORES EMPLEADOS"}));
    EXPECT_EQ(elementos(w.cmb_carterand), elementos(w.cmb_Cartera));
    EXPECT_EQ(elementos(w.cmb_ccostos), (std::vector<std::string>{"0200 - ADMINISTRACION", "0310 - VENTAS NUEVOS"}));
    // ListIndex -1 means nothing is chosen.
    for (forms::ComboBox* c : {&w.cmb_Cartera, &w.cmb_carterand, &w.cmb_ccostos}) EXPECT_EQ(c->ListIndex(), -1);
    EXPECT_EQ(w.cmb_motivos.ListCount(), 0);
    w.Unload();  // before a save the person has no way out; the test closes it
  });
  // After Unload the flag is false again.
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
}

TEST_F(EmployeeWindow, ACompanyListWithoutTheInstallationsCodeKeepsItsFirstItem) {
  // With '003' matching no entry, the list stays on its first item, the corporate company.
  exec("UPDATE daempres SET codact = '003'");  // the key is compared as written, not as a number
  abre(1, true, 0, [](frm_empleado& w) {
    EXPECT_EQ(w.cmb_empresa.Text(), " 12 - CORPORATIVO BAJIO");
    w.Unload();
  });
}

TEST_F(EmployeeWindow, TheUserInformationWaitsForThePasswordAndClosesOnlyWhenConfirmed) {
  Publico::vg_Usuario = "lgomez";  // as he typed it at the login
  // Mode 2 shows the signed-in user exactly as vg_Usuario holds it, lower case included, with an
  // empty password box whose tooltip asks for ENTER. Until then no tab, box or save is reachable.
  abre(2, false, 0, [this](frm_empleado& w) {
    EXPECT_TRUE(Publico::vg_VentanaAbierta);
    EXPECT_TRUE(w.frm_Usuario.Visible());
    EXPECT_EQ(w.txt_Usuario[0].Text(), "lgomez");
    EXPECT_EQ(w.txt_Usuario[1].Text(), "");
    EXPECT_EQ(w.txt_Usuario[1].ToolTipText(), "Presione ENTER para Editar datos");
    EXPECT_FALSE(w.lbl_leyenda.Visible());
    EXPECT_FALSE(w.cmd_continuar.Visible());
    EXPECT_FALSE(w.frm_contrato.Visible());
    driver_.cannotSelectTab(w.tab_Personal, 1);
    driver_.cannotType(w.txt_generales[5], "LEON");
    driver_.cannotClick(w.cmd_guardar);

    // Answering No to the exit question keeps both the window and the flag; Yes unloads the form
    // and clears the flag.
    driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbNo);
    driver_.click(w.cmd_salir);
    EXPECT_TRUE(w.isShown());
    EXPECT_TRUE(Publico::vg_VentanaAbierta);
    driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_salir);
  });
  EXPECT_FALSE(forms::isLoaded<frm_empleado>());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
}

TEST_F(EmployeeWindow, ANewRecordOfThePersonnelModeStartsActiveOnTheDefaultDates) {
  // A new record in mode 3 opens with save enabled and a birth date of 01/01/1980. The three dates
  // on tab 2 read 15/06/2024 and the leave date 01/01/1900.
  abre(3, true, 0, [this](frm_empleado& w) {
    EXPECT_TRUE(w.lbl_leyenda.Visible());
    EXPECT_TRUE(w.cmd_guardar.Enabled());
    EXPECT_FALSE(w.frm_Usuario.Visible());
    EXPECT_EQ(w.txt_fecha[0].Text(), "01/01/1980");
    driver_.selectTab(w.tab_Personal, 2);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(w.txt_fecha[i].Text(), "15/06/2024") << i;
    EXPECT_EQ(w.txt_fecha[4].Text(), "01/01/1900");
    EXPECT_TRUE(w.opt_status[0].Value());
    // Only the active status can be chosen for a new record, and there is no reactivation button.
    driver_.cannotClick(w.opt_status[1]);
    driver_.cannotClick(w.opt_status[2]);
    EXPECT_FALSE(w.cmd_reactivar.Visible());
    // The company list again stands on the installation's company.
    EXPECT_EQ(w.cmb_empresa.Text(), "  3 - VELQUOR LEON");
    driver_.selectTab(w.tab_Personal, 3);
    // Adding a customer is disabled on the new record's tab 3.
    EXPECT_FALSE(w.cmd_AddCliente.Enabled());
    driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_salir);
  });
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
}

// A stored employee loaded by his key, column by column.
TEST_F(EmployeeWindow, TheLoaderShowsTheStatusBeforeTheLeaveReasonAndTheNoDatesAsNone) {
  cliente({});  // 000101 JUAN PEREZ LOPEZ
  // A departed employee ('B') has every loadable column filled, plus a NULL payroll company and a
  // NULL mobile, so each column can be traced to its box.
  const std::int32_t baja = empleado({.nombres = "ROSA", .appaterno = "PAEZ", .apmaterno = "LUNA", .usuario = "RPAEZ",
                                      .status = "B", .fecnac = "1979-08-30", .rfc = "PALR790830"});
  exec("UPDATE g_personal SET motivobaja = '02', fechabaja = '2024-02-29', fechaingreso = '2010-01-04',"
       " fecharegistro = '1980-01-01', sexo = 'F', contrato = 2, empnomina = NULL, empresa = 12, depto = 2,"
       " cliente = '000101', representado = 'S', categoria = 'V', cartera = 'DE', carterand = 'DX',"
       " ccostos = '0310', tarjeta = 'TJ-4410', celular = NULL, comentarios = 'SE MUDO DE CIUDAD'"
       " WHERE clave = " + std::to_string(baja));
  abre(3, false, baja, [this](frm_empleado& w) {
    EXPECT_EQ(w.txt_generales[0].Text(), "ROSA");
    EXPECT_EQ(w.txt_generales[4].Text(), "PALR790830");
    EXPECT_EQ(w.txt_fecha[0].Text(), "30/08/1979");
    EXPECT_TRUE(w.opt_sexo[1].Value());
    // Status 'B' reads BAJA, disables save and hides the legend.
    EXPECT_EQ(w.lbl_Status.Caption(), "BAJA");
    EXPECT_EQ(w.cmb_empresa.Text(), " 12 - CORPORATIVO BAJIO");
    EXPECT_EQ(w.cmb_areas.Text(), "  2 - ADMINISTRACION");
    EXPECT_FALSE(w.cmd_guardar.Enabled());
    EXPECT_FALSE(w.lbl_leyenda.Visible());
    driver_.selectTab(w.tab_Personal, 2);
    // On tab 2 the third status option is on and the reactivation button shows. The leave reason
    // and date load because the employee is departed.
    EXPECT_TRUE(w.opt_status[2].Value());
    EXPECT_TRUE(w.cmd_reactivar.Visible());
    EXPECT_EQ(w.cmb_motivos.Text(), "02 - TERMINO DE CONTRATO");
    EXPECT_EQ(w.txt_fecha[4].Text(), "29/02/2024");
    EXPECT_EQ(w.txt_fecha[1].Text(), "04/01/2010");
    EXPECT_EQ(w.txt_fecha[3].Text(), "15/06/2024");  // a registration on 01/01/1980 counts as none
    EXPECT_EQ(w.cmb_contrato.Text(), "  2 - PERIODO DE PRUEBA");
    EXPECT_EQ(w.cmb_nomina.ListIndex(), 0);  // no payroll company: the first
    EXPECT_EQ(w.txt_Contrato[0].Text(), "");
    EXPECT_EQ(w.txt_Contrato[1].Text(), "SE MUDO DE CIUDAD");
    driver_.selectTab(w.tab_Personal, 3);
    // The customer key loads into txt_Deudores[0], and the label gets that customer's name.
    EXPECT_EQ(w.txt_Deudores[0].Text(), "000101");
    EXPECT_EQ(w.lbl_cliente.Caption(), "JUAN PEREZ LOPEZ");
    EXPECT_EQ(w.txt_Deudores[1].Text(), "TJ-4410");
    // representado 'S' ticks the box and enables both representative buttons.
    EXPECT_EQ(w.chk_Representado.Value(), forms::vbChecked);
    EXPECT_TRUE(w.cmd_AddRep.Enabled());
    EXPECT_TRUE(w.cmd_DeleteRep.Enabled());
    EXPECT_EQ(w.cmb_Categoria.Text(), "V - VENTAS");
    EXPECT_EQ(w.cmb_Cartera.Text(), "DE - DEUDORES EMPLEADOS");
    EXPECT_EQ(w.cmb_carterand.Text(), "DX - DEUDORES DIVERSOS");
    EXPECT_EQ(w.cmb_ccostos.Text(), "0310 - VENTAS NUEVOS");
    driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_salir);
  });

  // An active employee keeps no leave reason on screen, and his 01/01/1900 shows no date.
  const std::int32_t activo = empleado({.nombres = "JUAN", .appaterno = "SOTO", .apmaterno = "VEGA"});
  // The active employee stores reason '02', yet the reason list stays empty. Contract 0 matches no
  // item, customer '999999' matches no customer, and representado 'N' leaves the box clear and
  // both buttons disabled.
  exec("UPDATE g_personal SET motivobaja = '02', contrato = 0, empnomina = 12, cliente = '999999',"
       " representado = 'N' WHERE clave = " + std::to_string(activo));
  abre(3, false, activo, [this](frm_empleado& w) {
    EXPECT_EQ(w.lbl_Status.Caption(), "ACTIVO");
    EXPECT_TRUE(w.cmd_guardar.Enabled());
    driver_.selectTab(w.tab_Personal, 2);
    EXPECT_FALSE(w.cmd_reactivar.Visible());
    EXPECT_TRUE(w.opt_status[0].Value());
    EXPECT_EQ(w.cmb_motivos.ListCount(), 0);
    EXPECT_EQ(w.txt_fecha[4].Text(), "");
    EXPECT_EQ(w.cmb_contrato.Text(), "  1 - BASE");  // contract 0: the first
    // empnomina 12 picks the corporate company in the payroll list.
    EXPECT_EQ(w.cmb_nomina.Text(), " 12 - CORPORATIVO BAJIO");
    driver_.selectTab(w.tab_Personal, 3);
    EXPECT_EQ(w.lbl_cliente.Caption(), "");  // a customer key that no customer has
    EXPECT_EQ(w.chk_Representado.Value(), forms::vbUnchecked);
    EXPECT_FALSE(w.cmd_AddRep.Enabled());
    EXPECT_FALSE(w.cmd_DeleteRep.Enabled());
    EXPECT_EQ(w.cmb_Cartera.ListIndex(), -1);
    driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_salir);
  });
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
}

TEST_F(EmployeeWindow, AKeyWithoutARowBecomesANewRecordOnTheServersDates) {
  // Key 4711 has no row, so the window turns into a new record: bNuevo is set, the name is empty
  // and the dates read 15/06/2024.
  abre(3, false, 4711, [this](frm_empleado& w) {
    driver_.selectTab(w.tab_Personal, 2);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(w.txt_fecha[i].Text(), "15/06/2024") << i;
    EXPECT_TRUE(w.bNuevo);
    EXPECT_EQ(w.txt_generales[0].Text(), "");
    driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_salir);
  });
}

// A failing read is said in the window's error box; the window opens all the same, and the
// pointer is back.
TEST_F(EmployeeWindow, AListOrLoadThatCannotBeReadIsSaidAndTheWindowStillOpens) {
  const std::int32_t clave = empleado({.usuario = "MGOMEZ"});
  // Dropping both tables makes reads fail. g_categorias feeds the category list, whose failure
  // mode 1 reports once, leaving that list empty.
  exec("DROP TABLE g_categorias; DROP TABLE f_agente");
  // The box is expected before abre because it appears while the window opens.
  driver_.expectBox("Ocurrió el siguiente Error: relation \"g_categorias\" does not exist", forms::vbCritical);
  abre(1, true, 0, [](frm_empleado& w) {
    EXPECT_TRUE(w.cmd_continuar.Visible());  // the mode's layout still applies
    EXPECT_EQ(w.cmb_Categoria.ListCount(), 0);
    w.Unload();
  });
  driver_.expectBox("Ocurrió el siguiente Error: relation \"g_categorias\" does not exist", forms::vbCritical);
  // The second open, mode 3 with a stored key, reports g_categorias and also f_agente.
  driver_.expectBox("Ocurrió el siguiente Error: relation \"f_agente\" does not exist", forms::vbCritical);
  abre(3, false, clave, [this](frm_empleado& w) {
    // After the failed reads the pointer is back to default, and the employee's name still loads.
    EXPECT_EQ(driver_.mousePointer(), forms::vbDefault);
    EXPECT_EQ(w.txt_generales[0].Text(), "MARIA");
    driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_salir);
  });
}

}  // namespace
