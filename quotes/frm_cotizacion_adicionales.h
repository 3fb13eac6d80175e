#pragma once
// "Concepto Adicional": the small dialog in which the quotation wizard adds (TipoAccion 1, at the
// end), inserts (2, before row iIndex) or changes (3, row iIndex) one additional-concept line.
// The person picks a concept of type "V", types a description and the price with IVA; "Aceptar"
// works out the IVA it holds at the rate piva and the price without it, writes the whole row
// into the wizard's own concept list (the same array, never a copy), marks the concepts changed
// and refreshes the wizard's list and totals. Nothing reaches the database here.
//
// The opener sets TipoAccion, piva, iIndex and iClave (and, to change a line, the description and
// the price) before the modal show. A row outside the list, such as the -1 of an insert with no
// current row, inserts before the first line; a change of such a row writes nothing.
#include <cstdint>

#include "platform/forms/forms.h"
#include "platform/vb/currency.h"

class frm_Cotizacion_Adicionales : public forms::Form {
 public:
  forms::Label lbl_Adicional{this, "lbl_Adicional", "Conc. Adicional"};
  forms::ComboBox cmb_Adicional{this, "cmb_Adicional", forms::vbComboDropdownList};
  forms::Label lbl_descripcion{this, "lbl_descripcion", "Descripción"};
  forms::TextBox txt_descripcion{this, "txt_descripcion"};
  forms::Label lbl_Precio{this, "lbl_Precio", "Precio"};
  forms::NumberBox txt_Precio{this, "txt_Precio", "$##,###,##0.00"};
  forms::CommandButton cmdAceptar{this, "cmdAceptar", "Aceptar"};
  forms::CommandButton cmdCancelar{this, "cmdCancelar", "Cancelar"};

  std::uint8_t TipoAccion = 1;  // 1 add, 2 insert, 3 change
  int iIndex = 0;               // the row of the concept list (from 0)
  vb::Currency piva;            // the quotation's IVA rate in percent
  std::int16_t iClave = 0;      // the concept of the line being changed

  frm_Cotizacion_Adicionales();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;

 private:
  void LlenaConceptos();
  void SeleccionaConcepto();
  void Aceptar();
};
