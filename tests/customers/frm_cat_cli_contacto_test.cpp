// The contacts editor: a person lists a customer's contacts, adds and edits them, and saves them
// through the checks; a natural person's own principal contact saves the customer too.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "customers/frm_busca_sepomex.h"
#include "customers/frm_cat_cli_contacto.h"
#include "tests/customers/contactos_fixture.h"

namespace {

using forms::vbCritical;
using forms::vbInformation;

// Every test gets GUANAJUATO and JALISCO as states, and customer F1 with contact 20, which was
// registered by OTRO.
class ContactsEditor : public zen::testing::ContactosDesk {
 protected:
  void SetUp() override {
    ContactosDesk::SetUp();
    estados({"GUANAJUATO", "JALISCO"});
    // A natural person who is his own principal contact.
    cliente({.clave = "F1"});
    contacto({.id = 20, .cliente = "F1", .status = "P", .usuario = "OTRO"});
    // With the sequence set to 100, the next contact saved gets 101, then 102, as the expectations
    // assume.
    database_.exec("SELECT setval(pg_get_serial_sequence('a_contacto', 'idcontacto'), 100)");
  }

  // The customer key and vm_nuevo false are set before Show, so the window opens on an existing
  // customer. Only the last test opens a customer as new.
  frm_cat_cli_contacto& abre(const std::string& cliente) {
    auto& w = forms::instance<frm_cat_cli_contacto>();
    w.sCliente = cliente;
    w.vm_nuevo = false;
    w.Show();
    return w;
  }

  // "Nuevo Contacto" and a contact that passes every check.
  void llena(frm_cat_cli_contacto& w, bool conEstado = true) {
    // The contact is typed in small or mixed letters, so each save also proves the folding to
    // capitals, and to small letters for e-mail. The office phone in txt_contacto[5] stays blank
    // and the second mobile is cleared, so no phone repeats. Passing false for conEstado leaves
    // the state unchosen for the no-state check.
    driver_.click(w.cmd_Agregar);
    driver_.type(w.txt_contacto[0], "sra.");
    driver_.type(w.txt_contacto[1], "ramos");
    driver_.type(w.txt_contacto[2], "de perez");
    driver_.type(w.txt_contacto[3], "lucia");
    driver_.type(w.txt_contacto[4], "4777009988");
    driver_.retype(w.txt_telcel[0], "4771002299");
    driver_.clear(w.txt_telcel[1]);
    driver_.type(w.txt_contacto[6], "Lucia.Ramos@Correo.MX");
    driver_.type(w.txt_contacto[8], "esposa");
    driver_.type(w.txt_contacto[9], "f");
    driver_.selectTab(w.tab_contacto, 1);
    driver_.type(w.txt_contacto[10], "calle uno");
    driver_.type(w.txt_contacto[11], "5");
    driver_.type(w.txt_contacto[13], "centro");
    driver_.type(w.txt_contacto[14], "37000");
    driver_.type(w.txt_contacto[15], "leon");
    if (conEstado) driver_.choose(w.cmb_estado, "GUANAJUATO");
  }

  // Combo entries in list order, used to see whether P-RINCIPAL is offered.
  static std::vector<std::string> entradas(const forms::ComboBox& lista) {
    std::vector<std::string> textos;
    for (const forms::ListEntry& e : lista.entries()) textos.push_back(e.text);
    return textos;
  }
  static std::string lista(const frm_cat_cli_contacto& w) {
    // Each row gives name, id and status description. The list is ordered by name, not by id.
    std::string filas;
    for (int r = 0; r < w.listcontactos.rowCount(); ++r)
      filas += w.listcontactos.cellText(r, 0) + "|" + w.listcontactos.cellText(r, 1) + "|" +
               w.listcontactos.cellText(r, 3) + "\n";
    return filas;
  }
  static bool enEdicion(const frm_cat_cli_contacto& w) {
    // Edit mode shows the tabs and the save button and hides the list frame. enLista asks for the
    // exact opposite, so a half-switched screen fails both helpers.
    return w.tab_contacto.Visible() && w.cmd_guarda.Visible() && !w.frm_consulta.Visible();
  }
  static bool enLista(const frm_cat_cli_contacto& w) {
    return !w.tab_contacto.Visible() && !w.cmd_guarda.Visible() && w.frm_consulta.Visible();
  }
};

TEST_F(ContactsEditor, SavingTheCustomersOwnContactSavesTheCustomerToo) {
  // The user is set in small letters; the save stores it as VENTAS1.
  Publico::vg_Usuario = "ventas1";
  auto& w = abre("F1");
  EXPECT_EQ(w.Caption(), "Contactos de Clientes");
  EXPECT_EQ(w.lbl_Cliente.Caption(), "F1 - JUAN PEREZ LOPEZ");
  EXPECT_EQ(lista(w), "JUAN PEREZ LOPEZ|20|P - Principal\n");
  EXPECT_TRUE(enLista(w));

  driver_.clickCell(w.listcontactos, 0, 0);
  driver_.click(w.cmd_Editar);
  ASSERT_TRUE(enEdicion(w));
  // The names, the follow-up and the status are the customer's: locked.
  for (int i = 0; i < 4; ++i) driver_.cannotType(w.txt_contacto[i], "X");
  driver_.cannotCheck(w.chk_seguimiento, false);
  driver_.cannotChoose(w.cbo_status, "A-CTIVO");
  // While the customer's own principal is being edited, the status combo also offers P-RINCIPAL.
  // After the save it is gone again, as the later entradas check shows.
  EXPECT_EQ(entradas(w.cbo_status), (std::vector<std::string>{"A-CTIVO", "B-LOQUEADO", "P-RINCIPAL"}));
  EXPECT_EQ(w.cbo_status.Text(), "P-RINCIPAL");
  EXPECT_EQ(w.txt_contacto[1].Text(), "PEREZ");
  EXPECT_EQ(w.txt_telcel[0].Text(), "4771002233");
  // The birth date shows as day/month/year; the customer check below reads it stored as
  // 1985-03-14.
  EXPECT_EQ(w.txt_fechas.Text(), "14/03/1985");
  EXPECT_EQ(w.cmb_estado.Text(), "GUANAJUATO");
  // Focus lands on the home phone, the first box left open.
  EXPECT_EQ(w.ActiveControl(), &w.txt_contacto[4]);

  driver_.retype(w.txt_contacto[4], "3312345678");
  driver_.selectTab(w.tab_contacto, 1);
  driver_.retype(w.txt_contacto[10], "av dos 10");
  EXPECT_EQ(w.txt_contacto[10].Text(), "AV DOS 10");
  // Each expected box is declared before the click that raises it, together with the button that
  // answers it.
  driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
  driver_.click(w.cmd_guarda);

  // ultact is compared with current_date so the result does not depend on the day. usuarioregistro
  // and fecharegistro keep their first values, while usuarioultact takes the new user.
  EXPECT_EQ(valor("SELECT telefonocasa || '|' || calle || '|' || status || '|' || usuarioultact || '|' ||"
                  " (ultact = current_date) || '|' || usuarioregistro || '|' || fecharegistro"
                  " FROM a_contacto WHERE idcontacto = 20"),
            "3312345678|AV DOS 10|P|VENTAS1|true|OTRO|2023-05-12");
  // The customer row gets the same phone and street, so saving the customer's own principal writes
  // both tables.
  EXPECT_EQ(valor("SELECT telcasa || '|' || direccio || '|' || sexo || '|' || fech_nac"
                  " FROM a_client WHERE clave = 'F1'"),
            "3312345678|AV DOS 10|M|1985-03-14");
  EXPECT_TRUE(enLista(w));
  EXPECT_EQ(entradas(w.cbo_status), (std::vector<std::string>{"A-CTIVO", "B-LOQUEADO"}));
  EXPECT_EQ(contactos("F1"), "20 P JUAN PEREZ LOPEZ");
}

TEST_F(ContactsEditor, WhenTheCustomerCannotBeSavedNothingIsWrittenAndTheEditStays) {
  // rechaza makes the database refuse a customer row whose street becomes AV DOS 10.
  rechaza("a_client", "NEW.direccio = 'AV DOS 10'");
  auto& w = abre("F1");
  driver_.clickCell(w.listcontactos, 0, 0);
  driver_.click(w.cmd_Editar);
  driver_.retype(w.txt_contacto[4], "3312345678");
  driver_.selectTab(w.tab_contacto, 1);
  driver_.retype(w.txt_contacto[10], "av dos 10");
  driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
  driver_.expectBox("Ocurrió el siguiente Error: escritura rechazada", vbCritical);
  driver_.click(w.cmd_guarda);

  // Neither table changed: the contact write and the customer write stand or fall together, though
  // only the customer row was refused.
  EXPECT_EQ(valor("SELECT telefonocasa || '|' || calle FROM a_contacto WHERE idcontacto = 20"),
            "4777001122|BLVD. ADOLFO LOPEZ MATEOS");
  EXPECT_EQ(valor("SELECT telcasa || '|' || direccio || '|' || sexo FROM a_client WHERE clave = 'F1'"),
            "4777001122|BLVD. ADOLFO LOPEZ MATEOS|");
  // After the error, the pointer is back to the default and the typed values stay in the edit.
  EXPECT_EQ(driver_.mousePointer(), forms::vbDefault);
  ASSERT_TRUE(enEdicion(w));
  EXPECT_EQ(w.txt_contacto[4].Text(), "3312345678");
  EXPECT_EQ(w.txt_contacto[10].Text(), "AV DOS 10");
  // The copy buttons copy what is stored.
  driver_.click(w.cmd_direccion);
  EXPECT_EQ(w.txt_contacto[10].Text(), "BLVD. ADOLFO LOPEZ MATEOS");
  driver_.selectTab(w.tab_contacto, 0);
  driver_.click(w.cmd_tels);
  EXPECT_EQ(w.txt_contacto[4].Text(), "4777001122");
}

TEST_F(ContactsEditor, EachCheckStopsTheSaveOnItsField) {
  // Each case starts from a contact that passes every check, breaks one thing, and expects the
  // box, tab and focused field of that check, with nothing saved.
  struct Caso {
    const char* nombre;
    std::function<void(frm_cat_cli_contacto&)> cambia;
    const char* mensaje;
    int icono;
    int tab;
    std::function<forms::Control&(frm_cat_cli_contacto&)> campo;
  };
  const std::vector<Caso> casos = {
      {"an office phone the policy requires", [this](frm_cat_cli_contacto&) { politica("S"); },
       "Falta Información...", vbInformation, 0, [](frm_cat_cli_contacto& w) -> forms::Control& { return w.txt_contacto[5]; }},
      {"an e-mail without a point", [this](frm_cat_cli_contacto& w) { driver_.retype(w.txt_contacto[6], "a@b"); },
       "Formato de Mail incorrecto\rEjem: nombre@dominio.com.mx", vbCritical, 0,
       [](frm_cat_cli_contacto& w) -> forms::Control& { return w.txt_contacto[6]; }},
      {"a short home phone", [this](frm_cat_cli_contacto& w) { driver_.retype(w.txt_contacto[4], "33123"); },
       "El Teléfono  debe tener al menos 10 dígitos", vbCritical, 0,
       [](frm_cat_cli_contacto& w) -> forms::Control& { return w.txt_contacto[4]; }},
      {"one digit ten times", [this](frm_cat_cli_contacto& w) { driver_.retype(w.txt_contacto[4], "1111111111"); },
       "Teléfono  Incorrecto...", vbCritical, 0,
       [](frm_cat_cli_contacto& w) -> forms::Control& { return w.txt_contacto[4]; }},
      {"the office phone is the home phone",
       [this](frm_cat_cli_contacto& w) { driver_.type(w.txt_contacto[5], "4777009988"); }, "El Teléfono esta Repetido",
       vbCritical, 0, [](frm_cat_cli_contacto& w) -> forms::Control& { return w.txt_contacto[5]; }},
      {"two equal mobiles", [this](frm_cat_cli_contacto& w) { driver_.retype(w.txt_telcel[1], "4771002299"); },
       "El Teléfono esta Repetido", vbCritical, 0,
       [](frm_cat_cli_contacto& w) -> forms::Control& { return w.txt_telcel[1]; }},
      {"no state", [](frm_cat_cli_contacto&) {}, "Seleccione el Estado",
       vbInformation, 1, [](frm_cat_cli_contacto& w) -> forms::Control& { return w.cmb_estado; }},
      {"a postal code of four digits", [this](frm_cat_cli_contacto& w) { driver_.retype(w.txt_contacto[14], "4500"); },
       "El Código Postal debe ser de 5 dígitos", vbCritical, 1,
       [](frm_cat_cli_contacto& w) -> forms::Control& { return w.txt_contacto[14]; }},
      {"a blank exterior number", [this](frm_cat_cli_contacto& w) { driver_.retype(w.txt_contacto[11], "  "); },
       "Falta Información...", vbInformation, 1,
       [](frm_cat_cli_contacto& w) -> forms::Control& { return w.txt_contacto[11]; }},
  };
  auto& w = abre("F1");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The no-state case is the only one filled without a state.
    llena(w, std::string(c.nombre) != "no state");
    driver_.selectTab(w.tab_contacto, c.tab);
    c.cambia(w);
    driver_.selectTab(w.tab_contacto, 1 - c.tab);  // the check brings the field's tab
    driver_.expectBox(c.mensaje, c.icono);
    driver_.click(w.cmd_guarda);
    EXPECT_EQ(w.tab_contacto.Tab(), c.tab);
    EXPECT_EQ(w.ActiveControl(), &c.campo(w));
    EXPECT_TRUE(enEdicion(w));
    EXPECT_EQ(contactos("F1"), "20 P JUAN PEREZ LOPEZ");
    // The office-phone rule set by the first case is removed here, so later cases do not stop on
    // the blank office phone.
    database_.exec("DELETE FROM g_politicas_datos");
    // In edit mode Salir goes back to the list without asking, unlike in list mode, where it asks
    // first.
    driver_.click(w.cmd_salir);
  }

  // The required office phone passes when the contact gave none.
  politica("S");
  llena(w);
  driver_.selectTab(w.tab_contacto, 0);
  // chk_notiene[1] marks the office phone as not given, so the rule is met and the save gets as
  // far as the confirmation. No keeps the edit open.
  driver_.check(w.chk_notiene[1]);
  driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbNo);
  driver_.click(w.cmd_guarda);
  EXPECT_TRUE(enEdicion(w));
}

TEST_F(ContactsEditor, TheFirstContactOfANaturalPersonIsHisPrincipalWhateverTheListShows) {
  struct Caso {
    const char* tipo;
    const char* guardado;
  } casos[] = {{"F", "101 P LUCIA RAMOS DE PEREZ"}, {"E", "101 A LUCIA RAMOS DE PEREZ"}};
  Publico::vg_Usuario = "ventas1";
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    cliente({.clave = "N1", .tipopers = c.tipo});
    auto& w = abre("N1");
    EXPECT_EQ(lista(w), "");
    llena(w);
    EXPECT_EQ(w.cbo_status.Text(), "A-CTIVO");
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_guarda);
    EXPECT_EQ(contactos("N1"), c.guardado);
    // A date never typed is stored as 1900-01-01, the main phone defaults to M, idprospecto to 0,
    // and the card stays empty.
    EXPECT_EQ(valor("SELECT prefijo || '|' || telefonocelular1 || '|' || telefonocelular2 || '|' || email1 || '|' ||"
                    " relacion || '|' || sexo || '|' || calle || '|' || colonia || '|' || cp || '|' || ciudad || '|' ||"
                    " estado || '|' || tarjeta || '|' || idprospecto || '|' || usuarioregistro || '|' ||"
                    " (fecharegistro = current_date) || '|' || telprincipal || '|' || fecnacimto"
                    " FROM a_contacto WHERE idcliente = 'N1'"),
              "SRA.|4771002299||lucia.ramos@correo.mx|ESPOSA|F|CALLE UNO|CENTRO|37000|LEON|GUANAJUATO||0|VENTAS1|"
              "true|M|1900-01-01");
    // The customer himself is not touched by a contact typed by hand.
    EXPECT_EQ(valor("SELECT direccio FROM a_client WHERE clave = 'N1'"), "BLVD. ADOLFO LOPEZ MATEOS");
    EXPECT_TRUE(enLista(w));
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_salir);
    database_.exec("DELETE FROM a_contacto WHERE idcliente = 'N1'");
    database_.exec("DELETE FROM a_client WHERE clave = 'N1'");
    // Deleting both rows and resetting the sequence lets the next case expect id 101 again.
    database_.exec("SELECT setval(pg_get_serial_sequence('a_contacto', 'idcontacto'), 100)");
  }
}

TEST_F(ContactsEditor, NoToTheConfirmationChangesNothingAndASecondNewContactIsNewAgain) {
  auto& w = abre("F1");
  llena(w);
  driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbNo);
  // No leaves the edit and the typed values as they were and writes nothing.
  driver_.click(w.cmd_guarda);
  EXPECT_TRUE(enEdicion(w));
  EXPECT_EQ(w.txt_contacto[3].Text(), "LUCIA");
  EXPECT_EQ(contactos("F1"), "20 P JUAN PEREZ LOPEZ");

  driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
  driver_.click(w.cmd_guarda);
  // After the save, a second Agregar starts a fresh contact instead of editing 101, so this one is
  // stored as 102.
  llena(w);
  driver_.selectTab(w.tab_contacto, 0);
  driver_.retype(w.txt_contacto[3], "ana");
  driver_.retype(w.txt_telcel[0], "4771002200");
  driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
  driver_.click(w.cmd_guarda);
  EXPECT_EQ(contactos("F1"), "20 P JUAN PEREZ LOPEZ\n101 A LUCIA RAMOS DE PEREZ\n102 A ANA RAMOS DE PEREZ");
  EXPECT_EQ(lista(w), "ANA RAMOS DE PEREZ|102|A - Activo\nJUAN PEREZ LOPEZ|20|P - Principal\n"
                      "LUCIA RAMOS DE PEREZ|101|A - Activo\n");
}

TEST_F(ContactsEditor, EditingAnotherContactUnlocksAndExitReturnsToTheList) {
  // Contact 21 is blocked and carries a card, so editing it shows B-LOQUEADO and the card in the
  // label.
  contacto({.id = 21, .cliente = "F1", .status = "B", .prefijo = "", .nombre = "LUCIA", .appaterno = "RAMOS",
            .apmaterno = "", .relacion = "ESPOSA", .tarjeta = "FP-0091"});
  auto& w = abre("F1");
  driver_.clickCell(w.listcontactos, 0, 0);
  driver_.click(w.cmd_Editar);
  // Leaving the edit of the locked principal takes P-RINCIPAL out of the combo again and puts
  // focus on the list.
  driver_.click(w.cmd_salir);
  EXPECT_TRUE(enLista(w));
  EXPECT_EQ(entradas(w.cbo_status), (std::vector<std::string>{"A-CTIVO", "B-LOQUEADO"}));
  EXPECT_EQ(w.ActiveControl(), &w.listcontactos);

  driver_.clickCell(w.listcontactos, 1, 0);
  driver_.click(w.cmd_Editar);
  EXPECT_EQ(w.txt_contacto[3].Text(), "LUCIA");
  EXPECT_EQ(w.cbo_status.Text(), "B-LOQUEADO");
  EXPECT_EQ(w.lbl_tarjeta.Caption(), "FP-0091");
  // This contact is not the customer himself, so the first box is open and takes focus, and the
  // names, follow-up and status can be changed.
  EXPECT_EQ(w.ActiveControl(), &w.txt_contacto[0]);
  driver_.retype(w.txt_contacto[1], "ramos");
  driver_.check(w.chk_seguimiento, false);
  driver_.choose(w.cbo_status, "A-CTIVO");

  // Nuevo empties the boxes but the country, and the card.
  driver_.click(w.cmd_salir);
  driver_.click(w.cmd_Agregar);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(w.txt_contacto[i].Text(), "") << i;
  EXPECT_EQ(w.txt_contacto[16].Text(), "MEXICO");
  EXPECT_EQ(w.lbl_tarjeta.Caption(), "");
  // No state is selected, and the status and main-phone combos return to A-CTIVO and M-CELULAR.
  EXPECT_EQ(w.cmb_estado.ListIndex(), -1);
  EXPECT_EQ(w.cbo_status.Text(), "A-CTIVO");
  EXPECT_EQ(w.cbo_telprincipal.Text(), "M-CELULAR");
}

TEST_F(ContactsEditor, FieldRulesAsAPersonTypes) {
  auto& w = abre("F1");
  driver_.click(w.cmd_Agregar);
  // Sex: F or M only, in capitals; left blank it is M.
  driver_.type(w.txt_contacto[9], "x");
  EXPECT_EQ(w.txt_contacto[9].Text(), "");
  driver_.type(w.txt_contacto[9], "f");
  EXPECT_EQ(w.txt_contacto[9].Text(), "F");
  driver_.clear(w.txt_contacto[9]);
  driver_.focus(w.txt_contacto[8]);
  // Leaving the blank sex box for another field is what fills in M.
  EXPECT_EQ(w.txt_contacto[9].Text(), "M");
  // Names in capitals, e-mails in small letters.
  driver_.type(w.txt_contacto[3], "josé");
  driver_.type(w.txt_contacto[7], "Pepe@Mail.COM");
  EXPECT_EQ(w.txt_contacto[3].Text(), "JOSÉ");
  EXPECT_EQ(w.txt_contacto[7].Text(), "pepe@mail.com");
  // A birth date that is no date.
  driver_.retype(w.txt_fechas, "31/02/1990");
  driver_.focus(w.txt_contacto[8]);
  // February 31 is no date, so on leaving the box it is replaced by 01/01/1900.
  EXPECT_EQ(w.txt_fechas.Text(), "01/01/1900");
  // "No Proporcionó" empties its field; a datum typed there clears it again.
  driver_.type(w.txt_contacto[4], "4777001122");
  driver_.retype(w.txt_telcel[0], "4771002233");
  // chk_notiene[0] goes with the home phone and chk_notiene[2] with the first mobile.
  driver_.check(w.chk_notiene[0]);
  driver_.check(w.chk_notiene[2]);
  EXPECT_EQ(w.txt_contacto[4].Text(), "");
  EXPECT_EQ(w.txt_telcel[0].Text(), "");
  driver_.type(w.txt_telcel[0], "4771002233");
  driver_.focus(w.txt_contacto[4]);
  // The mobile typed after the check clears box 2 once focus leaves it, while box 0 stays set.
  EXPECT_EQ(w.chk_notiene[2].Value(), forms::vbUnchecked);
  EXPECT_EQ(w.chk_notiene[0].Value(), forms::vbChecked);
  driver_.type(w.txt_contacto[4], "   ");
  driver_.focus(w.txt_contacto[5]);
  // Blanks count as no datum, so the box stays checked until digits are typed.
  EXPECT_EQ(w.chk_notiene[0].Value(), forms::vbChecked);
  driver_.type(w.txt_contacto[4], "4777001122");
  driver_.focus(w.txt_contacto[5]);
  EXPECT_EQ(w.chk_notiene[0].Value(), forms::vbUnchecked);
}

TEST_F(ContactsEditor, TheCopyButtonsAndThePostalCodeSearchFillTheAddress) {
  // This adds a settlement with no city, and a customer whose state is spelled Guanajuato. F2's
  // other address fields come from the fixture's values shown below.
  asentamiento({.codigo = "36270", .colonia = "Nápoles", .tipo = "Ranchería", .ciudad = std::nullopt,
                .municipio = "Silao de la Victoria"});
  cliente({.clave = "F2", .estado = "Guanajuato", .telcasa = "4770000001", .telcel = "4770000002",
           .telofic = "4770000003", .email = "f2@correo.mx"});
  auto& w = abre("F2");
  driver_.click(w.cmd_Agregar);
  driver_.type(w.txt_contacto[7], "otro@correo.mx");
  driver_.retype(w.txt_telcel[1], "4779999999");
  // The copy takes the customer's home, office and mobile phones and his e-mail, and leaves the
  // second e-mail and second mobile as typed.
  driver_.click(w.cmd_tels);
  EXPECT_EQ(w.txt_contacto[4].Text() + "|" + w.txt_contacto[5].Text() + "|" + w.txt_telcel[0].Text() + "|" +
                w.txt_contacto[6].Text() + "|" + w.txt_contacto[7].Text() + "|" + w.txt_telcel[1].Text(),
            "4770000001|4770000003|4770000002|f2@correo.mx|otro@correo.mx|4779999999");

  // The customer's state is spelled otherwise: the selection stays as it was.
  driver_.selectTab(w.tab_contacto, 1);
  driver_.choose(w.cmb_estado, "JALISCO");
  driver_.click(w.cmd_direccion);
  EXPECT_EQ(w.txt_contacto[10].Text() + "|" + w.txt_contacto[11].Text() + "|" + w.txt_contacto[12].Text() + "|" +
                w.txt_contacto[13].Text() + "|" + w.txt_contacto[14].Text() + "|" + w.txt_contacto[15].Text() + "|" +
                w.txt_contacto[16].Text(),
            "BLVD. ADOLFO LOPEZ MATEOS|2105|4|JARDINES DEL MORAL|37150|LEON|MEXICO");
  EXPECT_EQ(w.cmb_estado.Text(), "JALISCO");

  // A settlement without a city gives its municipality.
  driver_.choose(w.cmb_estado, "GUANAJUATO");
  // onModal sets what to do in the search window when cmd_sepomex opens it; the window opens on
  // the state chosen here.
  driver_.onModal<frm_busca_sepomex>([this](frm_busca_sepomex& b) {
    EXPECT_EQ(b.cmb_estado.Text(), "GUANAJUATO");
    driver_.type(b.txt_busca, "poles");
    driver_.click(b.cmd_buscar);
    driver_.dblClickCell(b.list_sepomex, 0, 0);
  });
  driver_.click(w.cmd_sepomex);
  // The pick fills boxes 14, 13 and 15 with code, neighbourhood and place, and keeps the chosen
  // state.
  EXPECT_EQ(w.txt_contacto[14].Text() + "|" + w.txt_contacto[13].Text() + "|" + w.txt_contacto[15].Text(),
            "36270|NÁPOLES|SILAO DE LA VICTORIA");
  EXPECT_EQ(w.cmb_estado.Text(), "GUANAJUATO");

  // Closed without a pick, nothing changes.
  driver_.onModal<frm_busca_sepomex>([this](frm_busca_sepomex& b) { driver_.close(b); });
  driver_.click(w.cmd_sepomex);
  EXPECT_EQ(w.txt_contacto[14].Text(), "36270");
}

TEST_F(ContactsEditor, ThePostalCodeCheckAsksTheCatalogueForTheChosenState) {
  // Settlement 37150 takes the defaults except the state, spelled Guanajuato; 45050 lies in
  // JALISCO.
  asentamiento({.codigo = "37150", .estado = "Guanajuato"});
  asentamiento({.codigo = "45050", .colonia = "Jardines Universidad", .ciudad = "Zapopan", .municipio = "Zapopan",
                .estado = "JALISCO"});
  struct Caso {
    const char* cp;
    const char* mensaje;  // "" for none
    bool valido;
  } casos[] = {
      {"", "", false},
      {"99999", "Código Postal Incorrecto", false},
      {"45050", "El Código Postal No Corresponde al Estado Seleccionado", false},
      {"37150", "", true},
      {"37'15", "Código Postal Incorrecto", false},
  };
  auto& w = abre("F1");
  driver_.click(w.cmd_Agregar);
  driver_.selectTab(w.tab_contacto, 1);
  driver_.choose(w.cmb_estado, "GUANAJUATO");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cp);
    driver_.clear(w.txt_contacto[14]);
    driver_.type(w.txt_contacto[14], c.cp);
    // A box is expected only for the cases with a message. An empty code returns false with no
    // box, and a quote in the code is reported like an unknown code.
    if (*c.mensaje) driver_.expectBox(c.mensaje, vbCritical);
    // valida_codigo_postal is called directly with GUANAJUATO chosen, and among these cases only
    // 37150 passes.
    EXPECT_EQ(w.valida_codigo_postal(), c.valido);
  }
}

TEST_F(ContactsEditor, ALegalEntityChoosesItsPrincipalAndKeepsOnlyOne) {
  // A legal entity, M, has P-RINCIPAL first in its status list, keeps all three entries, and its
  // principal stays open to change.
  cliente({.clave = "M1", .razon = "TRANSPORTES DEL BAJIO", .tipopers = "M"});
  contacto({.id = 30, .cliente = "M1", .status = "P", .nombre = "ROBERTO", .appaterno = "NUÑEZ",
            .apmaterno = "CASTRO"});
  auto& w = abre("M1");
  EXPECT_EQ(entradas(w.cbo_status), (std::vector<std::string>{"P-RINCIPAL", "A-CTIVO", "B-LOQUEADO"}));
  // Its principal contact is not locked.
  driver_.clickCell(w.listcontactos, 0, 0);
  driver_.click(w.cmd_Editar);
  EXPECT_TRUE(w.txt_contacto[0].Enabled());
  EXPECT_TRUE(w.cbo_status.Enabled());
  EXPECT_EQ(w.cbo_status.Text(), "P-RINCIPAL");
  driver_.click(w.cmd_salir);
  EXPECT_EQ(w.cbo_status.ListCount(), 3);

  llena(w);
  driver_.selectTab(w.tab_contacto, 0);
  // A new contact of a legal entity starts as P-RINCIPAL. Saving it makes 101 the principal and
  // turns 30 to A, so one principal remains.
  EXPECT_EQ(w.cbo_status.Text(), "P-RINCIPAL");
  driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
  driver_.click(w.cmd_guarda);
  EXPECT_EQ(contactos("M1"), "30 A ROBERTO NUÑEZ CASTRO\n101 P LUCIA RAMOS DE PEREZ");
  EXPECT_EQ(w.cbo_status.ListCount(), 3);
}

TEST_F(ContactsEditor, ANewLegalEntityCannotLeaveWithoutAPrincipal) {
  // AbreContactos opens the window modally, so the handler runs inside that call. Only a legal
  // entity opened as new and without a principal gets the warning on closing. The window stays
  // until a principal exists, and then the exit question decides.
  struct Caso {
    const char* nombre;
    const char* tipo;
    bool nuevo;
    bool conPrincipal;
    std::vector<std::string> avisos;  // before the question
  } casos[] = {
      {"a new legal entity without a principal", "M", true, false,
       {"Debe de Configurar el Contacto Principal para este Cliente"}},
      {"a new legal entity with one", "M", true, true, {}},
      {"a legal entity already registered", "M", false, false, {}},
      {"a new natural person without contacts", "F", true, false, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    cliente({.clave = "C1", .tipopers = c.tipo});
    if (c.conPrincipal) contacto({.id = 40, .cliente = "C1", .status = "P"});
    driver_.onModal<frm_cat_cli_contacto>([&](frm_cat_cli_contacto& w) {
      for (const std::string& aviso : c.avisos) {
        driver_.expectBox(aviso, vbCritical);
        // The close is refused with the warning; adding principal 40 lets the next close reach the
        // question.
        driver_.close(w);
        EXPECT_TRUE(w.isShown());
        contacto({.id = 40, .cliente = "C1", .status = "P"});
      }
      driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbNo);
      driver_.click(w.cmd_salir);
      // No to the exit question keeps the window; Yes on the close lets it unload.
      EXPECT_TRUE(w.isShown());
      driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
      driver_.close(w);
    });
    customers::AbreContactos("C1", c.nuevo);
    EXPECT_FALSE(forms::instance<frm_cat_cli_contacto>().isLoaded());
    // Removing the contacts and the customer lets the next case create C1 again.
    database_.exec("DELETE FROM a_contacto WHERE idcliente = 'C1'");
    database_.exec("DELETE FROM a_client WHERE clave = 'C1'");
  }
}

}  // namespace
