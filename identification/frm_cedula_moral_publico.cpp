/*
 * Describes format 3, the public-law entity row, as the same kind of table the company window
 * uses, read by VentanaEntidad: boxes tied to record columns and, where given, to customer-record
 * fields, then dates, tab order and grid. Unlike the company table, it has no fixed-values hook
 * and sets the header flag.
 */
#include "identification/frm_cedula_moral_publico.h"

using namespace identification;

namespace {

using V = V_CedulaClientes;
using C = a_client;
// The same colour shorthands as in the company window; 0 means no colour.
constexpr std::int32_t kB = kColorBloqueado;
constexpr std::int32_t kR = kColorRequerido;
constexpr const char* kLada = "Incluir Clavee Lada/Clave Internacional";

// Built once on the first call, like the company table; the reference handed to the base stays
// valid after the call.
const DisenoEntidad& Diseno() {
  // There are 14 box entries (0 to 13) and 2 date entries; the order holds each box index once
  // plus -1 and -2, one negative entry per date.
  static const DisenoEntidad diseno = {
      .cajas =
          {
              {"Nombre Completo de Cliente (Sin Abreviatura):", "Razón o Denominación Social", &V::RazonSoc, 100, true,
               true, false, &C::Razon, kB, 1, 2, 1, 5},
              {"R.F.C.:", "", &V::RFC, 15, true, false, false, &C::RFC, kB, 2, 4, 1, 1},
              {"Domicilio:", "Calle, Avenida o Vía", &V::Calle, 100, true, true, false, &C::Direccio, kB, 3, 0, 1, 3},
              {"No. Exterior:", "", &V::NumExt, 20, true, true, false, &C::NumExt, kB, 3, 4, 1, 1},
              {"No. Interior:", "", &V::NumInt, 20, true, false, false, &C::NumInt, kB, 3, 6, 1, 1},
              {"Colonia:", "", &V::Colonia, 50, true, true, false, &C::Colonia, kB, 4, 0, 1, 3},
              {"Delegación/ Municipio/ Demarcación Política:", "", &V::Delegacion, 50, false, false, true, nullptr, 0,
               4, 4, 1, 3},
              {"País:", "", &V::Pais, 50, true, true, false, &C::Pais, kB, 5, 0, 1, 3},
              {"Ciudad/Población:", "", &V::Ciudad, 50, true, true, false, &C::Ciudad, kB, 5, 4, 1, 3},
              {"Entidad Federativa/Estado:", "", &V::Estado, 20, true, true, false, &C::Estado, kB, 6, 0, 1, 1},
              {"C.P.:", "", &V::CP, 5, true, true, false, &C::CP, kB, 6, 2, 1, 1},
              {"Teléfono Del Domicilio:", kLada, &V::TelPart, 10, false, false, false, &C::telcasa, 0, 6, 4, 1, 1},
              {"Ext.", kLada, &V::Extension, 6, false, false, true, nullptr, 0, 6, 6, 1, 1},
              {"Correo Electrónico:", "", &V::Email, 50, false, false, false, &C::Email, 0, 7, 0, 1, 3},
          },
      .fechas =
          {
              {"Fecha:", &V::Fecha, true, false, kB, 1, 0, 1},
              {"Fecha de Creación o Constitución:", &V::Fecha_Const, false, true, 0, 2, 0, 2},
          },
      .orden = {-1, 0, -2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
      .filas = 10,
      .columnas = 8,
      .encabezado = true,
      .filaActualizar = 7,
      .fijos = nullptr,
  };
  // With .fijos set to nullptr, no column gets a fixed value before a save.
  return diseno;
}

}  // namespace

// The format number 3 goes to the base together with this table.
frm_cedula_moral_publico::frm_cedula_moral_publico() : VentanaEntidad("frm_cedula_moral_publico", 3, Diseno()) {}
