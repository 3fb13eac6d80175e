#pragma once
// "Unidades disponibles por modelo": the person names a model by its model year and code, or finds
// it by the beginning of its description in the combo, and "&Imprimir" prints the model's units in
// state "R" (Reporte de Unidades Disponibles.rpt, with "NUMMOD" and "ALFMOD" as they stand: an
// empty code prints an empty report). F2 in the year lists every model for reference. Nothing in
// the desk opens it.
#include <memory>

#include "catalogs/v_modelo.h"
#include "platform/forms/array.h"
#include "platform/forms/forms.h"
#include "platform/report/control.h"

class frm_disponibles : public forms::Form {
 public:
  forms::ControlArray<forms::Label> lbl_catalogos{this, "lbl_catalogos"};
  forms::ControlArray<forms::NumberBox> txt_numeros{this, "txt_numeros"};
  forms::ControlArray<forms::TextBox> txt_catalogos{this, "txt_catalogos"};
  forms::ComboBox models{this, "models", forms::vbComboDropdown};
  forms::ControlArray<forms::CommandButton> cmd_catalogo{this, "cmd_catalogo"};  // 0 Imprimir, 1 Cancelar
  forms::Label lbl_ligas{this, "lbl_ligas"};  // emptied with a code not found (not shown)
  report::ReportControl rep;

  frm_disponibles();
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

  // Takes the chosen line of `models` into the year and the code: True when a line was read.
  bool LeeModelo();

 private:
  void SaleClave();
  void BuscaModelos();
  void Imprime();
  v_modelo& modelo();
  std::unique_ptr<v_modelo> modelo_;
};
