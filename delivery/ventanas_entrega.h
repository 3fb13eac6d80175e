#pragma once
// The exit-pass window and the delivery-documents window as the delivery view opens them. They
// come with the delivery desk, which installs their openers at start-up
// (delivery::RegistraVentanas); until an opener is installed the view's buttons that open them
// do nothing.
#include <cstdint>
#include <functional>
#include <string>

namespace VentanasEntrega {

// What the view hands the exit-pass window: the unit key (for frm_pase_salida.oPase), the
// invoice (vm_fact), its branch (vm_locali), the plan (vm_zentrol) and the actor (vm_Actor: 1
// sales advisor, 2 sales administrator).
struct PaseSalida {
  std::string TIPOVTA;
  std::int16_t NumInv1 = 0;
  std::int32_t NumInv2 = 0;
  std::int32_t vm_fact = 0;
  std::int16_t vm_locali = 0;
  std::int32_t vm_zentrol = 0;
  std::uint8_t vm_Actor = 0;
};

// What it hands the delivery-documents window (frm_rep_entregaunidad): the unit key
// (vm_tipovta, vm_NumInv1, vm_NumInv2), the invoice (vm_Factura) and its branch (vm_locali).
struct DocumentosEntrega {
  std::string vm_tipovta;
  std::int16_t vm_NumInv1 = 0;
  std::int32_t vm_NumInv2 = 0;
  std::int32_t vm_Factura = 0;
  std::int16_t vm_locali = 0;
};

// Each opener sets the window's variables and shows it modally; it returns once the window has
// closed.
using AbrePase = std::function<void(const PaseSalida&)>;
using AbreDocumentos = std::function<void(const DocumentosEntrega&)>;

// Installs the openers; an empty one removes its window.
void Registra(AbrePase pase, AbreDocumentos documentos);
// Open the window through its opener and answer True once it has closed; False, doing nothing,
// without an opener.
bool MuestraPase(const PaseSalida& valores);
bool MuestraDocumentos(const DocumentosEntrega& valores);

}  // namespace VentanasEntrega
