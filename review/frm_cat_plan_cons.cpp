#include "review/frm_cat_plan_cons.h"

#include "core/formas.h"
#include "core/g_empresas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/sql_utils.h"
#include "catalogs/v_locali.h"
#include "platform/vb/strings.h"

namespace {

// The pages of SSTab1.
constexpr int kCliente = 0;

// The buttons of cmd_catalogos that do something in this window.
constexpr int kProcesar = 0;
constexpr int kGuardar = 1;
constexpr int kSalir = 2;
constexpr int kLimpiar = 3;
constexpr int kUnidadACambio = 5;
constexpr int kRegresar = 6;
constexpr int kFormaPago = 8;

// The ribbon.
constexpr int kAutoriza = 0;
constexpr int kRechaza = 1;
constexpr int kCancela = 2;
constexpr int kImprimir = 3;
constexpr int kVerPagos = 4;
constexpr int kMySales = 5;

// Fields of num_catalogos.
constexpr int kPlan = 0;
constexpr int kReferencia = 1;
constexpr int kLocalidad = 27;

// Labels the code reads or changes.
constexpr int kLblPrecioVenta = 18;
constexpr int kLblContado = 24;
constexpr int kLblAnticipos = 25;
constexpr int kLblOtrosCargos = 26;
constexpr int kLblCantidadFinanciar = 53;

constexpr const char* kImporte = "#,###,##0.00;-#,###,##0.00";
constexpr const char* kTotal = "#,###,##0.00";

// The vertical scroll bar of a multi-line box.
constexpr int kBarraVertical = 2;

}  // namespace

frm_cat_plan_cons::frm_cat_plan_cons() : Form("frm_cat_plan_cons") {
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
  SSPanel1.grid(1, 6).place(0, 0, 1, 4);
  const char* botones[] = {"Autoriza", "Rechaza", "Cancela", "Imprimir", "Ver Pagos", "MySales"};
  for (int i = kAutoriza; i <= kMySales; ++i)
    SSRibbon1.add(i, SSPanel1, botones[i]).ToolTipText(botones[i]).place(0, i);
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
  lbl_movs.add(90, fra_observaciones, "Crédito").place(0, 0);
  txt_credito.MultiLine(true).ScrollBars(kBarraVertical).place(0, 1);
  lbl_movs.add(91, fra_observaciones, "Ventas").place(1, 0);
  txt_observa.MultiLine(true).ScrollBars(kBarraVertical).place(1, 1);
  cmd_catalogos.add(kProcesar, this, "&Procesar").Visible(false).place(4, 0);
  cmd_catalogos.add(kLimpiar, this, "&Limpiar").Visible(false).place(4, 1);
  cmd_catalogos.add(kGuardar, this, "&Guardar").Default(true).Visible(false).Enabled(false).place(4, 2);
  cmd_catalogos.add(kSalir, this, "&Salir").Cancel(true).place(3, 3);
  SSTab1.Enabled(false);
  SSTab1.Tab(kCliente);
}

void frm_cat_plan_cons::Disena_Encabezado() {
  forms::Frame& f = encabezado_;
  lbl_movs.add(0, f, "Zentrolia").place(0, 0);
  num_catalogos.add(kPlan, f).DisplayFormat("#######").place(0, 1);
  lbl_movs.add(2, f, "Fecha del Zentrolia").place(0, 5);
  Fecha.add(0, f).place(0, 6, 1, 2);
  lbl_movs.add(3, f, "Tipo de Operación").place(1, 0);
  cmb_movs.add(0, f, forms::vbComboDropdownList).place(1, 1, 1, 3);
  opt_catalogos.add(0, f, "Solicitud").Visible(false).place(1, 4);
  opt_catalogos.add(1, f, "Cotización").place(1, 5);
  opt_catalogos.add(2, f, "Manual").place(1, 6);
  num_catalogos.add(kReferencia, f).DisplayFormat("#####").place(1, 7);
  lbl_movs.add(1, f, "Prospecto").place(2, 0);
  lbl_prospecto.place(2, 1, 1, 5);
}

void frm_cat_plan_cons::Disena_Cliente() {
  forms::Frame& f = marcoCliente_;
  f.grid(8, 6).Enabled(false).place(0, 0, 8, 4);
  auto etiqueta = [&](int indice, const char* texto, int fila, int columna) {
    lbl_movs.add(indice, f, texto).place(fila, columna);
  };
  auto texto = [&](int indice, int largo, int fila, int columna, int ancho = 1) {
    txt_catalogos.add(indice, f).MaxLength(largo).place(fila, columna, 1, ancho);
  };
  opt_catalogos.add(3, f, "Cliente").Visible(false).place(0, 3);
  opt_catalogos.add(4, f, "Prospecto").Visible(false).place(0, 4);
  opt_catalogos.add(5, f, "Otro").Visible(false).place(0, 5);
  etiqueta(4, "Tipo", 0, 0);
  cmb_movs.add(2, f, forms::vbComboDropdownList).place(0, 1, 1, 2);
  for (const char* item : {"P - Público", "D - Distribuidor"}) cmb_movs[2].AddItem(item);
  etiqueta(5, "Nombre", 1, 0);
  cmb_cliente.place(1, 1, 1, 4);
  etiqueta(6, "Clave", 2, 0);
  texto(0, 6, 2, 1);
  etiqueta(7, "Dirección", 3, 0);
  texto(1, 100, 3, 1, 3);
  etiqueta(8, "Num Ext.", 3, 4);
  texto(28, 20, 3, 5);
  etiqueta(9, "Num Int.", 4, 4);
  texto(29, 20, 4, 5);
  etiqueta(10, "Colonia", 4, 0);
  texto(30, 50, 4, 1, 3);
  etiqueta(11, "Ciudad", 5, 0);
  texto(2, 50, 5, 1);
  etiqueta(12, "Estado", 5, 2);
  texto(31, 50, 5, 3);
  etiqueta(13, "C.P.", 5, 4);
  texto(4, 5, 5, 5);
  etiqueta(14, "Teléfono", 6, 0);
  texto(5, 20, 6, 1);
  etiqueta(15, "R.F.C.", 6, 2);
  texto(3, 15, 6, 3);
}

void frm_cat_plan_cons::Disena_Unidad() {
  forms::Frame& f = marcoUnidad_;
  f.grid(8, 4).place(0, 0, 6, 4);
  auto etiqueta = [&](int indice, const char* texto, int fila, int columna) {
    lbl_movs.add(indice, f, texto).place(fila, columna);
  };
  auto texto = [&](int indice, int fila, int columna, int ancho = 1) {
    txt_catalogos.add(indice, f).Enabled(false).place(fila, columna, 1, ancho);
  };
  etiqueta(30, "Tipo", 0, 0);
  cmb_movs.add(1, f, forms::vbComboDropdownList).Enabled(false).place(0, 1);
  cmb_movs[1].AddItem("NUEVO");
  cmb_movs[1].AddItem("USADO");
  etiqueta(31, "Serie", 1, 0);
  texto(6, 1, 1);
  txt_catalogos[6].MaxLength(19);
  cmd_buscar.Enabled(false).place(1, 2);
  etiqueta(32, "Tipo", 2, 0);
  msk_catalogos.MaxLength(15).place(2, 1);
  texto(12, 2, 2, 2);
  etiqueta(33, "Paquete", 3, 0);
  texto(11, 3, 1);
  texto(10, 3, 2, 2);
  etiqueta(34, "Modelo", 4, 0);
  texto(9, 4, 1);
  etiqueta(35, "Color", 4, 2);
  texto(8, 4, 3);
  etiqueta(36, "Motor No.", 5, 0);
  texto(7, 5, 1);
  etiqueta(37, "Marca", 5, 2);
  texto(13, 5, 3);
  etiqueta(38, "Localidad", 6, 0);
  num_catalogos.add(kLocalidad, f).DisplayFormat("####").place(6, 1);
  texto(26, 6, 2, 2);
  cmd_catalogos.add(kUnidadACambio, f, "&Unidad a Cambio").place(7, 0);

  Frame3.grid(4, 4).Visible(false).place(0, 0, 6, 4);
  lbl_movs.add(40, Frame3, "Marca").place(0, 0);
  txt_catalogos.add(17, Frame3).Enabled(false).place(0, 1);
  lbl_movs.add(41, Frame3, "Modelo").place(1, 0);
  txt_catalogos.add(18, Frame3).Enabled(false).place(1, 1);
  lbl_movs.add(42, Frame3, "Tipo").place(2, 0);
  txt_catalogos.add(20, Frame3).Enabled(false).place(2, 1, 1, 2);
  lbl_movs.add(43, Frame3, "Serie").place(3, 0);
  txt_catalogos.add(19, Frame3).Enabled(false).place(3, 1);
  cmd_catalogos.add(kRegresar, Frame3, "&Regresar").place(3, 2);
  cmd_catalogos.add(7, Frame3, "&Borrar").Visible(false).place(3, 2);
}

void frm_cat_plan_cons::Disena_Importes() {
  forms::Frame& f = Frame2;
  f.grid(12, 7).Enabled(false).place(0, 0, 8, 4);
  auto importe = [&](int indice, int etiquetaIndice, const char* texto, int fila, int columna) {
    lbl_movs.add(etiquetaIndice, f, texto).place(fila, columna);
    num_catalogos.add(indice, f, kImporte).place(fila, columna + 1);
  };
  importe(2, kLblPrecioVenta, "Precio de Venta", 0, 0);
  importe(28, 44, "Precio de Lista", 1, 0);
  importe(12, 45, "Inst. Accesorios", 2, 0);
  importe(11, 46, "Monto a Pagar", 3, 0);
  importe(3, 47, "Seguro", 4, 0);
  importe(4, 48, "Garantia Extendida", 5, 0);
  importe(7, 49, "Apertura de Credito", 6, 0);
  importe(14, 50, "Interes por Crédito", 7, 0);
  lbl_movs.add(kLblContado, f, "Cont.").Visible(false).place(1, 2);
  chk_catalogos.add(0, f).place(2, 2);
  for (int i = 1; i <= 3; ++i) chk_catalogos.add(i, f).place(i + 3, 2);
  lbl_movs.add(51, f, "Cargos de Contado").place(8, 0);
  cargos.DisplayFormat(kImporte).place(8, 1);

  importe(8, kLblAnticipos, "Anticipos", 0, 3);
  lbl_movs.add(55, f, "F.I.").place(1, 3);
  txt_catalogos.add(14, f).MultiLine(true).Locked(true).place(1, 4, 1, 3);
  importe(9, kLblOtrosCargos, "Otros Cargos", 2, 3);
  lbl_movs.add(57, f, "F.I.").place(3, 3);
  txt_catalogos.add(15, f).MultiLine(true).Locked(true).place(3, 4, 1, 3);
  for (int indice : {kLblPrecioVenta, kLblAnticipos, kLblOtrosCargos}) lbl_movs[indice].MousePointer(forms::vbCustom);
  lbl_movs.add(58, f, "Banco").place(4, 3);
  txt_catalogos.add(16, f).place(4, 4, 1, 3);
  importe(29, 59, "N. Crédito", 5, 3);
  importe(10, 60, "Pagos", 6, 3);
  importe(13, 61, "U. a Cambio", 7, 3);
  importe(5, 62, "Contado/Enganche", 8, 3);
  importe(6, 63, "Monto a Financiar", 9, 3);
  cmd_catalogos.add(kFormaPago, f, "...").Enabled(false).place(9, 5);
  lbl_movs.add(65, f, "Método de Pago").place(10, 0);
  lbl_metodopago.place(11, 0, 1, 3);
  lbl_movs.add(66, f, "Uso CFDI").place(10, 3);
  lbl_usocfdi.place(10, 4, 1, 3);

  // The receipts offered as down payments ("Efectivo") and as other charges ("Cheque").
  int columna = 0;
  Frame1.grid(2, 2).Visible(false).place(0, 0, 8, 4);
  TDBGrid1.place(0, 0, 1, 2);
  cmd_catalogos.add(4, Frame1, "&Seleccionar").place(1, 1);
  Frame5.grid(2, 2).Visible(false).place(0, 0, 8, 4);
  TDBGrid2.place(0, 0, 1, 2);
  cmd_catalogos.add(11, Frame5, "&Seleccionar").place(1, 1);
  for (forms::Grid* g : {&TDBGrid1, &TDBGrid2}) {
    columna = 0;
    for (const char* titulo : {"No.", "Sel.", "F.I.", "Descripción", "Importe", "TipMov"}) g->addColumn(titulo, columna++);
    g->Columns(1).CheckBox();
    g->Columns(4).NumberFormat("Standard");
  }

  // "Froma de Pago": the payment documents of a plan on payment terms.
  Frame4.grid(9, 4).Visible(false).place(0, 0, 8, 4);
  lbl_movs.add(70, Frame4, "Cantidad a Financiar").place(0, 0);
  lbl_movs.add(kLblCantidadFinanciar, Frame4).place(0, 1);
  lbl_movs.add(71, Frame4, "Contado").Visible(false).place(0, 2);
  lbl_movs.add(72, Frame4, "Enganche").place(1, 0);
  num_catalogos.add(15, Frame4, kTotal).place(1, 1);
  lbl_movs.add(73, Frame4, "1er Vencimiento").place(1, 2);
  Fecha.add(1, Frame4).place(1, 3);
  lbl_movs.add(74, Frame4, "Unidad Usada a Cambio").place(2, 0);
  num_catalogos.add(16, Frame4, kTotal).place(2, 1);
  lbl_movs.add(75, Frame4, "Plazo").place(2, 2);
  num_plazo.place(2, 3);
  lbl_movs.add(76, Frame4, "Documentos:").place(3, 0);
  for (int renglon = 0; renglon < 3; ++renglon) {
    const int base = 17 + renglon * 3;
    num_catalogos.add(base, Frame4).place(4 + renglon, 0);
    lbl_movs.add(77 + renglon, Frame4, "de").place(4 + renglon, 1);
    num_catalogos.add(base + 1, Frame4, kImporte).place(4 + renglon, 2);
    num_catalogos.add(base + 2, Frame4, kTotal).place(4 + renglon, 3);
  }
  lbl_movs.add(81, Frame4, "TOTAL").place(7, 2);
  num_catalogos.add(26, Frame4, kTotal).place(7, 3);
  cmd_catalogos.add(9, Frame4, "&Aceptar").place(8, 2);
  cmd_catalogos.add(10, Frame4, "&Regresa").place(8, 3);
}

void frm_cat_plan_cons::Disena_Textos() {
  forms::Host pagina = SSTab1.page(3);
  auto texto = [&](int etiqueta, const char* titulo, int indice, int fila, int alto) -> forms::TextBox& {
    lbl_movs.add(etiqueta, pagina, titulo).place(fila, 0);
    return txt_catalogos.add(indice, pagina).Enabled(false).place(fila, 1, alto, 3);
  };
  texto(82, "Forma de Pago", 21, 0, 2).MultiLine(true).ScrollBars(kBarraVertical);
  texto(83, "Observaciones", 22, 2, 2).MultiLine(true).ScrollBars(kBarraVertical);
  texto(84, "Referencia", 27, 4, 1);
  texto(85, "Gerencia", 23, 5, 1);
  texto(86, "Vendedor", 24, 6, 1);
  texto(87, "Cliente", 25, 7, 1);
}

// ---------------------------------------------------------------------------------------------
// Handlers.

void frm_cat_plan_cons::Asigna_Eventos() {
  cmd_catalogos.Click = core::Protegido([this](int index) { cmd_catalogos_Click(index); });
  // The two-state buttons act when they go down and come up again at once.
  SSRibbon1.Click = core::Protegido([this](int index, int valor) {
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
      if (!Trae_plan()) cancel = true;
    } else if (index == kLocalidad) {
      if (!muestra_localidad()) cancel = true;
    }
  });
  num_catalogos.LostFocus = [this](int index) {
    if (index == kPlan && importe(kPlan) == vb::Currency()) num_catalogos[kPlan].Enabled(false);
  };

  txt_catalogos.Change = [this](int index) { txt_catalogos_Change(index); };
  txt_catalogos.KeyPress = [](int, int& keyAscii) {
    if (keyAscii >= 32) keyAscii = vb::Asc(vb::UCase(vb::Chr(keyAscii)));
  };
  txt_catalogos.LostFocus = core::Protegido([this](int index) {
    if (index == 6) BuscaUnidad();
  });

  cmb_movs.Click = core::Protegido([this](int index) { cmb_movs_Click(index); });
  chk_catalogos.Click = core::Protegido([this](int index) { chk_catalogos_Click(index); });
  opt_catalogos.Click = [this](int index) { opt_catalogos_Click(index); };
  // The customer's name is the name printed on the plan until the plan's own text replaces it.
  cmb_cliente.Change = [this] { txt_catalogos[25].Text(cmb_cliente.Text()); };
  lbl_movs.Click = core::Protegido([this](int index) { lbl_movs_Click(index); });
}

// ---------------------------------------------------------------------------------------------
// Opening, unload and the modes.

void frm_cat_plan_cons::Form_Load() {
  core::Protegido([this] {
    arreglo2->ReDim(0, -1, 0, 10);
    TDBGrid2.Array(arreglo2);
    Arreglo->ReDim(0, -1, 0, 10);
    TDBGrid1.Array(Arreglo);
    Publico::CentraForma(*this);
    llena_tipos_venta();
    vm_status.clear();
    importe(kPlan, vb::Currency::fromInt(Numope));
    if (Numope != 0) {
      // A plan that is not there leaves nothing to review: the window closes after its message.
      if (!Trae_plan()) {
        Unload();
        return;
      }
      cmd_catalogos_Click(kProcesar);
    }
    AplicaModo();
    vm_sinrecibos = false;
  })();
}

void frm_cat_plan_cons::Form_Unload(int&) { agente_ = v_agente(); }

void frm_cat_plan_cons::llena_tipos_venta() {
  SQL_utils::AgregaSQL("SELECT clave::varchar(3) || ' - ' || coalesce(descripcion, '') FROM v_zentrol");
  SQL_utils::EjecutaSQL("");
  while (SQL_utils::SiguienteRenglon()) cmb_movs[0].AddItem(SQL_utils::Campo(1));
}

void frm_cat_plan_cons::AplicaStatus() {
  if (vm_origen == "V" && vm_status == "V") {
    SSRibbon1[kAutoriza].Visible(false);
    SSRibbon1[kCancela].Visible(false);
  } else if (vm_origen == "C" && vm_status == "C") {
    SSRibbon1[kAutoriza].Visible(false);
  }
}

void frm_cat_plan_cons::AplicaModo() {
  if (vm_origen.empty()) {
    for (int i = kAutoriza; i <= kImprimir; ++i) SSRibbon1[i].Visible(false);
  } else if (vm_origen == "P") {
    for (int i : {kAutoriza, kRechaza, kImprimir}) SSRibbon1[i].Visible(false);
  } else if (vm_origen == "C") {
    Publico::vg_Empresa->Trae(1);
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
      Frame3.Visible(true);
      marcoUnidad_.Visible(false);
      break;
    case kRegresar: Regresar(); break;
    default: break;
  }
}

void frm_cat_plan_cons::Procesar() {
  if (importe(kPlan) == vb::Currency()) return;
  SSTab1.Enabled(true);
  SSTab1.Tab(kCliente);
  cmd_catalogos[kProcesar].Enabled(false);
  encabezado_.Enabled(false);
  cmd_catalogos[kGuardar].Enabled(true);
}

void frm_cat_plan_cons::Regresar() {
  bool hayUsada = false;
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
}

// ---------------------------------------------------------------------------------------------
// Helpers.

vb::Currency frm_cat_plan_cons::monto(const forms::NumberBox& caja) {
  const vb::Variant valor = caja.Value();
  return valor.isNull() ? vb::Currency() : valor.toCurrency();
}

vb::Currency frm_cat_plan_cons::importe(int index) const { return monto(num_catalogos[index]); }

void frm_cat_plan_cons::importe(int index, vb::Currency valor) { num_catalogos[index].Value(valor); }

void frm_cat_plan_cons::Enfoca(forms::Control& control) {
  if (control.canTakeFocus()) control.SetFocus();
}
