#pragma once
// Re-identification: before a sensitive menu command the main window asks for a user id and
// password again. On success the typed user becomes the current user of the process
// (vg_Usuario), vg_Identificado is True and the main window's caption names him; the window
// stays open through every refusal and "Cancelar" leaves vg_Identificado False.
#include "core/g_usuarios.h"
#include "platform/forms/forms.h"

class frm_Usuario : public forms::Form {
 public:
  forms::Frame Frame1{this, "Frame1"};
  forms::Label Label1{Frame1, "Label1", "Usuario:"};
  forms::TextBox txt_Usuario{Frame1, "txt_Usuario"};
  forms::Label Label2{Frame1, "Label2", "Contraseña:"};
  forms::TextBox txt_password{Frame1, "txt_password"};
  forms::CommandButton cmd_cancelar{this, "cmd_cancelar", "Cancelar"};

  frm_Usuario();
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 private:
  void Identifica();

  std::unique_ptr<g_usuarios> usuario_;  // created on first use, released when the window unloads
};
