#pragma once
// The sale plan editor of the plan area, as the plan administration search (frm_Admon_Zentrolia)
// opens it to change a prepared plan. The editor lives in the plan area, above the core: that
// area installs the opener when the program starts. Until one is installed there is no editor to
// open and "Modificar" does nothing.
#include <cstdint>
#include <functional>

namespace VentanaPlan {

// Opens plan `numope` for change in administration mode, modally: writes the number into the
// editor's plan-number field (num_catalogos index 0), sets bAgente to False and Administra to
// True, calls Trae_plan, and only when that returns True disables the number field and shows the
// editor modally; returns once the editor has closed (or at once when Trae_plan refused the plan
// with its own message). The caller reads no result.
using Abridor = std::function<void(std::int32_t numope)>;

// Installs the opener; an empty one removes it.
void Registra(Abridor abridor);
// True while an opener is installed.
bool Existe();
// Opens the plan through the installed opener; False, doing nothing, when there is none.
bool Modifica(std::int32_t numope);

}  // namespace VentanaPlan
