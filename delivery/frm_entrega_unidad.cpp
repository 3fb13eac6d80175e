/*
 * Builds the read-only "Entrega de Unidad" window and fills it from one sale plan. The constructor
 * lays out the header, the pages, the amounts and the receipt grids. It then routes the toolbar
 * through core::Protegido. Form_Load fills the operation types, then reads the plan's row into the
 * boxes, then looks up the prospect and the descriptions, then loads and ticks the cash and cheque
 * receipts in a fixed order. muestra_plan stores the unit key (vm_tipovta, vm_numinv1, vm_numinv2)
 * and trae_tipo stores the type letter (vm_tipo); muestra_descripciones and Toolbar read them, the
 * second to hand the unit to VentanasEntrega.
 */
#include "delivery/frm_entrega_unidad.h"

#include <initializer_list>

#include "catalogs/v_locali.h"
#include "catalogs/v_modelo.h"
#include "catalogs/v_presen.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "delivery/ventanas_entrega.h"
#include "plan/recibos.h"
#include "plan/v_zentrol.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// The toolbar's buttons.
constexpr int kAutoriza = 0;
constexpr int kImprimir = 1;

// The colours of the fields: pale yellow, light grey for the totals, and the system colour of an
// inactive title bar for the descriptions.
constexpr std::int32_t kAmarillo = 0xC0FFFF;
constexpr std::int32_t kGris = 0xE0E0E0;
constexpr std::int32_t kTituloInactivo = static_cast<std::int32_t>(0x80000003U);

// A text column always reaches the boxes as a std::string, through Publico::ValidaNulo, even when
// the column is Null.
std::string Texto(const db::Resultset& rs, const char* columna) { return Publico::ValidaNulo(rs.value(columna)); }

// An amount of the plan; a Null shows 0.
vb::Variant Monto(const db::Resultset& rs, const char* columna) {
  const vb::Variant v = rs.value(columna);
  // A non-Null amount is passed on with its own Variant type; only Null is replaced by an empty
  // Currency.
  return v.isNull() ? vb::Variant(vb::Currency()) : v;
}

std::int32_t Entero(const db::Resultset& rs, const char* columna) {
  const vb::Variant v = rs.value(columna);
  // A Null integer column counts as 0, so a missing branch, reference or prospect reads as 0.
  return v.isNull() ? 0 : v.toLong();
}

// The model key as the mask takes it: the number in two digits, the code left-aligned in 15.
std::string ClaveModelo(std::int32_t numero, const std::string& clave) {
  // For example, numero 7 and clave " ABC " give "07" plus "ABC" plus 12 blanks, 17 characters. A
  // numero above 99 keeps only its last two digits, so 123 gives "23".
  std::string n = std::to_string(numero % 100);
  if (n.size() < 2) n = "0" + n;
  std::string c = vb::Trim(clave);
  // Cutting the code at 15 keeps 15 - c.size() from going below zero.
  if (c.size() > 15) c = c.substr(0, 15);
  return n + c + std::string(15 - c.size(), ' ');
}

}  // namespace

frm_entrega_unidad::frm_entrega_unidad() : FormaPlan("frm_entrega_unidad") {
  Disena();
  // The toolbar runs under the same guard as Form_Load, so a failing query in the pass or print
  // windows is shown instead of escaping the click.
  SSRibbon1.Click = core::Protegido([this](int index, int value) { Toolbar(index, value); });
  cmd_salir.Click = [this] { Unload(); };
}

// ---------------------------------------------------------------------------------------------
// Design.

void frm_entrega_unidad::Disena() {
  Caption("Entrega de Unidad");
  Width(11400);
  Height(8400);
  grid(5, 4);
  SSPanel1.grid(1, 6).place(0, 0, 1, 4);
  SSRibbon1.add(kAutoriza, SSPanel1, "&Autoriza").ToolTipText("Autoriza").place(0, 0);
  SSRibbon1.add(kImprimir, SSPanel1, "&Imprimir").ToolTipText("Imprimir").Visible(false).place(0, 1);
  // The header frame is disabled, so the plan number, date, operation and reference cannot be
  // edited.
  encabezado_.grid(3, 8).Enabled(false).place(1, 0, 1, 4);
  TabPlan.grid(10, 4).place(2, 0, 1, 4);
  Disena_Encabezado();
  Disena_Cliente();
  Disena_Unidad();
  Disena_Importes();
  Disena_Textos();
  frm_observaciones.grid(2, 4).place(3, 0, 1, 4);
  Etiqueta(frm_observaciones, 90, "Ventas", 0, 0);
  // The notes are locked rather than disabled, so a long text can still be scrolled.
  txt_observa.MultiLine(true).ScrollBars(kBarraVertical).Locked(true).BackColor(kAmarillo).place(0, 1, 2, 1);
  Etiqueta(frm_observaciones, 91, "Crédito", 0, 2);
  txt_credito.MultiLine(true).ScrollBars(kBarraVertical).Locked(true).BackColor(kAmarillo).place(0, 3, 2, 1);
  cmd_salir.Cancel(true).place(4, 3);
  // The window opens on the "Textos" page.
  TabPlan.Tab(kTextos);
}

void frm_entrega_unidad::Disena_Encabezado() {
  forms::Frame& f = encabezado_;
  Etiqueta(f, 0, "Zentrolia", 0, 0);
  num_catalogos.add(kPlan, f, "#####").BackColor(kAmarillo).place(0, 1);
  Etiqueta(f, 1, "Fecha del Zentrolia", 0, 2);
  Fecha.add(0, f).place(0, 3, 1, 2);
  DisenaOperacion(2);
  cmb_movs[0].BackColor(kAmarillo);
  // The reference starts on option 1, the one muestra_plan picks for "C"; a plan with any other
  // letter than M, C or S leaves it there.
  opt_catalogos[1].Value(true);
  num_catalogos[kReferencia].BackColor(kAmarillo);
  Etiqueta(f, 3, "Prospecto", 2, 0);
  lbl_prospecto.BorderStyle(1).BackColor(kAmarillo).place(2, 1, 1, 5);
}

void frm_entrega_unidad::Disena_Cliente() {
  forms::Frame& f = marcoCliente_;
  // Disabling the frame makes every customer field read only at once.
  f.grid(9, 4).Enabled(false).place(0, 0, 10, 4);
  auto campo = [&](int etiqueta, const char* texto, int indice, int fila, int columna, int ancho = 1) {
    Etiqueta(f, etiqueta, texto, fila, columna);
    txt_catalogos.add(indice, f).BackColor(kAmarillo).place(fila, columna + 1, 1, ancho);
  };
  campo(4, "Clave", kClave, 0, 0);
  Etiqueta(f, 5, "Tipo", 0, 2);
  // The two items match the codes in vtaprov, which muestra_plan selects with BuscaCombo.
  cmb_movs.add(2, f, forms::vbComboDropdownList).BackColor(kAmarillo).place(0, 3);
  cmb_movs[2].AddItem("P - Público");
  cmb_movs[2].AddItem("D - Distribuidor");
  Etiqueta(f, 6, "Nombre", 1, 0);
  cmb_cliente.BackColor(kAmarillo).place(1, 1, 1, 3);
  campo(7, "Dirección", 1, 2, 0, 3);
  // Indexes 28 to 31 are the address boxes that muestra_plan fills from Numext, Numint, Colonia
  // and Estado.
  campo(8, "Num Ext.", 28, 3, 0);
  campo(9, "Num Int.", 29, 3, 2);
  campo(10, "Colonia", 30, 4, 0, 3);
  campo(11, "Ciudad", 2, 5, 0, 3);
  campo(12, "Estado", 31, 6, 0);
  campo(13, "C.P.", 4, 6, 2);
  campo(14, "R.F.C.", kRFC, 7, 0);
  campo(15, "Teléfono", 5, 7, 2);
}

void frm_entrega_unidad::Disena_Unidad() {
  marcoUnidad_.grid(8, 4).Enabled(false).place(0, 0, 10, 4);
  DisenaUnidad(nullptr, msk_catalogos, "Color");
  DisenaMotorYLocalidad("##");
  cmb_movs[1].BackColor(kAmarillo);
  msk_catalogos.Enabled(false).BackColor(kAmarillo);
  num_catalogos[kLocalidad].BackColor(kAmarillo);
  // The unit's own fields are disabled as well as their frame, and the descriptions get the
  // title-bar colour to set them apart from plan data.
  for (int i : {kSerie, kPaquete, kAnio, kColor, kMotor, kMarca}) txt_catalogos[i].Enabled(false).BackColor(kAmarillo);
  for (int i : {kDescripcionModelo, kDescripcionVersion, kNombreLocalidad})
    txt_catalogos[i].Enabled(false).BackColor(kTituloInactivo);
}

void frm_entrega_unidad::Disena_Importes() {
  forms::Frame& f = Frame2;
  f.grid(10, 6).Enabled(false).place(0, 0, 10, 4);
  auto importe = [&](int indice, int etiqueta, const char* texto, int fila, int columna,
                     std::int32_t color = kAmarillo) -> forms::NumberBox& {
    // Every amount uses the kTotal display format; the totals pass kGris instead of yellow.
    return CampoImporte(f, indice, etiqueta, texto, fila, columna, kTotal).BackColor(color);
  };
  auto texto = [&](int indice, int etiqueta, const char* caption, int fila) {
    Etiqueta(f, etiqueta, caption, fila, 3);
    txt_catalogos.add(indice, f).BackColor(kAmarillo).place(fila, 4, 1, 2);
  };
  importe(kPrecioVenta, 40, "Precio de Venta", 0, 0);
  importe(kPrecioLista, 41, "Precio de Lista", 1, 0);
  importe(kAccesorios, 42, "Inst. Accesorios", 2, 0);
  importe(kMontoPagar, 43, "Monto a Pagar", 3, 0, kGris);
  importe(kSeguro, 44, "Seguro", 4, 0);
  importe(kGarantia, 45, "Garantia Extendida", 5, 0);
  importe(kApertura, 46, "Apertura de Credito", 6, 0);
  importe(kFinanciar, 47, "Monto a Financiar", 7, 0, kGris);
  importe(kInteres, 48, "Interes por Crédito", 8, 0);
  // The "Cont." label and boxes 1 to 3 are shown only for a "P" operation, and box 0 only
  // otherwise; trae_tipo switches them.
  Etiqueta(f, kLblContado, "Cont.", 1, 2).Visible(false);
  chk_catalogos.add(0, f).place(2, 2);
  chk_catalogos.add(1, f).place(4, 2);
  chk_catalogos.add(2, f).place(5, 2);
  chk_catalogos.add(3, f).place(6, 2);

  // The second column holds the payments side of the plan.
  importe(kAnticipos, 49, "Anticipos", 0, 3);
  texto(14, 50, "F.I.", 1);
  importe(kOtrosCargos, 51, "Otros Cargos", 2, 3);
  texto(15, 52, "F.I.", 3);
  texto(16, 53, "Banco", 4);
  importe(kNCredito, 54, "N. Crédito", 5, 3);
  importe(kPagos, 55, "Pagos", 6, 3, kGris);
  Etiqueta(f, 56, "Cargos de Contado", 7, 3);
  cargos.DisplayFormat(kTotal).BackColor(kGris).place(7, 4);
  importe(kContado, 57, "Contado/Enganche", 8, 3);
  importe(kUsada, 58, "U. a Cambio", 9, 3);

  // The customer's receipts: hidden, filled with every plan all the same.
  DisenaRecibos(Frame1, TDBGrid1, Frame5, TDBGrid2, 10);
  // Both grids start disabled; Trae_Anticipo enables a grid only when it finds receipts for it.
  for (forms::Grid* grid : {&TDBGrid1, &TDBGrid2}) grid->Enabled(false).AllowAddNew(false).AllowDelete(false);
  TDBGrid1.Array(arreglo);
  TDBGrid2.Array(arreglo2);
}

void frm_entrega_unidad::Disena_Textos() {
  DisenaTextos(TabPlan.page(kTextos), 60, 27, 3);
  // Locking keeps these texts readable and selectable while blocking edits.
  for (int i : {kTextoFormaPago, kObservaciones, 27, kGerencia, kVendedor, kNombreCliente})
    txt_catalogos[i].Locked(true).BackColor(kAmarillo);
}

// ---------------------------------------------------------------------------------------------
// Load.

void frm_entrega_unidad::Form_Load() {
  // Clearing the unit key first means that a load without a plan, or with a plan not found, passes
  // empty values to the exit pass and print windows.
  vm_tipovta.clear();
  vm_numinv1 = 0;
  vm_numinv2 = 0;
  vm_tipo.clear();
  // The cheque array is emptied: no rows and columns 0 to 5.
  arreglo2->ReDim(0, -1, 0, 5);
  Publico::CentraForma(*this);
  // A failed read is shown and the window keeps what it had loaded.
  core::Protegido([this] {
    // The types must be listed before muestra_plan, because selecciona_tipo searches this list.
    llena_tipos_venta();
    num_catalogos[kPlan].Value(Numope);
    // A plan number of 0 leaves the window with its layout and the type list only.
    if (Numope != 0) muestra_plan();
  })();
}

void frm_entrega_unidad::llena_tipos_venta() {
  cmb_movs[0].Clear();
  // The coalesce keeps a row with no description as "clave - ", so each item still splits at " - "
  // in selecciona_tipo and trae_tipo.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT clave::text || ' - ' || coalesce(descripcion, '') AS zentrol FROM v_zentrol ORDER BY clave", {},
      db::CursorType::ForwardOnly);
  core::LlenaLista(cmb_movs[0], rs, "zentrol");
}

void frm_entrega_unidad::muestra_plan() {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT NOMBRE, CLAVE, DIRECCION, CIUDAD, RFC, CP, TEL, NUMSERIE, MOTOR, COLOR, MODELO, PAQUETE,"
      " MARCA, FIEF, FICH, BANCO, CMARCA, CMODELO, CNUMSERIE, CTIPO, FORMPAGO, OBS, FGERENCIA,"
      " FVENDEDOR, FCLIENTE, NUMREF, PLISTA, SEGURO, GTIAEXT, ENGANCHE, MTOFINAN, APCRED, EFECTIVO,"
      " CHEQUE, TOTPAGOS, INVINI, OTROS, TIPOPE, TIPAUTO, FECHAOP, TIPREF, TIPCLI, NUMMOD, ALFMOD,"
      " CHK01, CHK02, CHK03, CHK04, status, vtaprov, punicam, numdcto1, valdcto1, impdcto1,"
      " numdcto2, valdcto2, impdcto2, numdcto3, valdcto3, impdcto3, contado, fec1erven, plazo, crgcont, localida,"
      " prec_list, imp_cred, n_cred, OBSCXC, OBSVENT, Referencia, Numext, Numint, Colonia, Estado, IdProspecto,"
      " Tipovta, Numinv1, Numinv2 FROM v_zentrolia WHERE numope = $1",
      {Numope}, db::CursorType::ForwardOnly);
  // No row for the plan leaves every box as designed and the grids empty.
  if (rs.eof()) return;

  vm_tipovta = Texto(rs, "Tipovta");
  // The first inventory number is narrowed to 16 bits, the width that v_usadas and the delivery
  // windows take.
  vm_numinv1 = static_cast<std::int16_t>(Entero(rs, "Numinv1"));
  vm_numinv2 = Entero(rs, "Numinv2");

  // A flag of 1 ticks its box; anything else leaves it clear.
  const char* marcas[] = {"CHK01", "CHK02", "CHK03", "CHK04"};
  // Val turns "1" into 1; "0", a blank or text ticks nothing.
  for (int i = 0; i < 4; ++i)
    chk_catalogos[i].Value(vb::Val(Texto(rs, marcas[i])) == 1 ? forms::vbChecked : forms::vbUnchecked);

  // The type has to be selected here, before trae_tipo further down reads the selection.
  selecciona_tipo(Texto(rs, "TIPOPE"));
  Publico::BuscaCombo(cmb_movs[1], Texto(rs, "TIPAUTO"));
  Publico::BuscaCombo(cmb_movs[2], Texto(rs, "vtaprov"));

  const std::string referencia = Texto(rs, "TIPREF");
  if (referencia == "M")
    opt_catalogos[2].Value(true);
  else if (referencia == "C")
    opt_catalogos[1].Value(true);
  else if (referencia == "S")
    opt_catalogos[0].Value(true);

  // The pairs map each text box index to its column; 28 to 31 are filled further down.
  for (auto [indice, columna] : {std::pair{kClave, "CLAVE"}, {1, "DIRECCION"}, {2, "CIUDAD"}, {3, "RFC"}, {4, "CP"},
                                 {5, "TEL"}, {6, "NUMSERIE"}, {7, "MOTOR"}, {8, "COLOR"}, {9, "MODELO"},
                                 {kPaquete, "PAQUETE"}, {13, "MARCA"}, {14, "FIEF"}, {15, "FICH"}, {16, "BANCO"},
                                 {21, "FORMPAGO"}, {22, "OBS"}, {23, "FGERENCIA"}, {24, "FVENDEDOR"},
                                 {25, "FCLIENTE"}, {27, "Referencia"}})
    txt_catalogos[indice].Text(Texto(rs, columna));
  cmb_cliente.Text(Texto(rs, "NOMBRE"));
  num_catalogos[kReferencia].Value(Entero(rs, "NUMREF"));
  for (auto [indice, columna] : {std::pair{2, "PLISTA"}, {3, "SEGURO"}, {4, "GTIAEXT"}, {kContado, "ENGANCHE"},
                                 {6, "MTOFINAN"}, {7, "APCRED"}, {8, "EFECTIVO"}, {9, "CHEQUE"}, {10, "TOTPAGOS"},
                                 {11, "INVINI"}, {12, "OTROS"}})
    num_catalogos[indice].Value(Monto(rs, columna));

  trae_tipo();
  // For example, a "P" plan keeps the down payment in the Contado box, while any other type, or no
  // type, shows the contado column.
  if (vm_tipo != "P") num_catalogos[kContado].Value(Monto(rs, "contado"));

  const vb::Variant fecha = rs.value("FECHAOP");
  // A Null date leaves Fecha empty, and Trae_Anticipo then returns without querying.
  if (!fecha.isNull()) Fecha[0].Value(fecha.toDate().dateOnly());
  msk_catalogos.Text(ClaveModelo(Entero(rs, "NUMMOD"), Texto(rs, "ALFMOD")));
  // These amount boxes are filled after trae_tipo, so they are not touched by the type switch.
  for (auto [indice, columna] : {std::pair{13, "punicam"}, {28, "prec_list"}, {14, "imp_cred"}, {29, "n_cred"}})
    num_catalogos[indice].Value(Monto(rs, columna));
  cargos.Value(Monto(rs, "crgcont"));
  num_catalogos[kLocalidad].Value(Entero(rs, "localida"));
  txt_credito.Text(Texto(rs, "OBSCXC"));
  txt_observa.Text(Texto(rs, "OBSVENT"));
  for (auto [indice, columna] : {std::pair{28, "Numext"}, {29, "Numint"}, {30, "Colonia"}, {31, "Estado"}})
    txt_catalogos[indice].Text(Texto(rs, columna));
  // The prospect is read before the row is closed, because the lookups below run their own
  // queries.
  const std::int32_t prospecto = Entero(rs, "IdProspecto");
  rs.close();

  muestra_prospecto(prospecto);
  muestra_descripciones();

  // The cash grid is filled and ticked before the cheque grid is filled. This matters because each
  // fill is given the other grid's array, and leaves out the receipts already ticked there.
  Trae_Anticipo("S");
  trae_anticipos_caja("E");
  Trae_Anticipo("N");
  trae_anticipos_caja("C");

  // Only an invoice the opener marks as delivered offers the print button.
  if (vm_entregado == "S") SSRibbon1[kImprimir].Visible(true);
}

// The operation type whose code (before " - ") is exactly the plan's; none when absent.
void frm_entrega_unidad::selecciona_tipo(const std::string& clave) {
  forms::ComboBox& tipos = cmb_movs[0];
  const std::string buscada = vb::Trim(clave);
  for (int i = 0; i < tipos.ListCount(); ++i) {
    const std::string item = tipos.List(i);
    // With no " - " in the item, substr takes the whole item, so "12" and "12 - Contado" both
    // match the key "12".
    const std::size_t guion = item.find(" - ");
    // An empty key never matches, so the selection falls to -1 below.
    if (!buscada.empty() && vb::Trim(item.substr(0, guion)) == buscada) {
      tipos.ListIndex(i);
      return;
    }
  }
  // ListIndex -1 leaves no type selected, and trae_tipo then treats the plan as not "P".
  tipos.ListIndex(-1);
}

// The letter of the selected operation type, and what it shows: the cash column of the charges
// for a credit with payment documents ("P"), the accessories' check otherwise.
void frm_entrega_unidad::trae_tipo() {
  vm_tipo.clear();
  const forms::ComboBox& tipos = cmb_movs[0];
  if (tipos.ListIndex() >= 0) {
    const std::string item = tipos.List(tipos.ListIndex());
    v_zentrol tipo;
    // Val reads the leading number, for example 12 from "12 - Contado". A type missing from
    // v_zentrol leaves vm_tipo empty.
    if (tipo.Trae(static_cast<std::int16_t>(vb::Val(item.substr(0, item.find(" - ")))))) vm_tipo = tipo.Tipo;
  }
  const bool credito = vm_tipo == "P";
  lbl_movs[kLblContado].Visible(credito);
  // Boxes 1 to 3 belong to the credit charges and box 0 to the accessories, so exactly one group
  // is visible.
  for (int i = 1; i <= 3; ++i) chk_catalogos[i].Visible(credito);
  chk_catalogos[0].Visible(!credito);
}

void frm_entrega_unidad::muestra_prospecto(std::int32_t folio) { lbl_prospecto.Caption(NombreProspecto(folio)); }

// The model's (or the used unit's) description, the version's and the branch's name.
void frm_entrega_unidad::muestra_descripciones() {
  const std::string clave = msk_catalogos.Text();
  // Text carries the two-digit model number in its first two characters.
  const auto numero = static_cast<std::int16_t>(vb::Val(vb::Trim(clave.substr(0, 2))));
  // ClipText drops the mask's dash, so the code starts at character 2; the min keeps substr in
  // range when ClipText is shorter. For example, "07ABC" gives the number 7 and the code "ABC".
  const std::string codigo = vb::Trim(msk_catalogos.ClipText().substr(std::min<std::size_t>(2, msk_catalogos.ClipText().size())));
  std::string modelo;
  // A used unit ("U") has no model record, so its description comes from v_usadas by the two
  // inventory numbers read in muestra_plan.
  if (vm_tipovta != "U") {
    v_modelo m;
    if (m.Trae(numero, codigo)) modelo = vb::Trim(m.Descrip);
  } else {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT descrip1 FROM v_usadas WHERE numinv2 = $1 AND numinv1 = $2", {vm_numinv2, vm_numinv1},
        db::CursorType::ForwardOnly);
    if (!rs.eof()) modelo = vb::Trim(Publico::ValidaNulo(rs.value("descrip1")));
  }
  txt_catalogos[kDescripcionModelo].Text(modelo);
  v_presen version;
  // The version also needs the package, so the package box must already be filled.
  txt_catalogos[kDescripcionVersion].Text(version.Trae(numero, codigo, txt_catalogos[kPaquete].Text())
                                       ? vb::Trim(version.Descrip)
                                       : std::string());
  v_locali localidad;
  const vb::Variant numeroLocalidad = num_catalogos[kLocalidad].Value();
  // An empty branch box is looked up as branch 0.
  const auto sucursal = static_cast<std::int16_t>(numeroLocalidad.isNull() ? 0 : numeroLocalidad.toInteger());
  txt_catalogos[kNombreLocalidad].Text(localidad.Trae(sucursal) ? localidad.Descrip : std::string());
}

// ---------------------------------------------------------------------------------------------
// The receipts.

bool frm_entrega_unidad::Trae_Anticipo(const std::string& tipo) {
  // Any kind other than "S" or "N" returns false without touching either grid.
  if (tipo != "S" && tipo != "N") return false;
  const bool efectivo = tipo == "S";
  const vb::Variant fecha = Fecha[0].Value();
  if (fecha.isNull()) return false;
  // The window runs from 70 days before the plan date up to that date, both ends included; a plan
  // date on day 100 takes receipts from day 30 to day 100.
  const vb::Date hasta = fecha.toDate().dateOnly();
  // The customer key as it shows, trailing blanks aside; the plan's own receipts and free ones.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_anticipos WHERE cliente = rtrim($1)::citext AND fecha BETWEEN $2 AND $3 AND " +
          plan::RecibosLibresODelPlan(4) + " ORDER BY fecha, recibo, tipomov",
      {txt_catalogos[kClave].Text(), vb::DateAdd("d", -70, hasta), hasta, Numope}, db::CursorType::Static);
  // With no receipts the grid keeps its data and stays disabled.
  if (rs.eof()) return false;
  // The first array is refilled and the second is the other grid's, passed so that its ticked
  // receipts can be left out.
  plan::LlenaRecibos(rs, efectivo ? *arreglo : *arreglo2, efectivo ? *arreglo2 : *arreglo, 10);
  forms::Grid& grid = efectivo ? TDBGrid1 : TDBGrid2;
  // The grid is rebound to its array, so that it shows the new rows.
  grid.Array(efectivo ? arreglo : arreglo2).ReBind();
  grid.Enabled(true);
  return true;
}

void frm_entrega_unidad::trae_anticipos_caja(const std::string& tipo) {
  if (tipo != "E" && tipo != "C") return;
  const bool efectivo = tipo == "E";
  const vb::Variant plan = num_catalogos[kPlan].Value();
  // A missing plan number is passed as 0. The customer key is taken from the box, as the receipts
  // query does.
  plan::MarcaRecibos(efectivo ? *arreglo : *arreglo2, efectivo, plan.isNull() ? 0 : plan.toLong(),
                     txt_catalogos[kClave].Text());
  (efectivo ? TDBGrid1 : TDBGrid2).Refresh();
}

// ---------------------------------------------------------------------------------------------
// The toolbar.

void frm_entrega_unidad::Toolbar(int index, int value) {
  // A value of 0 is the button coming back up, so only the press acts.
  if (value == 0) return;
  SSRibbon1[index].Value(false);  // a push button: never stays down
  if (index == kAutoriza) {
    // Once the exit pass has closed, the person is back in the list of invoices.
    if (VentanasEntrega::MuestraPase({vm_tipovta, vm_numinv1, vm_numinv2, vm_Factura, vm_localida, Numope, vm_Actor}))
      Unload();
  } else if (index == kImprimir) {
    // Printing passes the unit key, the invoice and the branch but not the plan or the actor, and
    // never closes the window.
    VentanasEntrega::MuestraDocumentos({vm_tipovta, vm_numinv1, vm_numinv2, vm_Factura, vm_localida});
  }
}
