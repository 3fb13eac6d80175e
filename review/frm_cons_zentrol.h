#pragma once
// "Consulta de Zentrolia": the signed-in salesperson's own plans by status group ("En Proceso"
// every status but "F" and "C", "Facturados" "F" with the unit's invoice, "Cancelados" "C"), for
// new or used units, with the unit's state and warehouse. The list opens only after a valid user
// id and password typed in the window's own prompt (any valid user: the list always shows the
// plans of vg_Usuario); "Limpiar" goes back to the prompt. Enter or a double click opens the plan
// in the review window for consultation. A failed list query is shown and leaves the list empty.
//
// The main window opens it modeless (DM11), for a registered salesperson; it leaves
// vg_VentanaAbierta alone.
#include <memory>
#include <string>

#include "core/g_usuarios.h"
#include "platform/forms/array.h"
#include "platform/forms/forms.h"

class frm_cons_zentrol : public forms::Form {
 public:
  // The list's columns.
  enum Columna { kNumope = 0, kFecha, kModelo, kSerie, kCliente, kDepcia, kStatusPlan, kStatusUnidad, kFactura,
                 kFechaFac };

  forms::Panel SSPanel1{this, "SSPanel1"};
  forms::Ribbon SSRibbon1{SSPanel1, "SSRibbon1", "Limpiar"};
  forms::Frame frm_Usuario{this, "frm_Usuario"};
  forms::ControlArray<forms::Label> lbl_Usuario{this, "lbl_Usuario"};
  forms::ControlArray<forms::TextBox> txt_Usuario{this, "txt_Usuario"};  // 0 user, 1 password
  forms::Frame frm_Lista{this, "frm_Lista"};
  forms::Label Label1{frm_Lista, "Label1", "Tipo de Unidad"};
  forms::ComboBox cmb_Tipo{frm_Lista, "cmb_Tipo", forms::vbComboDropdownList};
  forms::ControlArray<forms::OptionButton> opt_opcion{this, "opt_opcion"};
  forms::CommandButton cmd_buscar{frm_Lista, "cmd_buscar", "Buscar"};
  forms::DataList lst_plan{frm_Lista, "lst_plan"};
  forms::Label lbl_leyenda{this, "lbl_leyenda", "ENTER o Doble Click:  Muestra el Zentrolia Seleccionado"};
  forms::CommandButton cmd_salir{this, "cmd_salir", "Salir"};

  frm_cons_zentrol();
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

  const forms::XArray& planes() const { return *vm_lista_; }
  // The list's query for a unit type ("NUEVO" or another) and a status group ("P", "F", "C"):
  // $1 the user, $2 the status letter (not for "P"); served by the index of the plans by
  // salesperson and status.
  static std::string Consulta(const std::string& tipo, const std::string& status);

 private:
  void Identifica();
  void consulta_planes(const std::string& tipo);
  void AbrePlan();
  void Limpia();

  std::string vm_usuario_;
  std::string vm_status_ = "P";
  std::shared_ptr<forms::XArray> vm_lista_ = std::make_shared<forms::XArray>();
  std::unique_ptr<g_usuarios> usuario_;
};
