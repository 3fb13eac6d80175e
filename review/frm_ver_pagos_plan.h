#pragma once
// "Pagos Zentrolia": the cash-desk receipts applied to a plan, the detail of each (its concept
// and payment lines) with its reprint, and the application of further down-payment receipts of
// the plan's customer: free receipts with a stamped invoice, dated from 70 days before the plan
// date to the plan date. The receipts ticked are applied together (V_Ins_Anticipos, numbered 1,
// 2... in the order shown) or, when one fails, none is.
//
// The authorisation shows it modally (vm_numplan set first) before it asks for confirmation; the
// window does not close until the review box is ticked.
#include <cstdint>
#include <memory>

#include "platform/forms/forms.h"
#include "platform/report/control.h"

class frm_ver_pagos_plan : public forms::Form {
 public:
  // The down-payment grid's array columns.
  enum Anticipo { kRenglon = 0, kSel, kRecibo, kDescripcion, kImporte, kFactura, kUuid, kCliente, kTipoPago,
                  kCajero, kFecha, kTipoMov, kObserv, kColumnasAnticipo };

  forms::Frame frm_pagos{this, "frm_pagos"};
  forms::DataList listPagos{frm_pagos, "listPagos"};

  forms::Frame frm_datos{this, "frm_datos"};
  forms::ControlArray<forms::Label> lbl_titulo{this, "lbl_titulo"};
  forms::ControlArray<forms::Label> lbl_pagos{this, "lbl_pagos"};
  forms::Label lbl_conceptos{frm_datos, "lbl_conceptos", "Conceptos de Pago"};
  forms::DataList listMovdip{frm_datos, "listMovdip"};
  forms::Label lbl_formas{frm_datos, "lbl_formas", "Formas de Pago"};
  forms::DataList listMovdit{frm_datos, "listMovdit"};
  forms::CommandButton cmd_imprimir{frm_datos, "cmd_imprimir", "Imprimir"};
  forms::ControlArray<forms::CommandButton> cmd_regresar{this, "cmd_regresar"};

  forms::Frame frm_anticipos{this, "frm_anticipos", "Anticipos"};
  forms::Grid gridAnticipos{frm_anticipos, "gridAnticipos"};
  forms::Label lbl_nota{frm_anticipos, "lbl_nota",
                        "Sólo Incluye Recibos de los últimos 70 días que no han sido asignados a otro documeto"};
  forms::CommandButton cmd_actualizar{frm_anticipos, "cmd_actualizar", "Actualizar"};

  forms::CheckBox chk_advertencia{this, "chk_advertencia", "CONFIRMO LA REVISIÓN  DE ANTICIPOS PARA ESTA OPERACIÓN"};
  forms::CommandButton cmd_Agregar{this, "cmd_Agregar", "Agregar"};
  forms::CommandButton cmd_salir{this, "cmd_salir", "Salir"};

  report::ReportControl rep;

  // The plan whose payments are shown; set before the window is shown.
  std::int32_t vm_numplan = 0;

  frm_ver_pagos_plan();
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

  // Offers the customer's free down-payment receipts in the grid.
  void Trae_Anticipos();

 private:
  void Llena_Pagos();
  void Muestra_Recibo();
  void Imprime();
  void Agregar();
  void Actualizar();
  void RegresaDeAnticipos();

  std::shared_ptr<forms::XArray> pagos_ = std::make_shared<forms::XArray>();
  std::shared_ptr<forms::XArray> conceptos_ = std::make_shared<forms::XArray>();
  std::shared_ptr<forms::XArray> formas_ = std::make_shared<forms::XArray>();
  std::shared_ptr<forms::XArray> anticipos_ = std::make_shared<forms::XArray>();
  std::int16_t cajero_ = 0;
  std::int32_t recibo_ = 0;
};
