#pragma once
// The signed-in desk of a Kia dealer with the makers' gateway on the loopback SOAP server:
// branch 3 lies in warehouse 7, whose dealer code is D1234, and the active parameter row G 5
// holds the gateway's address.
#include <string>
#include <vector>

#include "tests/support/desk.h"
#include "tests/support/soap_peer.h"

namespace zen::testing {

class Gateway : public Desk {
 protected:
  void SetUp() override {
    Desk::SetUp();
    almacen({.clave = 7, .localizacion = "SILAO", .dealercode = "D1234"});
    sucursal({.clave = 3, .descrip = "AUTOMOTRIZ VELQUOR SILAO", .depcia = 7});
    parametro({.modulo = "G", .numero = 5, .valtext = servicio_.gatewayUrl()});
  }

  // The gateway calls received, each as the interface name and the parameter string.
  std::vector<std::vector<std::string>> llamadas() const {
    std::vector<std::vector<std::string>> r;
    for (const auto& c : servicio_.calls())
      if (c.operation == "Consulta") r.push_back(c.values);
    return r;
  }

  SoapPeer servicio_;
};

}  // namespace zen::testing
