#pragma once
// What the two clients of the dealer group's gateway web service share (Kia_Interface,
// Hyu_Interface): the gateway's log id of the last successful call, the address of the service
// description, the one gateway call and the parameter strings of its calls.
//
// A gateway call reads the address again from the parameter row G 5 (an active row; a missing
// row leaves the address as it was, a row without text empties it), shows the busy pointer,
// makes a SOAP client from the description and calls Consulta with the interface name and the
// parameter string, in that order. A reply beginning "000" is a success whose text from its
// fifth character on is the gateway's log id; any other reply is a refusal whose text from its
// fifth character on is shown after "Ocurrió el siguiente Error: ". A missing address, a
// database or network failure, a fault: its box, and False. The pointer is normal again before
// any box shows and however the call ends.
#include <cstdint>
#include <string>
#include <string_view>

namespace services {

class InterfazGateway {
 public:
  // The gateway's log id, kept as the text the gateway sent. Reading converts it to a 32-bit
  // integer: an empty or non-numeric text raises vb::Error 13, one too large vb::Error 6.
  std::int32_t IDBitacora() const;
  void IDBitacora(std::int32_t id);

  // The address of the service description the next call starts from (read again by it).
  const std::string& Url() const { return url_; }
  void Url(std::string url) { url_ = std::move(url); }

  // The time limit of the two order-status members' answer (the connector's "Timeout");
  // connecting still gives up after the installation's wait (net::waitLimitMs()). The other
  // members keep the client's own limit.
  static constexpr long kTimeoutEstado = 30000;

 protected:
  InterfazGateway() = default;
  ~InterfazGateway() = default;

  // The box of a call that finds no address.
  static constexpr std::string_view kSinDireccion =
      "No está configurada la URL para el acceso al Web Service. Comuníquese con Informática";

  // One gateway call; `tiempoLimite` 0 leaves the client's own limit.
  bool Consulta(std::string_view interfaz, const std::string& parametros, long tiempoLimite = 0);
  // A call's parameter string: the values joined by "|" ("D1234|3KPA24AD5SE101001", "D1234|57|3").
  static std::string campos(const std::string& a, const std::string& b) { return a + "|" + b; }
  static std::string campos(const std::string& a, std::int32_t b, std::int16_t c) {
    return a + "|" + std::to_string(b) + "|" + std::to_string(c);
  }

  // Reads the address: row G 5, or with `ordenes` row G 10 (the Kia service-order interface).
  void Trae_Url(bool ordenes = false);

  std::string url_;
  std::string idBitacora_;
  std::string ultimaRespuesta_;  // the text the service returned to the last call
};

}  // namespace services
