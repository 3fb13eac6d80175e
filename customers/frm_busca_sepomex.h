#pragma once
// "Buscador Servicio Postal Mexicano (SEPOMEX)": searches the postal-code catalogue (g_sepomex)
// within one state by neighbourhood, postal code, city or municipality, and hands the settlement
// the person picks (double click or Enter) back through its public variables. The contacts
// editor sets edo_sepomex to its state and shows it modally; after it closes an empty
// codigo_sepomex means that nothing was picked.
#include <memory>
#include <string>

#include "platform/forms/forms.h"

class frm_busca_sepomex : public forms::Form {
 public:
  forms::Frame frm_tipo{this, "frm_tipo", "Buscar por"};
  forms::ControlArray<forms::OptionButton> opt_tipo{this, "opt_tipo"};
  forms::Label lbl_criterio{this, "lbl_criterio", "Criterio"};
  forms::TextBox txt_busca{this, "txt_busca"};
  forms::Label lbl_estado{this, "lbl_estado", "Estado"};
  forms::ComboBox cmb_estado{this, "cmb_estado", forms::vbComboDropdownList};
  forms::CommandButton cmd_buscar{this, "cmd_buscar"};
  forms::Grid list_sepomex{this, "list_sepomex"};
  forms::Label lbl_leyenda{this, "lbl_leyenda", "Doble Click o ENTER - Selecciona el Domicilio"};

  // The state to search in, set by the caller; a pick replaces it by the settlement's state in
  // capitals, a cancel leaves it.
  std::string edo_sepomex;
  // The settlement picked: its postal code as stored, the city ("" when it has none), the
  // municipality and the neighbourhood in capitals. Emptied each time the window opens.
  std::string codigo_sepomex;
  std::string ciudad_sepomex;
  std::string municipio_sepomex;
  std::string colonia_sepomex;

  frm_busca_sepomex();
  void Form_Load() override;

 private:
  void llena_estados();
  void selecciona_estado(const std::string& estado);
  void Busca();
  void Elige();

  std::string columna_ = "Colonia";  // the column searched
  std::shared_ptr<forms::XArray> lista_;
};
