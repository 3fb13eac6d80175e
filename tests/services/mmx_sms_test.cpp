// The SMS gateway client against the gateway double on the loopback interface and the test
// database: the form posted by each command, the reading of the replies, the message list, the
// status texts, the failures of the way and the busy pointer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <iterator>
#include <optional>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"
#include "services/mmx_sms.h"
#include "tests/support/desk.h"
#include "tests/support/puertos_mudos.h"
#include "tests/support/sms_peer.h"
#include "tests/support/vb_error.h"

namespace {

using Fila = std::vector<std::string>;
using zen::testing::SmsPeer;

// Each command must be posted as a form with this content type.
constexpr const char* kFormulario = "application/x-www-form-urlencoded";

// The Session block is read into the MMX fields: Firma F-77, Cabecera VELQUOR and the totals 500,
// 120 and 380. `dentro` follows it inside body.
std::string sesion(const std::string& dentro) {
  return "<body><Session><Firma>F-77</Firma><Cabecera>VELQUOR</Cabecera><MensajesTotal>500</MensajesTotal>"
         "<MensajesUsados>120</MensajesUsados><MensajesDisponibles>380</MensajesDisponibles></Session>" +
         dentro + "</body>";
}

// The client with a time limit a test can wait for.
class SmsConLimite : public mmx_sms {
 public:
  // limite_ is set after the base constructor has already read the address, so only the wait is
  // changed. The failure tests then take 1 to 1.5 s.
  explicit SmsConLimite(long limiteMs) { limite_ = limiteMs; }
};

class ClienteSms : public zen::testing::Desk {
 protected:
  // Each test starts with the one service row pointing at the double.
  void SetUp() override {
    Desk::SetUp();
    direccion(pasarela_.url());
  }
  // Replaces the single service row. nullopt stores SQL NULL, which the client's constructor
  // rejects (see TheAddressIsReadOnceAtCreation).
  void direccion(const std::optional<std::string>& url) {
    Publico::vg_Conexion->execute("DELETE FROM g_smsservicios");
    Publico::vg_Conexion->execute(
        "INSERT INTO g_smsservicios (url, cuenta, usuario, clavesms) VALUES ($1, 'VELQUOR', 'ZEN', 'x')",
        {url ? vb::Variant(*url) : vb::Variant(vb::Null)});
  }
  // The cmd field of each request, in the order the double received them.
  std::vector<std::string> comandos() const {
    std::vector<std::string> r;
    for (const auto& p : pasarela_.requests()) r.push_back(p.form()["cmd"]);
    return r;
  }
  void punteroNormal() {
    ASSERT_FALSE(driver_.pointerHistory().empty());
    EXPECT_EQ(driver_.mousePointer(), 0);
  }

  SmsPeer pasarela_;
};

// The login ends twice: once by the explicit SessionExit and once when sms leaves its scope, as
// the expected command list shows.
TEST_F(ClienteSms, LogsInReadsTheSessionAndEndsTheLoginTwice) {
  pasarela_.reply("Login", sesion("<SetLogin><ConectionStatus><Num>8101</Num></ConectionStatus></SetLogin>"
                                  "<UsuarioInfo><MensajesUsados>120</MensajesUsados><MensajesTotal>500"
                                  "</MensajesTotal></UsuarioInfo>"));
  {
    mmx_sms sms;
    // SetLogin returns the Num inside ConectionStatus.
    EXPECT_EQ(sms.SetLogin("c", "u", "p"), "8101");
    punteroNormal();
    ASSERT_EQ(pasarela_.requests().size(), 1u);
    const auto peticion = pasarela_.requests()[0];
    EXPECT_EQ(peticion.body, "cmd=Login&Cliente=c&Usuario=u&Password=p");
    EXPECT_EQ(peticion.contentType, kFormulario);
    EXPECT_EQ(peticion.path, "/sms/gateway");
    EXPECT_EQ(sms.Client(), "c");
    EXPECT_EQ(sms.User(), "u");
    EXPECT_EQ(sms.password(), "p");
    EXPECT_EQ(sms.MMXFirma, "F-77");
    EXPECT_EQ(sms.MMXCabezera, "VELQUOR");
    EXPECT_EQ(sms.MMXTotalMensajes, "500");
    EXPECT_EQ(sms.MMXTotalUsados, "120");
    EXPECT_EQ(sms.MMXTotalPendientes, "380");
    // UserInformation reads from the UsuarioInfo block, and Session from the Session block.
    EXPECT_EQ(sms.UserInformation("MensajesTotal"), "500");
    EXPECT_EQ(sms.Session("Firma"), "F-77");
    EXPECT_EQ(sms.UltimoError().Number, 0) << "a login accepted records nothing";

    // SessionExit returns an empty value and does not overwrite the last reply data.
    const std::string antes = sms.MMXDataResult;
    EXPECT_TRUE(sms.SessionExit().isEmpty());
    EXPECT_EQ(sms.MMXDataResult, antes) << "the end of the login reads nothing";
  }
  EXPECT_EQ(comandos(), (std::vector<std::string>{"Login", "SessionExit", "SessionExit"}));
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(ClienteSms, TheRepliesOfALoginAsATable) {
  struct Caso {
    std::string nombre;
    std::string respuesta;
    std::string estado;
    std::string firma;
    mmx_sms::ErrorSMS error;  // Number 0: nothing recorded
  } casos[] = {
      {"conectado sin sesión", "<body><SetLogin><ConectionStatus><Num>8101</Num></ConectionStatus></SetLogin></body>",
       "8101", "", {}},
      {"clave incorrecta",
       sesion("<SetLogin><ConectionStatus><Num>8104</Num></ConectionStatus><Login><Num>8104</Num>"
              "<Desc>La clave es incorrecta</Desc></Login></SetLogin>"),
       "8104", "F-77", {8104, "MMX Class V10", "La clave es incorrecta", ""}},
      {"el estado dos veces: el segundo",
       "<body><SetLogin><ConectionStatus><Num>8104</Num></ConectionStatus><ConectionStatus><Num>8101</Num>"
       "</ConectionStatus></SetLogin></body>",
       "8101", "", {}},
      {"saltos marcados", "<body><SetLogin><ConectionStatus><Num>8101</Num></ConectionStatus></SetLogin>"
                          "<Session><Firma>A<XMLNewLine>B</Firma></Session></body>",
       "8101", "A\nB", {}},  // a line break, as XML reads every line end
  };
  // Not const, because a case expecting an error gets its HelpFile filled in below.
  for (Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    pasarela_.reply("Login", c.respuesta);
    mmx_sms sms;
    EXPECT_EQ(sms.SetLogin("VELQUOR", "ZEN", "x"), c.estado);
    EXPECT_EQ(sms.MMXFirma, c.firma);
    // OutPutData keeps the raw reply, with each "<XMLNewLine>" marker turned into CR LF.
    EXPECT_EQ(sms.OutPutData, vb::Replace(c.respuesta, "<XMLNewLine>", "\r\n"));
    // For 8104 the HelpFile is the gateway URL followed by "?errDescription=8104".
    if (c.error.Number != 0) c.error.HelpFile = pasarela_.url() + "?errDescription=" + std::to_string(c.error.Number);
    EXPECT_EQ(sms.UltimoError().Number, c.error.Number);
    EXPECT_EQ(sms.UltimoError().Source, c.error.Source);
    EXPECT_EQ(sms.UltimoError().Description, c.error.Description);
    EXPECT_EQ(sms.UltimoError().HelpFile, c.error.HelpFile);
    punteroNormal();
  }
}

TEST_F(ClienteSms, AMessageReachesTheGatewayWholeAndItsStatusIsReturned) {
  pasarela_.reply("sendSMS", sesion("<Envio><Result><Num>8107</Num></Result><Resultados><Item0><Num>8006</Num>"
                                    "<Desc>El número no es móvil</Desc></Item0></Resultados></Envio>"));
  mmx_sms sms;
  // Percent, ampersand, equals, plus, quotes and CR LF all come back identical after the double
  // decodes the form, so the client must encode the fields.
  const std::string mensaje = "Hola Ana: 50% de descuento & envío=gratis + 1 año; ¿\"Sí\"? a-b*c\\d.\r\nAdiós";
  EXPECT_EQ(sms.sendSMS("4771234567", mensaje, "YYYY-MM-DD", "HH:MM"), "8107");
  const auto campos = pasarela_.requests().at(0).form();
  EXPECT_EQ(campos.at("cmd"), "sendSMS");
  EXPECT_EQ(campos.at("Destino"), "4771234567");
  EXPECT_EQ(campos.at("Mensaje"), mensaje);
  EXPECT_EQ(campos.at("Fecha"), "YYYY-MM-DD");
  EXPECT_EQ(campos.at("Hora"), "HH:MM");
  EXPECT_EQ(campos.size(), 5u);
  // Envio reads the Num of the named block. The first item under Resultados (8006) also becomes
  // the recorded error, with its Desc.
  EXPECT_EQ(sms.Envio("Result"), "8107");
  EXPECT_EQ(sms.Envio("Resultados"), "8006");
  EXPECT_EQ(sms.UltimoError().Number, 8006);
  EXPECT_EQ(sms.UltimoError().Description, "El número no es móvil");
  punteroNormal();

  // The status is converted to a number, so a Num like "Enviado" raises TypeMismatch.
  pasarela_.reply("sendSMS", sesion("<Envio><Result><Num>Enviado</Num></Result></Envio>"));
  EXPECT_VB_ERROR((void)sms.sendSMS("4771234567", "x", "", ""), vb::ErrorNumber::TypeMismatch);
  punteroNormal();
}

TEST_F(ClienteSms, AFailedRequestAnswersItsStateAndNoStatusIsANumber) {
  std::string muerto;
  {
    SmsPeer efimero;
    muerto = efimero.url();
  }
  const zen::testing::PuertoMudo mudo;
  const std::string mudoUrl = "http://" + mudo.direccion() + "/sms/gateway";
  // An empty URL, a closed port and a silent port all fail before any reply can be read.
  struct Caso {
    std::string nombre;
    std::optional<std::string> url;
    std::string razon;  // the start of what "<Estado>" holds
  } casos[] = {
      {"sin dirección", "", "<Estado>"},
      {"puerto cerrado", muerto, "<Estado>No se pudo comunicar con " + muerto},
      {"pasarela muda", mudoUrl, "<Estado>No hubo respuesta de " + mudoUrl + " en 1500 ms"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    direccion(c.url);
    SmsConLimite sms(1500);
    sms.OutPutData = "anterior";
    EXPECT_VB_ERROR((void)sms.SetLogin("c", "u", "p"), vb::ErrorNumber::TypeMismatch);
    // rfind with position 0 checks a prefix: MMXDataResult starts with "<Estado>" and the reason.
    EXPECT_EQ(sms.MMXDataResult.rfind(c.razon, 0), 0u) << sms.MMXDataResult;
    // The closing tag is written with a backslash, `<\Estado>`, which is 9 characters.
    EXPECT_EQ(sms.MMXDataResult.substr(sms.MMXDataResult.size() - 9), "<\\Estado>");
    // The password is "p", so "p<" would mean it appears right before a tag in the reason.
    EXPECT_EQ(sms.MMXDataResult.find("p<"), std::string::npos) << "no password in the reason";
    EXPECT_EQ(sms.MMXFirma, "No se encontro el elemento");
    // A failed request leaves OutPutData as it was.
    EXPECT_EQ(sms.OutPutData, "anterior");
    punteroNormal();
  }
  EXPECT_TRUE(pasarela_.requests().empty());
}

// The double sleeps 4 s while the client waits only 1 s.
TEST_F(ClienteSms, ALateReplyIsAFailedRequest) {
  pasarela_.reply("Login", "!sleep 4\n<body/>");
  SmsConLimite sms(1000);
  EXPECT_VB_ERROR((void)sms.SetLogin("c", "u", "p"), vb::ErrorNumber::TypeMismatch);
  EXPECT_EQ(sms.MMXDataResult.rfind("<Estado>No hubo respuesta de " + pasarela_.url(), 0), 0u) << sms.MMXDataResult;
  punteroNormal();
}

TEST_F(ClienteSms, TheAddressIsReadOnceAtCreation) {
  direccion(std::nullopt);
  // A NULL address fails the construction itself.
  EXPECT_VB_ERROR(mmx_sms ninguno, vb::ErrorNumber::InvalidUseOfNull);

  direccion(pasarela_.url());
  auto sms = std::make_unique<mmx_sms>();
  // The address changes only after creation, yet SessionExit still reaches the double. The count
  // is taken before the destructor's own SessionExit.
  direccion("http://127.0.0.1:1/otra");
  sms->SessionExit();
  EXPECT_EQ(pasarela_.requests().size(), 1u) << "a later change reaches only a new object";

  Publico::vg_Conexion->execute("DELETE FROM g_smsservicios");
  // With no row the construction succeeds, but the exchange that follows raises TypeMismatch.
  mmx_sms sinFila;  // no row: every exchange fails
  EXPECT_VB_ERROR((void)sinFila.sendSMS("1", "x", "", ""), vb::ErrorNumber::TypeMismatch);
}

TEST_F(ClienteSms, AListOfMessages) {
  const std::string enviados =
      "<Enviados><id>1</id><tipo>S</tipo><cliente>VELQUOR</cliente><usuario>ZEN</usuario><celular>477</celular>"
      "<mensaje>Hola</mensaje><fecha>2024-05-01</fecha><hora>10:00</hora><contacto>ANA</contacto><grupo>G</grupo>"
      "<subgrupo>S</subgrupo></Enviados>"
      "<Enviados><id>2</id><mensaje>uno</mensaje><mensaje>dos</mensaje></Enviados>"
      "<Enviados><id>3</id></Enviados>";
  pasarela_.reply("ReadSMS", "<body><ReadResult><Result><Num>8115</Num></Result></ReadResult><MsgList>" + enviados +
                                 "</MsgList></body>");
  mmx_sms sms;
  // Each argument becomes a form field, in the order shown in the expected body.
  EXPECT_EQ(sms.ReadSMS("Enviados", 1, 50, vb::Variant("fecha"), vb::Variant("desc")), "8115");
  EXPECT_EQ(pasarela_.requests().at(0).body, "cmd=ReadSMS&view=Enviados&limit1=1&limit2=50&orderby=fecha&order=desc");
  // The list count is the number of rows (3). The column count is the last column index (10 for 11
  // names). SMSList(0) gives the names and SMSList(i) the i-th message.
  EXPECT_EQ(sms.SMSListCount(), 3);
  EXPECT_EQ(sms.SMSColumnsCount, 10);
  EXPECT_EQ(sms.SMSList(0), (Fila{"id", "tipo", "cliente", "usuario", "celular", "mensaje", "fecha", "hora",
                                   "contacto", "grupo", "subgrupo"}));
  EXPECT_EQ(sms.SMSList(1), (Fila{"1", "S", "VELQUOR", "ZEN", "477", "Hola", "2024-05-01", "10:00", "ANA", "G", "S"}));
  EXPECT_EQ(sms.SMSList(2)[5], "dos") << "an element twice: the second";
  // A missing element yields a text naming it, followed by the row's remaining XML up to its
  // closing tag.
  EXPECT_EQ(sms.SMSList(2)[8], "No se encontro el \r\nElemento 'contacto' en:\r\n<id>2</id><mensaje>uno</mensaje>"
                               "<mensaje>dos</mensaje></Enviados>");
  // Valid rows run from 0 to the count (3). Anything outside raises SubscriptOutOfRange.
  EXPECT_VB_ERROR((void)sms.SMSList(4), vb::ErrorNumber::SubscriptOutOfRange);
  EXPECT_VB_ERROR((void)sms.SMSList(-1), vb::ErrorNumber::SubscriptOutOfRange);

  // Rows of another view name: no list.
  pasarela_.reply("ReadSMS", "<body><ReadResult><Result><Num>8013</Num><Desc>No hay mensajes enviados</Desc></Result>"
                             "</ReadResult><MsgList><Otros><id>1</id></Otros></MsgList></body>");
  // Rows not named as the requested view give counts of -1 and a single "No hay Filas" row at 0.
  // The Result's Num and Desc become the recorded error.
  EXPECT_EQ(sms.ReadSMS("Otros", 0, 10, vb::Variant("id"), vb::Variant("asc")), "8013");
  EXPECT_EQ(sms.SMSListCount(), -1);
  EXPECT_EQ(sms.SMSColumnsCount, -1);
  EXPECT_EQ(sms.SMSList(0), Fila{"No hay Filas"});
  EXPECT_VB_ERROR((void)sms.SMSList(1), vb::ErrorNumber::SubscriptOutOfRange);
  EXPECT_EQ(sms.UltimoError().Number, 8013);
  punteroNormal();
}

TEST(ErrorSms, TheTextOfEachCode) {
  struct Caso {
    std::string codigo;
    std::string texto;
  } casos[] = {
      {"8003", "El usuario no existe"},
      {"8004", "El usuario no existe"},
      {"8103", "El usuario no existe"},
      {"8011", "No hay mensajes entrantes"},
      {"8015", "No hay mensajes entrantes"},
      {"8101", "Conectado"},
      {"8105", "Conectado a la pasarela SMS"},
      {"8119", "El número es nacional"},
      {"8110", "8110 : Error Desconocido"},
      {"", " : Error Desconocido"},
      {" 8101", " 8101 : Error Desconocido"},
  };
  // Several codes share one text. Any unknown code, the empty one or one with a leading space,
  // gives itself followed by " : Error Desconocido", untrimmed.
  for (const Caso& c : casos) EXPECT_EQ(mmx_sms::Error_SMS(c.codigo), c.texto) << "'" << c.codigo << "'";
}

}  // namespace
