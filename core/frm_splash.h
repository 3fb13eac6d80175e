#pragma once
// The splash shown while the main window loads: the displayed version, the rights notice with the
// year of the server's date, and a timer that closes it after three seconds.
#include "platform/forms/forms.h"

class frmSplash : public forms::Form {
 public:
  forms::Label lblProducto{this, "lblProducto", "ZENTROLIA"};
  forms::Label lblVersion{this, "lblVersion"};
  forms::Label lblPlatform{this, "lblPlatform", "Plataforma 32-bits"};
  forms::Label lblCopyright{this, "lblCopyright", "Copyright"};
  forms::Label lblWarning{this, "lblWarning"};
  forms::Timer Timer1{this, "Timer1", 3000};

  frmSplash();
  void Form_Load() override;
};
