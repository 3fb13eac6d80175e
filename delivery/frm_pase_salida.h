#pragma once
// The exit pass and delivery file of one invoiced unit ("Pase de Salida y Ficha de Entrega"): the
// papers handed over, their numbers, the kind of operation and credit, the managers (tab
// "Documentos") and the checklist of delivery documents with their references (tab
// "Expediente"). "Guardar" stores lines and pass together; "Imprimir" opens the delivery papers;
// the sales administrator (vm_Actor 2) confirms the delivery of a saved pass (confirma_entrega),
// after which the pass is read-only. The delivery view sets the unit key in oPase and the
// variables below and shows it modally; the menu (DM08) shows it with nothing set.
#include <cstdint>

#include "catalogs/v_locali.h"
#include "delivery/v_doctos.h"
#include "delivery/v_pasesalida.h"
#include "delivery/v_pedido.h"
#include "delivery/v_rdocp.h"
#include "platform/forms/array.h"
#include "platform/forms/forms.h"

class frm_pase_salida : public forms::Form {
 public:
  forms::Panel SSPanel1{this, "SSPanel1"};
  forms::ControlArray<forms::Ribbon> SSRibbon1{this, "SSRibbon1"};  // 0 Guardar, 1 Imprimir, 2 confirmation
  forms::ControlArray<forms::Frame> frm_movs{this, "frm_movs"};
  forms::Frame& marcoInventario_ = frm_movs.add(2, this);  // frm_movs(2), which holds the unit key
  forms::Label lbl_inventario{marcoInventario_, "lbl_inventario", "Numero de Inventario"};
  forms::MaskEdBox msk_movs{marcoInventario_, "msk_movs", "?-99/99999999"};
  forms::SSTab SSTab1{this, "SSTab1", {"Documentos", "Expediente"}};
  forms::Frame frm_doctos{SSTab1.page(0), "frm_doctos"};
  forms::Frame frm_expediente{SSTab1.page(1), "frm_expediente"};
  forms::ControlArray<forms::CheckBox> chk_movs{this, "chk_movs"};
  forms::ControlArray<forms::Label> lbl_movs{this, "lbl_movs"};
  forms::ControlArray<forms::NumberBox> txt_numero{this, "txt_numero"};
  forms::ControlArray<forms::DateBox> txt_fecha{this, "txt_fecha"};
  forms::ControlArray<forms::TextBox> txt_movs{this, "txt_movs"};
  forms::ControlArray<forms::OptionButton> opt_movs{this, "opt_movs"};
  forms::Grid TDBGrid1{frm_expediente, "TDBGrid1"};
  forms::Label lbl_fecent{frm_expediente, "lbl_fecent", "Fecha de Entrega"};
  forms::DateBox FecEnt{frm_expediente, "FecEnt"};

  // Set by the opener before the window shows: the unit key in oPase, then the rest.
  v_pasesalida oPase;
  std::int32_t vm_fact = 0;     // the unit's invoice
  std::int16_t vm_locali = 0;   // the invoice's branch
  std::int32_t vm_zentrol = 0;  // the unit's sale plan
  std::uint8_t vm_Actor = 0;    // 1 sales advisor, 2 sales administrator, 0 nothing set

  frm_pase_salida();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;
  void Form_Unload(int& cancel) override;

  // Records the delivery of the unit: asks the date, marks the pass delivered and the invoice
  // delivered on that date (together), then hands the sale to the prospect system when the sales
  // parameters ask for it. True when the delivery was recorded.
  bool confirma_entrega();

 private:
  void trae_pase();
  void muestra_pase();
  void Guarda();
  void Imprime();
  void Confirma();
  void RegistraVenta();
  void OpcionElegida(int index);
  void ValidaDocumento(int col, const vb::Variant& anterior, int& cancel);

  v_pedido pedido_;
  v_rdocp partidas_;
  v_doctos documento_;
  v_locali localidad_;
};
