/*
 * Keeps the one installed opener in a function-local static Ranura, so registering, checking and
 * opening all use the same slot.
 */
#include "review/ventana_revision.h"

#include <utility>

#include "core/ranura.h"

namespace review::VentanaRevision {

namespace {
core::Ranura<Abridor>& ranura() {
  static core::Ranura<Abridor> instalada;
  return instalada;
}
}  // namespace

void Registra(Abridor nuevo) { ranura().Registra(std::move(nuevo)); }

bool Existe() { return ranura().Existe(); }

bool Muestra(const Plan& plan) { return ranura().Abre(plan); }

}  // namespace review::VentanaRevision
