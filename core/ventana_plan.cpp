#include "core/ventana_plan.h"

#include <utility>

namespace VentanaPlan {
namespace {

Abridor& abridor() {
  static Abridor instalado;
  return instalado;
}

}  // namespace

void Registra(Abridor nuevo) { abridor() = std::move(nuevo); }

bool Existe() { return static_cast<bool>(abridor()); }

bool Modifica(std::int32_t numope) {
  if (!abridor()) return false;
  // A copy: the editor may install another opener while it is open.
  const Abridor abre = abridor();
  abre(numope);
  return true;
}

}  // namespace VentanaPlan
