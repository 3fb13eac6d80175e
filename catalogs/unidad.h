#pragma once
// What every vehicle unit carries, new or used: its key, its state letter and its transmission
// letter, with the texts the windows show for them. The unit picker and the plan editor's serial
// check take a unit into a plan only through EstadoUnidad::Rechazo, so both refuse the same
// states with the same messages.
#include <cstdint>
#include <string>
#include <string_view>

// The key of a unit in every table that names one: the sale type ("U" a used unit of v_usadas;
// "N", "I" or "A" a new unit of v_unidad) and the two parts of its inventory number.
struct ClaveUnidad {
  std::string TIPOVTA;
  std::int16_t NumInv1 = 0;
  std::int32_t NumInv2 = 0;

  // A used unit: its sale type is "U" (exactly).
  bool EsUsada() const { return TIPOVTA == "U"; }
  // The key as one text: "N-1/1001".
  std::string Texto() const;

  bool operator==(const ClaveUnidad&) const = default;
};

// The state of a unit: one capital letter in the column estado of v_unidad and v_usadas,
// compared exactly (a lower-case letter is no state).
namespace EstadoUnidad {

inline constexpr char Asignada = 'A';    // inventory number assigned, not yet received
inline constexpr char Disponible = 'R';  // received and free for sale
inline constexpr char Apartada = 'Z';    // reserved for a salesperson, or taken by an authorised plan
inline constexpr char ConPedido = 'P';   // closed sale order
inline constexpr char Facturada = 'F';
inline constexpr char Entregada = 'E';
inline constexpr char Cancelada = 'C';   // purchase cancelled

// The letters that refuse a unit for a plan, in the order they are tested.
inline constexpr std::string_view kOrdenRechazo = "AFPEZC";

// The label of the state ("R - DISPONIBLE"); "" for a text that is not one of the seven letters.
std::string Etiqueta(std::string_view estado);
// The refusal of a unit in that state ("La Unidad está Facturada. No Procede la Toma de
// Inventario!"); "" for R and for a text that is no state.
std::string Mensaje(std::string_view estado);
// The state test of a unit taken into a plan: the message of the first letter of kOrdenRechazo
// that the state is, except that a reserved unit (Z) passes when `apartadaParaElAgente` (the
// reservation is the plan salesperson's); "" when the unit passes.
std::string Rechazo(std::string_view estado, bool apartadaParaElAgente);

}  // namespace EstadoUnidad

// The transmission letter of the column transmi of v_unidad and v_usadas.
namespace Transmision {

// "A - AUTOMATICO", "M - MANUAL", "H - HIBRIDO"; "" for any other text.
std::string Etiqueta(std::string_view transmi);

}  // namespace Transmision
