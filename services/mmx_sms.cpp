/*
 * Sends every request to the SMS gateway the same way, used by SetLogin, sendSMS and ReadSMS:
 * CodificaURL builds the form text and EnviaPost posts it. The XML written back is kept in
 * MMXDataResult, and LeeSesion refreshes the session fields from it. The status at a fixed path is
 * then compared with the expected code; when it differs, RegistraError fills the error record.
 * ReadSMS also cuts out the MsgList element and rebuilds the message table (columnas_, lista_,
 * filas_), which ListaVacia resets first. Session, UserInformation and Envio read MMXDataResult,
 * so they answer from the last of those three calls.
 */
#include "services/mmx_sms.h"

#include <array>
#include <utility>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/forms/desktop.h"
#include "platform/net/error.h"
#include "platform/net/xml.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"

namespace {

constexpr std::string_view kNoEncontrado = "No se encontro el elemento";
// The eleven tags read from each message, in the order of each row of lista_; row 0 of a filled
// list holds these names themselves.
constexpr std::array<std::string_view, 11> kColumnas = {"id",    "tipo",  "cliente",  "usuario", "celular", "mensaje",
                                                        "fecha", "hora",  "contacto", "grupo",   "subgrupo"};
// The tags that can wrap each message inside MsgList; LlenaListaSMS splits on the first of them,
// in this order, that appears.
constexpr std::array<std::string_view, 4> kVistas = {"Enviados", "Eliminados", "Pendientes", "Entrantes"};

// A form value percent-encoded by the gateway's own table; a line break (CR LF, or CR alone)
// goes as "%0D%0A". Other characters, accented letters included, go as they are.
std::string CodificaURL(std::string_view texto) {
  std::string r;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    switch (c) {
      case '%': r += "%25"; break;
      case '\r':
        r += "%0D%0A";
        // The LF after a CR is skipped, so CR LF gives one "%0D%0A"; a lone LF has no case and is
        // copied. Example: "a b\r\nc" gives "a%20b%0D%0Ac".
        if (i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        break;
      case ',': r += "%2C"; break;
      case ' ': r += "%20"; break;
      case '=': r += "%3D"; break;
      case '"': r += "%22"; break;
      case '\'': r += "%27"; break;
      case ';': r += "%3B"; break;
      case ':': r += "%3A"; break;
      case '?': r += "%3F"; break;
      case '&': r += "%26"; break;
      case '-': r += "%2D"; break;
      case '+': r += "%2B"; break;
      case '*': r += "%2A"; break;
      case '\\': r += "%5C"; break;
      case '.': r += "%2E"; break;
      default: r += c;
    }
  }
  return r;
}

// A status compared as a number: a text that is none raises vb::Error 13.
double ComoNumero(const std::string& estado) { return vb::Variant(estado).toDouble(); }

}  // namespace

mmx_sms::mmx_sms() {
  db::Resultset rs =
      Publico::vg_Conexion->openResultset("SELECT URL FROM g_smsservicios ", {}, db::CursorType::ForwardOnly);
  if (!rs.eof()) url_ = rs.value("Url").toString();
  rs.close();
  // Sets up the empty list, so SMSList(0) and SMSListCount answer before any ReadSMS.
  ListaVacia();
}

mmx_sms::~mmx_sms() {
  try {
    EnviaPost("cmd=SessionExit");
  } catch (...) {
    // The login ends with the gateway's own time-out.
  }
}

std::string mmx_sms::EnviaPost(const std::string& forma) {
  forms::Hourglass reloj;
  try {
    const net::Response r =
        net::post(url_, forma, {{"Content-Type", "application/x-www-form-urlencoded"}}, limite_);
    // Set before the parse, so OutPutData keeps the reply's text even when it is not XML.
    OutPutData = vb::Replace(r.body, "<XMLNewLine>", "\r\n");
    net::XmlDocument documento;
    documento.load(OutPutData);
    // The caller gets the document written out again, not the raw body; ExtraeEtiqueta and XMLRead
    // then work on that form.
    return documento.xml();
  } catch (const net::Error& e) {
    // Only net::Error becomes this text; any other exception from the post or the parse reaches
    // the caller.
    return "<Estado>" + std::string(e.what()) + "<\\Estado>";
  }
}

void mmx_sms::LeeSesion(const std::string& respuesta) {
  // Runs on each login, send and list reply, so a reply without a Session element overwrites all
  // five fields with what XMLRead gives for a missing path.
  MMXFirma = XMLRead("/body/Session/Firma", respuesta);
  MMXCabezera = XMLRead("/body/Session/Cabecera", respuesta);
  MMXTotalMensajes = XMLRead("/body/Session/MensajesTotal", respuesta);
  MMXTotalUsados = XMLRead("/body/Session/MensajesUsados", respuesta);
  MMXTotalPendientes = XMLRead("/body/Session/MensajesDisponibles", respuesta);
}

void mmx_sms::RegistraError(const std::string& ruta) {
  // ruta ends with "/", so "Num" and "Desc" complete it: "/body/SetLogin/Login/" reads
  // "/body/SetLogin/Login/Num".
  const std::string numero = XMLRead(ruta + "Num", MMXDataResult);
  // Reset first, so no field of an earlier refusal survives into this one.
  error_ = ErrorSMS{};
  try {
    error_.Number = vb::Variant(numero).toLong();
  } catch (const vb::Error&) {
    // A number that is none stays 0; the rest of the record is still written.
  }
  error_.Source = "MMX Class V10";
  error_.Description = XMLRead(ruta + "Desc", MMXDataResult);
  // Built from the number's text as read, even when it did not convert and Number stayed 0.
  error_.HelpFile = url_ + "?errDescription=" + numero;
}

std::string mmx_sms::SetLogin(const std::string& strClient, const std::string& strUser,
                              const std::string& strPassword) {
  forms::Hourglass reloj;
  // Kept before the post, so Client, User and password report these values even when the login is
  // refused.
  client_ = strClient;
  user_ = strUser;
  password_ = strPassword;
  peticion_ = "cmd=Login&Cliente=" + CodificaURL(client_) + "&Usuario=" + CodificaURL(user_) +
              "&Password=" + CodificaURL(password_);
  respuesta_ = EnviaPost(peticion_);
  MMXDataResult = respuesta_;
  LeeSesion(MMXDataResult);
  const std::string estado = XMLRead("/body/SetLogin/ConectionStatus/Num", MMXDataResult);
  // MMXDataResult and the session fields are already updated here; a status that is not a number
  // throws in ComoNumero, and the error record keeps its earlier content. Example: "8104" differs
  // from 8101, so the record takes 8104 and its description, and "8104" is still returned.
  if (ComoNumero(estado) != 8101) RegistraError("/body/SetLogin/Login/");
  return estado;
}

std::string mmx_sms::sendSMS(const std::string& MMXDestino, const std::string& MMXMensaje,
                             const std::string& MMXFecha, const std::string& MMXHora) {
  peticion_ = "cmd=sendSMS&Destino=" + CodificaURL(MMXDestino) + "&Mensaje=" + CodificaURL(MMXMensaje) +
              "&Fecha=" + CodificaURL(MMXFecha) + "&Hora=" + CodificaURL(MMXHora);
  respuesta_ = EnviaPost(peticion_);
  MMXDataResult = respuesta_;
  LeeSesion(MMXDataResult);
  const std::string estado = XMLRead("/body/Envio/Result/Num", MMXDataResult);
  // Only the first destination's result (Item0) fills the error record.
  if (ComoNumero(estado) != 8106) RegistraError("/body/Envio/Resultados/Item0/");
  return estado;
}

std::string mmx_sms::ReadSMS(const std::string& SMSType, std::int32_t Limit1, std::int32_t Limit2,
                             const vb::Variant& SMSOrderBy, const vb::Variant& SMSOrder) {
  peticion_ = "cmd=ReadSMS&view=" + CodificaURL(SMSType) + "&limit1=" + std::to_string(Limit1) +
              "&limit2=" + std::to_string(Limit2) + "&orderby=" + CodificaURL(SMSOrderBy.toString()) +
              "&order=" + CodificaURL(SMSOrder.toString());
  respuesta_ = EnviaPost(peticion_);
  MMXDataResult = respuesta_;
  // The list is rebuilt before the status is checked, so it is replaced even when the status is a
  // refusal or not a number.
  const std::string lista = ExtraeEtiqueta("MsgList", respuesta_);
  LeeSesion(MMXDataResult);
  LlenaListaSMS(lista);
  const std::string estado = XMLRead("/body/ReadResult/Result/Num", respuesta_);
  if (ComoNumero(estado) != 8115) RegistraError("/body/ReadResult/Result/");
  return estado;
}

std::string mmx_sms::ExtraeEtiqueta(std::string_view etiqueta, const std::string& texto) {
  const std::string abre = "<" + std::string(etiqueta) + ">";
  const std::string cierra = "</" + std::string(etiqueta) + ">";
  const std::size_t inicio = texto.find(abre);
  // Empty when the tag is missing or nothing follows it; a self-closing "<MsgList/>" does not
  // match this text and also gives empty.
  if (inicio == std::string::npos || inicio + abre.size() >= texto.size()) return {};
  std::string contenido = texto.substr(inicio + abre.size());
  const std::size_t fin = contenido.find(cierra);
  if (fin != std::string::npos) contenido.resize(fin);
  // Without a closing tag, everything after the opening one is kept. Example:
  // "<b><MsgList>x</MsgList></b>" gives "<MsgList>x</MsgList>".
  return abre + contenido + cierra;
}

void mmx_sms::ListaVacia() {
  columnas_ = {"No hay Columnas"};
  lista_ = {{"No hay Filas"}};
  filas_ = -1;
  SMSColumnsCount = -1;
}

void mmx_sms::LlenaListaSMS(const std::string& lista) {
  // Each early return below leaves this empty state, so a reply with no MsgList, no content or no
  // known view reads as no list.
  ListaVacia();
  if (lista.empty()) return;
  const std::vector<std::string> trozos = vb::Split(lista, "<MsgList>");
  if (trozos.size() < 2) return;
  std::string contenido = trozos[1];
  const std::size_t fin = contenido.find("</MsgList>");
  if (fin != std::string::npos) contenido.resize(fin);
  if (contenido.empty()) return;

  std::string_view vista;
  for (std::string_view v : kVistas)
    if (contenido.find("<" + std::string(v) + ">") != std::string::npos) {
      vista = v;
      break;
    }
  if (vista.empty()) return;

  // The loop starts at piece 1, skipping the text before the first message tag; two "<Enviados>"
  // tags give three pieces, two rows and filas_ 2.
  const std::vector<std::string> mensajes = vb::Split(contenido, "<" + std::string(vista) + ">");
  columnas_.assign(kColumnas.begin(), kColumnas.end());
  lista_.assign(1, columnas_);
  for (std::size_t r = 1; r < mensajes.size(); ++r) {
    std::vector<std::string> fila;
    // A missing tag puts LeeElemento's "No se encontro el" text in that cell rather than an empty
    // value.
    for (std::string_view columna : kColumnas) fila.push_back(LeeElemento(std::string(columna), mensajes[r]));
    lista_.push_back(std::move(fila));
  }
  filas_ = static_cast<std::int16_t>(mensajes.size() - 1);
  SMSColumnsCount = 10;
}

std::string mmx_sms::LeeElemento(const std::string& columna, const std::string& mensaje) {
  if (columna == "?") return mensaje;
  const std::string abre = "<" + columna + ">";
  // The last opening tag of that name is used. Example: "<id>5</id><tipo>1</tipo>" read for "id"
  // gives "5"; "?" returns the whole piece.
  const std::size_t ultima = mensaje.rfind(abre);
  if (ultima == std::string::npos)
    return "No se encontro el \r\nElemento '" + columna + "' en:\r\n" + mensaje;
  std::string valor = mensaje.substr(ultima + abre.size());
  const std::size_t fin = valor.find("</" + columna + ">");
  if (fin != std::string::npos) valor.resize(fin);
  return valor;
}

std::vector<std::string> mmx_sms::SMSList(std::int16_t IntIndex) const {
  // Row 0 is the header (or "No hay Filas"), so valid indexes run from 0 to SMSListCount, or are
  // only 0 while no list is held.
  if (IntIndex < 0 || static_cast<std::size_t>(IntIndex) >= lista_.size())
    throw vb::Error(vb::ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
  return lista_[static_cast<std::size_t>(IntIndex)];
}

std::string mmx_sms::Session(const std::string& SessionVar) const {
  return XMLRead("/body/Session/" + SessionVar, MMXDataResult);
}

std::string mmx_sms::UserInformation(const std::string& UserInformationVar) const {
  return XMLRead("/body/UsuarioInfo/" + UserInformationVar, MMXDataResult);
}

std::string mmx_sms::Envio(const std::string& SendInformationVar) const {
  std::string nombre = SendInformationVar;
  if (nombre == "Resultados") nombre += "/Item0/Num";
  if (nombre == "Result") nombre += "/Num";
  return XMLRead("/body/Envio/" + nombre, MMXDataResult);
}

vb::Variant mmx_sms::SessionExit() {
  peticion_ = "cmd=SessionExit";
  // Only respuesta_ changes; MMXDataResult, the session fields and the error record stay as the
  // last login, send or list left them.
  respuesta_ = EnviaPost(peticion_);
  return {};
}

std::string mmx_sms::XMLRead(const std::string& xmlPath, const vb::Variant& XMLData) {
  net::XmlDocument documento;
  // The text is parsed anew on every call; nothing is kept between reads.
  documento.load(XMLData.toString());
  return documento.lastText(xmlPath).value_or(std::string(kNoEncontrado));
}

std::string mmx_sms::Error_SMS(const std::string& codigo) {
  static const std::pair<std::string_view, std::string_view> kTextos[] = {
      {"8001", "La Sesión no esta iniciada"},
      {"8002", "El cliente no existe"},
      {"8003", "El usuario no existe"},
      {"8004", "El usuario no existe"},
      {"8005", "La sesión ha expirado"},
      {"8006", "El número no es móvil"},
      {"8007", "El número no es válido"},
      {"8008", "El número es extranjero"},
      {"8009", "El número es nacional"},
      {"8010", "Su saldo esta agotado"},
      {"8011", "No hay mensajes entrantes"},
      {"8012", "No hay mensajes pendientes"},
      {"8013", "No hay mensajes enviados"},
      {"8014", "No hay mensajes eliminados"},
      {"8015", "No hay mensajes entrantes"},
      {"8016", "El campo celular esta vacío"},
      {"8017", "Error de conexión"},
      {"8100", "no Conectado"},
      {"8101", "Conectado"},
      {"8102", "El cliente no existe"},
      {"8103", "El usuario no existe"},
      {"8104", "La clave es incorrecta"},
      {"8105", "Conectado a la pasarela SMS"},
      {"8106", "Enviados Correctamente"},
      {"8107", "Algunos mensajes no se enviaron"},
      {"8108", "Todos los mensajes no se enviaron"},
      {"8109", "Error de conexión"},
      {"8119", "El número es nacional"},  // as the gateway's table has it; 8110 is unknown
      {"8111", "El número es internacional"},
      {"8112", "El número es fijo"},
      {"8113", "El número no es válido"},
      {"8114", "Saldo Agotado"},
      {"8115", "Descargado Correctamente"},
  };
  // A linear scan comparing exact text, so "08101" or " 8101" fall through to the unknown text.
  for (const auto& [clave, texto] : kTextos)
    if (codigo == clave) return std::string(texto);
  return codigo + " : Error Desconocido";
}
