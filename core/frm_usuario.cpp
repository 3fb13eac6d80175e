/*
 * Identifica checks a re-typed user id and password in this order: the id is not blank, the
 * password is not blank, the user exists, the scrambled password matches, and the status is "A".
 * Each refusal keeps the window open and moves the focus. Success sets vg_Identificado and
 * vg_Usuario, renames the main window if it is loaded, and unloads this window. The g_usuarios
 * record is made on first use and dropped on unload.
 */
#include "core/frm_usuario.h"

#include "core/aviso.h"
#include "core/formas.h"
#include "core/frm_zentrolia.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/forms/msgbox.h"
#include "platform/vb/strings.h"

frm_Usuario::frm_Usuario() : Form("frm_Usuario") {
  Caption("Introduzca Usuario y Contraseña");
  ControlBox(false);
  StartUpPosition(forms::vbStartUpScreen);
  Width(4500);
  Height(2400);
  grid(2, 2);
  Frame1.grid(2, 2).place(0, 0, 1, 2);
  Label1.place(0, 0);
  txt_Usuario.MaxLength(8).place(0, 1);
  Label2.place(1, 0);
  txt_password.MaxLength(16).PasswordChar("*").ToolTipText("Presione ENTER").place(1, 1);
  cmd_cancelar.place(1, 1);

  txt_Usuario.GotFocus = [this] { Vizavaz_var::SeleccionaTexto(txt_Usuario); };
  txt_password.GotFocus = [this] { Vizavaz_var::SeleccionaTexto(txt_password); };
  txt_password.KeyPress = core::Protegido([this](int& keyAscii) {
    if (keyAscii != forms::vbKeyReturn) return;
    // Zeroing the key keeps Enter from reaching the box once Identifica takes over.
    keyAscii = 0;
    Identifica();
  });
  cmd_cancelar.Click = [this] {
    Publico::vg_Identificado = false;
    Unload();
  };
}

// Every showing starts unidentified: only a success in this showing sets the flag.
void frm_Usuario::Form_Load() { Publico::vg_Identificado = false; }

void frm_Usuario::Form_Unload(int& /*cancel*/) { usuario_.reset(); }

void frm_Usuario::Identifica() {
  const std::string id = vb::Trim(txt_Usuario.Text());
  if (id.empty()) {
    Publico::Aviso("Capture su Nombre de Usuario", forms::vbInformation);
    txt_Usuario.SetFocus();
    return;
  }
  const std::string password = vb::Trim(txt_password.Text());
  // A blank password is ignored without any message.
  if (password.empty()) return;
  if (!usuario_) usuario_ = std::make_unique<g_usuarios>();
  if (!usuario_->Trae(id)) {
    Publico::Aviso("No existe el Usuario Indicado...", forms::vbCritical);
    txt_Usuario.SetFocus();
    return;
  }
  // The typed password is scrambled and compared with the stored scrambled form.
  if (Publico::EncriptaPassword(password) != usuario_->password) {
    Publico::Aviso("Contraseña Incorrecta...", forms::vbCritical);
    txt_password.Text("");
    txt_password.SetFocus();
    return;
  }
  // Any status other than "A" refuses the user even with a correct password.
  if (usuario_->Status != "A") {
    Publico::Aviso("Tu usuario esta Bloqueado. Consulta a soporte técnico", forms::vbInformation);
    txt_Usuario.SetFocus();
    return;
  }
  Publico::vg_Identificado = true;
  Publico::vg_Usuario = vb::UCase(txt_Usuario.Text());
  // Only a main window that is already loaded gets renamed.
  if (forms::isLoaded<frm_Zentrolia>()) {
    forms::instance<frm_Zentrolia>().Caption(frm_Zentrolia::TituloUsuario(usuario_->Nombre));
  }
  Unload();
}
