#pragma once
// The prospect data view ("Datos del Prospecto"): one prospect's identification and contact data
// as the view v_prosp_razon presents them, read-only, with the person type spelled out. A
// prospect that came from an outside prospect system asks, each time the window becomes active,
// whether the person wants to modify it, and "&Aceptar" follows the answer.
//
// The opener writes the prospect's folio into txt_cata(0) and shows the window (modal or not).
// No window opens it yet.
#include "platform/forms/forms.h"

class frm_datos_Prospecto : public forms::Form {
 public:
  forms::ControlArray<forms::Label> lbl_catalogos{this, "lbl_catalogos"};  // 0..8, 10, 16
  forms::ControlArray<forms::TextBox> txt_cata{this, "txt_cata"};          // 0 the folio, 1..10 the data
  forms::Label lbl_ligas{this, "lbl_ligas"};
  forms::CommandButton cmd_prospec{this, "cmd_prospec", "&Aceptar"};
  forms::CommandButton cmd_Salir{this, "cmd_Salir", "&Salir"};

  frm_datos_Prospecto();
  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyDown(int& keyCode, int shift) override;

  // Reads the prospect of txt_cata(0) again and shows it; a folio that names no prospect leaves
  // the window as it is.
  void Muestra_Datos();
};
