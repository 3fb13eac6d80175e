/*
 * The trust window (format 4) is VentanaEntidad driven by a static layout table. All of its
 * behaviour comes from the base class and this table.
 */
#include "identification/frm_cedula_fideicomiso.h"

using namespace identification;

namespace {

using V = V_CedulaClientes;
using C = a_client;
constexpr std::int32_t kB = kColorBloqueado;

// The layout is built once, and the constructor keeps only a reference to it, so it lives longer
// than any window built from it.
const DisenoEntidad& Diseno() {
  static const DisenoEntidad diseno = {
      .cajas =
          {
              {"Nombre Completo de Cliente (Sin Abreviatura):", "Razón o Denominación Social del Fiduciario",
               &V::RazonSoc, 100, true, false, false, &C::Razon, kB, 2, 0, 1, 3},
              {"Número, referencia o Identificador de Fideicomiso:", "", &V::NumFolio, 20, false, true, true, nullptr, 0,
               3, 0, 1, 1},
              {"R.F.C.:", "", &V::RFC, 15, true, false, false, nullptr, 0, 4, 0, 1, 1},
          },
      .fechas = {{"Fecha:", &V::Fecha, true, false, kB, 1, 0, 1}},
      .orden = {-1, 0, 1, 2},
      .filas = 7,
      .columnas = 4,
      .encabezado = true,
      .filaActualizar = -1,
      .fijos = nullptr,
  };
  return diseno;
}

}  // namespace

frm_cedula_fideicomiso::frm_cedula_fideicomiso() : VentanaEntidad("frm_cedula_fideicomiso", 4, Diseno()) {}
