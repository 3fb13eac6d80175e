#include "core/ventana_empleado.h"

#include <utility>

namespace VentanaEmpleado {
namespace {

Abridor& abridor() {
  static Abridor instalado;
  return instalado;
}

}  // namespace

void Registra(Abridor nuevo) { abridor() = std::move(nuevo); }

bool Existe() { return static_cast<bool>(abridor()); }

bool Muestra(std::uint8_t TipoSesion, bool bNuevo) {
  if (!abridor()) return false;
  // A copy: the window may install another opener while it is open.
  const Abridor abre = abridor();
  abre(TipoSesion, bNuevo);
  return true;
}

}  // namespace VentanaEmpleado
