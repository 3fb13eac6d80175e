#pragma once
// The plan administration search ("Control de Documentos"): sale plans of any salesperson found by
// plan number or by a part of the customer's name, for new or used units, listed with their
// status; a plan still prepared ("P") is reopened in the plan editor in administration mode
// (through the plan area's opener, core/ventana_plan.h).
//
// The main window's "Control de Documentos" opens it modeless after the user identifies again;
// while it is open it holds vg_VentanaAbierta. Closing it (Salir, Escape, the close box) asks
// "Desea Salir de la Ventana?".
#include <memory>
#include <string>

#include "platform/forms/forms.h"

class frm_Admon_Zentrolia : public forms::Form {
 public:
  forms::Frame fra_Busqueda{this, "fra_Busqueda", "Busqueda"};
  forms::ControlArray<forms::OptionButton> opt_Criterio{this, "opt_Criterio"};
  forms::NumberBox txt_plan{fra_Busqueda, "txt_plan", "#####0;#####0"};
  forms::Label Label1{fra_Busqueda, "Label1", "Cliente:"};
  forms::TextBox txt_cliente{fra_Busqueda, "txt_cliente"};
  forms::Frame fra_Tipuni{this, "fra_Tipuni", "Tipo de Unidad"};
  forms::ControlArray<forms::OptionButton> opt_Tipuni{this, "opt_Tipuni"};
  forms::CommandButton cmd_buscar{this, "cmd_buscar", "Buscar"};
  forms::DataList listOperaciones{this, "listOperaciones"};
  forms::CommandButton cmd_Modificar{this, "cmd_Modificar", "Modificar"};
  forms::CommandButton cmd_salir{this, "cmd_salir", "Salir"};

  frm_Admon_Zentrolia();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

  // Runs the search of the current criterion, value and unit kind and fills the list again.
  // Database errors reach the caller.
  void MuestraLista();

  // "N" new units, "U" used units.
  const std::string& TipoUnidad() const { return tipoUnidad_; }

 private:
  void Buscar();
  void Modificar();

  std::string tipoUnidad_ = "N";
  std::shared_ptr<forms::XArray> operaciones_ = std::make_shared<forms::XArray>();
};
