#pragma once
// The older quotation reports: three small modal windows that preview quotation templates of
// \Zentrolia\ after a look-up of what to print. No menu item opens them; they are shown modally by
// whoever needs them.
//
//   frm_cot_cliente  "Cotizaciones por Cliente o Prospecto": the quotations of one customer, or of
//                    one prospect of the signed-in salesperson (vg_Agente).
//   frm_cot_fecha    "Cotizaciones por rango de fecha": a salesperson's quotations in a date range.
//   frm_imp_cotiza   "Impresión de Cotizaciones": one quotation of the signed-in salesperson.
//
// In the three, "&Imprimir" is the default button (Enter prints) and "&Cancelar" the cancel
// button (Escape closes). Keys and numbers reach the database bound; a name search keeps its
// "text%" meaning after Publico::LimpiaCadena.
#include <string>

#include "platform/forms/forms.h"
#include "platform/report/control.h"

class frm_cot_cliente : public forms::Form {
 public:
  forms::ControlArray<forms::OptionButton> opt_cotiza{this, "opt_cotiza"};  // 0 "Prospecto", 1 "Cliente"
  forms::Label lbl_clave{this, "lbl_clave", "Clave:"};
  forms::TextBox txt_catalogos{this, "txt_catalogos"};
  forms::Label lbl_nombre{this, "lbl_nombre", "Nombre:"};
  forms::ComboBox cmb_cliente{this, "cmb_cliente"};
  forms::ControlArray<forms::CommandButton> cmd_catalogo{this, "cmd_catalogo"};  // 0 "&Imprimir", 1 "&Cancelar"
  report::ReportControl rep;

  frm_cot_cliente();
  void Form_Load() override;

 private:
  bool Prospecto() const { return opt_cotiza[0].Value(); }
  // The name search of the combo's list.
  void BuscaNombres();
  // The key part of the chosen name into the key box; False when the combo has no items.
  bool SeparaClave();
  // The look-up of the key box: the name into the combo, or the refusal and an empty key.
  void BuscaClave();
  void Imprime();
};

class frm_cot_fecha : public forms::Form {
 public:
  forms::ControlArray<forms::Label> lbl_fecha{this, "lbl_fecha"};
  forms::ControlArray<forms::DTPicker> Fecha{this, "Fecha"};  // 0 first day, 1 last day
  forms::Label lbl_agente{this, "lbl_agente", "Agente"};
  forms::ControlArray<forms::NumberBox> txt_numeros{this, "txt_numeros"};
  forms::ControlArray<forms::Label> lbl_ligas{this, "lbl_ligas"};
  forms::ControlArray<forms::CommandButton> cmd_catalogo{this, "cmd_catalogo"};
  report::ReportControl rep;

  frm_cot_fecha();
  void Form_Load() override;

 private:
  void Imprime();
};

class frm_imp_cotiza : public forms::Form {
 public:
  forms::Label lbl_agente{this, "lbl_agente", "Agente"};
  forms::Label lbl_cotizacion{this, "lbl_cotizacion", "Cotización"};
  forms::ControlArray<forms::NumberBox> txt_numeros{this, "txt_numeros"};  // 0 salesperson, 1 quotation
  forms::ControlArray<forms::Label> lbl_ligas{this, "lbl_ligas"};          // 0 his name, 1 its customer
  forms::ControlArray<forms::CommandButton> cmd_catalogo{this, "cmd_catalogo"};
  report::ReportControl rep;

  frm_imp_cotiza();
  void Form_Load() override;

 private:
  // The quotation of the number box, when it is the salesperson's: its customer into the label.
  void BuscaCotizacion();
  void Imprime();
};
