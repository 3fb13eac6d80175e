#pragma once
// "Consulta del Zentrolia": one saved sale plan shown read-only, in the plan editor's layout, with
// the ribbon of the decisions taken on it. A ribbon along the top; the header (plan number, date,
// operation type, reference, prospect); four tab pages — "Cliente", "Unidad" (with the trade-in
// frame on top of the unit), "Importes" (the amounts, and on top of them the payment-terms frame
// and the receipt frames "Efectivo" and "Cheque") and "Textos"; the frame "Observaciones" and
// "&Salir" below them.
//
// Opening it. The work lists set the public members, then show it modally and go on when it
// closes:
//
//   auto& w = forms::instance<frm_cat_plan_cons>();
//   w.vm_origen = "V";              // "" consultation, "V" sales, "C" credit, "P" expired plan
//   w.Numope = numope;              // 0 opens it empty
//   w.NumSerie = serie;             // for an authorisation ("" for an expired plan)
//   w.vm_tipovta = tipovta;
//   w.Show(forms::vbModal);
//
// The members are plain: setting them never loads the window, and they keep their values from
// one opening to the next (a consultation sets only Numope). The controls start from their design
// state at every opening. Opening writes nothing to the database: the plan's fields are loaded
// in a fixed order, each value set running the handler a person's change would run, exactly as
// the amounts, the operation kind and the cash charges depend on.
//
// The layout is the plan's (plan/forma_plan.h), shared with the editor and the delivery view:
// the arrays and the rows the three lay out alike come from there, as do the reference options
// and the page guard; this window shuts the boxes, keeps the editor's capture buttons hidden or
// shut and adds the ribbon and "Observaciones".
//
// Its sources: the design, the opening, the modes and the command buttons (frm_cat_plan_cons.cpp),
// the plan load (_carga), the amounts and receipt grids (_importes), the field handlers and unit
// look-up (_unidad) and the ribbon's decisions (_acciones).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/v_agente.h"
#include "plan/forma_plan.h"
#include "platform/report/control.h"
#include "platform/vb/currency.h"
#include "review/decisiones.h"

namespace services {
struct DatosAuditoria;
}

class frm_cat_plan_cons : public plan::FormaPlan {
 public:
  // ---- The ribbon: 0 "Autoriza", 1 "Rechaza", 2 "Cancela", 3 "Imprimir", 4 "Ver Pagos" (never
  // shown), 5 "MySales" (shown by the opening in mode "C" for a MySales plan of a Kia dealer).
  forms::Panel SSPanel1{this, "SSPanel1"};
  forms::ControlArray<forms::Ribbon> SSRibbon1{this, "SSRibbon1"};

  // ---- The pages; the frames of the fields (plan/forma_plan.h) lie on the header and on the
  // pages "Cliente" and "Unidad" (the trade-in frame Frame3 lies on top of the unit).
  forms::SSTab SSTab1{this, "SSTab1", {"Cliente", "Unidad", "Importes", "Textos"}};

 private:
  forms::Frame& encabezado_ = frm_catalogos.add(0, this);
  forms::Frame& marcoCliente_ = frm_catalogos.add(1, SSTab1.page(0));
  forms::Frame& marcoUnidad_ = frm_catalogos.add(2, SSTab1.page(1));

 public:
  // ---- The header.
  forms::Label lbl_prospecto{encabezado_, "lbl_prospecto"};

  // ---- "Cliente".
  forms::ComboBox cmb_cliente{marcoCliente_, "cmb_cliente", forms::vbComboDropdown};

  // ---- "Unidad" and the trade-in frame.
  forms::CommandButton cmd_buscar{marcoUnidad_, "cmd_buscar", "..."};
  forms::MaskEdBox msk_catalogos{marcoUnidad_, "msk_catalogos"};  // the model key
  forms::Frame Frame3{SSTab1.page(1), "Frame3", "Unidad a Cambio"};

  // ---- "Importes": the amounts (Frame2) and the frames shown in their place.
  forms::Frame Frame2{SSTab1.page(2), "Frame2"};
  forms::Frame Frame1{SSTab1.page(2), "Frame1", "Efectivo"};
  forms::Frame Frame5{SSTab1.page(2), "Frame5", "Cheque"};
  forms::Frame Frame4{SSTab1.page(2), "Frame4", "Froma de Pago"};
  forms::NumberBox cargos{Frame2, "cargos"};
  forms::Label lbl_metodopago{Frame2, "lbl_metodopago"};
  forms::Label lbl_usocfdi{Frame2, "lbl_usocfdi"};
  forms::NumberBox num_plazo{Frame4, "num_plazo"};
  forms::Grid TDBGrid1{Frame1, "TDBGrid1"};
  forms::Grid TDBGrid2{Frame5, "TDBGrid2"};

  // ---- "Observaciones".
  forms::Frame fra_observaciones{this, "fra_observaciones", "Observaciones"};
  forms::TextBox txt_credito{fra_observaciones, "txt_credito"};
  forms::TextBox txt_observa{fra_observaciones, "txt_observa"};

  // Prints the plan ("Imprimir").
  report::ReportControl rep;

  // ---- Set by the opener (see above); they survive the window's unload.
  std::int32_t Numope = 0;  // the plan to show; 0 opens the window empty
  std::string NumSerie;     // the serial of the plan's unit (the sales approval takes it)
  std::string vm_tipovta;   // the unit's sale type, "U" a used unit (with NumSerie)
  std::string vm_origen;    // the mode: "" consultation, "C" credit, "V" sales, "P" expired plan

  // The down-payment ("S") and other-charges ("N") receipts behind TDBGrid1 and TDBGrid2.
  std::shared_ptr<forms::XArray> Arreglo = std::make_shared<forms::XArray>();
  std::shared_ptr<forms::XArray> arreglo2 = std::make_shared<forms::XArray>();

  frm_cat_plan_cons();
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

  // Fills the operation-type list ("code - description" of v_zentrol).
  void llena_tipos_venta();
  // Refills the receipt list of kind "S" (TDBGrid1) or "N" (TDBGrid2) with the customer's receipts
  // dated from 70 days before the plan date up to it, free or held by this plan, leaving out those
  // ticked in the other list: True when the customer has any. None, or another letter: False and
  // the list as it was.
  bool Trae_Anticipo(const std::string& tipo);
  // Ticks in TDBGrid1 ("E") or TDBGrid2 ("C") the receipts the plan holds.
  void marca_anticipos(const std::string& tipo);
  // The payment documents' total, rounded to units, against "Monto a Financiar": False after
  // "El Total es Diferente a la Cantidad a Financiar: " when they differ.
  bool valida_documentos();
  // The model and version descriptions of the model key and package, and the credit manager of
  // the unit's branch.
  void trae_descripciones_unidad();
  // Shows prospect `folio`'s name beside "Prospecto" (empty when there is none).
  void muestra_prospecto_plan(std::int32_t folio);
  // The customer key before the first "-" of the chosen "Nombre" entry: True when one was taken.
  bool lee_clave_cliente();

  // ---- The ribbon's decisions, in frm_cat_plan_cons_acciones.cpp.
  void Autoriza();
  void Rechaza();
  void Cancela();
  void Imprimir();
  void MySales();
  bool valida_autorizacion();

  // ---- The window's state, read by the decisions and by the tests.
  const std::string& tipo() const { return vm_tipo; }          // the operation kind ("P" payment terms)
  const std::string& status() const { return vm_status; }      // the plan's status as loaded
  std::int16_t localidad_unidad() const { return vm_localidad; }  // the unit's branch
  const std::string& tipovta_unidad() const { return vm_tipovta_unidad; }
  std::int16_t numinv1() const { return vm_numinv1; }
  std::int32_t numinv2() const { return vm_numinv2; }
  bool sinrecibos() const { return vm_sinrecibos; }
  const v_agente& agente() const { return agente_; }

 private:
  void Disena();
  void Disena_Encabezado();
  void Disena_Cliente();
  void Disena_Unidad();
  void Disena_Importes();
  void Disena_Textos();
  void Asigna_Eventos();

  // ---- Opening, modes and command buttons.
  void cmd_catalogos_Click(int index);
  void Procesar();
  void AplicaModo();
  void AplicaStatus();
  void Regresar();

  // ---- The plan load and the header (frm_cat_plan_cons_carga.cpp).
  bool Trae_plan();
  void LlenaCampos(const std::vector<std::string>& r);
  bool muestra_localidad();
  void cmb_movs_Click(int index);
  void TipoOperacion();
  void chk_catalogos_Click(int index);

  // ---- Amounts (frm_cat_plan_cons_importes.cpp).
  void Recalcula(int index);
  vb::Currency MontoFinanciar() const;
  void lbl_movs_Click(int index);

  // ---- Field handlers and the unit (frm_cat_plan_cons_unidad.cpp).
  void BuscaUnidad();
  void txt_catalogos_Change(int index);
  void CambioDePagina(int anterior);

  // ---- Behind the decisions (frm_cat_plan_cons_acciones.cpp).
  review::Autorizada EscribeAutorizacion();
  services::DatosAuditoria Auditoria() const;
  std::int16_t Localidad() const;

  std::string vm_tipo;
  std::string vm_status;
  std::int32_t vm_revision = 0;  // the plan's revision as loaded (review/decisiones.h)
  std::int16_t vm_localidad = 0;
  std::string vm_tipovta_unidad;
  std::int16_t vm_numinv1 = 0;
  std::int32_t vm_numinv2 = 0;
  bool vm_sinrecibos = false;
  v_agente agente_;
};
