/*
 * Builds the plan review window on the shared plan layout, wires its events and runs the opening.
 * Form_Load gives both receipt grids empty arrays, fills the operation types and, for a nonzero
 * Numope, loads the plan with Trae_plan and shows it through the process button's handler;
 * AplicaModo then sets the ribbon by vm_origen. Each ribbon press runs one decision. The
 * command-button handler acts only on process, exit, the trade-in frame and its return, and the
 * return works out from the four trade-in text boxes whether the trade-in amount box opens.
 */
#include "review/frm_cat_plan_cons.h"

#include "core/formas.h"
#include "core/g_empresas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/sql_utils.h"
#include "catalogs/v_locali.h"
#include "platform/vb/strings.h"

namespace {

// The buttons of cmd_catalogos besides the plan's (plan/forma_plan.h).
constexpr int kRegresar = 6;
constexpr int kBorraUsada = 7;
constexpr int kAceptaFormaPago = 9;
constexpr int kRegresaFormaPago = 10;

// The ribbon.
constexpr int kAutoriza = 0;
constexpr int kRechaza = 1;
constexpr int kCancela = 2;
constexpr int kImprimir = 3;
constexpr int kVerPagos = 4;
constexpr int kMySales = 5;

// The links among the amounts' captions besides the sale price's.
constexpr int kLblAnticipos = 25;
constexpr int kLblOtrosCargos = 26;

}  // namespace

// The layout is built before any handler is attached, so the values set while laying out run no
// handler.
frm_cat_plan_cons::frm_cat_plan_cons() : FormaPlan("frm_cat_plan_cons") {
  Disena();
  Asigna_Eventos();
}

// ---------------------------------------------------------------------------------------------
// Design.

void frm_cat_plan_cons::Disena() {
  Caption("Consulta del Zentrolia");
  Width(12000);
  Height(9000);
  grid(5, 4);
  // The panel takes row 0 across all four columns; the six ribbon buttons sit in its six columns.
  SSPanel1.grid(1, 6).place(0, 0, 1, 4);
  // Each button with a letter of its own: A, B, E, G, L, P, R, S and U are the command buttons'.
  const char* botones[] = {"Au&toriza", "Rec&haza", "&Cancela", "&Imprimir", "&Ver Pagos", "&MySales"};
  const char* ayudas[] = {"Autoriza", "Rechaza", "Cancela", "Imprimir", "Ver Pagos", "MySales"};
  for (int i = kAutoriza; i <= kMySales; ++i)
    SSRibbon1.add(i, SSPanel1, botones[i]).ToolTipText(ayudas[i]).place(0, i);
  // The sixth button stays hidden unless AplicaModo shows it in mode "C".
  SSRibbon1[kVerPagos].Visible(false);
  SSRibbon1[kMySales].Visible(false);
  encabezado_.grid(3, 8).place(1, 0, 1, 4);
  SSTab1.grid(8, 4).place(2, 0, 1, 4);
  Disena_Encabezado();
  Disena_Cliente();
  Disena_Unidad();
  Disena_Importes();
  Disena_Textos();
  fra_observaciones.grid(2, 2).Enabled(false).place(3, 0, 1, 3);
  Etiqueta(fra_observaciones, 90, "Crédito", 0, 0);
  txt_credito.MultiLine(true).ScrollBars(kBarraVertical).place(0, 1);
  Etiqueta(fra_observaciones, 91, "Ventas", 1, 0);
  txt_observa.MultiLine(true).ScrollBars(kBarraVertical).place(1, 1);
  cmd_catalogos.add(kProcesar, this, "&Procesar").Visible(false).place(4, 0);
  cmd_catalogos.add(kLimpiar, this, "&Limpiar").Visible(false).place(4, 1);
  // Saving is both hidden and disabled, so this window never reaches the editor's save path.
  cmd_catalogos.add(kGuardar, this, "&Guardar").Default(true).Visible(false).Enabled(false).place(4, 2);
  cmd_catalogos.add(kSalir, this, "&Salir").Cancel(true).place(3, 3);
  // The whole tab control is disabled, which keeps every page read-only whatever its frames allow.
  SSTab1.Enabled(false);
  SSTab1.Tab(kCliente);
}

void frm_cat_plan_cons::Disena_Encabezado() {
  forms::Frame& f = encabezado_;
  Etiqueta(f, 0, "Zentrolia", 0, 0);
  num_catalogos.add(kPlan, f).DisplayFormat("#######").place(0, 1);
  Etiqueta(f, 2, "Fecha del Zentrolia", 0, 5);
  Fecha.add(0, f).place(0, 6, 1, 2);
  DisenaOperacion(3);
  Etiqueta(f, 1, "Prospecto", 2, 0);
  lbl_prospecto.place(2, 1, 1, 5);
}

void frm_cat_plan_cons::Disena_Cliente() {
  forms::Frame& f = marcoCliente_;
  f.grid(8, 6).Enabled(false).place(0, 0, 8, 4);
  // Each caption with its box to the right, `ancho` columns wide.
  auto campo = [&](int etiqueta, const char* titulo, int indice, int largo, int fila, int columna, int ancho = 1) {
    Etiqueta(f, etiqueta, titulo, fila, columna);
    txt_catalogos.add(indice, f).MaxLength(largo).place(fila, columna + 1, 1, ancho);
  };
  DisenaComprador();
  Etiqueta(f, 4, "Tipo", 0, 0);
  cmb_movs.add(2, f, forms::vbComboDropdownList).place(0, 1, 1, 2);
  for (const char* item : {"P - Público", "D - Distribuidor"}) cmb_movs[2].AddItem(item);
  Etiqueta(f, 5, "Nombre", 1, 0);
  cmb_cliente.place(1, 1, 1, 4);
  campo(6, "Clave", kClave, 6, 2, 0);
  campo(7, "Dirección", 1, 100, 3, 0, 3);
  campo(8, "Num Ext.", 28, 20, 3, 4);
  campo(9, "Num Int.", 29, 20, 4, 4);
  campo(10, "Colonia", 30, 50, 4, 0, 3);
  campo(11, "Ciudad", 2, 50, 5, 0);
  campo(12, "Estado", 31, 50, 5, 2);
  campo(13, "C.P.", 4, 5, 5, 4);
  campo(14, "Teléfono", 5, 20, 6, 0);
  campo(15, "R.F.C.", kRFC, 15, 6, 2);
}

void frm_cat_plan_cons::Disena_Unidad() {
  forms::Frame& f = marcoUnidad_;
  f.grid(8, 4).place(0, 0, 6, 4);
  DisenaUnidad(&cmd_buscar, msk_catalogos, "Color");
  DisenaMotorYLocalidad("####");
  // The unit frame itself stays enabled so its trade-in button can be pressed, which is why these
  // boxes are shut one by one.
  for (int i : {kSerie, kDescripcionModelo, kDescripcionVersion}) txt_catalogos[i].Enabled(false);
  txt_catalogos[kSerie].MaxLength(19);
  cmd_buscar.Enabled(false);
  msk_catalogos.MaxLength(15);
  cmd_catalogos.add(kUnidadACambio, f, "&Unidad a Cambio").place(7, 0);

  DisenaUnidadACambio(Frame3);
  // Boxes 17 to 20 are the trade-in fields that Regresar reads.
  for (int i = 17; i <= 20; ++i) txt_catalogos[i].Enabled(false);
  cmd_catalogos.add(kRegresar, Frame3, "&Regresar").place(3, 2);
  // Both buttons share the cell; with "&Borrar" hidden, only "&Regresar" shows.
  cmd_catalogos.add(kBorraUsada, Frame3, "&Borrar").Visible(false).place(3, 2);
}

void frm_cat_plan_cons::Disena_Importes() {
  forms::Frame& f = Frame2;
  f.grid(12, 7).Enabled(false).place(0, 0, 8, 4);
  DisenaCargos(f, cargos, kImporteConSigno, "Cont.");

  CampoImporte(f, kAnticipos, kLblAnticipos, "Anticipos", 0, 3, kImporteConSigno);
  CampoRecibos(f, 14, 55, 1);
  CampoImporte(f, kOtrosCargos, kLblOtrosCargos, "Otros Cargos", 2, 3, kImporteConSigno);
  CampoRecibos(f, 15, 57, 3);
  // The custom pointer marks the two captions that lbl_movs_Click answers.
  for (int indice : {kLblAnticipos, kLblOtrosCargos}) lbl_movs[indice].MousePointer(forms::vbCustom);
  DisenaPagos(f, kImporteConSigno, "U. a Cambio", "Contado/Enganche");
  Etiqueta(f, 65, "Método de Pago", 10, 0);
  lbl_metodopago.place(11, 0, 1, 3);
  Etiqueta(f, 66, "Uso CFDI", 10, 3);
  lbl_usocfdi.place(10, 4, 1, 3);

  // The receipts offered as down payments ("Efectivo") and as other charges ("Cheque").
  DisenaRecibos(Frame1, TDBGrid1, Frame5, TDBGrid2, 8);

  // "Froma de Pago": the payment documents of a plan on payment terms.
  Frame4.grid(9, 4).Visible(false).place(0, 0, 8, 4);
  Etiqueta(Frame4, 70, "Cantidad a Financiar", 0, 0);
  lbl_movs.add(kLblCantidadFinanciar, Frame4).place(0, 1);
  Etiqueta(Frame4, 71, "Contado", 0, 2).Visible(false);
  DisenaFormaPago(Frame4, num_plazo);
  // Each row is a count box, "de", an amount and a total: row 0 uses indices 17, 18 and 19, row 1
  // uses 20 to 22 and row 2 uses 23 to 25.
  for (int renglon = 0; renglon < 3; ++renglon) {
    const int base = 17 + renglon * 3;
    num_catalogos.add(base, Frame4).place(4 + renglon, 0);
    Etiqueta(Frame4, 77 + renglon, "de", 4 + renglon, 1);
    num_catalogos.add(base + 1, Frame4, kImporteConSigno).place(4 + renglon, 2);
    num_catalogos.add(base + 2, Frame4, kTotal).place(4 + renglon, 3);
  }
  Etiqueta(Frame4, 81, "TOTAL", 7, 2);
  num_catalogos.add(kTotalDocumentos, Frame4, kTotal).place(7, 3);
  cmd_catalogos.add(kAceptaFormaPago, Frame4, "&Aceptar").place(8, 2);
  cmd_catalogos.add(kRegresaFormaPago, Frame4, "&Regresa").place(8, 3);
}

void frm_cat_plan_cons::Disena_Textos() {
  DisenaTextos(SSTab1.page(kTextos), 82, 27, 3);
  // Every text on the "Textos" page is shut, including box 27, which has no named constant.
  for (int i : {kTextoFormaPago, kObservaciones, 27, kGerencia, kVendedor, kNombreCliente}) txt_catalogos[i].Enabled(false);
}

// ---------------------------------------------------------------------------------------------
// Handlers.

void frm_cat_plan_cons::Asigna_Eventos() {
  cmd_catalogos.Click = core::Protegido([this](int index) { cmd_catalogos_Click(index); });
  // The two-state buttons act when they go down and come up again at once.
  SSRibbon1.Click = core::Protegido([this](int index, int valor) {
    // Only a press that leaves the button down acts, and the button is set back up before the
    // decision runs, so it never stays down. "Ver Pagos" falls to the default case and does
    // nothing.
    if (valor == 0) return;
    SSRibbon1[index].Value(false);
    switch (index) {
      case kAutoriza: Autoriza(); break;
      case kRechaza: Rechaza(); break;
      case kCancela: Cancela(); break;
      case kImprimir: Imprimir(); break;
      case kMySales: MySales(); break;
      default: break;
    }
  });
  SSTab1.Click = core::Protegido([this](int anterior) { CambioDePagina(anterior); });

  num_catalogos.GotFocus = [this](int index) { Vizavaz_var::SeleccionaTexto(num_catalogos[index]); };
  num_catalogos.Change = core::Protegido([this](int index) { Recalcula(index); });
  num_catalogos.Validate = core::Protegido([this](int index, bool& cancel) {
    if (index == kPlan && importe(kPlan) != vb::Currency()) {
      // Cancelling the validation keeps the focus in the plan box when Trae_plan refuses the
      // number.
      if (!Trae_plan()) cancel = true;
    } else if (index == kLocalidad) {
      if (!muestra_localidad()) cancel = true;
    }
  });
  num_catalogos.LostFocus = [this](int index) {
    // A plan box left at 0 is shut, so an empty window cannot be loaded afterwards.
    if (index == kPlan && importe(kPlan) == vb::Currency()) num_catalogos[kPlan].Enabled(false);
  };

  txt_catalogos.Change = [this](int index) { txt_catalogos_Change(index); };
  txt_catalogos.KeyPress = [](int, int& keyAscii) {
    // Only printable keys (code 32 and up) are upper-cased; control keys such as backspace pass
    // unchanged.
    if (keyAscii >= 32) keyAscii = vb::Asc(vb::UCase(vb::Chr(keyAscii)));
  };
  txt_catalogos.LostFocus = core::Protegido([this](int index) {
    // Leaving text box 6 runs the unit look-up.
    if (index == 6) BuscaUnidad();
  });

  cmb_movs.Click = core::Protegido([this](int index) { cmb_movs_Click(index); });
  chk_catalogos.Click = core::Protegido([this](int index) { chk_catalogos_Click(index); });
  opt_catalogos.Click = [this](int index) { CambioOpcion(index, cmb_cliente); };
  // The customer's name is the name printed on the plan until the plan's own text replaces it.
  cmb_cliente.Change = [this] { txt_catalogos[25].Text(cmb_cliente.Text()); };
  lbl_movs.Click = core::Protegido([this](int index) { lbl_movs_Click(index); });
}

// ---------------------------------------------------------------------------------------------
// Opening, unload and the modes.

void frm_cat_plan_cons::Form_Load() {
  core::Protegido([this] {
    // Row bounds 0 to -1 give no rows and columns 0 to 10, so both grids open empty.
    arreglo2->ReDim(0, -1, 0, 10);
    TDBGrid2.Array(arreglo2);
    Arreglo->ReDim(0, -1, 0, 10);
    TDBGrid1.Array(Arreglo);
    Publico::CentraForma(*this);
    llena_tipos_venta();
    // The status and revision are cleared because these members keep their values from one opening
    // to the next, and the decisions write only against what this opening loads.
    vm_status.clear();
    vm_revision = 0;
    importe(kPlan, vb::Currency::fromInt(Numope));
    if (Numope != 0) {
      // A plan that is not there leaves nothing to review: the window closes after its message.
      if (!Trae_plan()) {
        Unload();
        return;
      }
      // The plan is shown through the same handler as the process button, which does nothing for a
      // 0 plan.
      cmd_catalogos_Click(kProcesar);
    }
    // The mode is applied after the load, because mode "C" reads vm_localidad and agente_ from
    // this opening.
    AplicaModo();
    // The flag is false once the opening ends; valida_autorizacion is what sets it afterwards.
    vm_sinrecibos = false;
  })();
}

// Resetting agente_ keeps the next opening's mode "C" test from seeing this opening's salesperson.
void frm_cat_plan_cons::Form_Unload(int&) { agente_ = v_agente(); }

void frm_cat_plan_cons::llena_tipos_venta() {
  // The statement is queued with AgregaSQL and run by the EjecutaSQL call with an empty text; each
  // row becomes one entry of list 0.
  SQL_utils::AgregaSQL("SELECT clave::varchar(3) || ' - ' || coalesce(descripcion, '') FROM v_zentrol");
  SQL_utils::EjecutaSQL("");
  while (SQL_utils::SiguienteRenglon()) cmb_movs[0].AddItem(SQL_utils::Campo(1));
}

void frm_cat_plan_cons::AplicaStatus() {
  // Mode "V" on a plan whose status is already "V" hides "Autoriza" and "Cancela"; mode "C" on
  // status "C" hides only "Autoriza"; any other pairing leaves the ribbon unchanged.
  if (vm_origen == "V" && vm_status == "V") {
    SSRibbon1[kAutoriza].Visible(false);
    SSRibbon1[kCancela].Visible(false);
  } else if (vm_origen == "C" && vm_status == "C") {
    SSRibbon1[kAutoriza].Visible(false);
  }
}

void frm_cat_plan_cons::AplicaModo() {
  if (vm_origen.empty()) {
    // Consultation hides the first four buttons (kAutoriza to kImprimir inclusive), while an
    // expired plan keeps only "Cancela" of those four; mode "V" hides nothing here.
    for (int i = kAutoriza; i <= kImprimir; ++i) SSRibbon1[i].Visible(false);
  } else if (vm_origen == "P") {
    for (int i : {kAutoriza, kRechaza, kImprimir}) SSRibbon1[i].Visible(false);
  } else if (vm_origen == "C") {
    Publico::vg_Empresa->Trae(1);
    // The sixth button appears only when company row 1 has Tipdis "K" and both the unit's branch
    // and the salesperson have the flag "S".
    if (Publico::vg_Empresa->Tipdis != "K") return;
    v_locali sucursal;
    sucursal.Trae(vm_localidad);
    if (sucursal.MySales == "S" && agente_.MySales == "S") SSRibbon1[kMySales].Visible(true);
  }
}

// ---------------------------------------------------------------------------------------------
// The command buttons. Only "&Salir", "&Unidad a Cambio" and "&Regresar" are within a person's
// reach; the opening runs "&Procesar". The rest are capture buttons of the editor's layout that
// this window keeps hidden or shut, and they do nothing here.

void frm_cat_plan_cons::cmd_catalogos_Click(int index) {
  switch (index) {
    case kProcesar: Procesar(); break;
    case kSalir: Unload(); break;
    case kUnidadACambio:
      // The trade-in frame takes the unit frame's place on the same page until "&Regresar" swaps
      // them back.
      Frame3.Visible(true);
      marcoUnidad_.Visible(false);
      break;
    case kRegresar: Regresar(); break;
    default: break;
  }
}

void frm_cat_plan_cons::Procesar() {
  if (importe(kPlan) == vb::Currency()) return;
  AbreCaptura(SSTab1);
}

void frm_cat_plan_cons::Regresar() {
  bool hayUsada = false;
  // Any non-empty trade-in field opens amount box 13; only when all four are empty is the box shut
  // and its amount set to zero.
  for (int i : {17, 18, 19, 20})
    if (!txt_catalogos[i].Text().empty()) {
      hayUsada = true;
      num_catalogos[13].Enabled(true);
    }
  if (!hayUsada) {
    num_catalogos[13].Enabled(false);
    importe(13, vb::Currency());
  }
  Frame3.Visible(false);
  marcoUnidad_.Visible(true);
  // Back to "&Unidad a Cambio", not on to the window's next stop ("&Salir").
  Enfoca(cmd_catalogos[kUnidadACambio]);
}
