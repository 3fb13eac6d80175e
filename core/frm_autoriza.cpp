/*
 * Builds the authorisation window and checks another user's id and password against that user's
 * record. The constructor lays out the fields and wires the two buttons. Aceptar sets
 * LoginSucceeded and vg_UsuarioAutoriza only when the id exists, the password matches and the
 * modules include "D"; after that check the window always closes.
 */
#include "core/frm_autoriza.h"

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/forms/msgbox.h"
#include "platform/vb/strings.h"

frm_autoriza::frm_autoriza() : Form("frm_autoriza") {
  Caption("Contraseña de Autorización");
  Width(5400);
  Height(3200);
  grid(5, 3);
  lbl_Accion.place(0, 0);
  txt_Accion.Locked(true).MultiLine(true).TabStop(false).place(0, 1, 2, 2);
  lbl_Usuario.place(2, 0);
  // No length limit: the id is looked up without the blanks typed around it.
  txt_Usuario.place(2, 1, 1, 2);
  lbl_Contraseña.place(3, 0);
  txt_contraseña.PasswordChar("*").MaxLength(16).place(3, 1, 1, 2);
  cmdOK.Default(true).place(4, 1);
  cmdCancel.Cancel(true).place(4, 2);

  cmdOK.Click = core::Protegido([this] { Aceptar(); });
  cmdCancel.Click = [this] {
    LoginSucceeded = false;
    Unload();
  };
}

void frm_autoriza::Form_Load() { Publico::CentraForma(*this); }

void frm_autoriza::Aceptar() {
  const std::string id = vb::Trim(txt_Usuario.Text());
  // The id is trimmed before the lookup. An unknown id empties both boxes so the user starts again
  // from the id.
  if (!usuario_.Trae(id)) {
    Publico::Aviso("No existe el usuario indicado", forms::vbCritical);
    txt_Usuario.Text("");
    txt_contraseña.Text("");
    txt_Usuario.SetFocus();
    return;
  }
  // The typed password is passed through EncriptaPassword and then compared with the stored value.
  // A mismatch keeps the id and empties only the password.
  if (Publico::EncriptaPassword(txt_contraseña.Text()) != usuario_.password) {
    Publico::Aviso("Contraseña Inválida...", forms::vbInformation);
    txt_contraseña.Text("");
    txt_contraseña.SetFocus();
    return;
  }
  // The "D" test is case-sensitive. When it fails, the window still closes after the notice, and
  // LoginSucceeded and vg_UsuarioAutoriza keep whatever values they already had.
  if (usuario_.modulos.find('D') != std::string::npos) {
    LoginSucceeded = true;
    Publico::vg_UsuarioAutoriza = id;
  } else {
    Publico::Aviso("No tienes permiso para utilizar este módulo");
  }
  Unload();
}
