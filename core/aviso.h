#pragma once
// The program's message boxes. Every box a window shows to the person carries the title
// kTituloMensajes; a window writes
//
//     Publico::Aviso("No existe el usuario indicado", forms::vbCritical);
//     if (Publico::Aviso("¿Desea salir?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) ...
//
// in place of forms::MsgBox with the title spelled out. The few boxes titled with the program's
// own name (forms::kAppTitle) call forms::MsgBox themselves.
#include <string_view>

#include "platform/forms/msgbox.h"

namespace Publico {

// The title of the program's message boxes.
inline constexpr std::string_view kTituloMensajes = "Velquor";

// Shows `texto` titled kTituloMensajes with the buttons, icon and default button of `estilo`
// (forms::vbOKOnly | forms::vbCritical...) and returns the button pressed (forms::vbOK...).
int Aviso(std::string_view texto, int estilo = forms::vbOKOnly);

}  // namespace Publico
