#include "quotes/asistente_cotizacion.h"

#include <utility>

namespace AsistenteCotizacion {
namespace {
Abridor& Instalado() {
  static Abridor abridor;
  return abridor;
}
}  // namespace

void Registra(Abridor abridor) { Instalado() = std::move(abridor); }
bool Existe() { return static_cast<bool>(Instalado()); }
bool Muestra(std::uint8_t TipoAccion, std::int32_t iIDProspecto, std::int32_t iIDProceso, std::int32_t Folio) {
  if (!Existe()) return false;
  Abridor abridor = Instalado();
  abridor(TipoAccion, iIDProspecto, iIDProceso, Folio);
  return true;
}

}  // namespace AsistenteCotizacion
