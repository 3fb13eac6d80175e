/*
 * Runs the plan editor window "Zentrolia". The constructor builds the layout from the shared
 * FormaPlan builders plus the editor's own fields, then binds each event to a handler. A plan goes
 * from the header (plan number or new, operation type, reference, prospect) through "&Procesar",
 * which opens the pages where the customer, the unit, the amounts and the texts are captured.
 * Amount edits flow through CambioImporte into calcula_totales and the sums of the payment
 * documents. Overlays (the trade-in, the receipt lists, the payment terms) replace a page's frame
 * until their own buttons or a page change put it back. Form_Load and Limpia reset the state kept
 * between events, and Valores_Plan gathers the fields into 93 values in fixed order.
 */
#include "plan/frm_cat_plan.h"
#include "plan/recibos.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "core/sql_utils.h"
#include "customers/a_clienc.h"
#include "customers/frm_ver_dir_cliente.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/forms/desktop.h"
#include "platform/vb/strings.h"
#include "prospects/v_prospecto.h"

namespace {

// The buttons of cmd_catalogos besides the plan's (plan/forma_plan.h).
constexpr int kGuardaUsada = 6;
constexpr int kBorraUsada = 7;
constexpr int kAceptaFormaPago = 9;
constexpr int kRegresaFormaPago = 10;

// The editor's own fields of txt_catalogos.
constexpr int kCelular = 30;
constexpr int kEmail = 32;
constexpr int kPais = 34;

// The labels whose text the code changes or reads besides the plan's.
constexpr int kLblProspecto = 69;
constexpr int kLblInteres = 80;

// Character codes below 32, such as backspace 8 and Enter 13, pass through unchanged so the box
// still sees them. Any other key is replaced by the code of its upper-case form.
int Mayuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::UCase(vb::Chr(keyAscii))) : keyAscii; }
int Minuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::LCase(vb::Chr(keyAscii))) : keyAscii; }

// VALTEXT of the first row of a parameter query, or nothing without a row. A failed read is shown
// and counts as no row.
std::optional<std::string> ValText(const std::string& sql) {
  try {
    // A static cursor is opened; only the first row is read.
    db::Resultset rs = Publico::vg_Conexion->openResultset(sql, {}, db::CursorType::Static);
    if (rs.eof()) return std::nullopt;
    return Publico::ValidaNulo(rs.value("valtext"));
  } catch (const db::Error& error) {
    core::MuestraErrorOcurrido(error);
    return std::nullopt;
  }
}

}  // namespace

frm_cat_plan::frm_cat_plan() : FormaPlan("frm_cat_plan") {
  Disena();
  Asigna_Eventos();
}

// ---------------------------------------------------------------------------------------------
// Design.

void frm_cat_plan::Disena() {
  Caption("Zentrolia");
  Width(12000);
  Height(8400);
  grid(3, 4);
  // The header takes row 0 across all four columns, the pages row 1, and the window's buttons row
  // 2.
  encabezado_.grid(3, 8).place(0, 0, 1, 4);
  SSTab1.grid(8, 4).place(1, 0, 1, 4);
  Disena_Encabezado();
  Disena_Cliente();
  Disena_Unidad();
  Disena_Importes();
  Disena_Textos();
  // The window's buttons are created after all the pages, which puts them after every page field
  // in the tab order.
  cmd_catalogos.add(kProcesar, this, "&Procesar").place(2, 0);
  cmd_catalogos.add(kLimpiar, this, "&Limpiar").place(2, 1);
  cmd_catalogos.add(kGuardar, this, "&Guardar").Enabled(false).place(2, 2);
  cmd_catalogos.add(kSalir, this, "&Salir").place(2, 3);
  // The pages stay shut until "&Procesar" opens them. Form_Load then turns them to "Cliente".
  SSTab1.Enabled(false);
  SSTab1.Tab(kUnidad);
  // The tab order follows the pages' rows: the name box leads to the key box, the serial to its
  // picker and the unit's type, and "Valide RFC aquí" stands in front of the RFC box, so F4 there
  // opens the tax authority's check. "Importes" reads down its charges (each cash box beside its
  // charge), then down its payments, then the invoice's payment method and use, all before the
  // window's buttons; the payment terms over it read row by row.
  auto orden = [](std::initializer_list<forms::Control*> controles) {
    forms::Control* anterior = nullptr;
    for (forms::Control* c : controles) {
      if (anterior) {
        // Each control is chained right behind the one before it. For example, with the previous
        // control at 10, a control at 4 is given 10 and a control at 15 is given 11. That way it
        // lands directly after the previous control once the other numbers close up around it.
        const int despues = anterior->TabIndex();
        c->TabIndex(c->TabIndex() < despues ? despues : despues + 1);
      }
      anterior = c;
    }
  };
  // The prospect list follows the operation type, so Enter on the type leads straight to the
  // prospect search.
  orden({&cmb_movs[0], &cmb_Prospecto});
  orden({&cmb_movs[2], &cmb_cliente, &txt_catalogos[kClave], &cmd_direcciones, &txt_catalogos[1], &txt_catalogos[29],
         &txt_catalogos[33], &txt_catalogos[27], &txt_catalogos[2], &cmb_estado, &chk_Desglosa, &txt_catalogos[kPais],
         &chk_actCliente, &txt_catalogos[4], &txt_catalogos[5], &chk_notiene[0], &txt_catalogos[kCelular],
         &chk_notiene[1], &txt_catalogos[31], &chk_notiene[2], &lbl_rfcsat, &txt_catalogos[kRFC], &cmd_copiar,
         &txt_catalogos[kEmail], &chk_email});
  orden({&txt_catalogos[kSerie], &cmd_buscar, &msk_catalogos});
  orden({&num_catalogos[kPrecioVenta], &num_catalogos[kPrecioLista], &num_catalogos[kAccesorios], &chk_catalogos[0],
         &num_catalogos[kMontoPagar], &num_catalogos[kSeguro], &chk_catalogos[1], &num_catalogos[kGarantia],
         &chk_catalogos[2], &num_catalogos[kApertura], &chk_catalogos[3], &num_catalogos[kInteres], &cargos,
         &num_catalogos[30], &num_catalogos[kAnticipos], &cmd_recibos[0], &cmd_elimina_ant,
         &txt_catalogos[14], &num_catalogos[kOtrosCargos], &cmd_recibos[1],
         &txt_catalogos[15], &txt_catalogos[16], &num_catalogos[kNCredito], &num_catalogos[kPagos],
         &num_catalogos[kUsada], &num_catalogos[kContado], &num_catalogos[kFinanciar], &cmd_catalogos[kFormaPago],
         &num_catalogos[31], &cbo_metodopago, &cbo_usocfdi});
  orden({&num_catalogos[kUsadaFormaPago], &num_plazo});
}

void frm_cat_plan::Disena_Encabezado() {
  forms::Frame& f = encabezado_;
  Etiqueta(f, 0, "Zentrolia", 0, 0);
  // The plan number shows as a whole number. Zero means a new plan (see Procesar and the plan
  // box's Validate).
  num_catalogos.add(kPlan, f).DisplayFormat("#######").place(0, 1);
  Etiqueta(f, 1, "Tipo de Unidad:", 0, 2);
  frm_tipo.grid(1, 2).place(0, 3, 1, 2);
  opt_tipo.add(0, frm_tipo, "Nueva").place(0, 0);
  opt_tipo.add(1, frm_tipo, "Usada").place(0, 1);
  Etiqueta(f, 2, "Fecha", 0, 5);
  Fecha.add(0, f).place(0, 6, 1, 2);
  DisenaOperacion(3);
  // "Manual" is chosen by default, so the reference number starts hidden, matching what
  // CambioOpcion does for it.
  opt_catalogos[2].Value(true);
  num_catalogos[kReferencia].Visible(false);
  Etiqueta(f, kLblProspecto, "Prospecto", 2, 0);
  cmb_Prospecto.ToolTipText("ENTER - Realiza la busqueda de un Prospecto").place(2, 1, 1, 3);
  lbl_leyenda.place(2, 4, 1, 3);
}

void frm_cat_plan::Disena_Cliente() {
  forms::Frame& f = marcoCliente_;
  f.grid(11, 6).place(0, 0, 8, 4);
  auto etiqueta = [&](int indice, const char* texto, int fila, int columna) { Etiqueta(f, indice, texto, fila, columna); };
  // Each customer box gets its maximum length here; for example the key takes 6 characters and the
  // C.P. 5.
  auto texto = [&](int indice, int largo, int fila, int columna, int ancho = 1) -> forms::TextBox& {
    return txt_catalogos.add(indice, f).MaxLength(largo).place(fila, columna, 1, ancho);
  };
  DisenaComprador();
  // "Cliente" is preselected, which makes BuscaCliente search the customer catalogue until another
  // kind is chosen.
  opt_catalogos[3].Value(true);
  etiqueta(4, "Tipo de Venta", 0, 0);
  txt_tipocomi.MaxLength(1).Enabled(false).place(0, 1);
  etiqueta(5, "<N> Normal,  <F> Filiales, <O>Flotilla", 0, 2);
  etiqueta(6, "Tipo", 1, 0);
  cmb_movs.add(2, f, forms::vbComboDropdownList).Enabled(false).place(1, 1, 1, 2);
  etiqueta(7, "Nombre", 2, 0);
  cmb_cliente.ToolTipText("Capture Nombre de Cliente a buscar y Presione ENTER").place(2, 1, 1, 4);
  etiqueta(8, "ENTER - Buscar Cliente", 2, 5);
  etiqueta(9, "Clave", 3, 0);
  texto(kClave, 6, 3, 1);
  cmd_direcciones.ToolTipText("Direcciones Alternativas").place(3, 2);
  etiqueta(10, "Dirección", 4, 0);
  texto(1, 100, 4, 1, 3);
  etiqueta(11, "Num Ext.", 4, 4);
  texto(29, 20, 4, 5);
  etiqueta(12, "Num Int.", 5, 4);
  texto(33, 20, 5, 5);
  etiqueta(13, "Colonia", 5, 0);
  texto(27, 50, 5, 1, 3);
  etiqueta(14, "Ciudad", 6, 0);
  texto(2, 50, 6, 1);
  etiqueta(15, "Estado", 6, 2);
  cmb_estado.place(6, 3);
  chk_Desglosa.place(6, 4);
  etiqueta(16, "País", 7, 0);
  texto(kPais, 30, 7, 1);
  chk_actCliente.place(7, 2, 1, 2);
  etiqueta(17, "C.P.", 7, 4);
  texto(4, 5, 7, 5);
  etiqueta(19, "Teléfono", 8, 0);
  texto(5, 20, 8, 1);
  chk_notiene.add(0, f, "No Proporcionó").place(8, 2);
  etiqueta(20, "Celular", 8, 3);
  texto(kCelular, 10, 8, 4);
  chk_notiene.add(1, f, "No Proporcionó").place(8, 5);
  etiqueta(21, "Tel Ofic.", 9, 0);
  texto(31, 30, 9, 1);
  chk_notiene.add(2, f, "No Proporcionó").place(9, 2);
  etiqueta(22, "R.F.C.", 9, 3);
  texto(kRFC, 15, 9, 4);
  cmd_copiar.ToolTipText("Copiar RFC (sin Guiones)").place(9, 5);
  etiqueta(23, "E-mail", 10, 0);
  texto(kEmail, 50, 10, 1, 2);
  chk_email.place(10, 3);
  lbl_rfcsat.MousePointer(forms::vbCustom).place(10, 4, 1, 2);
  // These are the customer kinds. Valores_Plan writes the first letter of the chosen item, and
  // ValidaMovimiento picks an item through the operation's vtaprov.
  for (const char* item : {"P - Público", "D - Distribuidor", "F - Filiales"}) cmb_movs[2].AddItem(item);
}

void frm_cat_plan::Disena_Unidad() {
  forms::Frame& f = marcoUnidad_;
  f.grid(7, 4).place(0, 0, 6, 4);
  // The editor has a look-up button, so the serial's cell (1, 2) holds cmd_buscar. The colour
  // caption becomes "Color Exterior" because an interior colour follows.
  DisenaUnidad(&cmd_buscar, msk_catalogos, "Color Exterior");
  // The serial takes at most 19 characters; its trade-in counterpart, txt_catalogos(19), has the
  // same limit.
  txt_catalogos[kSerie].MaxLength(19);
  txt_catalogos[kDescripcionModelo].Locked(true);
  txt_catalogos[kDescripcionVersion].Locked(true);
  // Rows 5 and 6 differ from DisenaMotorYLocalidad. An interior colour (txt_catalogos 35) comes
  // first, the brand moves to row 6, and the branch number stays open and unformatted.
  Etiqueta(f, 36, "Color Interior", 5, 0);
  txt_catalogos.add(35, f).Enabled(false).place(5, 1);
  Etiqueta(f, 37, "Motor No.", 5, 2);
  txt_catalogos.add(kMotor, f).Enabled(false).place(5, 3);
  Etiqueta(f, 38, "Marca", 6, 0);
  txt_catalogos.add(kMarca, f).Enabled(false).place(6, 1);
  Etiqueta(f, 39, "Localidad", 6, 2);
  num_catalogos.add(kLocalidad, f).place(6, 3);
  // The branch name and "&Unidad a Cambio" lie on the page, below the unit and the trade-in.
  txt_catalogos.add(kNombreLocalidad, SSTab1.page(kUnidad)).Locked(true).place(6, 0, 1, 2);
  cmd_catalogos.add(kUnidadACambio, SSTab1.page(kUnidad), "&Unidad a Cambio").place(7, 0);

  // The trade-in frame lies over the unit frame, hidden, until "&Unidad a Cambio" swaps them.
  DisenaUnidadACambio(Frame3);
  // The used-unit picker stays hidden until prepara_usada_cambio finds its parameter switched on.
  cmd_usadas.Visible(false).place(0, 2);
  // Length limits for the trade-in: brand 20, model 4, type 30, serial 19.
  for (auto [indice, largo] : {std::pair{17, 20}, {18, 4}, {20, 30}, {19, 19}}) txt_catalogos[indice].MaxLength(largo);
  cmd_catalogos.add(kGuardaUsada, Frame3, "&Guardar").place(3, 2);
  cmd_catalogos.add(kBorraUsada, Frame3, "&Borrar").place(3, 3);
}

void frm_cat_plan::Disena_Importes() {
  forms::Frame& f = Frame2;
  f.grid(12, 7).place(0, 0, 8, 4);
  DisenaCargos(f, cargos, kImporte, "Contado");
  // "Total de Cargos" is num_catalogos 30, which only calcula_totales writes.
  CampoImporte(f, 30, 52, "Total de Cargos", 9, 0, kImporte);

  // The payments column starts with the down payments. Their "..." opens the receipt list, and the
  // box below it keeps the receipt numbers.
  CampoImporte(f, kAnticipos, 54, "Anticipo", 0, 3, kImporte);
  cmd_recibos.add(0, f, "...").place(0, 5);
  cmd_elimina_ant.ToolTipText("Eliminar Anticipos").place(0, 6);
  CampoRecibos(f, 14, 55, 1).MaxLength(50);
  CampoImporte(f, kOtrosCargos, 56, "Otros Cargos", 2, 3, kImporte);
  cmd_recibos.add(1, f, "...").place(2, 5);
  CampoRecibos(f, 15, 57, 3).MaxLength(50);
  DisenaPagos(f, kImporte, "Usada a Cambio", "Contado/Entrega");
  // "Monto a Financiar" shows its minus sign because calcula_totales can make it negative. For
  // example, charges of 100,000.00 against payments of 120,000.00 give -20,000.00.
  num_catalogos[kFinanciar].DisplayFormat(kImporteConSigno);
  // "Total de Abonos" is num_catalogos 31, the payments plus the amount to finance.
  CampoImporte(f, 31, 64, "Total de Abonos", 10, 3, kImporte);
  Etiqueta(f, 65, "Método Pago", 10, 0);
  cbo_metodopago.place(10, 1, 1, 2);
  Etiqueta(f, 66, "Uso CFDI", 11, 0);
  cbo_usocfdi.place(11, 1, 1, 2);

  // The receipts: down payments and other charges.
  Frame1.grid(3, 2).Visible(false).place(0, 0, 8, 4);
  lbl_movs.add(67, Frame1, "Sólo Incluye Anticipos Facfurados que no han sido asignados a otro documeto")
      .place(0, 0, 1, 2);
  TDBGrid1.place(1, 0, 1, 2);
  cmd_busca.add(0, Frame1, "Buscar").Visible(false).place(2, 0);
  // The lists' "S&eleccionar" leaves S to the window's "&Salir", on show beside them.
  cmd_catalogos.add(kSeleccionaAnticipos, Frame1, "S&eleccionar").place(2, 1);
  int columna = 0;
  // The down payments grid has 13 columns, numbered 0 to 12, the column range Form_Load and Limpia
  // give Arreglo.
  for (const char* titulo : {"No.", "Sel.", "F.I.", "Descripción", "Importe", "TipPago", "Cajero", "Fecha",
                             "TipoMov", "Observ", "Cliente", "Factura", "UUID"})
    TDBGrid1.addColumn(titulo, columna++);
  TDBGrid1.Columns(1).CheckBox();
  Frame5.grid(3, 2).Visible(false).place(0, 0, 8, 4);
  lbl_movs.add(68, Frame5, "Sólo Incluye Recibos de los últimos 70 días que no han sido asignados a otro documeto")
      .place(0, 0, 1, 2);
  TDBGrid2.place(1, 0, 1, 2);
  cmd_busca.add(1, Frame5, "Buscar").place(2, 0);
  cmd_catalogos.add(kSeleccionaOtrosCargos, Frame5, "S&eleccionar").place(2, 1);
  // The column counter starts again at 0 for the second grid.
  columna = 0;
  for (const char* titulo : {"No.", "Sel.", "F.I.", "Descripción", "Importe", "TipMov"})
    TDBGrid2.addColumn(titulo, columna++);
  TDBGrid2.Columns(1).CheckBox();

  // "Forma de Pago": the payment documents and the interest documents of a credit sale.
  Frame4.grid(12, 7).Visible(false).place(0, 0, 8, 4);
  Etiqueta(Frame4, 70, "Cantidad a Financiar", 0, 0);
  lbl_movs.add(kLblCantidadFinanciar, Frame4).place(0, 1);
  Etiqueta(Frame4, 71, "Interés por Crédito", 0, 2);
  lbl_movs.add(kLblInteres, Frame4).place(0, 3);
  DisenaFormaPago(Frame4, num_plazo);
  Etiqueta(Frame4, 77, "Intereses", 3, 4);
  // There are three document rows, each with payment documents on the left and interest documents
  // on the right. Row r uses num_catalogos 17+3r (count), 18+3r (amount) and 19+3r (total), and
  // 32+3r to 34+3r for interest. Row 1 is therefore 20, 21, 22 and 35, 36, 37.
  for (int renglon = 0; renglon < 3; ++renglon) {
    const int base = 17 + renglon * 3;
    const int ibase = 32 + renglon * 3;
    num_catalogos.add(base, Frame4).place(4 + renglon, 0);
    num_catalogos.add(base + 1, Frame4, kImporte).place(4 + renglon, 1);
    num_catalogos.add(base + 2, Frame4, kTotal).place(4 + renglon, 2);
    num_catalogos.add(ibase, Frame4).place(4 + renglon, 4);
    num_catalogos.add(ibase + 1, Frame4, kImporte).place(4 + renglon, 5);
    num_catalogos.add(ibase + 2, Frame4, kTotal).place(4 + renglon, 6);
  }
  Etiqueta(Frame4, 78, "SUBTOTAL", 7, 1);
  // 26 is the documents' subtotal, 41 the interests' subtotal, and 42 their total. CambioImporte
  // keeps all three up to date.
  num_catalogos.add(kTotalDocumentos, Frame4, kTotal).place(7, 2);
  Etiqueta(Frame4, 79, "SUBTOTAL", 7, 5);
  num_catalogos.add(41, Frame4, kTotal).place(7, 6);
  Etiqueta(Frame4, 81, "TOTAL", 8, 5);
  num_catalogos.add(42, Frame4, kTotal).place(8, 6);
  cmd_catalogos.add(kAceptaFormaPago, Frame4, "&Aceptar").place(9, 5);
  cmd_catalogos.add(kRegresaFormaPago, Frame4, "&Regresa").place(9, 6);
}

void frm_cat_plan::Disena_Textos() {
  // The captions take lbl_movs 82 to 87, and the reference is txt_catalogos 28, one column wide.
  DisenaTextos(SSTab1.page(kTextos), 82, 28, 1);
  for (auto [indice, largo] : {std::pair{kTextoFormaPago, 255}, {kObservaciones, 255}, {28, 20}, {kGerencia, 40},
                               {kVendedor, 40}, {kNombreCliente, 40}})
    txt_catalogos[indice].MaxLength(largo);
  // The salesman box is shut because Procesar fills it from v_agente.
  txt_catalogos[kVendedor].Enabled(false);
}

// ---------------------------------------------------------------------------------------------
// Handlers.

void frm_cat_plan::Asigna_Eventos() {
  cmd_catalogos.Click = core::Protegido([this](int index) {
    // The button's array index picks the action. An index with no case, such as the two receipt
    // lists' "Buscar" from a different array, does nothing here.
    switch (index) {
      case kProcesar: Procesar(); break;
      case kGuardar: Guardar(); break;
      case kGuardaUsada: AceptaUnidadACambio(); break;
      case kBorraUsada: BorraUnidadACambio(); break;
      case kSeleccionaAnticipos: AceptaAnticipos(); break;
      case kSalir: Salir(); break;
      case kLimpiar: Limpia(); break;
      case kUnidadACambio: AbreUnidadACambio(); break;
      case kFormaPago: AbreFormaPago(); break;
      case kAceptaFormaPago: AceptaFormaPago(); break;
      case kRegresaFormaPago: RegresaFormaPago(); break;
      case kSeleccionaOtrosCargos: AceptaOtrosCargos(); break;
      default: break;
    }
  });
  // The tab control passes the page being left. CambioDePagina may send the user back to it.
  SSTab1.Click = core::Protegido([this](int anterior) { CambioDePagina(anterior); });

  txt_catalogos.GotFocus = [this](int index) { Vizavaz_var::SeleccionaTexto(txt_catalogos[index]); };
  txt_catalogos.KeyPress = [](int index, int& keyAscii) {
    // The mobile number takes only digits and the email is lowered. Forma de Pago (21) and
    // Observaciones (22) swallow Enter. Every other box upper-cases its keys.
    if (index == kCelular)
      keyAscii = Vizavaz_var::FiltraTecla("01234567890", keyAscii);
    else if (index == kEmail)
      keyAscii = Minuscula(keyAscii);
    else if ((index == 21 || index == 22) && keyAscii == forms::vbKeyReturn)
      keyAscii = 0;
    else
      keyAscii = Mayuscula(keyAscii);
  };
  txt_catalogos.Change = [this](int index) {
    // Editing the serial means the unit no longer matches, so the unit is marked unchecked and the
    // engine through brand (7 to 13) and the model key are emptied.
    if (index != kSerie) return;
    vm_unidad_valida = false;
    for (int i = 7; i <= 13; ++i) txt_catalogos[i].Text("");
    msk_catalogos.Text("");
  };
  txt_catalogos.Validate = core::Protegido([this](int index, bool& cancel) { ValidaTexto(index, cancel); });
  txt_catalogos.LostFocus = core::Protegido([this](int index) {
    if (index == kClave) SalidaClave();
  });

  Fecha.Validate = [this](int index, bool&) {
    // Only for a new plan (number 0) does the plan date move the first due date to 30 days later;
    // a plan dated the 1st falls due on the 31st.
    if (index == 0 && importe(kPlan) == vb::Currency())
      Fecha[1].Value(vb::DateAdd("d", 30, Fecha[0].Value().toDate()));
  };
  chk_catalogos.Click = [this](int) { calcula_cargos_contado(); };

  num_catalogos.KeyPress = [](int, int& keyAscii) {
    // The minus key is dropped in every number box, so no amount can be typed negative. Negative
    // values come only from code, as in "Monto a Financiar".
    if (keyAscii == '-') keyAscii = 0;
  };
  num_catalogos.GotFocus = [this](int index) {
    num_catalogos[index].SelStart(0);
    // The whole text is selected on entry, so typing replaces the old amount.
    num_catalogos[index].SelLength(static_cast<int>(num_catalogos[index].Text().size()));
  };
  num_catalogos.Change = [this](int index) { CambioImporte(index); };
  num_catalogos.LostFocus = [this](int index) {
    // A plan box left at zero is shut, which commits the window to a new plan until Limpia opens
    // it again.
    if (index == kPlan && importe(kPlan) == vb::Currency()) num_catalogos[kPlan].Enabled(false);
  };
  num_catalogos.Validate = core::Protegido([this](int index, bool& cancel) {
    if (index == kPlan) {
      // A nonzero number that Trae_plan does not load is set back to zero, and the focus stays in
      // the box.
      const std::int64_t numero = importe(kPlan).raw() / vb::Currency::kScale;
      if (numero != 0 && !Trae_plan(static_cast<std::int32_t>(numero))) {
        importe(kPlan, vb::Currency());
        cancel = true;
      }
    } else if (index == kPrecioVenta)
      importe(kPrecioLista, importe(kPrecioVenta));
    else if (index == kLocalidad)
      ValidaLocalidad(cancel);
  });

  cmb_movs.Validate = core::Protegido([this](int index, bool&) {
    // Only the operation type (combo 0) reads its settings when validated.
    if (index == 0) ValidaMovimiento();
  });
  cmb_movs.Click = [this](int index) {
    // Changing the unit kind (combo 1) empties the unit's fields 6 to 13 and the model key, since
    // they belonged to the other kind.
    if (index != 1) return;
    for (int i = 6; i <= 13; ++i) txt_catalogos[i].Text("");
    msk_catalogos.Text("");
  };
  // Once any of the combos takes the focus, the new/used frame shuts; Limpia opens it again.
  cmb_movs.GotFocus = [this](int) { frm_tipo.Enabled(false); };
  opt_tipo.Click = core::Protegido([this](int index) { CambioTipoUnidad(index); });
  opt_catalogos.Click = [this](int index) { CambioOpcion(index, cmb_cliente); };
  chk_Desglosa.Click = core::Protegido([this] { CambioDesglosa(); });
  chk_email.Click = [this] {
    // "No email" empties the email box and shuts it; unticking only opens the box again.
    if (chk_email.Value() == forms::vbChecked) {
      txt_catalogos[kEmail].Enabled(false);
      txt_catalogos[kEmail].Text("");
    } else {
      txt_catalogos[kEmail].Enabled(true);
    }
  };
  cmd_copiar.Click = [this] { CopiaRFC(); };
  // Opens the link returned by TraeLigaSAT with the "open" verb.
  lbl_rfcsat.Click = core::Protegido([] { forms::OpenDocument(Publico::TraeLigaSAT(), "open"); });
  cmd_direcciones.Click = core::Protegido([this] { Direcciones(); });
  cmb_cliente.KeyPress = core::Protegido([this](int& keyAscii) {
    if (keyAscii == forms::vbKeyReturn) BuscaCliente();
  });
  // Leaving the name list takes the key of the chosen row (see TomaCliente).
  cmb_cliente.Validate = [this](bool&) { TomaCliente(); };
  cmd_buscar.Click = core::Protegido([this] { BuscaUnidad(); });
  cmd_recibos.Click = core::Protegido([this](int index) { AbreRecibos(index); });
  cmd_busca.Click = core::Protegido([this](int index) { BuscaRecibo(index); });
  cmd_elimina_ant.Click = core::Protegido([this] { EliminaAnticipos(); });
  cmd_usadas.Click = core::Protegido([this] { EligeUsada(); });
  lbl_movs.Click = core::Protegido([this](int index) {
    if (index == kLblPrecioVenta) EligePrecio();
  });
  cmb_Prospecto.KeyPress = core::Protegido([this](int& keyAscii) {
    if (keyAscii == forms::vbKeyReturn) BuscaProspecto();
  });
}

// ---------------------------------------------------------------------------------------------
// The window: load, unload, exit, clear, the page guard and the parameter switches.

void frm_cat_plan::Form_Load() {
  // The wrapped lambda is called at once, so the whole load runs inside Protegido.
  core::Protegido([this] {
    Publico::CentraForma(*this);
    SSTab1.Tab(kCliente);
    Fecha[0].Value(Publico::vg_FechaServidor);
    Fecha[1].Value(Publico::vg_FechaServidor);
    carga_movimientos();
    // The first customer kind and "NUEVO" start chosen.
    cmb_movs[2].ListIndex(0);
    cmb_movs[1].ListIndex(0);
    opt_tipo[0].Value(true);
    configura_prospecto();
    carga_estados();
    carga_metodos_pago();
    // For a user without Administra, the agent number, promoter and caption come from v_agente. If
    // there are several rows, the last one wins.
    if (!Administra) {
      SQL_utils::AgregaSQL("SELECT nume, nombre, usuario, promotor FROM v_agente WHERE usuario = $1");
      SQL_utils::EjecutaSQL("", {Publico::vg_Usuario});
      while (SQL_utils::SiguienteRenglon()) {
        vm_agente = static_cast<std::int16_t>(vb::Val(SQL_utils::Campo(1)));
        vm_promotor = SQL_utils::Campo(4);
        Caption("Zentrolia - Agente: " + SQL_utils::Campo(2));
      }
    }
    // The controls start empty on each load: nothing of a plan left unsaved stays behind them.
    vm_unidad_valida = false;
    vm_usada_elegida = false;
    vm_usada_capturada = false;
    vm_valor_usada = vb::Currency();
    vm_tipovta.clear();
    vm_numinv1 = 0;
    vm_numinv2 = 0;
    vm_revision.reset();
    // Both grids are rebound to arrays with no rows: 13 columns for the down payments and 11 for
    // the other charges.
    Arreglo->ReDim(0, -1, 0, 12);
    arreglo2->ReDim(0, -1, 0, 10);
    TDBGrid1.Array(Arreglo);
    TDBGrid2.Array(arreglo2);
    vm_empresa.Trae(1);
    muestra_actualiza_cliente();
    // When an email is required, the "no email" box is hidden so it cannot be used to skip the
    // email.
    if (Publico::RequiereEmail()) {
      chk_email.Visible(false);
      txt_catalogos[kEmail].ToolTipText("El Email es Requerido");
    }
  })();
}

void frm_cat_plan::Form_Unload(int&) {
  // Any SQL still pending is dropped before the window goes.
  SQL_utils::DescartaPendiente();
  txt_catalogos[kEmail].ToolTipText("");
}

void frm_cat_plan::Salir() {
  // The window unloads only after a "Yes" to the question.
  if (Publico::Aviso("Desea Salir de la Ventana?", forms::vbYesNo | forms::vbQuestion) == forms::vbYes) Unload();
}

void frm_cat_plan::Limpia() {
  txt_catalogos[kSerie].Enabled(true);
  // num_catalogos and txt_catalogos are emptied through LimpiaControles, then the single controls
  // one by one.
  Vizavaz_var::LimpiaControles(43, num_catalogos[0], num_catalogos, 0);
  Vizavaz_var::LimpiaControles(36, txt_catalogos[0], txt_catalogos, 0);
  txt_tipocomi.Text("");
  cmb_cliente.Text("");
  // Only combos that have items are set back to their first item.
  for (int i = 0; i <= 2; ++i)
    if (cmb_movs[i].ListCount() > 0) cmb_movs[i].ListIndex(0);
  for (int i = 0; i <= 3; ++i) chk_catalogos[i].Value(forms::vbUnchecked);
  cmb_Prospecto.Clear();
  chk_Desglosa.Value(forms::vbUnchecked);
  // The RFC goes back to the parameter's generic value and is shut, matching the unticked
  // "Desglosa".
  asigna_rfc_generico();
  cmd_catalogos[kProcesar].Enabled(true);
  Fecha[0].Value(Publico::vg_FechaServidor);
  Fecha[1].Value(Publico::vg_FechaServidor);
  opt_catalogos[3].Value(true);
  msk_catalogos.Text("");
  encabezado_.Enabled(true);
  SSTab1.Tab(kCliente);
  SSTab1.Enabled(false);
  num_catalogos[kPlan].Enabled(true);
  Enfoca(num_catalogos[kPlan]);
  num_plazo.Value(vb::Currency());
  vm_valor_usada = vb::Currency();
  cmd_catalogos[kGuardar].Enabled(false);
  // The state list is set to no choice, and the CFDI uses are dropped until a customer key loads
  // them again.
  cmb_estado.ListIndex(-1);
  cbo_usocfdi.Clear();
  opt_tipo[0].Value(true);
  Arreglo->ReDim(0, -1, 0, 12);
  TDBGrid1.Array(Arreglo).ReBind();
  arreglo2->ReDim(0, -1, 0, 10);
  TDBGrid2.Array(arreglo2);
  vm_usada_capturada = false;
  vm_usada_elegida = false;
  vm_unidad_valida = false;
  vm_tipovta.clear();
  vm_numinv1 = 0;
  vm_numinv2 = 0;
  vm_revision.reset();
  num_catalogos[13].Enabled(true);
  frm_tipo.Enabled(true);
  // The prospect list stays hidden until ValidaMovimiento or CambioTipoUnidad finds it required.
  MuestraProspectos(false);
  TDBGrid2.ReBind();
}

void frm_cat_plan::CambioDePagina(int anterior) {
  if (!DejaPagina(anterior, SSTab1, cmb_cliente, Frame3, Frame2, Frame4)) return;
  // A receipt list left unselected goes with the page (its ticks count for nothing); the page
  // comes back on its amounts.
  if (anterior == kImportes) {
    Frame1.Visible(false);
    Frame5.Visible(false);
  }
  // The focus goes to the first stop of the page reached; "Cliente" keeps what DejaPagina gave it.
  switch (SSTab1.Tab()) {
    case kUnidad: Enfoca(cmd_buscar); break;
    case kImportes: Enfoca(num_catalogos[kPrecioVenta]); break;
    case kTextos: Enfoca(txt_catalogos[21]); break;
    default: break;
  }
}

void frm_cat_plan::asigna_rfc_generico() {
  // Reads parameter G/1. With no row, or after a failed read, the RFC box keeps its text and its
  // state.
  if (auto generico = ValText("SELECT valtext FROM g_parame WHERE modulo = 'G' AND numvariable = 1")) {
    txt_catalogos[kRFC].Text(*generico);
    txt_catalogos[kRFC].Enabled(false);
  }
}

void frm_cat_plan::prepara_usada_cambio() {
  cmd_usadas.Visible(false);
  for (int i = 17; i <= 20; ++i) txt_catalogos[i].Enabled(true);
  // Comparing the optional with "S" is false when there is no row, so without parameter D/5 the
  // trade-in boxes stay open and the picker stays hidden. With it on, the trade-in is chosen
  // through cmd_usadas instead of typed.
  if (ValText("SELECT * FROM g_parame WHERE modulo = 'D' AND numvariable = 5 AND status = 'A'") == "S") {
    cmd_usadas.Visible(true);
    for (int i = 17; i <= 20; ++i) txt_catalogos[i].Enabled(false);
  }
}

void frm_cat_plan::muestra_actualiza_cliente() {
  chk_actCliente.Visible(false);
  // Parameter D/7 shows the "update customer" box; without a row it stays hidden.
  if (ValText("SELECT * FROM g_parame WHERE modulo = 'D' AND numvariable = 7 AND status = 'A'") == "S")
    chk_actCliente.Visible(true);
}

void frm_cat_plan::calcula_cargos_contado() {
  vb::Currency suma;
  // Only charges whose cash box is ticked are added. With accessories at 10,000.00 and insurance
  // at 5,000.00 both ticked, "Cargos de Contado" shows 15,000.00.
  for (std::size_t i = 0; i < kCargoDeCheck.size(); ++i)
    if (chk_catalogos[static_cast<int>(i)].Value() == forms::vbChecked) suma += importe(kCargoDeCheck[i]);
  cargos.Value(suma);
}

void frm_cat_plan::AbreUnidadACambio() {
  // The parameter is read on each opening, so a switch changed meanwhile takes effect here.
  prepara_usada_cambio();
  Frame3.Visible(true);
  marcoUnidad_.Visible(false);
}

void frm_cat_plan::carga_movimientos() {
  // Each item reads "clave - descripcion". ValidaMovimiento and Valores_Plan take the code back
  // out with TraeCodigo.
  SQL_utils::AgregaSQL("SELECT clave::varchar(3) || ' - ' || coalesce(descripcion, '') FROM v_zentrol ORDER BY clave");
  SQL_utils::EjecutaSQL("");
  while (SQL_utils::SiguienteRenglon()) cmb_movs[0].AddItem(SQL_utils::Campo(1));
}

// ---------------------------------------------------------------------------------------------
// "&Procesar" for a new plan or a loaded one.

void frm_cat_plan::Procesar() {
  const bool prospectoVisible = cmb_Prospecto.Visible();
  bool soloAbre = false;
  // A nonzero plan number is a loaded plan. It is only reopened, without re-reading its reference,
  // when it has no reference or the user answers "No".
  if (importe(kPlan) != vb::Currency()) {
    if (prospectoVisible && !valida_prospecto("Seleccione el Prospecto...")) return;
    soloAbre = importe(kReferencia) == vb::Currency() ||
               Publico::Aviso("¿Desea obtener Nuevamente los datos de la Referencia?",
                              forms::vbYesNo | forms::vbQuestion) == forms::vbNo;
  }
  if (!soloAbre) {
    // A new plan, or one whose reference is read again, needs an operation type; that type's
    // settings were read by ValidaMovimiento.
    if (cmb_movs[0].Text().empty()) {
      Publico::Aviso("Debe especificar el tipo de operación", forms::vbInformation);
      Enfoca(cmb_movs[0]);
      return;
    }
    if (prospectoVisible && !valida_prospecto("Falta Información...")) return;
    // Plans drawn from a credit application or a quotation read their reference first.
    if (opt_catalogos[0].Value() && !LeeSolicitud()) return;
    if (opt_catalogos[1].Value() && !LeeCotizacion()) return;
    // The pages open, the salesman comes from the user's v_agente row (the last one if several),
    // and "Desglosa" starts unticked.
    AbreCaptura(SSTab1);
    Enfoca(cmb_cliente);
    SQL_utils::AgregaSQL("SELECT nume::varchar(4) || ' - ' || nombre FROM v_agente WHERE usuario = $1");
    SQL_utils::EjecutaSQL("", {Publico::vg_Usuario});
    while (SQL_utils::SiguienteRenglon()) txt_catalogos[kVendedor].Text(SQL_utils::Campo(1));
    chk_Desglosa.Value(forms::vbUnchecked);
  }

  // Final set-up of every path. The charges paid in cash start as the operation type has them,
  // except on a loaded plan opened as it is, which keeps those it was saved with.
  const bool contado = vm_tipo == "C";
  if (!soloAbre) {
    // For a cash operation ("C"), charges 0 to 2 start ticked and the credit opening unticked; for
    // any other type all four start unticked.
    if (contado) chk_catalogos[3].Value(forms::vbUnchecked);
    for (int i = 0; i <= 2; ++i) chk_catalogos[i].Value(contado ? forms::vbChecked : forms::vbUnchecked);
  }
  // A cash sale never charges a credit opening, so its box and amount (num_catalogos 7) are shut.
  chk_catalogos[3].Enabled(!contado);
  num_catalogos[7].Enabled(!contado);
  // An empty country defaults to "MEXICO" on every path, loaded plans included.
  if (vb::Trim(txt_catalogos[kPais].Text()).empty()) txt_catalogos[kPais].Text("MEXICO");
  SSTab1.Enabled(true);
  SSTab1.Tab(kCliente);
  cmd_catalogos[kProcesar].Enabled(false);
  encabezado_.Enabled(false);
  // Unless "Desglosa" is ticked, the RFC is replaced by the generic one from the parameter.
  if (chk_Desglosa.Value() != forms::vbChecked) asigna_rfc_generico();
  cmd_catalogos[kGuardar].Enabled(true);
}

bool frm_cat_plan::valida_prospecto(const char* falta) {
  const int elegido = cmb_Prospecto.ListIndex();
  // "Nothing chosen" fails only when requiere_prospecto says a prospect is needed. A chosen
  // prospect is checked through the folio kept in its ItemData.
  if (elegido == -1 && requiere_prospecto()) {
    Publico::Aviso(falta, forms::vbInformation);
    Enfoca(cmb_Prospecto);
    return false;
  }
  if (elegido != -1) {
    v_prospecto prospecto;
    if (!prospecto.Valida_Vigencia(cmb_Prospecto.ItemData(elegido))) {
      Enfoca(cmb_Prospecto);
      return false;
    }
  }
  return true;
}

bool frm_cat_plan::requiere_prospecto() {
  // For a new unit the rule is v_parame's reqprospecto. For a used one it is enough that any
  // branch of the user's company has reqprosusadas "S". With neither option chosen, no prospect is
  // required.
  if (opt_tipo[0].Value()) {
    db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT reqprospecto FROM v_parame", {},
                                                           db::CursorType::ForwardOnly);
    return !rs.eof() && Publico::ValidaNulo(rs.value(0)) == "S";
  }
  if (opt_tipo[1].Value()) {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT l.reqprosusadas FROM g_paswor p JOIN g_personal e ON p.usuario = e.usuario"
        " JOIN v_locali l ON l.depcia = e.empresa WHERE p.usuario = $1",
        {Publico::vg_Usuario}, db::CursorType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext())
      if (Publico::ValidaNulo(rs.value(0)) == "S") return true;
  }
  return false;
}

void frm_cat_plan::configura_prospecto() {
  db::Resultset rs =
      Publico::vg_Conexion->openResultset("SELECT reqprospecto FROM v_parame", {}, db::CursorType::ForwardOnly);
  // Without a v_parame row the prospect list keeps its visibility.
  if (!rs.eof()) MuestraProspectos(Publico::ValidaNulo(rs.value(0)) == "S");
}

void frm_cat_plan::MuestraProspectos(bool mostrar) {
  cmb_Prospecto.Visible(mostrar);
  lbl_movs[kLblProspecto].Visible(mostrar);
  lbl_leyenda.Visible(mostrar);
}

// ---------------------------------------------------------------------------------------------
// Who the plan is for.

void frm_cat_plan::BuscaCliente() {
  // "Otro" has nothing to search, and an empty name searches nothing.
  if (opt_catalogos[5].Value()) return;
  const bool cliente = opt_catalogos[3].Value();
  if (cmb_cliente.Text().empty()) return;
  forms::Hourglass espera;
  const std::string texto = Publico::LimpiaCadena(vb::UCase(cmb_cliente.Text()));
  // Customers are searched case-insensitively by razon. Prospects are searched with LIKE on the
  // upper-cased text, and only among the agent's own prospects.
  db::Resultset rs =
      cliente ? Publico::vg_Conexion->openResultset(
                    "SELECT clave, razon FROM a_client WHERE razon::text ILIKE $1 ORDER BY razon", {"%" + texto + "%"},
                    db::CursorType::Static)
              : Publico::vg_Conexion->openResultset(
                    "SELECT razon, folio FROM v_prosp_razon WHERE razon LIKE $1 AND c_promotor = $2 ORDER BY razon",
                    {"%" + texto + "%", vm_agente}, db::CursorType::Static);
  cmb_cliente.Clear();
  // claves_ is rebuilt in step with the list, so row i of cmb_cliente has its key or folio at
  // claves_[i].
  claves_.clear();
  if (rs.eof()) {
    Publico::Aviso(cliente ? "No existen clientes con el nombre indicado" : "No existen Prospectos con el nombre indicado",
                   forms::vbInformation);
    Enfoca(cmb_cliente);
    return;
  }
  forms::XArray claves;
  core::LlenaLista(claves, rs, {cliente ? "clave" : "folio"});
  // The keys pass read the result set to its end, so it is rewound before the names are read.
  rs.moveFirst();
  core::LlenaLista(cmb_cliente, rs, {"razon", db::NullAsEmpty});
  for (int i = 0; i <= claves.UpperBound(1); ++i) claves_.push_back(claves(i, 0).toString());
  // For customers the first match is chosen; for prospects the user picks one.
  if (cliente) cmb_cliente.ListIndex(0);
}

void frm_cat_plan::TomaCliente() {
  const int elegido = cmb_cliente.ListIndex();
  // A typed name that is not in the list (ListIndex -1) leaves the key and name untouched.
  if (elegido < 0 || elegido >= static_cast<int>(claves_.size())) return;
  txt_catalogos[kClave].Text(claves_[static_cast<std::size_t>(elegido)]);
  txt_catalogos[kNombreCliente].Text(cmb_cliente.List(elegido));
}

void frm_cat_plan::BuscaProspecto() {
  const std::string texto = vb::Trim(cmb_Prospecto.Text());
  if (texto.empty()) return;
  std::string sql = "SELECT n_nombre, folio FROM v_prospecto WHERE n_nombre::text ILIKE $1";
  db::Params valores{"%" + texto + "%"};
  // Without Administra, only prospects whose promoter is the agent, or whose dato2 is the user's
  // promoter code, are listed.
  if (!Administra) {
    sql += " AND (c_promotor = $2 OR dato2 = $3)";
    valores.add(vm_agente);
    valores.add(vm_promotor);
  }
  sql += " ORDER BY n_nombre";
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql, valores, db::CursorType::ForwardOnly);
  // Each item's ItemData takes the folio; an empty result leaves the focus in the list for another
  // search.
  if (core::LlenaLista(cmb_Prospecto, rs, {"n_nombre", db::NullAsEmpty}, "folio") == 0) {
    Publico::Aviso("No existen prospectos con nombre similar al capturado", forms::vbInformation);
    Enfoca(cmb_Prospecto);
    return;
  }
  cmb_Prospecto.ListIndex(0);
}

void frm_cat_plan::muestra_prospecto(std::int32_t folio) {
  v_prospecto prospecto;
  cmb_Prospecto.Clear();
  if (!prospecto.Trae(folio)) return;
  cmb_Prospecto.AddItem(prospecto.N_Nombre);
  // The single item carries its folio in ItemData, as BuscaProspecto's items do, so
  // valida_prospecto and Valores_Plan read it alike.
  cmb_Prospecto.ItemData(cmb_Prospecto.NewIndex(), prospecto.Folio);
  cmb_Prospecto.ListIndex(0);
}

void frm_cat_plan::ValidaTexto(int index, bool& cancel) {
  forms::TextBox& caja = txt_catalogos[index];
  const std::string texto = vb::Trim(caja.Text());
  // An empty box is not checked, so required fields are enforced elsewhere.
  if (texto.empty()) return;
  switch (index) {
    case kRFC:
      if (!Publico::ValidaRFC(caja.Text())) cancel = true;
      break;
    case kSerie: {
      std::string serie = texto;
      // A copy of the serial is handed over. A rejected serial is emptied, and the focus is held
      // only while the box is enabled.
      if (!valida_numserie(serie)) {
        caja.Text("");
        if (caja.Enabled()) cancel = true;
      }
      break;
    }
    case kEmail:
      if (!Publico::ValidaCorreo(texto)) {
        Publico::Aviso("Formato de Correo Eléctronico Incorrecto...\n(usuario@dominio.com)", forms::vbCritical);
        cancel = true;
      }
      break;
    default:
      // Any other box is rewritten with LimpiaCadena's result.
      caja.Text(Publico::LimpiaCadena(caja.Text()));
      break;
  }
}

void frm_cat_plan::SalidaClave() {
  const std::string clave = vb::Trim(txt_catalogos[kClave].Text());
  if (clave.empty()) return;
  // cliente_ keeps the loaded customer for CambioDesglosa, LlenaDeCliente and the CFDI uses. An
  // unknown key is emptied.
  if (!cliente_.Trae(clave)) {
    Publico::Aviso("Clave No Existe en el Catálogo...", forms::vbCritical);
    txt_catalogos[kClave].Text("");
    return;
  }
  // With a credit application or quotation as reference, the user may keep the reference's data
  // and take only the customer's name. Otherwise the customer's data fill the page, and "Desglosa"
  // is ticked for every kind but "F".
  if (!opt_catalogos[2].Value() &&
      Publico::Aviso("¿Desea mantener los Datos de la Referencia?", forms::vbYesNo | forms::vbQuestion) ==
          forms::vbYes) {
    cmb_cliente.Text(cliente_.Razon);
    DatosDeReferencia();
  } else {
    LlenaDeCliente();
    chk_Desglosa.Value(cliente_.tipopers == "F" ? forms::vbUnchecked : forms::vbChecked);
  }
  // A customer without an RFC gets the RFC box opened so one can be typed.
  if (cliente_.RFC.empty() && !txt_catalogos[kRFC].Enabled()) txt_catalogos[kRFC].Enabled(true);
  // A tipopers of "M" loads the moral person's uses; any other value loads the fisica ones.
  carga_usos_cfdi(cliente_.tipopers);
}

void frm_cat_plan::LlenaDeCliente() {
  txt_catalogos[kRFC].Text(cliente_.RFC);
  txt_catalogos[1].Text(cliente_.Direccio);
  txt_catalogos[29].Text(cliente_.NumExt);
  txt_catalogos[33].Text(cliente_.NumInt);
  txt_catalogos[2].Text(cliente_.Ciudad);
  Selec_Estado(cliente_.Estado);
  txt_catalogos[4].Text(cliente_.CP);
  txt_catalogos[kPais].Text(cliente_.Pais);
  txt_catalogos[5].Text(cliente_.telcasa);
  txt_catalogos[27].Text(cliente_.Colonia);
  txt_catalogos[kCelular].Text(cliente_.Telcel);
  txt_catalogos[31].Text(cliente_.telofic);
  txt_catalogos[kEmail].Text(cliente_.Email);
  cmb_cliente.Text(cliente_.Razon);
}

void frm_cat_plan::CopiaRFC() {
  const std::string rfc = vb::Trim(txt_catalogos[kRFC].Text());
  if (rfc.empty()) return;
  forms::Clipboard::Clear();
  // The RFC is copied without its dashes, so "ABC-123-XYZ" goes to the clipboard as "ABC123XYZ".
  forms::Clipboard::SetText(vb::Replace(rfc, "-", ""));
}

void frm_cat_plan::Direcciones() {
  const std::string clave = vb::Trim(txt_catalogos[kClave].Text());
  if (clave.empty()) {
    Publico::Aviso("Seleccione el Cliente", forms::vbInformation);
    Enfoca(txt_catalogos[kClave]);
    return;
  }
  // The key is handed to the addresses window before it opens modally.
  forms::instance<frm_ver_dir_cliente>().sCliente = clave;
  forms::get<frm_ver_dir_cliente>().Show(forms::vbModal);
}

void frm_cat_plan::Selec_Estado(const std::string& estado) {
  const std::string buscado = vb::Trim(estado);
  for (int i = 0; i < cmb_estado.ListCount(); ++i) {
    // The state must match an item exactly after trimming. A state not in the list leaves nothing
    // chosen.
    if (cmb_estado.List(i) == buscado) {
      cmb_estado.ListIndex(i);
      return;
    }
  }
  cmb_estado.ListIndex(-1);
}

void frm_cat_plan::carga_estados() {
  forms::Hourglass espera;
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT nombre FROM g_estados ORDER BY nombre", {},
                                                         db::CursorType::ForwardOnly);
  core::LlenaLista(cmb_estado, rs, "nombre");
}

void frm_cat_plan::carga_usos_cfdi(const std::string& tipopers) {
  forms::Hourglass espera;
  // Codes are padded to five characters, which is why Valores_Plan cuts the chosen use back to
  // five and trims it.
  const std::string persona = tipopers == "M" ? "moral" : "fisica";
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT rpad(c_usocfdi::text, 5) || ' - ' || descripcion AS uso FROM sat_c_usocfdi WHERE " + persona +
          " = 'S' AND status = 'A' ORDER BY descripcion",
      {}, db::CursorType::ForwardOnly);
  core::LlenaLista(cbo_usocfdi, rs, "uso");
}

void frm_cat_plan::carga_metodos_pago() {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT upper(c_metodopago::text) || ' - ' || upper(descripcion::text) AS metodo FROM sat_c_metodopago"
      " WHERE status = 'A'",
      {}, db::CursorType::ForwardOnly);
  core::LlenaLista(cbo_metodopago, rs, "metodo");
}

bool frm_cat_plan::valida_serie_factura(std::int16_t localidad) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT l.seriecfd FROM v_locali l JOIN o_series o ON l.seriecfd = o.clave WHERE l.clave = $1", {localidad},
      db::CursorType::ForwardOnly);
  // A branch with no fiscal series, or whose series is not in o_series, is refused.
  if (rs.eof()) {
    Publico::Aviso("La Localidad No tiene Configuración de Factura Fiscal", forms::vbCritical);
    return false;
  }
  return true;
}

bool frm_cat_plan::valida_cartera() {
  std::string cartera;
  {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT cartera FROM a_parint WHERE modulo = 'V' AND tipuni = $1 AND almacen = $2 AND forma = $3",
        {vm_tipovta, importe(kLocalidad).raw() / 10000, vm_tipo}, db::CursorType::ForwardOnly);
    if (rs.eof()) {
      Publico::Aviso("No Existe Configuración de Cartera para el Cliente Seleccionado", forms::vbCritical);
      return false;
    }
    cartera = Publico::ValidaNulo(rs.value(0));
  }
  a_clienc cuenta;
  const vb::Date fecha = Fecha[0].Value().toDate();
  if (cuenta.Trae(cartera, vb::Trim(txt_catalogos[kClave].Text()))) {
    // The first due date becomes the plan date plus the customer's payment terms in days: terms of
    // 30 on the 1st fall on the 31st. A customer missing from the portfolio is told so and falls
    // due on the plan date, and the check still passes.
    Fecha[1].Value(vb::DateAdd("d", cuenta.condpago, fecha));
  } else {
    Publico::Aviso("No se ha definido al cliente en la Cartera: " + cartera, forms::vbInformation);
    Fecha[1].Value(fecha);
  }
  return true;
}

void frm_cat_plan::liga_prospecto_cliente() {
  const int elegido = cmb_Prospecto.ListIndex();
  if (elegido < 0) return;
  try {
    // ON CONFLICT DO NOTHING makes a repeated link a no-op. A failed insert is shown and not
    // thrown on.
    Publico::vg_Conexion->execute(
        "INSERT INTO v_prospec_cliente (folioprosp, ccliente) VALUES ($1, $2) ON CONFLICT DO NOTHING",
        {cmb_Prospecto.ItemData(elegido), vb::Trim(txt_catalogos[kClave].Text())});
  } catch (const db::Error& error) {
    core::MuestraErrorOcurrido(error);
  }
}

// ---------------------------------------------------------------------------------------------
// Operation type, amounts and payment documents.

void frm_cat_plan::ValidaMovimiento() {
  const std::string texto = cmb_movs[0].Text();
  if (texto.empty()) return;
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT tipo, tipocomi, vtaprov FROM v_zentrol WHERE clave = $1",
      {static_cast<std::int32_t>(vb::Val(Publico::TraeCodigo(texto)))}, db::CursorType::Static);
  if (rs.eof()) return;
  vm_tipo = Publico::ValidaNulo(rs.value("tipo"));
  Publico::BuscaCombo(cmb_movs[2], Publico::ValidaNulo(rs.value("vtaprov")));
  txt_tipocomi.Text(Publico::ValidaNulo(rs.value("tipocomi")));
  rs.close();
  // An operation of type "P" opens the payment terms and the interest field, and ticks cash boxes
  // 1 to 3. Any other type shuts them, unticks all four boxes, and empties the documents 14 to 26
  // and the term.
  if (vm_tipo == "P") {
    cmd_catalogos[kFormaPago].Enabled(true);
    num_catalogos[14].Enabled(true);
    for (int i = 1; i <= 3; ++i) {
      lbl_movs[kLblContado].Visible(true);
      chk_catalogos[i].Visible(true);
      chk_catalogos[i].Value(forms::vbChecked);
    }
  } else {
    cmd_catalogos[kFormaPago].Enabled(false);
    num_catalogos[14].Enabled(false);
    for (int i = 0; i <= 3; ++i) {
      lbl_movs[kLblContado].Visible(true);
      chk_catalogos[i].Visible(true);
      chk_catalogos[i].Value(forms::vbUnchecked);
    }
    for (int i = 14; i <= 26; ++i) importe(i, vb::Currency());
    num_plazo.Value(vb::Currency());
  }
  // The unit kind follows the new/used option.
  cmb_movs[1].ListIndex(opt_tipo[0].Value() ? 0 : 1);
  // The operation types "O", "F" and "I" never show the prospect. For the others it shows when
  // required, and otherwise keeps its visibility.
  if (vm_tipo == "O" || vm_tipo == "F" || vm_tipo == "I")
    MuestraProspectos(false);
  else if (requiere_prospecto())
    MuestraProspectos(true);
}

void frm_cat_plan::CambioTipoUnidad(int index) {
  cmb_movs[1].ListIndex(index == 0 ? 0 : 1);
  if (requiere_prospecto()) MuestraProspectos(true);
}

void frm_cat_plan::CambioImporte(int index) {
  // Each document total is its count times its amount: 12 × 1,500.00 gives 18,000.00. None of the
  // fields written in this switch is one of its own cases, so a write that raises Change again
  // ends at default.
  auto producto = [this](int cuenta, int valor, int resultado) { importe(resultado, importe(cuenta) * importe(valor)); };
  auto documentos = [this] {
    importe(26, importe(19) + importe(22) + importe(25));
    importe(42, importe(26) + importe(41));
  };
  auto intereses = [this] {
    importe(41, importe(34) + importe(37) + importe(40));
    importe(42, importe(26) + importe(41));
  };
  switch (index) {
    // A charge that can be paid in cash (sale price, insurance, warranty, credit opening,
    // accessories, interest) updates both the cash sum and the totals. Payments and the trade-in
    // only update the totals.
    case 2: case 3: case 4: case 7: case 12: case 14:
      calcula_cargos_contado();
      calcula_totales();
      break;
    case 5: case 8: case 9: case 13: case 29:
      calcula_totales();
      break;
    case 17: case 18: producto(17, 18, 19); documentos(); break;
    case 20: case 21: producto(20, 21, 22); documentos(); break;
    case 23: case 24: producto(23, 24, 25); documentos(); break;
    case 32: case 33: producto(32, 33, 34); intereses(); break;
    case 35: case 36: producto(35, 36, 37); intereses(); break;
    case 38: case 39: producto(38, 39, 40); intereses(); break;
    default: break;
  }
}

void frm_cat_plan::calcula_totales() {
  // The amount to pay (11) is price plus accessories, and the payments (10) are down payments,
  // other charges and credit note. Total charges (30) add insurance, warranty, opening and
  // interest. For example, 200,000 + 10,000 + 5,000 + 2,000 + 3,000 = 220,000.
  importe(11, importe(2) + importe(12));
  importe(10, importe(8) + importe(9) + importe(29));
  importe(30, importe(11) + importe(3) + importe(4) + importe(7) + importe(14));
  // Cash sales finance nothing, and types "P", "B" and "A" finance charges minus payments,
  // trade-in and cash. Other types leave the amount as it is. With 220,000 in charges, 20,000 paid
  // and a 50,000 trade-in, 150,000 is financed and "Total de Abonos" is 220,000.
  if (vm_tipo == "C")
    importe(kFinanciar, vb::Currency());
  else if (vm_tipo == "P" || vm_tipo == "B" || vm_tipo == "A")
    importe(kFinanciar, importe(30) - (importe(10) + importe(13) + importe(5)));
  importe(31, importe(10) + importe(13) + importe(5) + importe(kFinanciar));
}

void frm_cat_plan::ValidaLocalidad(bool& cancel) {
  const vb::Currency numero = importe(kLocalidad);
  // Branch 0 means no branch and only empties its name.
  if (numero == vb::Currency()) {
    txt_catalogos[kNombreLocalidad].Text("");
    return;
  }
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT descrip, gtevent, tipoloc FROM v_locali WHERE clave = $1",
      {static_cast<std::int32_t>(numero.raw() / 10000)}, db::CursorType::ForwardOnly);
  // The branch is accepted when it exists and its tipoloc is not "I". Its name and its sales
  // manager fill the page.
  if (!rs.eof() && Publico::ValidaNulo(rs.value("tipoloc")) != "I") {
    txt_catalogos[kNombreLocalidad].Text(Publico::ValidaNulo(rs.value("descrip")));
    txt_catalogos[kGerencia].Text(Publico::ValidaNulo(rs.value("gtevent")));
    return;
  }
  const bool existe = !rs.eof();
  Publico::Aviso(existe ? "La localidad no aplica a ventas." : "La localidad no existe.", forms::vbInformation);
  txt_catalogos[kNombreLocalidad].Text("");
  txt_catalogos[kGerencia].Text("");
  importe(kLocalidad, vb::Currency());
  // The field keeps the focus (a missing branch only while the field can take it).
  if (existe || num_catalogos[kLocalidad].Enabled()) cancel = true;
}

void frm_cat_plan::AbreFormaPago() {
  // The terms open only when there is an amount to finance.
  if (importe(kFinanciar) == vb::Currency()) {
    Publico::Aviso("No Existe Monto a Financiar...", forms::vbExclamation);
    return;
  }
  // The down payment shown in the terms is payments plus cash, and the trade-in is copied from
  // "Usada a Cambio".
  importe(15, importe(10) + importe(5));
  importe(16, importe(13));
  lbl_movs[kLblCantidadFinanciar].Caption(vb::Format(vb::Variant(importe(kFinanciar)), "#,##0.00"));
  lbl_movs[kLblInteres].Caption(vb::Format(vb::Variant(importe(14)), "#,##0.00"));
  Frame2.Visible(false);
  Frame4.Visible(true);
  Enfoca(Fecha[1]);
}

bool frm_cat_plan::valida_documentos() {
  // The documents' total (42) must equal the amount to finance, and the interest subtotal (41)
  // must equal "Interes por Crédito".
  if (importe(kFinanciar) != importe(42)) {
    Publico::Aviso("El Total es Diferente a la Cantidad a Financiar: " + lbl_movs[kLblCantidadFinanciar].Caption(),
                   forms::vbCritical);
    return false;
  }
  if (importe(14) != importe(41)) {
    Publico::Aviso("El Importe del Interés por Crédito es Incorrecto: " + importe(41).toString(), forms::vbCritical);
    return false;
  }
  return true;
}

void frm_cat_plan::AceptaFormaPago() {
  if (!valida_documentos()) return;
  // The checks run in order: documents, portfolio (which also sets the first due date), then a
  // nonzero term.
  if (!valida_cartera()) return;
  if (num_plazo.Value().isNull() || num_plazo.Value().toCurrency() == vb::Currency()) {
    Publico::Aviso("Falta Información...", forms::vbInformation);
    Enfoca(num_plazo);
    return;
  }
  Frame4.Visible(false);
  Frame2.Visible(true);
  Enfoca(txt_catalogos[14]);
  Enfoca(num_catalogos[kPrecioVenta]);
}

void frm_cat_plan::RegresaFormaPago() {
  // Going back empties every document count, amount and subtotal (15 to 26 and 32 to 42), so the
  // terms start over when opened again.
  for (int i = 15; i <= 26; ++i) importe(i, vb::Currency());
  for (int i = 32; i <= 42; ++i) importe(i, vb::Currency());
  Frame4.Visible(false);
  Frame2.Visible(true);
  // Back to the "..." the terms were opened from, not on to the window's next stop ("Limpiar").
  Enfoca(cmd_catalogos[kFormaPago]);
}

void frm_cat_plan::AceptaOtrosCargos() {
  // Update commits any tick still being edited in the grid before the array is read.
  TDBGrid2.Update();
  Frame5.Visible(false);
  Frame2.Visible(true);
  std::string listados = txt_catalogos[15].Text();
  // The amount returned by SigueMarcados is added to the other charges, and the receipt numbers
  // are written back as SigueMarcados left them.
  importe(9, importe(9) + plan::SigueMarcados(*arreglo2, listados));
  txt_catalogos[15].Text(listados);
  Enfoca(cmd_recibos[1]);
}

void frm_cat_plan::CambioDesglosa() {
  forms::TextBox& rfc = txt_catalogos[kRFC];
  // With "Desglosa" ticked, the RFC opens. A literal "XAXX-010101-000", or any text under 11
  // characters, is replaced by the loaded customer's RFC, or emptied when there is no key.
  // Unticked, the RFC goes back to the generic one and shuts.
  if (chk_Desglosa.Value() == forms::vbChecked) {
    rfc.Enabled(true);
    if (rfc.Text() == "XAXX-010101-000" || rfc.Text().size() < 11)
      rfc.Text(txt_catalogos[kClave].Text().empty() ? std::string() : cliente_.RFC);
  } else {
    asigna_rfc_generico();
    rfc.Enabled(false);
  }
}

// ---------------------------------------------------------------------------------------------
// The plan's write values.

std::vector<vb::Variant> frm_cat_plan::Valores_Plan() {
  std::vector<vb::Variant> v;
  v.reserve(93);
  auto texto = [&](int i) { v.emplace_back(txt_catalogos[i].Text()); };
  auto monto = [&](int i) { v.emplace_back(importe(i)); };
  // A count is the whole part of a number box, its raw value divided by 10000.
  auto cuenta = [&](int i) { v.emplace_back(static_cast<std::int32_t>(importe(i).raw() / 10000)); };
  auto seleccionado = [](forms::ComboBox& combo) {
    return combo.ListIndex() < 0 ? std::string() : combo.List(combo.ListIndex());
  };
  cuenta(kPlan);                                 // 1
  v.emplace_back(vb::Trim(cmb_cliente.Text()));  // 2
  // These are the customer and unit texts. The model and version descriptions (12 and 10) are left
  // out.
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}) texto(i);
  cuenta(kReferencia);                                  // 27
  for (int i = 2; i <= 13; ++i) monto(i);               // 28..39
  // Position 40 holds the down payment only for an operation of type "P", and zero otherwise.
  v.emplace_back(vm_tipo == "P" ? importe(15) : vb::Currency());  // 40
  for (int fila = 0; fila < 3; ++fila) {                // 41..49
    cuenta(17 + fila * 3);
    monto(18 + fila * 3);
    monto(19 + fila * 3);
  }
  v.emplace_back(static_cast<std::int32_t>(vb::Val(vb::Trim(Publico::TraeCodigo(cmb_movs[0].Text())))));  // 50
  v.emplace_back(vb::Trim(cmb_movs[1].Text()));                                                          // 51
  v.emplace_back(Fecha[0].Value());                                                                      // 52
  v.emplace_back(Fecha[1].Value());                                                                      // 53
  // Reference and buyer are written as letters: "S", "C" or "M", and "C", "P" or "O".
  v.emplace_back(opt_catalogos[0].Value() ? "S" : opt_catalogos[1].Value() ? "C" : "M");                 // 54
  v.emplace_back(opt_catalogos[3].Value() ? "C" : opt_catalogos[4].Value() ? "P" : "O");                 // 55
  const std::string modelo = msk_catalogos.ClipText();
  const std::string numero = modelo.substr(0, std::min<std::size_t>(2, modelo.size()));
  const bool digitos = !numero.empty() && numero.find_first_not_of("0123456789") == std::string::npos;
  // The model key is split at its third character. Two leading digits become a number and the rest
  // is trimmed: "07XYZ" gives 7 and "XYZ", while "AB12" gives 0 and "12".
  v.emplace_back(digitos ? static_cast<std::int32_t>(vb::Val(numero)) : 0);                              // 56
  v.emplace_back(modelo.empty() ? std::string() : vb::Trim(modelo.size() > 2 ? modelo.substr(2) : ""));  // 57
  // Position 58 is always an empty string.
  v.emplace_back(std::string());                                                                         // 58
  for (int i = 0; i <= 3; ++i) v.emplace_back(chk_catalogos[i].Value() == forms::vbChecked ? "1" : "0");  // 59..62
  // Only the first letter of the customer kind is written, such as "P" from "P - Público".
  v.emplace_back(cmb_movs[2].Text().substr(0, std::min<std::size_t>(1, cmb_movs[2].Text().size())));     // 63
  // An empty term is written as 0.
  v.emplace_back(num_plazo.Value().isNull() ? 0 : static_cast<std::int32_t>(num_plazo.Value().toLong()));  // 64
  v.emplace_back(static_cast<std::int32_t>(vm_numinv1));                                                 // 65
  v.emplace_back(vm_numinv2);                                                                            // 66
  v.emplace_back(cargos.Value().isNull() ? vb::Currency() : cargos.Value().toCurrency());               // 67
  v.emplace_back(vm_tipovta);                                                                            // 68
  cuenta(kLocalidad);                                                                                    // 69
  monto(kPrecioLista);                                                                                   // 70
  monto(14);                                                                                             // 71
  monto(29);                                                                                             // 72
  texto(27);                                                                                             // 73
  texto(28);                                                                                             // 74
  v.emplace_back(static_cast<std::int32_t>(vm_agente));                                                  // 75
  v.emplace_back(chk_Desglosa.Value() == forms::vbChecked ? "S" : "N");                                  // 76
  v.emplace_back(cmb_Prospecto.ListIndex() < 0 ? 0 : cmb_Prospecto.ItemData(cmb_Prospecto.ListIndex()));  // 77
  texto(29);                                                                                             // 78
  v.emplace_back(seleccionado(cmb_estado));                                                              // 79
  texto(33);                                                                                             // 80
  texto(kPais);                                                                                          // 81
  v.emplace_back(vb::UCase(txt_tipocomi.Text()));                                                        // 82
  for (int fila = 0; fila < 3; ++fila) {                                                                 // 83..91
    cuenta(32 + fila * 3);
    monto(33 + fila * 3);
    monto(34 + fila * 3);
  }
  const std::string metodo = seleccionado(cbo_metodopago);
  // Only the leading code of each choice is written: the first three characters of the payment
  // method, and the first five, trimmed, of the CFDI use.
  v.emplace_back(metodo.substr(0, std::min<std::size_t>(3, metodo.size())));      // 92
  const std::string uso = seleccionado(cbo_usocfdi);
  v.emplace_back(vb::Trim(uso.substr(0, std::min<std::size_t>(5, uso.size()))));  // 93
  return v;
}
