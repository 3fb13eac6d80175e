#pragma once
// The workstation's IPv4 addresses, kept in the audit records.
#include <string>
#include <string_view>
#include <vector>

namespace IpConfig {

// The adapters' IPv4 addresses joined by `separador`. An adapter without an address
// ("0.0.0.0") that comes first is dropped as soon as another adapter follows, when the
// separator is "+".
std::string TraeDireccionesIP(std::string_view separador);
// The same over a given list of adapter addresses, in the order the system reports them.
std::string TraeDireccionesIP(std::string_view separador, const std::vector<std::string>& adaptadores);

// The text up to, not including, its first NUL character; the whole text when it holds none.
std::string QuitaNulo(std::string_view texto);

}  // namespace IpConfig
