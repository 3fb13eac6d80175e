#pragma once
// The unit picker ("Búsqueda por No. de Serie"): the plan editor opens it modally after setting
// the unit type and the plan's salesperson. The person searches new or used units by serial or by
// model, double-clicks (or presses Enter on) a unit, and the picker refuses it by its state or
// cost, or hands its serial to the plan editor (EditorPlan), whose serial check takes the unit
// into the plan; the picker closes when the check accepts it. Otherwise only the close box, or
// Escape as it does, closes it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/array.h"
#include "platform/forms/forms.h"

class frm_ver_unidad : public forms::Form {
 public:
  forms::ControlArray<forms::OptionButton> opt_opcion{this, "opt_opcion"};
  forms::TextBox txt_catalogos{this, "txt_catalogos"};
  forms::DataList lst_unidad{this, "lst_unidad"};

  // Set by the opener before the window shows.
  std::string vTipUni;          // "NUEVO" searches new units; any other text used units
  std::int16_t iNumAgente = 0;  // the plan's salesperson: a unit reserved for him passes

  frm_ver_unidad();
  void Form_Load() override;

 private:
  void Busca();
  void Toma();

  std::shared_ptr<forms::XArray> unidades_;
  std::string serie_;  // the serial of the list's current row, kept from its first change
};
