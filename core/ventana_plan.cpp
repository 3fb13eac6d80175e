/*
 * Holds the plan editor's opener in one function-local static slot. Modifica passes the plan
 * number through whatever Registra last installed.
 */
#include "core/ventana_plan.h"

#include <utility>

#include "core/ranura.h"

namespace VentanaPlan {
namespace {

core::Ranura<Abridor>& ranura() {
  static core::Ranura<Abridor> instalada;
  return instalada;
}

}  // namespace

void Registra(Abridor nuevo) { ranura().Registra(std::move(nuevo)); }

bool Existe() { return ranura().Existe(); }

bool Modifica(std::int32_t numope) { return ranura().Abre(numope); }

}  // namespace VentanaPlan
