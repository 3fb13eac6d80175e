// The company web service: e-mail and the SAT registry check of an RFC.
#include "core/aviso.h"
#include "core/g_rfcexc.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/parametros.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/forms/desktop.h"
#include "platform/forms/msgbox.h"
#include "platform/net/soap.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"

namespace Publico {
namespace {

// The address of the service's description: urlcfd of the cashiers' first row, trimmed; empty
// when the table has no row.
std::string DireccionServicio() {
  // Only urlcfd is read, from the row with the lowest numope.
  db::Resultset rs = vg_Conexion->openResultset("SELECT urlcfd, enviocfd FROM c_numope ORDER BY numope LIMIT 1", {},
                                                db::CursorType::ForwardOnly);
  if (rs.eof()) return {};
  return vb::Trim(ValidaNulo(rs.value("urlcfd")));
}

void Critico(const std::string& texto) { Aviso(texto, forms::vbCritical); }

// kAlfabeto and kLlave are read as parallel tables: a character found at a position in the first
// is replaced by the character at the same position in the second.
constexpr std::string_view kAlfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZ9876543210";
constexpr std::string_view kLlave = "MVKPLDR8362MVKPLDR8362MVKPLDR8362MVKPLDR8362";

}  // namespace

std::string GeneraToken(std::string& texto) {
  // The caller's text is upper-cased in place, so the caller sees the change.
  texto = vb::UCase(texto);
  // More than 255 characters raises an overflow error before any character is mapped.
  if (texto.size() > 255) throw vb::Error(vb::ErrorNumber::Overflow, "Desbordamiento");
  std::string token;
  token.reserve(texto.size());
  for (char c : texto) {
    const auto posicion = kAlfabeto.find(c);
    // A character outside kAlfabeto, such as a space or a dash, raises an invalid-call error, so
    // no partial token is ever returned.
    if (posicion == std::string_view::npos)
      throw vb::Error(vb::ErrorNumber::InvalidCall, "Llamada a procedimiento o argumento no válido");
    token += kLlave[posicion];
  }
  return token;
}

bool EnviaCorreo(const std::string& nombreRemitente, const std::string& correoRemitente,
                 const std::string& destinatario, const std::string& correoDestinatario, const std::string& asunto,
                 const std::string& datos, const std::string& usuario, const std::string& plantilla,
                 std::int16_t empresa, std::int16_t opcion) {
  std::string respuesta;
  try {
    // The hourglass lives only as long as the try block, so it is gone before any message box is
    // shown.
    forms::Hourglass reloj;
    const std::string direccion = DireccionServicio();
    net::SoapClient cliente(direccion);
    respuesta = cliente.call("EnviarCorreo", {nombreRemitente, correoRemitente, destinatario, correoDestinatario,
                                              asunto, datos, usuario, plantilla, std::to_string(empresa),
                                              std::to_string(opcion)});
  } catch (const std::exception& e) {
    core::MuestraErrorOcurrido(e);
    return false;
  }
  // The reply is compared without regard to case. Any reply other than OK is shown with the
  // recipient, and the mail counts as not sent.
  if (vb::UCase(respuesta) == "OK") return true;
  Critico("Hubo Un Error al Enviar el Correo a la siguiente Dirección: " + destinatario + " " + respuesta);
  return false;
}

bool ValidaRfcSAT(std::string& rfc) {
  try {
    g_RfcExc excepcion;
    // An exception entry for the RFC that is still valid on the server's date skips the service.
    // So does the parameter that turns SAT validation off.
    if (excepcion.Trae(rfc) && excepcion.Vigencia >= vg_FechaServidor) return true;
    if (Parametros::ValidacionSATApagada()) return true;

    std::string respuesta;
    bool sinDireccion = false;
    {
      forms::Hourglass reloj;
      const std::string direccion = DireccionServicio();
      // Dashes are removed from the caller's RFC. It stays changed whatever the outcome.
      rfc = vb::Replace(rfc, "-", "");
      sinDireccion = direccion.empty();
      if (!sinDireccion) {
        net::SoapClient cliente(direccion);
        // An RFC that holds '&' is sent with an empty token, because GeneraToken would refuse that
        // character. In every other case GeneraToken also upper-cases rfc before it is sent.
        const std::string token = rfc.find('&') == std::string::npos ? GeneraToken(rfc) : std::string();
        respuesta = cliente.call("RfcExiste", {token, rfc});
      }
    }
    if (sinDireccion) {
      Critico("No está configurada la URL para el acceso al Web Service. Comuníquese con Informática");
      return false;
    }
    // Only the text after the first '|' is compared, or the whole reply when it has none. So
    // "x|EXISTE" and "EXISTE" pass, while "EXISTE|x" fails.
    const auto separador = respuesta.find('|');
    if ((separador == std::string::npos ? respuesta : respuesta.substr(separador + 1)) == "EXISTE") return true;
    Critico("El RFC: " + rfc + " No está Inscrito en el SAT. Favor de Verificar");
    return false;
  } catch (const std::exception& e) {
    core::MuestraErrorOcurrido(e);
    return false;
  }
}

}  // namespace Publico
