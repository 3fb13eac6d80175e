/*
 * Grants or refuses an operation right and writes the audit record for each grant. A level-1 user
 * passes at once; any other user's right is looked up in g_autoriza. On a refusal frm_autoriza
 * opens, and the loop then checks whichever user vg_UsuarioAutoriza names afterwards.
 */
#include "core/valida_privilegio.h"

#include <string>

#include "core/aviso.h"
#include "core/frm_autoriza.h"
#include "core/g_bitacoras.h"
#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/forms/forms.h"
#include "platform/vb/strings.h"

namespace Publico {

namespace {

void registra(std::int16_t codigo, std::string_view accion) {
  g_Bitacoras().Registro("REGISTRO", codigo, vg_UsuarioAutoriza, vg_IP, "AUDITORIA", vb::Left(accion, 100));
}

bool tieneDerecho(const std::string& usuario, std::int16_t codigo) {
  db::Resultset rs = vg_Conexion->openResultset("SELECT 1 FROM g_autoriza WHERE usuario = $1 AND codigo = $2 LIMIT 1",
                                                {vb::RTrim(usuario), codigo}, db::CursorType::ForwardOnly);
  return !(rs.bof() && rs.eof());
}

}  // namespace

bool ValidaPrivilegio(std::int16_t codigo, std::string_view accion) {
  if (vg_Nivel == 1) {
    vg_UsuarioAutoriza = vg_Usuario;
    registra(codigo, accion);
    return true;
  }
  // Cleared so the first pass checks the signed-in user, not one left from an earlier check.
  vg_UsuarioAutoriza.clear();
  for (;;) {
    const std::string usuario = vg_UsuarioAutoriza.empty() ? vg_Usuario : vg_UsuarioAutoriza;
    if (tieneDerecho(usuario, codigo)) {
      // When the signed-in user holds the right, the audit record names that user.
      if (vg_UsuarioAutoriza.empty()) vg_UsuarioAutoriza = vg_Usuario;
      registra(codigo, accion);
      return true;
    }
    Publico::Aviso("No Tiene privilegios para realizar esta Operación...Codigo # " + std::to_string(codigo),
                   forms::vbInformation);
    auto& autoriza = forms::instance<frm_autoriza>();
    autoriza.txt_Accion.Text(std::string(accion));
    autoriza.Show(forms::vbModal);
    // Cancelling refuses the operation; a successful login goes round again to check the user who
    // signed in.
    if (!autoriza.LoginSucceeded) return false;
  }
}

}  // namespace Publico
