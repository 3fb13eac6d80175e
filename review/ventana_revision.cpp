#include "review/ventana_revision.h"

#include <utility>

namespace review::VentanaRevision {

namespace {
Abridor& abridor() {
  static Abridor instalado;
  return instalado;
}
}  // namespace

void Registra(Abridor nuevo) { abridor() = std::move(nuevo); }

bool Existe() { return static_cast<bool>(abridor()); }

bool Muestra(const Plan& plan) {
  if (!abridor()) return false;
  // A copy: the window may install another opener while it is shown.
  Abridor abre = abridor();
  abre(plan);
  return true;
}

}  // namespace review::VentanaRevision
