#pragma once
// The payment terms of a saved plan financed with payment documents ("Formas de Pago Zentrolia"):
// first due date, term, three lines of instalment documents and three of interest documents,
// each a count and a value per document whose amount, subtotals and total the window works out;
// beside them, read from the plan, the down payment, the used unit taken in exchange, the amount
// to finance and the credit interest. "Guardar" writes the terms into the plan only when the
// interest lines add up to the credit interest and all lines to the amount to finance, to the
// cent, and closes.
//
// The opener sets vm_numope and shows the window modally; nothing is handed back. The worked-out
// amounts and the values read from the plan take no typing.
#include <cstdint>

#include "platform/forms/forms.h"

class frm_forma_pago : public forms::Form {
 public:
  forms::Frame frm_formapago{this, "frm_formapago", "Forma de Pago"};
  forms::Label lbl_fecha{frm_formapago, "lbl_fecha", "1er Vencimiento"};
  forms::DateBox txt_fecha{frm_formapago, "txt_fecha"};
  forms::Label lbl_plazo{frm_formapago, "lbl_plazo", "Plazo"};
  forms::NumberBox txt_plazo{frm_formapago, "txt_plazo", "##;##"};
  forms::Label lbl_enganche{frm_formapago, "lbl_enganche", "Enganche"};
  forms::NumberBox txt_enganche{frm_formapago, "txt_enganche", "#,###,##0.00"};
  forms::Label lbl_unicam{frm_formapago, "lbl_unicam", "Unidad Usada a Cambio"};
  forms::NumberBox txt_unicam{frm_formapago, "txt_unicam", "#,###,##0.00"};
  forms::Label lbl_financ_t{frm_formapago, "lbl_financ_t", "Cantidad a Financiar"};
  forms::Label lbl_financ{frm_formapago, "lbl_financ"};
  forms::Label lbl_interes_t{frm_formapago, "lbl_interes_t", "Interés por Crédito"};
  forms::Label lbl_interes{frm_formapago, "lbl_interes"};
  forms::Label lbl_documentos{frm_formapago, "lbl_documentos", "Documentos:"};
  forms::Label lbl_intereses{frm_formapago, "lbl_intereses", "Intereses:"};
  // Line i: count, the word "de", value per document, amount. 0-2 instalments, 3-5 interest.
  forms::ControlArray<forms::NumberBox> txt_docto{this, "txt_docto"};
  forms::ControlArray<forms::Label> lbl_de{this, "lbl_de"};
  forms::ControlArray<forms::NumberBox> txt_valdocto{this, "txt_valdocto"};
  forms::ControlArray<forms::NumberBox> txt_impdocto{this, "txt_impdocto"};
  forms::ControlArray<forms::Label> lbl_subtotal{this, "lbl_subtotal"};
  forms::ControlArray<forms::NumberBox> txt_subtotal{this, "txt_subtotal"};
  forms::Label lbl_total{frm_formapago, "lbl_total", "TOTAL"};
  forms::NumberBox txt_total{frm_formapago, "txt_total", "#,###,##0.00"};
  forms::CommandButton cmd_guardar{this, "cmd_guardar", "Guardar"};
  forms::CommandButton cmd_salir{this, "cmd_salir", "Salir"};

  // The plan whose terms are shown and saved; set before the window is shown.
  std::int32_t vm_numope = 0;

  frm_forma_pago();
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void Muestra_Forma();
  void Calcula_Totales(int index);
  void Guardar();

  bool confirmaSalida_ = false;
};
