/*
 * Describes format 1, the company row, as data for the shared VentanaEntidad base: one table of
 * text boxes, one of dates, a tab order, the grid size, the row of the "Actualizar" button and a
 * hook for fixed values. Each box entry ties a record column (V_CedulaClientes) to its label, its
 * maximum length and its colour, and gives the customer-record field (a_client) it prefills from,
 * or nullptr when it has none. The base builds the controls from this table and reads and writes
 * the row through the column pointers.
 */
#include "identification/frm_cedula_moral.h"

using namespace identification;

namespace {

using V = V_CedulaClientes;
using C = a_client;
// Shorthands for the two colours used in the tables below; an entry with 0 as its colour gets
// neither.
constexpr std::int32_t kB = kColorBloqueado;
constexpr std::int32_t kR = kColorRequerido;
// Given as the second text of the phone and extension boxes only.
constexpr const char* kLada = "Incluir Clavee Lada/Clave Internacional";

// A function-local static, so the table is built on the first call and the returned reference
// stays valid for the life of the program, as long as any window that was given it.
const DisenoEntidad& Diseno() {
  // There are 18 box entries (indexes 0 to 17) and 3 date entries; the order lists every box index
  // once, plus -1, -2 and -3, one negative entry for each date entry.
  static const DisenoEntidad diseno = {
      .cajas =
          {
              {"Nombre Completo de Cliente (Sin Abreviatura):", "Razón o Denominación Social", &V::RazonSoc, 100, true,
               true, false, &C::Razon, kB, 0, 2, 1, 5},
              {"País de Nacionalidad:", "", &V::PaisNacim, 30, false, true, true, &C::Pais, kR, 1, 2, 1, 1},
              {"R.F.C.:", "", &V::RFC, 15, true, false, false, &C::RFC, kB, 1, 4, 1, 1},
              {"No. Identificación Fiscal (Empresas Extranjeras):", "", &V::IDFiscal, 20, false, false, true, nullptr,
               0, 2, 0, 2, 2},
              {"Actividad Giro Mercantil, Objeto Social que Desempeñe:", "", &V::Actividad, 100, false, true, true,
               &C::profesio, kR, 3, 0, 2, 6},
              {"Folio RPPC:", "", &V::NumFolio, 30, false, true, true, nullptr, kR, 4, 4, 1, 1},
              {"Domicilio:", "Calle, Avenida o Vía", &V::Calle, 100, true, true, false, &C::Direccio, kB, 5, 0, 1, 3},
              {"No. Exterior:", "", &V::NumExt, 20, true, true, false, &C::NumExt, kB, 5, 4, 1, 1},
              {"No. Interior:", "", &V::NumInt, 20, true, false, false, &C::NumInt, kB, 5, 6, 1, 1},
              {"Colonia:", "", &V::Colonia, 50, true, true, false, &C::Colonia, kB, 6, 0, 1, 3},
              {"Delegación/ Municipio/ Demarcación Política:", "", &V::Delegacion, 50, false, false, true, nullptr, 0,
               6, 4, 1, 3},
              {"País:", "", &V::Pais, 50, true, true, false, &C::Pais, kB, 7, 0, 1, 3},
              {"Ciudad/Población:", "", &V::Ciudad, 50, true, true, false, &C::Ciudad, kB, 7, 4, 1, 3},
              {"Entidad Federativa/Estado:", "", &V::Estado, 20, true, true, false, &C::Estado, kB, 8, 0, 1, 1},
              {"C.P.:", "", &V::CP, 5, true, true, false, &C::CP, kB, 8, 2, 1, 1},
              {"Teléfono Del Domicilio:", kLada, &V::TelPart, 10, false, false, true, &C::telcasa, 0, 8, 4, 1, 1},
              {"Ext.", kLada, &V::Extension, 6, false, false, true, nullptr, 0, 8, 6, 1, 1},
              {"Correo Electrónico:", "", &V::Email, 50, false, false, true, &C::Email, 0, 9, 0, 1, 3},
          },
      .fechas =
          {
              {"Fecha:", &V::Fecha, true, false, kB, 0, 0, 1},
              {"Fecha de Constitución:", &V::Fecha_Const, false, true, kR, 1, 0, 1},
              {"Fecha de Inscripción en el Registro Público de la Propiedad y Comercio(RPPC):", &V::FechaNac, false,
               false, kR, 4, 0, 3},
          },
      .orden = {-1, 0, -2, 1, 2, 3, 4, -3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
      .filas = 12,
      .columnas = 8,
      .encabezado = false,
      .filaActualizar = 9,
      .fijos = [](V& c) { c.TipoDoc = "REG.PUBLICO DE LA PROPIEDAD"; },
  };
  // The fixed-values hook writes the registry wording as TipoDoc, because this row has no box for
  // it.
  return diseno;
}

}  // namespace

// The format number 1 and the table are passed to the base together; the window itself adds
// nothing else.
frm_cedula_moral::frm_cedula_moral() : VentanaEntidad("frm_cedula_moral", 1, Diseno()) {}
