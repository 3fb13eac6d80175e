/*
 * Holds the table of the seven unit states, each letter with its label and refusal message, and
 * answers Etiqueta, Mensaje and Rechazo by a linear search of it; the transmission labels are
 * plain comparisons.
 */
#include "catalogs/unidad.h"

#include <array>

std::string ClaveUnidad::Texto() const {
  // TIPOVTA "N", NumInv1 1 and NumInv2 1001 give "N-1/1001".
  return TIPOVTA + "-" + std::to_string(NumInv1) + "/" + std::to_string(NumInv2);
}

namespace EstadoUnidad {
namespace {

struct Estado {
  char letra;
  std::string_view etiqueta;
  std::string_view mensaje;
};

// Disponible's message is empty, so Mensaje("R") returns "" like an unknown letter.
constexpr std::array<Estado, 7> kEstados{{
    {Asignada, "A - ASIGNADA", "La Unidad no Ha sido Recibida. No Procede la Toma de Inventario!"},
    {Disponible, "R - DISPONIBLE", ""},
    {Apartada, "Z - APARTADA", "La Unidad está Apartada. No Procede la Toma de Inventario!"},
    {ConPedido, "P - CON PEDIDO", "La Unidad se encuentra con Pedido Cerrado. No Procede la Toma de Inventario!"},
    {Facturada, "F - FACTURADA", "La Unidad está Facturada. No Procede la Toma de Inventario!"},
    {Entregada, "E - ENTREGADA", "La Unidad está Entregada. No Procede la Toma de Inventario!"},
    {Cancelada, "C - CANCELADA", "Compra Cancelada. No Procede la Toma de Inventario!"},
}};

const Estado* busca(std::string_view estado) {
  // An empty text or one longer than one character matches no state: Etiqueta("") and
  // Etiqueta("ZA") are both "".
  if (estado.size() != 1) return nullptr;
  for (const Estado& e : kEstados)
    if (e.letra == estado.front()) return &e;
  return nullptr;
}

}  // namespace

std::string Etiqueta(std::string_view estado) {
  const Estado* e = busca(estado);
  return e ? std::string(e->etiqueta) : std::string();
}

std::string Mensaje(std::string_view estado) {
  const Estado* e = busca(estado);
  return e ? std::string(e->mensaje) : std::string();
}

std::string Rechazo(std::string_view estado, bool apartadaParaElAgente) {
  // The state is compared whole with each one-letter entry, so at most one letter can match; "R"
  // or any letter outside kOrdenRechazo ends the loop and passes.
  for (char letra : kOrdenRechazo) {
    if (estado != std::string_view(&letra, 1)) continue;
    // Z passes only for the plan's salesperson: Rechazo("Z", true) is "", Rechazo("Z", false) is
    // the reservation message.
    if (letra == Apartada && apartadaParaElAgente) return {};
    return Mensaje(estado);
  }
  return {};
}

}  // namespace EstadoUnidad

namespace Transmision {

std::string Etiqueta(std::string_view transmi) {
  if (transmi == "A") return "A - AUTOMATICO";
  if (transmi == "M") return "M - MANUAL";
  if (transmi == "H") return "H - HIBRIDO";
  return {};
}

}  // namespace Transmision
