/*
 * Joins the adapters' IPv4 addresses into one text, each address cut at its first NUL.
 */
#include "core/ip_config.h"

#include <algorithm>

#include "platform/os/os.h"

namespace IpConfig {

std::string QuitaNulo(std::string_view texto) {
  const auto nul = texto.find('\0');
  return std::string(nul == std::string_view::npos ? texto : texto.substr(0, nul));
}

std::string TraeDireccionesIP(std::string_view separador, const std::vector<std::string>& adaptadores) {
  std::string texto;
  for (const std::string& direccion : adaptadores) {
    if (texto == "0.0.0.0+") texto.clear();
    texto += QuitaNulo(direccion);
    texto += separador;
  }
  if (!texto.empty()) texto.erase(texto.size() - std::min(texto.size(), separador.size()));
  return texto;
}

std::string TraeDireccionesIP(std::string_view separador) {
  return TraeDireccionesIP(separador, os::adapterAddresses());
}

}  // namespace IpConfig
