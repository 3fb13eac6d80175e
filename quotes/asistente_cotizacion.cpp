/*
 * Keeps the wizard's opener in one static slot: Registra stores it, Existe asks whether one is
 * stored, and Muestra hands the four values to the slot's Abre, returning its answer.
 */
#include "quotes/asistente_cotizacion.h"

#include <utility>

#include "core/ranura.h"

namespace AsistenteCotizacion {
namespace {
core::Ranura<Abridor>& Instalado() {
  static core::Ranura<Abridor> ranura;
  return ranura;
}
}  // namespace

void Registra(Abridor abridor) { Instalado().Registra(std::move(abridor)); }
bool Existe() { return Instalado().Existe(); }
bool Muestra(std::uint8_t TipoAccion, std::int32_t iIDProspecto, std::int32_t iIDProceso, std::int32_t Folio) {
  return Instalado().Abre(TipoAccion, iIDProspecto, iIDProceso, Folio);
}

}  // namespace AsistenteCotizacion
