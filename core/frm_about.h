#pragma once
// The about box: the displayed version, the program's own version numbers, the reports folder of
// the installation and the title of the module. "&Aceptar" or Escape closes it.
#include "platform/forms/forms.h"

class frm_about : public forms::Form {
 public:
  forms::Label lblModulo{this, "lblModulo", "MÓDULO DE"};
  forms::Label lblVersion{this, "lblVersion"};
  forms::Label lblRevision{this, "lblRevision"};
  forms::Label lblPlatform{this, "lblPlatform", "Plataforma 32-bits"};
  forms::Label lblRutaRep{this, "lblRutaRep"};
  forms::Label lblCopyright{this, "lblCopyright", "Copyright"};
  forms::Label lblWarning{this, "lblWarning"};
  forms::CommandButton cmd_aceptar{this, "cmd_aceptar", "&Aceptar"};

  frm_about();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;
};
