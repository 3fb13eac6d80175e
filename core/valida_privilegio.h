#pragma once
// The operation-right check: before a sensitive operation a window asks whether the signed-in
// user may perform it.
#include <cstdint>
#include <string_view>

namespace Publico {

// True when the operation may go ahead. A level-1 user passes at once. Otherwise the right
// `codigo` must be among the user's operation rights (g_autoriza); when it is not, the user is
// told "No Tiene privilegios para realizar esta Operación...Codigo # " + the code and another
// user may authorise the operation in frm_autoriza with his own id and password, provided he
// holds the right himself; the refusal and the window come back until one who holds it
// authorises or the window is cancelled (False). Every granted check writes an audit record
// under the user whose right was used, kept in vg_UsuarioAutoriza, with the first 100
// characters of `accion`. A database error reaches the caller and the operation is not granted.
bool ValidaPrivilegio(std::int16_t codigo, std::string_view accion);

}  // namespace Publico
