#pragma once
// The quotation list of a prospect's sales process, as the processes tab of the prospect entry
// window opens it. The list lives in the quotes area, above this one: quotes installs the opener
// in its RegistraVentanas(); without one the button opens nothing.
#include <cstdint>
#include <functional>
#include <string>

namespace VentanaCotizaciones {

// Sets the list's prospect and process, its caption "Cotizaciones del Prospecto: " + `nombre`, and
// shows it modally; returns when it has closed.
using Abridor = std::function<void(std::int32_t iFolioProspecto, std::int32_t iIDProceso, const std::string& nombre)>;

void Registra(Abridor abridor);
bool Existe();
bool Muestra(std::int32_t iFolioProspecto, std::int32_t iIDProceso, const std::string& nombre);

}  // namespace VentanaCotizaciones
