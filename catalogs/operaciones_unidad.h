#pragma once
// What the used-unit record and the new-unit record do alike to any unit, named by its key: one
// piece of code for both, so that both behave and speak the same.
//
// Runs on the shared connection; every value is bound. Errors reach the caller, except where a
// function says otherwise. Boxes are titled "Velquor".
#include <cstdint>
#include <functional>
#include <string_view>

#include "catalogs/unidad.h"
#include "platform/vb/date.h"

namespace OperacionesUnidad {

// True, after the box "No Proceden Cambios, Solo Consulta, El Registro Ya Fue Integrado en
// CxP..." (information), when a payables charge that is not cancelled (status other than "C")
// names the unit; False, silently, otherwise.
bool Revisa_CxP(const ClaveUnidad& unidad);

// What the removal of a unit hands the database beside its key: the unit as it stands.
struct DatosBaja {
  std::string_view estado = {};
  std::int16_t nummod = 0;  // a used unit: 0 and empty texts
  std::string_view cvemod = {};
  std::string_view presenta = {};
  std::string_view cvecext = {};
  vb::Date ferecep = {};
};
// Asks "Introduzca el Motivo de esta Acción" until the answer holds at least 20 characters ("Debe
// Introducir un Motivo", critical, after each shorter one, a cancel included), then removes the
// unit through v_elimina_unidad with its data, the reception date as "dd/mm/yyyy", the user and
// the reason's first 30 characters in capitals, under the hourglass (restored however the call
// ends); the database's answer, when not blank, shows critical once the pointer is back.
void Elimina(const ClaveUnidad& unidad, const DatosBaja& datos);

// One line of the unit's movement log through v_guarda_kardex, with the user in capitals.
void RegistraKardex(const ClaveUnidad& unidad, std::string_view movimiento);

// Runs one update of a unit; a failure shows "Se generó el Siguiente Error: " and its
// description (critical) and goes no further: nothing reaches the caller.
void Actualiza(const std::function<void()>& actualizacion);

}  // namespace OperacionesUnidad
