#pragma once
// "Zentrolia": the capture window of one sale plan. A header (plan number, unit kind, date,
// operation type, kind of reference, prospect) above four tab pages — "Cliente" (who buys),
// "Unidad" (the unit and the trade-in unit), "Importes" (prices, charges, receipts, the amount to
// finance and its payment documents) and "Textos" (the texts printed on the plan) — and the
// buttons "&Procesar", "&Limpiar", "&Guardar" and "&Salir".
//
// The window works in two states: header entry (after the load and every clear: the header
// open, the pages shut) and capture (after "&Procesar": the header shut, the pages and
// "&Guardar" open). Its controls are arrays indexed by field; the index of every field, its
// caption and the plan column behind it are those the plan record (v_ins_zentrol) names.
//
// The layout is the plan's (plan/forma_plan.h), shared with the review window and the delivery
// view: the arrays, the rows the three lay out alike and the reference options and page guard
// come from there; the editor adds its own rows (unit kind, prospect search, the customer's
// capture, the receipt lists, the interest documents), limits the lengths of its boxes and saves.
//
// Opened modally by the main menu for a salesperson (bAgente True) or by the plan administration
// for a prepared plan (Administra True). Amounts are exact Currency values, to the cent.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/g_empresas.h"
#include "customers/a_client.h"
#include "platform/db/resultset.h"
#include "plan/forma_plan.h"
#include "platform/report/control.h"
#include "platform/vb/currency.h"
#include "platform/vb/variant.h"

class frm_cat_plan : public plan::FormaPlan {
 public:
  // ---- The pages; the frames of the fields (plan/forma_plan.h) lie on the header and on the
  // pages "Cliente" and "Unidad" (the trade-in frame Frame3 lies on top of the unit).
  forms::SSTab SSTab1{this, "SSTab1", {"Cliente", "Unidad", "Importes", "Textos"}};

 private:
  forms::Frame& encabezado_ = frm_catalogos.add(0, this);
  forms::Frame& marcoCliente_ = frm_catalogos.add(1, SSTab1.page(0));
  forms::Frame& marcoUnidad_ = frm_catalogos.add(2, SSTab1.page(1));

 public:
  // The editor's own arrays beside the plan's (num_catalogos 0..42, txt_catalogos 0..35,
  // cmd_catalogos 0..11).
  forms::ControlArray<forms::OptionButton> opt_tipo{this, "opt_tipo"};        // 0 "Nueva", 1 "Usada"
  forms::ControlArray<forms::CheckBox> chk_notiene{this, "chk_notiene"};      // "No Proporcionó"
  forms::ControlArray<forms::CommandButton> cmd_recibos{this, "cmd_recibos"};  // "..." of the receipts
  forms::ControlArray<forms::CommandButton> cmd_busca{this, "cmd_busca"};      // "Buscar" older receipts

  // ---- The header.
  forms::Frame frm_tipo{encabezado_, "frm_tipo"};
  forms::ComboBox cmb_Prospecto{encabezado_, "cmb_Prospecto", forms::vbComboDropdown};
  forms::Label lbl_leyenda{encabezado_, "lbl_leyenda", "ENTER - Buscar Prospecto"};

  // ---- Page "Cliente".
  forms::TextBox txt_tipocomi{marcoCliente_, "txt_tipocomi"};
  forms::ComboBox cmb_cliente{marcoCliente_, "cmb_cliente", forms::vbComboDropdown};
  forms::CommandButton cmd_direcciones{marcoCliente_, "cmd_direcciones", "..."};
  forms::ComboBox cmb_estado{marcoCliente_, "cmb_estado", forms::vbComboDropdownList};
  forms::CheckBox chk_Desglosa{marcoCliente_, "chk_Desglosa", "Desglosa IVA"};
  forms::CheckBox chk_actCliente{marcoCliente_, "chk_actCliente", "Actualizar Datos del Cliente"};
  forms::CommandButton cmd_copiar{marcoCliente_, "cmd_copiar", "Copiar"};
  forms::Label lbl_rfcsat{marcoCliente_, "lbl_rfcsat", "Valide RFC aquí"};
  forms::CheckBox chk_email{marcoCliente_, "chk_email", "No tiene Email"};

  // ---- Page "Unidad".
  forms::CommandButton cmd_buscar{marcoUnidad_, "cmd_buscar", "..."};
  forms::MaskEdBox msk_catalogos{marcoUnidad_, "msk_catalogos", "99-&&&&&&&&&&&&&&&"};
  forms::Frame Frame3{SSTab1.page(1), "Frame3", "Unidad a Cambio"};
  forms::CommandButton cmd_usadas{Frame3, "cmd_usadas", "..."};

  // ---- Page "Importes": the amounts and the overlay frames.
  forms::Frame Frame2{SSTab1.page(2), "Frame2"};
  forms::Frame Frame1{SSTab1.page(2), "Frame1", "Anticipos"};
  forms::Frame Frame5{SSTab1.page(2), "Frame5", "Otros Cargos"};
  forms::Frame Frame4{SSTab1.page(2), "Frame4", "Forma de Pago"};
  forms::NumberBox cargos{Frame2, "cargos"};
  forms::NumberBox num_plazo{Frame4, "num_plazo"};
  forms::CommandButton cmd_elimina_ant{Frame2, "cmd_elimina_ant", "X"};
  forms::ComboBox cbo_metodopago{Frame2, "cbo_metodopago", forms::vbComboDropdownList};
  forms::ComboBox cbo_usocfdi{Frame2, "cbo_usocfdi", forms::vbComboDropdownList};
  forms::Grid TDBGrid1{Frame1, "TDBGrid1"};
  forms::Grid TDBGrid2{Frame5, "TDBGrid2"};

  // ---- Public members, set by the opener before the window is shown.
  bool Administra = false;  // opened by the plan administration to change a saved plan
  bool bAgente = false;     // opened by a salesperson: only his plans load
  // The down-payment (13 columns) and other-charges (11 columns) receipt lists.
  std::shared_ptr<forms::XArray> Arreglo = std::make_shared<forms::XArray>();
  std::shared_ptr<forms::XArray> arreglo2 = std::make_shared<forms::XArray>();
  // The window's report control: the plan's print.
  report::ReportControl rep;

  frm_cat_plan();
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

  // Selects the state named `estado` (trimmed, exact case) in "Estado"; none when absent.
  void Selec_Estado(const std::string& estado);
  // Fills the invoice uses for a legal entity ("M") or a natural person (any other letter).
  void carga_usos_cfdi(const std::string& tipopers);
  // Shows prospect `folio` as the header's only prospect; an unknown folio empties the list.
  void muestra_prospecto(std::int32_t folio);
  // True when branch `localidad` has an electronic-invoice series in O_series; otherwise says
  // "La Localidad No tiene Configuración de Factura Fiscal" and answers False.
  bool valida_serie_factura(std::int16_t localidad);
  // Finds the receivables portfolio of the sale (A_PARINT) and sets "1er Vencimiento" to the plan
  // date plus the customer's credit days there; False when the sale has no portfolio.
  bool valida_cartera();
  // Links the chosen prospect to the customer key (V_Prospec_Cliente) when the pair is missing.
  void liga_prospecto_cliente();
  // True when the plan needs a prospect: new units by V_PARAME.ReqProspecto, used units by the
  // branch of the user's employee company (ReqProsUsadas).
  bool requiere_prospecto();

  // The 93 values of the plan's write (v_ins_zentrol), in order, from the fields.
  std::vector<vb::Variant> Valores_Plan();

  // Loads saved plan `numope` (the callers put it into num_catalogos(0) first): True when it is in
  // "P" and the window now holds it; False after its own message ("El Zentrolia no Existe o no
  // eres el propietario.", facturado, cancelado, en proceso de autorización), fields unchanged.
  // With bAgente True only the window salesperson's plans are found. The window keeps the plan's
  // revision as loaded: its save is refused, nothing written and the window as typed, when
  // another user has saved or decided on the plan since ("El Zentrolia fue modificado por otro
  // usuario. No se realizó ningún cambio."); loading it again takes the plan as it is now.
  bool Trae_plan(std::int32_t numope);
  // The serial check: True when the unit with serial `serie` is taken into the plan (found, past
  // the state gate, its warehouse configured and open to the user) and its fields filled. A
  // refused unit leaves no trace: the unit key is reset and the serial field emptied.
  bool valida_numserie(std::string& serie);
  // Refills the down-payment list ("S") or the other-charges list ("N") with the customer's
  // receipts in the plan branch's dependency that are free or held by this plan; the rows ticked
  // before stay ticked, those the view no longer lists at the end. False, the list unchanged,
  // when there are none.
  bool Trae_Anticipo(const std::string& tipo);
  // The number of the last plan this window saved (0 before any).
  std::int32_t numope() const { return vm_numope; }
  // The unit key the plan will save.
  const std::string& tipovta() const { return vm_tipovta; }
  std::int16_t numinv1() const { return vm_numinv1; }
  std::int32_t numinv2() const { return vm_numinv2; }

  // The window's working state, read by the rest of the editor and by its tests.
  const std::string& tipo() const { return vm_tipo; }
  std::int16_t agente() const { return vm_agente; }
  const std::string& promotor() const { return vm_promotor; }

 private:
  void Disena();
  void Disena_Encabezado();
  void Disena_Cliente();
  void Disena_Unidad();
  void Disena_Importes();
  void Disena_Textos();
  void Asigna_Eventos();

  // ---- Window and header (load, clear, exit, page guard, switches).
  void Limpia();
  void Salir();
  void Procesar();
  void CambioDePagina(int anterior);
  void asigna_rfc_generico();
  void prepara_usada_cambio();
  void muestra_actualiza_cliente();
  void calcula_cargos_contado();
  void configura_prospecto();
  // The prospect chosen in the header: False, the focus on the list, after `falta` when none is
  // chosen and the plan needs one, or when the chosen one's data are no longer valid.
  bool valida_prospecto(const char* falta);
  void carga_movimientos();
  void carga_estados();
  void carga_metodos_pago();
  void AbreUnidadACambio();

  // ---- Customer and prospect.
  void BuscaCliente();
  void TomaCliente();
  void BuscaProspecto();
  void ValidaTexto(int index, bool& cancel);
  void SalidaClave();
  void LlenaDeCliente();
  void CopiaRFC();
  void Direcciones();

  // ---- Operation type and amounts.
  void ValidaMovimiento();
  void CambioTipoUnidad(int index);
  void CambioImporte(int index);
  void calcula_totales();
  void ValidaLocalidad(bool& cancel);
  void AbreFormaPago();
  void AceptaFormaPago();
  void RegresaFormaPago();
  bool valida_documentos();
  void AceptaOtrosCargos();
  void CambioDesglosa();

  // ---- Unit, trade-in, price pick.
  void BuscaUnidad();
  void trae_descripciones(bool precios);
  void trae_precio_version(std::int16_t numero, const std::string& clave, const std::string& version);
  void EligePrecio();
  void EligeUsada();
  void AceptaUnidadACambio();
  void BorraUnidadACambio();
  void OlvidaUnidad();

  // ---- References.
  bool LeeSolicitud();
  bool LeeCotizacion();
  void DatosDeReferencia();

  // ---- Receipts.
  void marca_recibos_plan(const std::string& tipo);
  void AbreRecibos(int index);
  void AceptaAnticipos();
  void EliminaAnticipos();
  void BuscaRecibo(int index);
  // `tenidos`: the receipts the plan held before its write (plan::v_ins_zentrol_y_recibos).
  void EscribeRecibos(std::int32_t numope, db::Resultset& tenidos);

  // ---- Save.
  void Guardar();
  bool valida_guardado();
  bool EscribePlan();
  void ActualizaCliente();
  void Imprime(std::int32_t numope);

  void MuestraProspectos(bool mostrar);

  std::int16_t vm_agente = 0;
  std::string vm_promotor;
  std::string vm_tipo;
  std::string vm_tipovta;
  std::int16_t vm_numinv1 = 0;
  std::int32_t vm_numinv2 = 0;
  std::int16_t vm_localidad = 0;
  std::int32_t vm_numope = 0;
  std::optional<std::int32_t> vm_revision;  // of the loaded plan, as read; none for a new plan
  bool vm_unidad_valida = false;  // the serial field holds a unit the check took
  bool vm_usada_elegida = false;  // the trade-in came from the used-unit picker
  bool vm_imprime = true;         // the last save's checks found the amounts square
  vb::Currency vm_valor_usada;
  bool vm_usada_capturada = false;
  g_empresas vm_empresa;
  a_client cliente_;
  // The customer keys of the names found by the search, one per item of "Nombre".
  std::vector<std::string> claves_;
};
