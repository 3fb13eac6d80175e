#pragma once
// The login window: the installations of the working folder (one configuration file each), the
// user id and the password. Escape closes it, and with it the program.
#include "platform/forms/forms.h"

class frm_inicio_ventas : public forms::Form {
 public:
  forms::Label Label2{this, "Label2", "ZENTROLIA"};
  forms::Label Label1{this, "Label1"};
  forms::Label Label3{this, "Label3", "Usuario:"};
  forms::TextBox txt_Usuario{this, "txt_Usuario"};
  forms::Label Label4{this, "Label4", "Contraseña:"};
  forms::TextBox txt_contraseña{this, "txt_contraseña"};
  forms::ListBox List1{this, "List1"};

  frm_inicio_ventas();

  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;

 private:
  // Lists the configuration files ("*.cfg", any case) of the working folder by the name before
  // their first "."; selects the first; hides the list when there is only one.
  void LlenaConfiguraciones();
};
