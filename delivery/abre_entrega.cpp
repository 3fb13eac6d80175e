#include "delivery/abre_entrega.h"

#include <utility>

namespace delivery {

namespace {
AbreEntrega& Abridor() {
  static AbreEntrega abre;
  return abre;
}
}  // namespace

void RegistraEntrega(AbreEntrega abre) { Abridor() = std::move(abre); }

bool MuestraEntrega(const FacturaEntrega& factura) {
  if (!Abridor()) return false;
  Abridor()(factura);
  return true;
}

}  // namespace delivery
