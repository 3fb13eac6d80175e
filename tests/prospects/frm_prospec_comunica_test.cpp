// The prospect contact window against the SMS gateway double, the loopback company web service
// and the test database: an SMS with its template, quota, log row and agenda row; the gateway's
// refusals; the cellphone's length; a logged call; an e-mail the service refuses and then takes;
// what each medium fills, enables and hides; an entry that settles no medium; the address check.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/frm_autoriza.h"
#include "core/login_state.h"
#include "prospects/frm_prospec_comunica.h"
#include "services/mmx_sms.h"
#include "tests/prospects/contacto.h"
#include "tests/support/sms_peer.h"
#include "tests/support/soap_peer.h"

namespace {

using zen::testing::ProspectoContacto;

// The message of template 1. It becomes the SMS text, the log row's message and the agenda row's
// description.
constexpr const char* kPlantilla = "SU CITA DE PRUEBA DE MANEJO ES MAÑANA A LAS 10";

// A gateway Login reply carrying a status number and the used and total message counts the quota
// warning is worked out from.
std::string login(const std::string& estado, int usados, int total) {
  return "<body><SetLogin><ConectionStatus><Num>" + estado +
         "</Num></ConectionStatus></SetLogin><UsuarioInfo><MensajesUsados>" + std::to_string(usados) +
         "</MensajesUsados><MensajesTotal>" + std::to_string(total) + "</MensajesTotal></UsuarioInfo></body>";
}
// A gateway sendSMS reply carrying its result number.
std::string envio(const std::string& resultado) {
  return "<body><Envio><Result><Num>" + resultado + "</Num></Result></Envio></body>";
}

class ContactWindow : public zen::testing::Contacto {
 protected:
  ContactWindow() { empresa_.codact = "3"; }
  void SetUp() override {
    Contacto::SetUp();
    // Templates 1 and 2 are active for module 'D', template 3 belongs to module 'S' and template 4
    // is inactive, so the window lists two. The maxlen column sets the text box's MaxLength.
    exec("INSERT INTO g_tiposegpv (clave, descripcion, mensaje, maxlen, modulo, status) VALUES"
         " (1, 'RECORDATORIO', '" + std::string(kPlantilla) + "', 160, 'D', 'A'),"
         " (2, 'AGRADECIMIENTO', 'GRACIAS', 60, 'D', 'A'), (3, 'SERVICIO', 'LISTA', 80, 'S', 'A'),"
         " (4, 'PROMOCION', 'PROMO', 90, 'D', 'B')");
    // The account's password carries punctuation, which the first test shows is stripped before it
    // reaches the gateway.
    sql("INSERT INTO g_smsservicios (url, cuenta, usuario, clavesms) VALUES ($1, 'VELQUOR', 'ZEN', 'cla-ve:1')",
        {pasarela_.url()});
    // 91 of 100 used leaves 9, which raises the quota warning in the tests that keep this reply.
    pasarela_.reply("Login", login("8101", 91, 100));
    pasarela_.reply("sendSMS", envio("8106"));
  }

  // Opens the window as the agenda's activity window does and runs `persona` inside it; the
  // script leaves it closed.
  void abre(std::int32_t folio, std::int32_t proceso, const std::function<void(frm_prospec_comunica&)>& persona) {
    auto& w = forms::instance<frm_prospec_comunica>();
    w.iFolio = folio;
    w.iProceso = proceso;
    bool visto = false;
    driver_.onModal<frm_prospec_comunica>([&](frm_prospec_comunica& c) {
      visto = true;
      persona(c);
    });
    w.Show(forms::vbModal);
    EXPECT_TRUE(visto);
    EXPECT_FALSE(forms::isLoaded<frm_prospec_comunica>());
  }
  // The medium chosen and the list left, as a person tabs on.
  void medio(frm_prospec_comunica& w, const std::string& texto) {
    // Choosing alone does not apply the medium. Moving the focus off the list is what applies it.
    ASSERT_TRUE(driver_.choose(w.cmb_Tipo, texto));
    ASSERT_TRUE(driver_.focus(w.txt_descripcion));
  }
  // The "cmd" form field of each gateway request, in the order the requests were made.
  std::vector<std::string> comandos() const {
    std::vector<std::string> r;
    for (const auto& p : pasarela_.requests()) r.push_back(p.form()["cmd"]);
    return r;
  }
  int filas(const std::string& tabla) const { return std::stoi(valor("SELECT count(*) FROM " + tabla)); }

  zen::testing::SmsPeer pasarela_;
};

TEST_F(ContactWindow, AnSmsWithItsTemplateIsSentLoggedAndRecordedInTheAgenda) {
  prospecto({.folio = 42, .nombre = "LUCIA RAMOS SOTO", .celular = "4771234567"});
  proceso(7, 42, 3);
  abre(42, 7, [&](frm_prospec_comunica& w) {
    EXPECT_EQ(w.Caption(), "Comunicación Prospecto");
    EXPECT_EQ(w.lbl_prospecto.Caption(), "LUCIA RAMOS SOTO");
    ASSERT_EQ(w.cmb_Tipo.ListCount(), 3);
    EXPECT_EQ(w.cmb_Tipo.List(0), "EMAIL");
    EXPECT_EQ(w.cmb_Tipo.List(2), "SMS");
    // The first entry is selected but not applied, so the template list stays hidden.
    EXPECT_EQ(w.cmb_Tipo.Text(), "EMAIL") << "the first entry is chosen, not applied";
    EXPECT_EQ(w.ActiveControl(), &w.cmb_Tipo);
    // Only the two active templates of module 'D' are listed.
    EXPECT_EQ(w.cmb_Tiposeg.ListCount(), 2) << "the desk's active templates";
    EXPECT_FALSE(w.cmb_Tiposeg.Visible());

    medio(w, "SMS");
    EXPECT_EQ(w.txt_celular.Text(), "4771234567");
    // Typed text is upper-cased.
    driver_.type(w.txt_descripcion, "hola");
    EXPECT_EQ(w.txt_descripcion.Text(), "HOLA");
    // The template replaces what was typed and sets the length.
    ASSERT_TRUE(driver_.choose(w.cmb_Tiposeg, "RECORDATORIO"));
    ASSERT_TRUE(driver_.focus(w.txt_descripcion));
    EXPECT_EQ(w.txt_descripcion.Text(), kPlantilla);
    EXPECT_EQ(w.lbl_Maximo.Caption(), "160 Carac. Máximo");
    EXPECT_EQ(w.txt_descripcion.MaxLength(), 160);

    driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    // 100 total minus 91 used gives 9 messages left.
    driver_.expectBox("Esta por Terminarse su Cuota de Envios de Mensajes, Gestione la Compra de Más Crédito... "
                      "Mensajes Disponibles: 9",
                      forms::vbInformation);
    driver_.expectBox("El Mensaje ha sido Enviado", forms::vbInformation);
    driver_.click(w.cmdAceptar);
  });

  // Login, then sendSMS, then SessionExit to log out after the send.
  EXPECT_EQ(comandos(), (std::vector<std::string>{"Login", "sendSMS", "SessionExit"}));
  const auto entrada = pasarela_.requests()[0].form();
  EXPECT_EQ(entrada.at("Cliente"), "VELQUOR");
  EXPECT_EQ(entrada.at("Usuario"), "ZEN");
  EXPECT_EQ(entrada.at("Password"), "clave1") << "the password is cleaned as every text";
  const auto mensaje = pasarela_.requests()[1].form();
  EXPECT_EQ(mensaje.at("Destino"), "4771234567");
  EXPECT_EQ(mensaje.at("Mensaje"), kPlantilla);
  EXPECT_EQ(mensaje.at("Fecha"), "YYYY-MM-DD");
  EXPECT_EQ(mensaje.at("Hora"), "HH:MM");

  // Module D, the party key, name, user, 0, medium S, the message, the gateway's result text and
  // the phone number.
  EXPECT_EQ(bitacora(), "D|P00042|LUCIA RAMOS SOTO|USER1|0|S|" + std::string(kPlantilla) +
                            "|Mensaje SMS Enviado Correctamente|4771234567|");
  EXPECT_EQ(valor("SELECT fecha::date = current_date FROM g_bitacorapv"), "t") << "the server's date";
  // Status R, type M, activity 5, the two dates, order 4 after the process's three rows, and the
  // template text.
  EXPECT_EQ(agendaManual(7), "R|M|5|15/03/2024|15/03/2024|4|" + std::string(kPlantilla));
  // The start and end hours are the same.
  EXPECT_EQ(valor("SELECT to_char(horapro, 'HH24:MI') || ' ' || to_char(horater, 'HH24:MI') FROM v_agenda"
                  " WHERE tipo = 'M'"),
            "11:20 11:20");
  EXPECT_EQ(valor("SELECT ref FROM g_bitacoras"),
            "Envio de Mensaje SMS CRM Prospecto: LUCIA RAMOS SOTO Tel Cel.: 4771234567");
}

TEST_F(ContactWindow, TheQuotaWarnsOnlyWithOneToNineMessagesLeft) {
  struct Caso {
    int usados;
    int total;
    bool aviso;
  } casos[] = {{91, 100, true}, {90, 100, false}, {100, 100, false}, {99, 100, true}};
  prospecto({.folio = 42});
  proceso(7, 42);  // a process without rows: the first row is Orden 1
  int enviados = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.usados);
    pasarela_.reply("Login", login("8101", c.usados, c.total));
    abre(42, 7, [&](frm_prospec_comunica& w) {
      medio(w, "SMS");
      driver_.type(w.txt_descripcion, "su auto esta listo");
      driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbYes);
      if (c.aviso)
        driver_.expectBox("Esta por Terminarse su Cuota de Envios de Mensajes, Gestione la Compra de Más Crédito... "
                          "Mensajes Disponibles: " + std::to_string(c.total - c.usados),
                          forms::vbInformation);
      driver_.expectBox("El Mensaje ha sido Enviado", forms::vbInformation);
      driver_.click(w.cmdAceptar);
    });
    ++enviados;
    // Each send adds one log row.
    EXPECT_EQ(filas("g_bitacorapv"), enviados);
  }
  // Each send adds an agenda row with the next order.
  EXPECT_EQ(valor("SELECT string_agg(orden::text, ',' ORDER BY orden) FROM v_agenda WHERE idproceso = 7"), "1,2,3,4");
}

TEST_F(ContactWindow, TheGatewaysRefusalsSendNothingAndWriteNothing) {
  prospecto({.folio = 42});
  proceso(7, 42, 1);
  // A login refused: its message, no logout, the window open.
  pasarela_.reply("Login", login("8102", 0, 0));
  abre(42, 7, [&](frm_prospec_comunica& w) {
    medio(w, "SMS");
    driver_.type(w.txt_descripcion, "hola");
    driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("No se pudo Conectar al Servicio, ERROR: " + mmx_sms::Error_SMS("8102") +
                          ". Contacte a Informática...",
                      forms::vbCritical);
    driver_.click(w.cmdAceptar);
    EXPECT_EQ(comandos(), (std::vector<std::string>{"Login"}));

    // A message refused: its message and the logout; the window still open with the text.
    pasarela_.reply("Login", login("8101", 10, 100));
    pasarela_.reply("sendSMS", envio("8107"));
    driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("No se pudo enviar el Mensaje, ERROR: " + mmx_sms::Error_SMS("8107") +
                          "; Verifique el Número de Teléfono o Contacte a Informática...",
                      forms::vbCritical);
    driver_.click(w.cmdAceptar);
    EXPECT_EQ(comandos(), (std::vector<std::string>{"Login", "Login", "sendSMS", "SessionExit"}));
    EXPECT_EQ(w.txt_descripcion.Text(), "HOLA");

    // No right 341 and nobody authorising: nothing goes out.
    sql("DELETE FROM g_autoriza");
    driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.answer(forms::vbOK, "No Tiene privilegios para realizar esta Operación...Codigo # 341");
    driver_.onModal<frm_autoriza>([&](frm_autoriza& a) { driver_.click(a.cmdCancel); });
    driver_.click(w.cmdAceptar);
    EXPECT_EQ(pasarela_.requests().size(), 4u);
    ASSERT_TRUE(driver_.pressEscape(w));
  });
  // None of the refusals leaves a log row or an agenda row.
  EXPECT_EQ(filas("g_bitacorapv"), 0);
  EXPECT_EQ(agendaManual(7), "(null)");
}

// A message the gateway took is not undone when its log row cannot be written: the unexpected
// error's box (the program's own title, the login's status), the logout, and no agenda row.
TEST_F(ContactWindow, ASentMessageWhoseLogFailsIsToldAndRecordsNoActivity) {
  prospecto({.folio = 42});
  proceso(7, 42, 1);
  // The constraint makes the log insert for medium S fail after the gateway has accepted the
  // message.
  exec("ALTER TABLE g_bitacorapv ADD CONSTRAINT sin_mensajes CHECK (medio <> 'S')");
  abre(42, 7, [&](frm_prospec_comunica& w) {
    medio(w, "SMS");
    driver_.type(w.txt_descripcion, "hola");
    driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("Esta por Terminarse su Cuota de Envios de Mensajes, Gestione la Compra de Más Crédito... "
                      "Mensajes Disponibles: 9",
                      forms::vbInformation);
    driver_.answer(forms::vbOK, "No se pudo Conectar al Servicio, ERROR: 8101; Contacte a Informática...");
    driver_.click(w.cmdAceptar);
    EXPECT_EQ(driver_.lastBox().title, "Zentrolia");
    // The box carries no icon flag.
    EXPECT_EQ(driver_.lastBox().icon, 0);
    EXPECT_TRUE(forms::isLoaded<frm_prospec_comunica>());
    ASSERT_TRUE(driver_.pressEscape(w));
  });
  // The logout is still sent after the failed log insert.
  EXPECT_EQ(comandos(), (std::vector<std::string>{"Login", "sendSMS", "SessionExit"}));
  EXPECT_EQ(agendaManual(7), "(null)");
}

TEST_F(ContactWindow, TheCellphoneCountsCharactersNotDigits) {
  struct Caso {
    std::string celular;  // as the box holds it
    bool pasa;
  } casos[] = {{"47712345678", false}, {"477-123456", true}, {" 477123456 ", false}, {"4771234567", true}};
  prospecto({.folio = 42});
  proceso(7, 42);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.celular);
    abre(42, 7, [&](frm_prospec_comunica& w) {
      medio(w, "SMS");
      // Set directly, the text skips the key filter the last part of the test exercises.
      w.txt_celular.Text(c.celular);
      driver_.type(w.txt_descripcion, "hola");
      if (!c.pasa) {
        driver_.expectBox("El Número de teléfono Celular es Incorrecto, verifique...(10 dígitos)",
                          forms::vbInformation);
        driver_.click(w.cmdAceptar);
        EXPECT_EQ(w.ActiveControl(), &w.txt_celular);
        ASSERT_TRUE(driver_.pressEscape(w));
        return;
      }
      driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbYes);
      driver_.expectBox("Esta por Terminarse su Cuota de Envios de Mensajes, Gestione la Compra de Más Crédito... "
                        "Mensajes Disponibles: 9",
                        forms::vbInformation);
      driver_.expectBox("El Mensaje ha sido Enviado", forms::vbInformation);
      driver_.click(w.cmdAceptar);
    });
    // The log keeps the number as the box held it, dash included.
    EXPECT_EQ(valor("SELECT count(*) FROM g_bitacorapv WHERE telmail = '" + c.celular + "'"), c.pasa ? "1" : "0");
  }
  // Typed, the box takes digits only, ten at most.
  abre(42, 7, [&](frm_prospec_comunica& w) {
    medio(w, "SMS");
    driver_.clear(w.txt_celular);
    // Typed keys keep only digits and stop at ten.
    driver_.type(w.txt_celular, "477-12a3456789");
    EXPECT_EQ(w.txt_celular.Text(), "4771234567");
    ASSERT_TRUE(driver_.pressEscape(w));
  });
}

TEST_F(ContactWindow, ACallIsLoggedWithTheFirstPhoneThereAndRewritesBothPhones) {
  // A six-digit folio keeps every digit in its log key.
  prospecto({.folio = 123456, .nombre = "PEDRO SOLIS", .telefono1 = "4777001100", .telefono2 = "4777002200"});
  proceso(8, 123456, 2);
  abre(123456, 8, [&](frm_prospec_comunica& w) {
    medio(w, "LLAMADA TELEFONICA");
    EXPECT_EQ(w.txt_Telefono1.Text(), "4777001100");
    EXPECT_EQ(w.txt_Telefono2.Text(), "4777002200");
    driver_.type(w.txt_descripcion, "llamo para agendar");
    driver_.clear(w.txt_Telefono1);
    driver_.clear(w.txt_Telefono2);
    // With both phones empty the call is refused, and the focus goes to the first phone.
    driver_.expectBox("Necesita indicar al menos un número de Teléfono", forms::vbExclamation);
    driver_.click(w.cmdAceptar);
    EXPECT_EQ(w.ActiveControl(), &w.txt_Telefono1);
    // The padded number is trimmed before it is logged and stored.
    driver_.type(w.txt_Telefono2, " 4777009900 ");
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("La Llamada ha sido registrada", forms::vbInformation);
    driver_.click(w.cmdAceptar);
  });
  // The first phone that is not empty is the one logged.
  EXPECT_EQ(bitacora(), "D|P123456|PEDRO SOLIS|USER1|0|S|LLAMADA TELEFONICA|LLAMADA REALIZADA|4777009900|");
  // The prospect's phones are rewritten with the boxes' contents, an emptied first phone included.
  EXPECT_EQ(valor("SELECT telefono1 || '/' || telefono2 FROM v_prospecto WHERE folio = 123456"), "/4777009900");
  EXPECT_EQ(agendaManual(8), "(null)") << "a call leaves no agenda row";
  EXPECT_TRUE(pasarela_.requests().empty());
}

// The keyboard alone: the medium chosen with Down and the list left with Tab, the focus goes past
// the e-mail box the list has just disabled, and the call is recorded.
TEST_F(ContactWindow, ACallChosenWithTheKeysTabsPastTheDisabledAddressAndIsRecorded) {
  prospecto({.folio = 123456, .nombre = "PEDRO SOLIS", .telefono1 = "4777001100", .telefono2 = ""});
  proceso(8, 123456, 2);
  abre(123456, 8, [&](frm_prospec_comunica& w) {
    ASSERT_TRUE(w.cmb_Tipo.hasFocus());
    // Down moves from the first entry to the one after it.
    driver_.press(w, forms::vbKeyDown);
    ASSERT_EQ(w.cmb_Tipo.Text(), "LLAMADA TELEFONICA");
    // Tab leaves the list, which applies the call medium. Because the e-mail box has just been
    // disabled, the focus lands on the description.
    driver_.pressTab(w);
    EXPECT_FALSE(w.txt_email.Enabled());
    EXPECT_EQ(w.ActiveControl(), &w.txt_descripcion);
    driver_.type(w.txt_descripcion, "llamo para agendar");
    EXPECT_EQ(w.txt_descripcion.Text(), "LLAMO PARA AGENDAR");
    // The first phone, filled from the prospect, is the next stop.
    driver_.pressTab(w);
    EXPECT_EQ(w.ActiveControl(), &w.txt_Telefono1);
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("La Llamada ha sido registrada", forms::vbInformation);
    driver_.click(w.cmdAceptar);
  });
  EXPECT_EQ(bitacora(), "D|P123456|PEDRO SOLIS|USER1|0|S|LLAMADA TELEFONICA|LLAMADA REALIZADA|4777001100|");
}

TEST_F(ContactWindow, EachMediumFillsEnablesAndHidesItsOwnBoxes) {
  // The address is stored in mixed case, and the e-mail medium lower-cases it.
  prospecto({.folio = 42, .celular = "4771234567", .email = "Lucia@Correo.MX", .telefono1 = "111",
             .telefono2 = "222"});
  proceso(7, 42, 1);
  struct Caso {
    std::string medio;
    std::map<std::string, std::string> textos;  // box: text
    std::vector<std::string> habilitadas;
    bool plantilla;
    std::string titulo;
  } casos[] = {
      {"SMS", {{"celular", "4771234567"}, {"email", ""}, {"asunto", ""}, {"tel1", ""}, {"tel2", ""}}, {"celular"},
       true, "Título:"},
      {"EMAIL", {{"email", "lucia@correo.mx"}, {"celular", ""}, {"tel1", ""}, {"tel2", ""}}, {"email", "asunto"},
       false, "Asunto:"},
      {"LLAMADA TELEFONICA", {{"tel1", "111"}, {"tel2", "222"}, {"email", ""}, {"asunto", ""}}, {"tel1", "tel2"},
       false, "Asunto:"},
  };
  abre(42, 7, [&](frm_prospec_comunica& w) {
    const std::map<std::string, forms::TextBox*> cajas{{"celular", &w.txt_celular}, {"email", &w.txt_email},
                                                       {"asunto", &w.txt_asunto},   {"tel1", &w.txt_Telefono1},
                                                       {"tel2", &w.txt_Telefono2}};
    // Before any medium is applied, every box is enabled.
    for (const auto& [nombre, caja] : cajas) EXPECT_TRUE(caja->Enabled()) << nombre << ": all enabled at opening";
    driver_.type(w.txt_descripcion, "texto");
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.medio);
      // Something typed in the subject first, which SMS and a call empty.
      if (w.txt_asunto.Enabled() && w.txt_asunto.Visible()) driver_.retype(w.txt_asunto, "algo");
      medio(w, c.medio);
      for (const auto& [nombre, texto] : c.textos) EXPECT_EQ(cajas.at(nombre)->Text(), texto) << nombre;
      for (const auto& [nombre, caja] : cajas) {
        const bool habilitada =
            std::find(c.habilitadas.begin(), c.habilitadas.end(), nombre) != c.habilitadas.end();
        EXPECT_EQ(caja->Enabled(), habilitada) << nombre;
      }
      // SMS swaps the subject box for the template list and length label and renames the caption;
      // the other two media show the subject.
      EXPECT_EQ(w.cmb_Tiposeg.Visible(), c.plantilla);
      EXPECT_EQ(w.lbl_Maximo.Visible(), c.plantilla);
      EXPECT_EQ(w.txt_asunto.Visible(), !c.plantilla);
      EXPECT_EQ(w.lbl_Comunica[7].Caption(), c.titulo);
      // Switching media never touches the description.
      EXPECT_EQ(w.txt_descripcion.Text(), "TEXTO") << "the description stays";
    }
    ASSERT_TRUE(driver_.pressEscape(w));
  });
  // Escape leaves no agenda row.
  EXPECT_EQ(agendaManual(7), "(null)");
}

TEST_F(ContactWindow, AnEntryThatSettlesNoMediumRecordsOnlyTheActivity) {
  // Activity 8 differs from "SMS" only in case and matches none of the media.
  exec("INSERT INTO g_actividades (idactividad, descripcion) VALUES (8, 'Sms')");
  prospecto({.folio = 42});
  proceso(7, 42, 1);
  abre(42, 7, [&](frm_prospec_comunica& w) {
    ASSERT_EQ(w.cmb_Tipo.ListCount(), 4) << "the list's query does not tell the case";
    int sms = 0;
    while (w.cmb_Tipo.List(sms) != "Sms") ++sms;
    ASSERT_TRUE(driver_.choose(w.cmb_Tipo, sms));
    ASSERT_TRUE(driver_.focus(w.txt_descripcion));
    // No medium was applied: no template list, the address box still enabled and no cellphone
    // filled.
    EXPECT_FALSE(w.cmb_Tiposeg.Visible());
    EXPECT_TRUE(w.txt_email.Enabled());
    EXPECT_EQ(w.txt_celular.Text(), "");
    // An empty description is refused first, for every medium.
    driver_.expectBox("Falta Información...", forms::vbInformation);
    driver_.click(w.cmdAceptar);
    EXPECT_EQ(w.ActiveControl(), &w.txt_descripcion);
    driver_.type(w.txt_descripcion, "sin medio");
    // The click shows no question and no message, keeps the window open and still writes the
    // agenda row.
    driver_.click(w.cmdAceptar);  // no question, no message
    EXPECT_TRUE(forms::isLoaded<frm_prospec_comunica>());
    ASSERT_TRUE(driver_.pressEscape(w));
  });
  // The agenda row gets activity 8 and order 2, after the process's one row.
  EXPECT_EQ(agendaManual(7), "R|M|8|15/03/2024|15/03/2024|2|SIN MEDIO");
  EXPECT_EQ(filas("g_bitacorapv"), 0);
  EXPECT_TRUE(pasarela_.requests().empty());
}

class ContactEmail : public ContactWindow {
 protected:
  void SetUp() override {
    ContactWindow::SetUp();
    sql("INSERT INTO c_numope (numope, desref, urlcfd) VALUES (1, 'CAJA 1', $1)", {servicio_.documentUrl()});
    // The web site contains a pipe, which the data text drops.
    sql("UPDATE daempres SET fax = '4777123401', sitioweb = 'www.velquor|mx' WHERE compania = 1");
    // The stored address is in mixed case, and the window shows it lower-cased.
    prospecto({.folio = 42, .nombre = "LUCIA RAMOS SOTO", .email = "Lucia@Correo.MX"});
    proceso(7, 42, 1);
  }
  zen::testing::SoapPeer servicio_;
};

TEST_F(ContactEmail, TheAgendaRowFollowsOnlyAMailTheServiceAccepted) {
  // The first mail is refused with this reply.
  servicio_.reply("EnviarCorreo", "Buzón lleno");
  abre(42, 7, [&](frm_prospec_comunica& w) {
    medio(w, "EMAIL");
    EXPECT_EQ(w.txt_email.Text(), "lucia@correo.mx");
    // The agenda keeps this pipe; the data text drops it.
    driver_.type(w.txt_descripcion, "le esperamos | el lunes");
    driver_.expectBox("Falta Información...", forms::vbInformation);
    // The subject is asked for when it is empty.
    driver_.click(w.cmdAceptar);
    EXPECT_EQ(w.ActiveControl(), &w.txt_asunto);
    driver_.type(w.txt_asunto, "cita");
    EXPECT_EQ(w.txt_asunto.Text(), "CITA");

    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("Hubo Un Error al Enviar el Correo a la siguiente Dirección: LUCIA RAMOS SOTO|lucia@correo.mx "
                      "Buzón lleno",
                      forms::vbCritical);
    driver_.click(w.cmdAceptar);
    // A refused mail writes no agenda row.
    EXPECT_EQ(agendaManual(7), "(null)");
    EXPECT_EQ(w.txt_asunto.Text(), "CITA");

    servicio_.reply("EnviarCorreo", "OK");
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("Mensaje Enviado Con Éxito", forms::vbInformation);
    // The mail routine's own success box comes first, then the window's.
    driver_.expectBox("El Mensaje ha sido Enviado", forms::vbInformation);
    driver_.click(w.cmdAceptar);
  });
  ASSERT_EQ(servicio_.calls().size(), 2u);
  // The description without its pipe, ten empty fields, the user and the company's fields, then
  // thirteen separators, with no agent field.
  const std::string datos = "LE ESPERAMOS  EL LUNES" + std::string(10, '|') +
                            "USER1|AUTOMOTRIZ VELQUOR DEL BAJIO, S.A. DE C.V.|AV. JUAREZ|CENTRO|LEON|GUANAJUATO|37000|"
                            "4777123400|4777123401|www.velquormx" + std::string(13, '|');
  // The sender is a fixed support address rather than the user's, and the template is "DAA".
  EXPECT_EQ(servicio_.calls()[1].values,
            (std::vector<std::string>{"AUTOMOTRIZ VELQUOR DEL BAJIO, S.A. DE C.V.", "soporte@velquor.mx",
                                      "LUCIA RAMOS SOTO|lucia@correo.mx", "lucia@correo.mx", "CITA", datos, "USER1",
                                      "DAA", "3", "0"}));
  EXPECT_EQ(std::count(datos.begin(), datos.end(), '|'), 32);
  // Activity 6, order 2, with the pipe still in the description.
  EXPECT_EQ(agendaManual(7), "R|M|6|15/03/2024|15/03/2024|2|LE ESPERAMOS | EL LUNES");
  EXPECT_EQ(filas("g_bitacorapv"), 0) << "an e-mail is not logged";
}

TEST_F(ContactEmail, AnAddressIsCheckedWhenItsBoxIsLeft) {
  abre(42, 7, [&](frm_prospec_comunica& w) {
    medio(w, "EMAIL");
    // An address without a dot after its domain is refused, and the focus stays on the box until
    // ".mx" is appended.
    driver_.retype(w.txt_email, "lucia@correo");
    driver_.expectBox("La Dirección de correo no es válida\r(ejemplo@correo.com)", forms::vbCritical);
    driver_.focus(w.txt_asunto);
    EXPECT_EQ(w.ActiveControl(), &w.txt_email);
    driver_.type(w.txt_email, ".mx");
    driver_.focus(w.txt_asunto);
    EXPECT_EQ(w.ActiveControl(), &w.txt_asunto);
    // Escape closes without a word.
    ASSERT_TRUE(driver_.pressEscape(w));
  });
  EXPECT_TRUE(servicio_.calls().empty());
}

// The log of a party is read through its index on (ccliente, fecha).
TEST_F(ContactWindow, AProspectsLogIsReadThroughItsIndex) {
  // 30000 rows over 5000 keys, analysed so the planner's statistics match the table.
  exec("INSERT INTO g_bitacorapv (modulo, ccliente, nombre, fecha, usuario, medio, mensaje)"
       " SELECT 'D', 'P' || lpad((g % 5000)::text, 5, '0'), 'NOMBRE', TIMESTAMP '2024-01-01' + g * INTERVAL '1 hour',"
       " 'USER1', 'S', 'MENSAJE' FROM generate_series(1, 30000) g; ANALYZE g_bitacorapv");
  // The lookup on the log, with the key ClaveBitacora builds.
  db::Resultset plan = Publico::vg_Conexion->openResultset(
      "EXPLAIN SELECT * FROM g_bitacorapv WHERE Ccliente = $1 ORDER BY Fecha DESC",
      {frm_prospec_comunica::ClaveBitacora(12)});
  std::string texto;
  for (; !plan.eof(); plan.moveNext()) texto += plan.value(0).toString() + "\n";
  // The plan must name the (ccliente, fecha) index and contain no sequential scan.
  EXPECT_NE(texto.find("g_bitacorapv_ccliente_fecha"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("Seq Scan"), std::string::npos) << texto;
}

TEST(ContactLogKey, IsTheFolioAsFiveDigitsOrWhole) {
  // "P" and the folio padded to five digits; a longer folio is kept whole.
  EXPECT_EQ(frm_prospec_comunica::ClaveBitacora(42), "P00042");
  EXPECT_EQ(frm_prospec_comunica::ClaveBitacora(12), "P00012");
  EXPECT_EQ(frm_prospec_comunica::ClaveBitacora(123456), "P123456");
}

}  // namespace
