#pragma once
// The process editor, as the processes tab of the prospect entry window opens it: the four values
// it is given (opened from the prospect catalogue, the process — 0 for a new one —, the prospect
// and the prospect's name for its label), then a modal show. prospects::RegistraVentanas installs
// the opener (frm_Procesos_Prospeccion); without one adding or modifying a process opens nothing.
#include <cstdint>
#include <functional>
#include <string>

namespace EditorProceso {

using Abridor =
    std::function<void(bool OrigenCatalogo, std::int32_t iIDProceso, std::int32_t iIDProspecto, const std::string& nombre)>;

// Installs the opener; an empty one removes it.
void Registra(Abridor abridor);
bool Existe();
// Opens the editor and returns True once it has closed; False, doing nothing, without an opener.
bool Muestra(bool OrigenCatalogo, std::int32_t iIDProceso, std::int32_t iIDProspecto, const std::string& nombre);

}  // namespace EditorProceso
