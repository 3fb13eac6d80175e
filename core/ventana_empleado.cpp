/*
 * Keeps the employee-window opener in one function-local static slot. Registra fills or empties
 * it, and Muestra passes the session type and new-record flag through it.
 */
#include "core/ventana_empleado.h"

#include <utility>

#include "core/ranura.h"

namespace VentanaEmpleado {
namespace {

core::Ranura<Abridor>& ranura() {
  static core::Ranura<Abridor> instalada;
  return instalada;
}

}  // namespace

void Registra(Abridor nuevo) { ranura().Registra(std::move(nuevo)); }

bool Existe() { return ranura().Existe(); }

bool Muestra(std::uint8_t TipoSesion, bool bNuevo) { return ranura().Abre(TipoSesion, bNuevo); }

}  // namespace VentanaEmpleado
