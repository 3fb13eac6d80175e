#pragma once
// "Valida Anticipo": a cash-desk receipt that the plan editor's lists do not offer, looked up by
// its date, number and amount for the plan's customer and appended, unticked, to one of the
// editor's lists. The editor sets sCliente, sTipo ("A" the down-payment list, "O" the
// other-charges list), xArr (that list) and the two lists themselves, shows the window modally
// and reads bAgrego.
#include <memory>
#include <string>

#include "platform/forms/forms.h"

class frm_valida_anticipo : public forms::Form {
 public:
  forms::Frame frm_anticipo{this, "frm_anticipo"};
  forms::Label lbl_recibo{frm_anticipo, "lbl_recibo", "Número de Recibo:"};
  forms::NumberBox txt_recibo{frm_anticipo, "txt_recibo", "#########0"};
  forms::Label lbl_fecha{frm_anticipo, "lbl_fecha", "Fecha de Emisión:"};
  forms::TextBox txt_fecha{frm_anticipo, "txt_fecha"};
  forms::Label lbl_importe{frm_anticipo, "lbl_importe", "Importe de Anticipo:"};
  forms::NumberBox txt_importe{frm_anticipo, "txt_importe", "#,###,##0.00"};
  forms::CommandButton cmdOK{this, "cmdOK", "Verificar"};
  forms::CommandButton cmdCancel{this, "cmdCancel", "Salir"};

  std::string sCliente;
  std::string sTipo;
  std::shared_ptr<forms::XArray> xArr;
  std::shared_ptr<forms::XArray> Anticipos;    // the editor's down-payment list
  std::shared_ptr<forms::XArray> OtrosCargos;  // the editor's other-charges list
  bool bAgrego = false;

  frm_valida_anticipo();
  void Form_Load() override;

 private:
  void Verificar();
};
