#pragma once
// The plan reports: three small windows that preview plan templates of \Zentrolia\ with what the
// person chose; the templates select the plans.
//
//   frm_plan_cliente    "Zentrolias por Cliente" (DR07, modal): the plans of one customer, given
//                       by key or chosen by name ("clave - nombre"), parameter Cliente.
//   frm_plan_localidad  "Zentrolias por Localidad" (DR10, modeless): the plans of a branch (0 every
//                       branch; F2 lists the active branches to look at) in a date range and a
//                       status group; parameters Fecha Inicial, Fecha Final, Status, Localidad.
//                       The branch is checked when its box is left and again before "Confirma
//                       Imprimir el Reporte?": a blocked or unknown one is refused, the box falls
//                       back to 0 and keeps the focus, and nothing is asked or printed.
//   frm_plan_fecha      "Zentrolias por rango de fecha" (DR06, modal): the signed-in salesperson's
//                       plans in a date range and a status group; the salesperson is the one read
//                       at load (Promotor, empty for a user who is none).
//
// In the three "&Imprimir" is the default button and "&Cancelar" the cancel button; the windows
// stay open for further reports and check no date order. Keys and numbers reach the database
// bound; a name search keeps its "text%" meaning after Publico::LimpiaCadena.
#include <string>

#include "platform/forms/forms.h"
#include "platform/report/control.h"

class frm_plan_cliente : public forms::Form {
 public:
  forms::Label Label1{this, "Label1", "Cliente"};
  forms::TextBox txt_catalogos{this, "txt_catalogos"};
  forms::Label lbl_nombre{this, "lbl_nombre", "Nombre"};
  forms::ComboBox cmb_cliente{this, "cmb_cliente"};
  forms::ControlArray<forms::CommandButton> cmd_catalogo{this, "cmd_catalogo"};  // 0 "&Imprimir", 1 "&Cancelar"
  report::ReportControl rep;

  frm_plan_cliente();
  void Form_Load() override;

  // The customers' name search ($1 the name's beginning): served by the customers' name index.
  static const char* ConsultaNombres();

 private:
  void BuscaNombres();
  bool toma_clave_cliente();
  void BuscaClave();
  void Imprime();
};

class frm_plan_localidad : public forms::Form {
 public:
  forms::ControlArray<forms::Label> Label1{this, "Label1"};
  forms::NumberBox txt_locali{this, "txt_locali", "####0"};
  forms::Label lbl_ligas{this, "lbl_ligas"};
  forms::ControlArray<forms::DateBox> txt_fecha{this, "txt_fecha"};  // 0 first day, 1 last day
  forms::ComboBox cmb_catalogo{this, "cmb_catalogo", forms::vbComboDropdownList};
  forms::ControlArray<forms::Label> lbl_titulos{this, "lbl_titulos"};
  forms::CommandButton cmd_imprimir{this, "cmd_imprimir", "&Imprimir"};
  forms::CommandButton cmd_cancelar{this, "cmd_cancelar", "&Cancelar"};
  report::ReportControl rep;

  frm_plan_localidad();
  void Form_Load() override;

 private:
  bool ValidaLocalidad();
  void Imprime();
};

class frm_plan_fecha : public forms::Form {
 public:
  forms::ControlArray<forms::Label> Label1{this, "Label1"};
  forms::ControlArray<forms::DTPicker> Fecha{this, "Fecha"};  // 0 first day, 1 last day
  forms::ComboBox cmb_catalogo{this, "cmb_catalogo", forms::vbComboDropdownList};
  forms::ControlArray<forms::NumberBox> txt_numeros{this, "txt_numeros"};
  forms::ControlArray<forms::Label> lbl_ligas{this, "lbl_ligas"};
  forms::ControlArray<forms::CommandButton> cmd_catalogo{this, "cmd_catalogo"};  // 0 "&Imprimir", 1 "&Cancelar"
  report::ReportControl rep;

  frm_plan_fecha();
  void Form_Load() override;

 private:
  void Imprime();

  std::string promotor_;  // the salesperson read at load, as text; empty when none
};
