#pragma once
// "Impresión del Zentrolia": a salesperson reprints one of his own plans. The plan number is
// looked up when its box loses the focus: his plans only (the salesperson read at load, kept in
// vg_Agente), not cancelled, and only when its charges (Invini, seguro, gtiaext, apcred,
// imp_cred) equal its credits (totpagos, punicam, CONTADO, mtofinan) to the fourth decimal; the
// customer shows beside it. "&Imprimir" prints only a number that passed the look-up (one typed
// and not yet looked up is looked up first; 0 prints nothing): the printer dialog, then
// reports/Zentrolia/Zentrolia.rpt, or Zentrolia1.rpt with "Segundo Formato", with FOLIO, to a
// preview. The window stays open for further reprints.
//
// The main window opens it modally (DR05).
#include <cstdint>

#include "platform/forms/array.h"
#include "platform/forms/forms.h"
#include "platform/report/control.h"

class frm_imp_plan : public forms::Form {
 public:
  forms::ControlArray<forms::Label> Label1{this, "Label1"};
  forms::ControlArray<forms::NumberBox> txt_numeros{this, "txt_numeros"};  // 0 salesperson, 1 plan
  forms::ControlArray<forms::Label> lbl_ligas{this, "lbl_ligas"};          // 0 his name, 1 the customer
  forms::CheckBox Chk_SegFormato{this, "Chk_SegFormato", "Segundo Formato"};
  forms::ControlArray<forms::CommandButton> cmd_catalogo{this, "cmd_catalogo"};  // 0 print, 1 close
  report::ReportControl rep;

  frm_imp_plan();
  void Form_Load() override;

 private:
  bool Busca();
  void Imprime();
  std::int32_t Numero(int index) const;

  std::int32_t revisado_ = 0;  // the number that last passed the look-up, 0 none
};
