// The employee as a customer, on the "Datos Deudores" tab of the personnel mode: the customer
// key checked on leaving its box, the customer search, and "Agrega Cliente", which registers the
// employee's own data as a new customer.
#include <gtest/gtest.h>

#include <string>

#include "customers/frm_busca_cliente.h"
#include "tests/personnel/fixture.h"

namespace {

using zen::testing::Empleado;

// Fixture with two customers, 000101 and 000102, and helpers for the debtor tab of the employee
// window.
class EmployeeCustomer : public zen::testing::Personal {
 protected:
  void SetUp() override {
    Personal::SetUp();
    cliente({});  // 000101 JUAN PEREZ LOPEZ
    cliente({.clave = "000102", .razon = "GARZA RUIZ ANA", .rfc = "GARA-900101-AA1"});
  }
  // Creates the employee, then fills the columns that a new customer copies: the later checks
  // expect telavisos in telofic and telefonopart in telcasa; it returns the employee key.
  std::int32_t maria(const Empleado& e = {}) {
    const std::int32_t clave = empleado(e);
    exec("UPDATE g_personal SET ccostos = '0310', sexo = 'F', prefijo = 'LIC.', rfc = 'GORM850301AB1',"
         " telefonopart = '4771112233', telavisos = '4779998877' WHERE clave = " + std::to_string(clave));
    return clave;
  }
  // The search window as the person leaves it: with the customer of row `fila` picked, or
  // cancelled (-1).
  void busca(frm_empleado& w, int fila) {
    // Checks that the search was opened for personnel, lists the customers matching GAR, then
    // either cancels or double-clicks the chosen row; the handler is set before the click that
    // opens the search.
    driver_.onModal<frm_busca_cliente>([this, fila](frm_busca_cliente& b) {
      EXPECT_EQ(b.Tag(), "Personal");
      driver_.type(b.txt_nombre, "GAR\n");
      if (fila < 0) {
        driver_.click(b.cmd_cancelar);
        return;
      }
      driver_.choose(b.list_clientes, fila);
      driver_.dblClick(b.list_clientes);
    });
    driver_.click(w.cmd_BuscaCliente);
  }
  // Answers Yes to the close question and clicks exit, so the window closes without any save step.
  void sal(frm_empleado& w) {
    driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_salir);
  }
};

TEST_F(EmployeeCustomer, AKeyOfTheCustomerMasterShowsItsNameAndAnyOtherIsRefusedAndEmptied) {
  const std::int32_t clave = maria();
  // Stores a customer key that is not in the customer master.
  exec("UPDATE g_personal SET cliente = '999999' WHERE clave = " + std::to_string(clave));
  abre(3, false, clave, [this](frm_empleado& w) {
    driver_.selectTab(w.tab_Personal, 3);
    EXPECT_EQ(w.txt_Deudores[0].Text(), "999999");
    // On opening, the stored key is shown but no name is found for it.
    EXPECT_EQ(w.lbl_cliente.Caption(), "");  // a stored customer that no longer exists
    driver_.expectBox("Clave de Cliente Incorrecta", forms::vbCritical);
    // Leaving the box runs the check: a box appears, the key is emptied and the focus stays in the
    // box.
    driver_.type(w.txt_Deudores[0], "\t");
    EXPECT_EQ(w.txt_Deudores[0].Text(), "");
    EXPECT_TRUE(w.txt_Deudores[0].hasFocus());
    EXPECT_TRUE(driver_.pressTab(w));  // the empty box passes
    EXPECT_FALSE(w.txt_Deudores[0].hasFocus());

    driver_.type(w.txt_Deudores[0], "000101\t");
    EXPECT_EQ(w.lbl_cliente.Caption(), "JUAN PEREZ LOPEZ");
    // A key that does not exist is refused the same way, and the name shown for the previous key
    // is cleared.
    driver_.retype(w.txt_Deudores[0], "7");
    driver_.expectBox("Clave de Cliente Incorrecta", forms::vbCritical);
    driver_.pressTab(w);
    EXPECT_EQ(w.txt_Deudores[0].Text(), "");
    EXPECT_EQ(w.lbl_cliente.Caption(), "");
    // Emptying the key by refusal does not enable Agrega Cliente; only a search over an empty key
    // does.
    EXPECT_FALSE(w.cmd_AddCliente.Enabled());
    sal(w);
  });
}

TEST_F(EmployeeCustomer, TheSearchFillsTheKeyAndOnlyAnEmptyKeyOffersToAddTheEmployee) {
  abre(3, false, maria(), [this](frm_empleado& w) {
    driver_.selectTab(w.tab_Personal, 3);
    busca(w, 0);  // GARZA RUIZ ANA
    EXPECT_EQ(w.txt_Deudores[0].Text(), "000102");
    EXPECT_TRUE(w.txt_Deudores[0].hasFocus());
    EXPECT_EQ(w.lbl_cliente.Caption(), "");  // the name comes on leaving the box
    driver_.pressTab(w);
    EXPECT_EQ(w.lbl_cliente.Caption(), "GARZA RUIZ ANA");
    EXPECT_FALSE(w.cmd_AddCliente.Enabled());

    busca(w, -1);  // nothing picked: the key stays, and so does the button
    EXPECT_EQ(w.txt_Deudores[0].Text(), "000102");
    EXPECT_FALSE(w.cmd_AddCliente.Enabled());

    // Clearing the key and then cancelling a search is what enables the add button.
    driver_.clear(w.txt_Deudores[0]);
    busca(w, -1);
    EXPECT_TRUE(w.cmd_AddCliente.Enabled());
    // A valid key typed afterwards disables the button again.
    driver_.type(w.txt_Deudores[0], "000101\t");
    EXPECT_EQ(w.lbl_cliente.Caption(), "JUAN PEREZ LOPEZ");
    EXPECT_FALSE(w.cmd_AddCliente.Enabled());
    sal(w);
  });
}

// The customer's name joins the three boxes as they are, trimmed each, and is not trimmed again.
struct Nombre {
  const char* paterno;
  const char* materno;
  const char* razon;
};

// Runs the add flow once for each entry of kNombres.
class CustomerName : public EmployeeCustomer, public ::testing::WithParamInterface<Nombre> {};

TEST_P(CustomerName, JoinsTheNamesWithOneBlankEach) {
  const Nombre& n = GetParam();
  abre(3, false, maria({.appaterno = n.paterno, .apmaterno = n.materno}), [this](frm_empleado& w) {
    driver_.selectTab(w.tab_Personal, 3);
    busca(w, -1);
    // Yes to the question and OK to the box announcing the new key, both queued before the click.
    driver_.answer(forms::vbYes, "Desea Agregar este Empleado al Catálogo de Clientes?");
    driver_.answer(forms::vbOK);
    driver_.click(w.cmd_AddCliente);
    sal(w);
  });
  // The brackets expose blanks: an empty paternal surname leaves two blanks between the first name
  // and the maternal surname, and an empty maternal one leaves a trailing blank.
  EXPECT_EQ(valor("SELECT '[' || razon || ']' FROM a_client WHERE nombre = 'MARIA'"), std::string("[") + n.razon + "]");
}

const Nombre kNombres[] = {
    {"GOMEZ", "RUIZ", "MARIA GOMEZ RUIZ"}, {"", "RUIZ", "MARIA  RUIZ"}, {"GOMEZ", "", "MARIA GOMEZ "}};

INSTANTIATE_TEST_SUITE_P(Names, CustomerName, ::testing::ValuesIn(kNombres),
                         [](const ::testing::TestParamInfo<Nombre>& caso) {
                           // The case name lists which surname is empty; both present gives just
                           // "surname".
                           return std::string(*caso.param.paterno ? "" : "no_paternal_") +
                                  (*caso.param.materno ? "" : "no_maternal_") + "surname";
                         });

TEST_F(EmployeeCustomer, AddingRegistersTheEmployeesDataAndFreezesTheLink) {
  // The current user is stored upper-cased in opcom_alf1 of the new customer.
  Publico::vg_Usuario = "lgomez";
  const std::int32_t clave = maria();
  abre(3, false, clave, [this](frm_empleado& w) {
    driver_.selectTab(w.tab_Personal, 3);
    // The chosen portfolio becomes carapli "DE".
    driver_.choose(w.cmb_Cartera, "DE - DEUDORES EMPLEADOS");
    busca(w, -1);
    // Answering No adds nothing: the count stays at the two customers from SetUp and the button
    // stays enabled.
    driver_.expectBox("Desea Agregar este Empleado al Catálogo de Clientes?", forms::vbQuestion, forms::vbNo);
    driver_.click(w.cmd_AddCliente);
    EXPECT_EQ(valor("SELECT count(*) FROM a_client"), "2");
    EXPECT_TRUE(w.cmd_AddCliente.Enabled());

    driver_.answer(forms::vbYes, "Desea Agregar este Empleado al Catálogo de Clientes?");
    driver_.answer(forms::vbOK);
    driver_.click(w.cmd_AddCliente);
    const std::string nueva = valor("SELECT clave FROM a_client WHERE razon = 'MARIA GOMEZ RUIZ'");
    // The confirmation names the key just assigned, which is also put in the key box.
    EXPECT_EQ(driver_.lastBox().prompt, "Se Asignó la Clave Num. " + nueva + " al Cliente: MARIA GOMEZ RUIZ");
    EXPECT_EQ(w.txt_Deudores[0].Text(), nueva);
    EXPECT_EQ(w.lbl_cliente.Caption(), "MARIA GOMEZ RUIZ");
    // Once the customer is added, the key box, the search and the add button are all locked.
    driver_.cannotClick(w.cmd_AddCliente);
    driver_.cannotClick(w.cmd_BuscaCliente);
    driver_.cannotType(w.txt_Deudores[0], "000101");
    sal(w);  // closed without saving: the customer stays, the employee has no link
  });
  // The window was closed without saving, so the customer row exists but the employee's customer
  // column is empty.
  EXPECT_EQ(valor("SELECT cliente FROM g_personal WHERE clave = " + std::to_string(clave)), "");

  // The row holds the employee's data and the fixed values, column by column.
  const struct {
    const char* columna;
    const char* valor;
  } columnas[] = {
      {"razon", "MARIA GOMEZ RUIZ"},   {"direccio", "BLVD. LOPEZ MATEOS 1102"}, {"ciudad", "LEON GTO"},
      {"cp", "37000"},                 {"represen", ""},                        {"puesto", "GERENTE DE CREDITO"},
      {"fecalt", "2024-06-15"},        {"rfc", "GORM850301AB1"},                {"telofic", "4779998877"},
      {"fax", ""},                     {"telcasa", "4771112233"},               {"e_civil", ""},
      {"fech_nac", "1985-03-01"},      {"fech_mat", "1800-01-01"},              {"sexo", "F"},
      {"nomconyu", ""},                {"fnac_con", "1800-01-01"},              {"empre_cl", "VELQUOR LEON"},
      {"dom_emp", ""},                 {"giro_emp", ""},                        {"profesio", ""},
      {"stat", "A"},                   {"tipopers", "F"},                       {"aval", ""},
      {"carapli", "DE"},               {"opcom_num1", "0"},                     {"opcom_alf1", "LGOMEZ"},
      {"tipocliente", "P"},            {"agente", ""},                          {"prefijo", "LIC."},
      {"estado", "GUANAJUATO"},        {"colonia", "CENTRO"},                   {"apepat", "GOMEZ"},
      {"apemat", "RUIZ"},              {"nombre", "MARIA"},                     {"autcre", ""},
      {"calexp", ""},                  {"nivmoro", "0"},                        {"numfirmas", "0"},
  };
  // Each column is cast to text so that every expected value compares as a string; the numeric
  // ones come back as "0".
  for (const auto& c : columnas)
    EXPECT_EQ(valor(std::string("SELECT ") + c.columna + "::text FROM a_client WHERE nombre = 'MARIA'"), c.valor)
        << c.columna;
}

TEST_F(EmployeeCustomer, ARefusedInsertIsSaidAndLeavesTheTabAsItWas) {
  // A trigger that raises an exception on every insert into a_client makes the add fail.
  exec("CREATE FUNCTION sin_altas() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
       " RAISE EXCEPTION 'alta de clientes suspendida'; END $$;"
       "CREATE TRIGGER sin_altas BEFORE INSERT ON a_client FOR EACH ROW EXECUTE FUNCTION sin_altas()");
  abre(3, false, maria(), [this](frm_empleado& w) {
    driver_.selectTab(w.tab_Personal, 3);
    busca(w, -1);
    driver_.answer(forms::vbYes, "Desea Agregar este Empleado al Catálogo de Clientes?");
    // The box shows the database's message after a fixed prefix.
    driver_.expectBox("Ocurrió el siguiente Error: alta de clientes suspendida", forms::vbCritical);
    driver_.click(w.cmd_AddCliente);
    EXPECT_EQ(w.txt_Deudores[0].Text(), "");
    EXPECT_EQ(w.lbl_cliente.Caption(), "");
    EXPECT_TRUE(w.cmd_AddCliente.Enabled());
    EXPECT_TRUE(w.cmd_BuscaCliente.Enabled());
    EXPECT_TRUE(w.txt_Deudores[0].Enabled());
    sal(w);
  });
  // The refused insert adds no row.
  EXPECT_EQ(valor("SELECT count(*) FROM a_client"), "2");
}

}  // namespace
