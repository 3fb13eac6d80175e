#pragma once
// Authorisation by another user: the operation-right check shows this window, modally, when the
// signed-in user lacks a right. Another user types his id and password; "Aceptar" authorises
// when they are right and his modules include "D", "Cancelar" gives up.
#include "core/g_usuarios.h"
#include "platform/forms/forms.h"

class frm_autoriza : public forms::Form {
 public:
  forms::Label lbl_Accion{this, "lbl_Accion", "Acción a Realizar:"};
  forms::TextBox txt_Accion{this, "txt_Accion"};
  forms::Label lbl_Usuario{this, "lbl_Usuario", "&Usuario:"};
  forms::TextBox txt_Usuario{this, "txt_Usuario"};
  forms::Label lbl_Contraseña{this, "lbl_Contraseña", "&Contraseña:"};
  forms::TextBox txt_contraseña{this, "txt_contraseña"};
  forms::CommandButton cmdOK{this, "cmdOK", "Aceptar"};
  forms::CommandButton cmdCancel{this, "cmdCancel", "Cancelar"};

  // True after a successful authorisation; only "Aceptar" (True) and "Cancelar" (False) change
  // it, and it keeps its value from one showing to the next.
  bool LoginSucceeded = false;

  frm_autoriza();
  void Form_Load() override;

 private:
  void Aceptar();

  g_usuarios usuario_;
};
