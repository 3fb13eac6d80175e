#pragma once
// The finishing window ("Finalizar Proceso de Prospección"): closes a sales process as a sale
// closed ("Cierre de Venta") or fallen through ("Venta Caída"), opened modally from the activity
// window after it sets iProceso. The reasons are the active ones of the chosen kind; the competitor
// brands (the brand of key 1 on top) can be chosen only for a sale fallen through, and a sale
// closed keeps the first. "Aceptar" asks, then finishes the process (status 2, reason, brand, the
// trimmed comment, the pending activities cancelled) in one transaction and closes this window and
// the activity window. An empty reason or brand list is refused before anything is written.
#include <cstdint>
#include <string>

#include "platform/forms/array.h"
#include "platform/forms/forms.h"

class frm_Finaliza_ProcProspec : public forms::Form {
 public:
  // 0 "Motivo", 1 "Otras Marcas", 2 "Tipo Finalización", 3 "Comentarios".
  forms::ControlArray<forms::Label> lbl_Finaliza{this, "lbl_Finaliza"};
  forms::Frame frmTipo{this, "frmTipo"};
  forms::ControlArray<forms::OptionButton> optTipoMotivo{this, "optTipoMotivo"};
  forms::ComboBox cmb_Motivo{this, "cmb_Motivo", forms::vbComboDropdownList};
  forms::ComboBox cmb_OtrasMarcas{this, "cmb_OtrasMarcas", forms::vbComboDropdownList};
  forms::TextBox txt_Comentarios{this, "txt_Comentarios"};
  forms::CommandButton cmdAceptar{this, "cmdAceptar", "Aceptar"};
  forms::CommandButton cmdCancelar{this, "cmdCancelar", "Cancelar"};

  // Set by the opener before the window is shown: the process to finish.
  std::int32_t iProceso = 0;

  frm_Finaliza_ProcProspec();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;

 private:
  void Llena_Motivos();
  void Llena_OtrasMarcas();
  void CambiaTipo(int index);
  void Aceptar();

  std::string tipo_ = "V";  // the reasons' kind: "V" sale closed, "C" fallen through
};
