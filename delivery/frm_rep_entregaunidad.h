#pragma once
// The delivery papers ("Reportes de Entrega Unidad") of one unit: the exit pass, the delivery
// sheet and the adhesion contract, printed from their templates under the reports folder's
// "\unidades\" on the printer the user chooses (the pass and the sheet as many copies as the
// copies field says, the contract once), and the privacy notice, a PDF opened in the desktop's
// viewer (where the desktop has none, a box says where the file is). Used units ("U") print the
// "Usadas" pass and sheet. The opener sets the unit, the invoice and its branch, then shows the
// window modally; a run closes it.
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"
#include "platform/report/control.h"

class frm_rep_entregaunidad : public forms::Form {
 public:
  forms::Frame frm_reportes{this, "frm_reportes"};
  forms::ControlArray<forms::CheckBox> chk_reportes{this, "chk_reportes"};
  forms::Label lbl_copias{this, "lbl_copias", "Num. Copias"};
  forms::NumberBox txt_copias{this, "txt_copias", "#;#"};
  forms::UpDown incremento{this, "incremento"};
  forms::CommandButton cmd_imprimir{this, "cmd_imprimir", "Imprimir"};
  forms::CommandButton cmd_salir{this, "cmd_salir", "Salir"};
  report::ReportControl rep;

  // Set by the opener before the window shows.
  std::string vm_tipovta;       // the unit's sale type; "U" a used unit
  std::int16_t vm_NumInv1 = 0;
  std::int32_t vm_NumInv2 = 0;
  std::int32_t vm_Factura = 0;  // the unit's invoice
  std::int16_t vm_locali = 0;   // the invoice's branch

  frm_rep_entregaunidad();
  void Form_Load() override;

 private:
  void Imprime();
  int Copias() const;
};
