#pragma once
// What the used-unit record and the new-unit record do alike to any unit, named by its key: one
// piece of code for both, so that both behave and speak the same.
//
// Runs on the shared connection; every value is bound. Errors reach the caller. Boxes are titled
// "Velquor".
#include "catalogs/unidad.h"

namespace OperacionesUnidad {

// True, after the box "No Proceden Cambios, Solo Consulta, El Registro Ya Fue Integrado en
// CxP..." (information), when a payables charge that is not cancelled (status other than "C")
// names the unit; False, silently, otherwise.
bool Revisa_CxP(const ClaveUnidad& unidad);

}  // namespace OperacionesUnidad
