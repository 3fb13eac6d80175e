#pragma once
// The employee record window of the personnel area, as the core opens it: the login for a
// regular user's first sign-in (TipoSesion 1, a new record) and the main menu's user information
// (TipoSesion 2). The window lives in the personnel area, which the core does not link to: that
// area installs the opener when the program starts. Until an opener is installed there is no
// window to open and the callers go on without it.
#include <cstdint>
#include <functional>

namespace VentanaEmpleado {

// Sets frm_empleado.TipoSesion and frm_empleado.bNuevo and shows the window modally, without an
// owner; returns when the window has closed. The callers read no result.
using Abridor = std::function<void(std::uint8_t TipoSesion, bool bNuevo)>;

// Installs the opener; an empty one removes it.
void Registra(Abridor abridor);
// True while an opener is installed.
bool Existe();
// Opens the window through the installed opener and returns True once it has closed; False,
// doing nothing, when there is no window to open.
bool Muestra(std::uint8_t TipoSesion, bool bNuevo);

}  // namespace VentanaEmpleado
