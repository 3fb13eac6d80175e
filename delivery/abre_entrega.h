#pragma once
// How the delivery invoice list opens the delivery view of an invoice (frm_entrega_unidad):
// whoever provides the view installs here what sets its variables and captions and shows it
// modally; without one, the list's double click opens nothing.
#include <cstdint>
#include <functional>
#include <string>

namespace delivery {

// What the list hands the delivery view.
struct FacturaEntrega {
  std::int32_t Numope = 0;      // plan number
  std::int32_t vm_Factura = 0;  // invoice number
  std::int16_t vm_localida = 0;  // the invoice's branch
  std::string vm_entregado;      // "S" delivered, "N" not
  std::uint8_t vm_Actor = 0;     // the list's role
  std::string folio;             // the fiscal folio, for the caption " Factura: " + folio
};

using AbreEntrega = std::function<void(const FacturaEntrega&)>;

// Installs the opener (an empty function removes it).
void RegistraEntrega(AbreEntrega abre);
// Shows the delivery view modally and returns when it has closed; false when none is installed.
bool MuestraEntrega(const FacturaEntrega& factura);

}  // namespace delivery
