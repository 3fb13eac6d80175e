/*
 * Keeps the delivery-view opener in one function-local static slot: RegistraEntrega hands the
 * opener to that slot, and MuestraEntrega returns what the slot's Abre returns.
 */
#include "delivery/abre_entrega.h"

#include <utility>

#include "core/ranura.h"

namespace delivery {

namespace {
core::Ranura<AbreEntrega>& ranura() {
  static core::Ranura<AbreEntrega> instalada;
  return instalada;
}
}  // namespace

void RegistraEntrega(AbreEntrega abre) { ranura().Registra(std::move(abre)); }

bool MuestraEntrega(const FacturaEntrega& factura) { return ranura().Abre(factura); }

}  // namespace delivery
