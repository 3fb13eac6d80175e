/*
 * Implements the shared gateway call and the address and log-id accessors that both maker clients
 * use.
 */
#include "services/interfaz_gateway.h"

#include <exception>
#include <optional>

#include "core/aviso.h"
#include "core/mensaje_error.h"
#include "core/parametros.h"
#include "platform/forms/desktop.h"
#include "platform/forms/form.h"
#include "platform/net/soap.h"
#include "platform/vb/strings.h"
#include "platform/vb/variant.h"

namespace services {

std::int32_t InterfazGateway::IDBitacora() const { return vb::CLng(vb::Variant(idBitacora_)); }

// The id is stored as text, so a later read converts it back through IDBitacora.
void InterfazGateway::IDBitacora(std::int32_t id) { idBitacora_ = std::to_string(id); }

void InterfazGateway::Trae_Url(bool ordenes) {
  const std::optional<std::string> leida = ordenes ? Parametros::TraeUrlOrdenesKia() : Parametros::TraeUrlGateway();
  // No active row gives an empty optional, which keeps the address already held.
  if (leida) url_ = *leida;
}

bool InterfazGateway::Consulta(std::string_view interfaz, const std::string& parametros, long tiempoLimite) {
  try {
    std::string respuesta;
    {
      forms::Hourglass reloj;
      Trae_Url();
      // Without an address no client is made and the reply stays empty; the box waits until the
      // pointer is back.
      if (url_.empty()) {
        respuesta.clear();
      } else {
        const net::SoapClient cliente(url_, tiempoLimite);
        respuesta = cliente.call("Consulta", {std::string(interfaz), parametros});
        // Kept only when a call was actually made.
        ultimaRespuesta_ = respuesta;
      }
    }
    if (url_.empty()) {
      Publico::Aviso(kSinDireccion, forms::vbCritical);
      return false;
    }
    // "000", one character whatever it is, then the log id (or the refusal's description).
    const std::string resto = vb::Mid(respuesta, 5);
    if (vb::Left(respuesta, 3) == "000") {
      idBitacora_ = resto;
      return true;
    }
    Publico::Aviso("Ocurrió el siguiente Error: " + resto, forms::vbCritical);
    return false;
  } catch (const forms::EndOfProcess&) {
    throw;
  } catch (const std::exception& error) {
    core::MuestraErrorOcurrido(error);
    return false;
  }
}

}  // namespace services
