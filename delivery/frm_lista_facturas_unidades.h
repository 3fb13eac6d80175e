#pragma once
// The delivery invoice list ("Lista de Facturas de Unidades"): the unit invoices of the user's
// branches (view v_lista_fact_entrega) by invoice date range, branch, salesperson, delivery
// state and a part of the customer's name or of the serial. The opener sets vm_Actor: 2, the
// sales administrator, may choose every salesperson ("TODOS") and finds an invoice by name or
// serial in any state and branch; any other value is the advisor, who sees his own invoices.
// "Buscar" lists, the Excel button exports the selection of the filters as they stand, and a
// double click (or Enter) on an active invoice opens the delivery view modally; the list is
// searched again when it closes. One window at a time (vg_VentanaAbierta); Escape closes it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/db/types.h"
#include "platform/forms/array.h"
#include "platform/forms/forms.h"
#include "platform/vb/date.h"

class frm_lista_facturas_unidades : public forms::Form {
 public:
  forms::Panel SSPanel1{this, "SSPanel1"};
  forms::Frame frm_busqueda{this, "frm_busqueda"};
  forms::ControlArray<forms::Label> lbl_lista{this, "lbl_lista"};
  forms::ComboBox cbo_tipouni{frm_busqueda, "cbo_tipouni", forms::vbComboDropdownList};
  forms::ComboBox cbo_localidad{frm_busqueda, "cbo_localidad", forms::vbComboDropdownList};
  forms::ComboBox cbo_vendedor{frm_busqueda, "cbo_vendedor", forms::vbComboDropdownList};
  forms::ControlArray<forms::DateBox> txt_fecha{this, "txt_fecha"};
  forms::TextBox txt_cliente{frm_busqueda, "txt_cliente"};
  forms::CommandButton cmd_buscar{frm_busqueda, "cmd_buscar", "Buscar"};
  forms::CommandButton cmd_excel{frm_busqueda, "cmd_excel", "Excel"};
  forms::Ribbon SSRibbon1{frm_busqueda, "SSRibbon1", "Limpiar"};
  forms::DataList listFacturas{this, "listFacturas"};
  forms::Label lbl_registros{this, "lbl_registros", "0"};
  forms::Label lbl_leyenda{this, "lbl_leyenda", "ENTER o Doble Click:  Muestra los Datos del Zentrolia"};

  // Set by the opener before the window shows: 1 sales advisor, 2 sales administrator. Back to 0
  // when the window closes.
  std::int32_t vm_Actor = 0;

  frm_lista_facturas_unidades();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;
  void Form_Unload(int& cancel) override;

 private:
  void llena_localidades();
  void llena_vendedores();
  void lista_facturas();
  void Exporta();
  void AbreFactura();
  void Limpia();
  // The filters' conditions after the view's FROM clause, ordering included: each value goes
  // through `valor`, which binds it or writes it as a literal.
  std::string Condiciones(const std::function<std::string(const vb::Variant&)>& valor);
  bool Administrador() const { return vm_Actor == 2; }

  std::shared_ptr<forms::XArray> facturas_ = std::make_shared<forms::XArray>();
  vb::Date inicio_;  // the first day of the server date's month
};
