#pragma once
// "Entrega de Unidad": the read-only view of the sale plan behind an invoiced unit, from which the
// person who hands the unit over goes on to its exit pass ("Autoriza") or, for a delivered unit,
// prints the delivery documents ("Imprimir"). A header (plan number, date, operation type,
// reference, prospect) above the pages "Cliente", "Unidad", "Importes" and "Textos", and the
// frame "Observaciones"; the page "Importes" also holds the hidden cash and cheque grids of the
// customer's receipts. The layout keeps it read only: the frames of the fields are disabled and
// the text boxes outside them locked. It writes nothing. The layout is the plan's
// (plan/forma_plan.h), shared with the editor and the review window; the view colours its boxes.
//
// Opened modally by the list of unit invoices, which sets the five public variables first, then
// the caption and the status panel. Its exit-pass and print windows are reached through
// VentanasEntrega (delivery/ventanas_entrega.h); without them the buttons do nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "plan/forma_plan.h"

class frm_entrega_unidad : public plan::FormaPlan {
 public:
  // ---- The toolbar: the status panel the opener writes and the two picture buttons.
  forms::Panel SSPanel1{this, "SSPanel1"};
  forms::ControlArray<forms::Ribbon> SSRibbon1{this, "SSRibbon1"};  // 0 "Autoriza", 1 "Imprimir"

  // ---- The pages, with the frames of the fields (plan/forma_plan.h) on the header and on the
  // pages "Cliente" and "Unidad"; of cmd_catalogos only 4 and 11 ("S&eleccionar") are made.
  forms::SSTab TabPlan{this, "TabPlan", {"Cliente", "Unidad", "Importes", "Textos"}};

 private:
  forms::Frame& encabezado_ = frm_catalogos.add(0, this);
  forms::Frame& marcoCliente_ = frm_catalogos.add(1, TabPlan.page(0));
  forms::Frame& marcoUnidad_ = frm_catalogos.add(2, TabPlan.page(1));

 public:
  // ---- Header and pages.
  forms::Label lbl_prospecto{encabezado_, "lbl_prospecto"};
  forms::ComboBox cmb_cliente{marcoCliente_, "cmb_cliente", forms::vbComboDropdown};
  forms::MaskEdBox msk_catalogos{marcoUnidad_, "msk_catalogos", "99-&&&&&&&&&&&&&&&"};
  forms::Frame Frame2{TabPlan.page(2), "Frame2"};  // the amounts
  forms::NumberBox cargos{Frame2, "cargos"};
  forms::Frame Frame1{TabPlan.page(2), "Frame1", "Efectivo"};
  forms::Frame Frame5{TabPlan.page(2), "Frame5", "Cheque"};
  forms::Grid TDBGrid1{Frame1, "TDBGrid1"};
  forms::Grid TDBGrid2{Frame5, "TDBGrid2"};

  // ---- "Observaciones" and the exit.
  forms::Frame frm_observaciones{this, "frm_observaciones", "Observaciones"};
  forms::TextBox txt_observa{frm_observaciones, "txt_observa"};
  forms::TextBox txt_credito{frm_observaciones, "txt_credito"};
  forms::CommandButton cmd_salir{this, "cmd_salir", "&Salir"};

  // ---- Public variables, set by the opener before the window loads.
  std::int32_t Numope = 0;        // the plan
  std::int32_t vm_Factura = 0;    // the invoice
  std::int16_t vm_localida = 0;   // the invoice's branch
  std::string vm_entregado;       // "S" the invoice is marked delivered
  std::uint8_t vm_Actor = 0;      // 1 sales advisor, 2 sales administrator

  // The arrays behind the cash grid (TDBGrid1) and the cheque grid (TDBGrid2).
  std::shared_ptr<forms::XArray> arreglo = std::make_shared<forms::XArray>(0, -1, 0, 10);
  std::shared_ptr<forms::XArray> arreglo2 = std::make_shared<forms::XArray>(0, -1, 0, 5);

  frm_entrega_unidad();
  void Form_Load() override;

  // Refills the cash grid ("S") or the cheque grid ("N") with the customer's receipts of the 70
  // days up to the plan date that are free or held by this plan, leaving out those ticked in the
  // other grid, and enables it: True. No such receipt: False, the grid as it was. Any other kind:
  // False.
  bool Trae_Anticipo(const std::string& tipo);

  // The unit key and the operation-type letter of the plan shown (empty and 0 before one).
  const std::string& tipovta() const { return vm_tipovta; }
  std::int16_t numinv1() const { return vm_numinv1; }
  std::int32_t numinv2() const { return vm_numinv2; }
  const std::string& tipo() const { return vm_tipo; }

 private:
  void Disena();
  void Disena_Encabezado();
  void Disena_Cliente();
  void Disena_Unidad();
  void Disena_Importes();
  void Disena_Textos();

  void llena_tipos_venta();
  void muestra_plan();
  void selecciona_tipo(const std::string& clave);
  void trae_tipo();
  void muestra_prospecto(std::int32_t folio);
  void muestra_descripciones();
  // Ticks the cash grid ("E") or the cheque grid ("C") from the plan's receipts on record.
  void trae_anticipos_caja(const std::string& tipo);
  void Toolbar(int index, int value);

  std::string vm_tipovta;
  std::int16_t vm_numinv1 = 0;
  std::int32_t vm_numinv2 = 0;
  std::string vm_tipo;
};
