#pragma once
// The quotation wizard, as the prospect's quotation list opens it: the action (1 new quotation,
// 2 cancel, 3 change), the prospect, the sales process and the quotation's folio (0 for a new one),
// then a modal show. The wizard installs the opener when it joins the program; until then the
// list's buttons open nothing.
#include <cstdint>
#include <functional>

namespace AsistenteCotizacion {

using Abridor = std::function<void(std::uint8_t TipoAccion, std::int32_t iIDProspecto, std::int32_t iIDProceso,
                                   std::int32_t Folio)>;

void Registra(Abridor abridor);
bool Existe();
// Opens the wizard and returns True once it has closed; False, doing nothing, without an opener.
bool Muestra(std::uint8_t TipoAccion, std::int32_t iIDProspecto, std::int32_t iIDProceso, std::int32_t Folio);

}  // namespace AsistenteCotizacion
