/*
 * Shows and edits a unit's exit pass and delivery file, keyed by the TIPOVTA, NumInv1 and NumInv2
 * in oPase, which the opener sets before the window loads. trae_pase shows the stored pass through
 * muestra_pase or, when there is none, fills the fields from the unit's order and its branch. The
 * check boxes, number fields, manager boxes and option buttons write straight into oPase, so oPase
 * is the state every step shares. Guarda stores the lines and the pass in one transaction and may
 * then confirm the delivery, print and close. confirma_entrega takes a delivery date, marks the
 * pass and the invoice delivered together and then calls RegistraVenta.
 */
#include "delivery/frm_pase_salida.h"

#include <array>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "core/v_parame.h"
#include "delivery/frm_rep_entregaunidad.h"
#include "platform/vb/strings.h"

namespace {

// The ribbon's buttons.
constexpr int kGuardar = 0;
// Hidden by the constructor and shown by muestra_pase once a stored pass is found; Guarda also
// prints after a save.
constexpr int kImprimir = 1;
// Shown only to vm_Actor 2 on a pass still in status "P".
constexpr int kConfirmar = 2;
// The lines' columns.
constexpr int kNumero = 1;
// ValidaDocumento writes the catalogue description here once a document number is accepted.
constexpr int kDescripcion = 2;
// The grid's errors for deleting several rows at once, and one it keeps quiet.
constexpr int kBorraVarios = 6159;
// TDBGrid1.Error sets the response to 0 for both of these numbers; any other error keeps the
// response the grid gave.
constexpr int kSilencioso = 16389;

// The twelve papers: caption and the pass flag each check box writes.
struct Papel {
  const char* titulo;
  // Member pointer: chk_movs.Click writes "X" or "0" through it, and muestra_pase checks the box
  // only when it reads "X".
  std::string v_pasesalida::*bandera;
};
// The order is the check box index: entry i becomes chk_movs[i].
const std::array<Papel, 12> kPapeles = {{
    {"Seguro", &v_pasesalida::seguro},
    {"Carta Factura", &v_pasesalida::cartafac},
    {"Garantía Ext.", &v_pasesalida::gtiaext},
    {"Contrato", &v_pasesalida::contrato},
    {"Manual de Propietario", &v_pasesalida::manual},
    {"Enganche Completo", &v_pasesalida::engcompleto},
    {"Comisión por apertura de Crédito", &v_pasesalida::comxapert},
    {"Depósito Banco/Financiera", &v_pasesalida::deposito},
    {"Identificación del Cliente (Vendedor)", &v_pasesalida::idvendedor},
    {"Identificación del Cliente (Op. Financiero)", &v_pasesalida::idfinanciero},
    {"Identificación del Cliente (Gte. de Crédito)", &v_pasesalida::idgteventas},
    {"Pase de Salida", &v_pasesalida::pase},
}};

// The six number fields: label and the pass number each writes.
struct Numero {
  const char* titulo;
  // txt_numero.Change writes through it, with an empty field stored as 0.
  std::int32_t v_pasesalida::*valor;
};
// The order is the txt_numero index. Entries 3 and 4 (plan and invoice) are filled from the order
// or from the opener, not from the stored pass.
const std::array<Numero, 6> kNumeros = {{
    {"No.", &v_pasesalida::numcartafac},
    {"No.", &v_pasesalida::numgtiaext},
    {"Poliza No.", &v_pasesalida::polseguro},
    {"Zentrolia", &v_pasesalida::zentrolia},
    {"Factura", &v_pasesalida::numfac},
    {"No.", &v_pasesalida::numcontrato},
}};

// The option buttons and the letter each one stands for ("Contado", "Crédito"; then the credit
// kinds "Banco", "Financiera", "Casa", "Contado").
constexpr const char* kOpciones[] = {"Contado", "Crédito", "Banco", "Financiera", "Casa", "Contado"};
// Indexed like opt_movs. Guarda takes tipoope from buttons 0–1 and tipocred from buttons 2–5, so
// "C" means cash in the first group and "Casa" in the second. Example: button 3 gives "F".
constexpr const char* kLetras[] = {"C", "R", "B", "F", "C", "0"};

// Used for FecEnt's text and for the invoice date in confirma_entrega's message.
std::string Dia(const vb::Date& d) { return vb::Format(vb::Variant(d), "dd/mm/yyyy"); }

}  // namespace

frm_pase_salida::frm_pase_salida() : Form("frm_pase_salida") {
  Caption("Pase de Salida y Ficha de Entrega");
  KeyPreview(true);
  Width(11000);
  Height(8200);
  grid(4, 4);
  SSPanel1.FontBold(true).place(0, 0, 1, 2);
  static constexpr const char* kBotones[] = {"&Guardar", "&Imprimir", "&Confirmación de Entrega"};
  static constexpr const char* kAyudas[] = {"Guardar", "Imprimir", "Confirmación de Entrega"};
  // Button index i is kGuardar, kImprimir or kConfirmar, so SSRibbon1.Click can dispatch on it.
  for (int i = 0; i < 3; ++i) SSRibbon1.add(i, this, kBotones[i]).ToolTipText(kAyudas[i]).place(1, i);
  SSRibbon1[kImprimir].Visible(false);
  SSRibbon1[kConfirmar].Visible(false);
  frm_movs[2].grid(1, 2).place(0, 2, 2, 2);
  lbl_inventario.place(0, 0);
  msk_movs.ToolTipText("Enter - Trae la Información del Pase de Salida").place(0, 1);
  SSTab1.grid(1, 1).place(2, 0, 2, 4);

  // "Documentos": the papers, the numbers and dates, the managers and the two option groups.
  frm_doctos.grid(14, 4).place(0, 0);
  // The first six boxes fill column 0 and the rest column 1. Example: i = 7 goes to row 7 % 6 = 1,
  // column 1.
  for (int i = 0; i < 12; ++i)
    chk_movs.add(i, frm_doctos, kPapeles[static_cast<std::size_t>(i)].titulo).place(i % 6, i < 6 ? 0 : 1);
  for (int i = 0; i < 6; ++i) {
    lbl_movs.add(i, frm_doctos, kNumeros[static_cast<std::size_t>(i)].titulo).place(6 + i, 0);
    txt_numero.add(i, frm_doctos).place(6 + i, 1);
  }
  static constexpr const char* kFechas[] = {"Fecha del Zentrolia", "Fecha de la Factura", "Fecha del Pase de Salida"};
  for (int i = 0; i < 3; ++i) {
    lbl_movs.add(6 + i, frm_doctos, kFechas[i]).place(6 + i, 2);
    txt_fecha.add(i, frm_doctos).place(6 + i, 3);
  }
  lbl_movs.add(9, frm_doctos, "Gerente de Ventas").place(9, 2);
  txt_movs.add(0, frm_doctos).place(9, 3);
  lbl_movs.add(10, frm_doctos, "Gerente de Crédito").place(10, 2);
  txt_movs.add(1, frm_doctos).place(10, 3);
  frm_movs.add(0, frm_doctos, "Tipo de Operación").grid(1, 2).place(0, 2, 3, 2);
  frm_movs.add(1, frm_doctos, "Tipo de Crédito").grid(2, 2).place(3, 2, 3, 2);
  // Buttons 0–1 go in the operation frame and 2–5 in the credit frame's 2×2 grid. Example: i = 4
  // gives lugar 2, which is row 1, column 0.
  for (int i = 0; i < 6; ++i) {
    forms::Frame& grupo = frm_movs[i < 2 ? 0 : 1];
    const int lugar = i < 2 ? i : i - 2;
    opt_movs.add(i, grupo, kOpciones[i]).place(lugar / 2, lugar % 2);
  }
  // The defaults match OpcionElegida(1): credit with a finance company, and the credit kind
  // "Contado" disabled.
  opt_movs[1].Value(true);
  opt_movs[3].Value(true);
  opt_movs[5].Enabled(false);

  // "Expediente": the delivery file and the delivery date.
  frm_expediente.grid(6, 2).place(0, 0);
  TDBGrid1.addColumn("");
  TDBGrid1.addColumn("Núm.");
  TDBGrid1.addColumn("Documento").Width(3000).Locked(true);
  TDBGrid1.addColumn("No. de Referencia").Width(1000);
  TDBGrid1.Columns(0).Locked(true);
  TDBGrid1.AllowAddNew(true).AllowDelete(true).RecordSelectors(true).place(0, 0, 5, 2);
  lbl_fecent.place(5, 0);
  FecEnt.place(5, 1);

  chk_movs.Click = [this](int index) {
    oPase.*kPapeles[static_cast<std::size_t>(index)].bandera = chk_movs[index].Value() == forms::vbChecked ? "X" : "0";
  };
  txt_numero.Change = [this](int index) {
    const vb::Variant valor = txt_numero[index].Value();
    oPase.*kNumeros[static_cast<std::size_t>(index)].valor = valor.isNull() ? 0 : vb::CLng(valor);
  };
  // Index 0 is the sales manager and index 1 the credit manager.
  txt_movs.Change = [this](int index) { (index == 0 ? oPase.gteventas : oPase.gtecredito) = vb::Trim(txt_movs[index].Text()); };
  txt_movs.KeyPress = [](int /*index*/, int& keyAscii) {
    if (keyAscii >= 32) keyAscii = vb::Asc(vb::UCase(vb::Chr(keyAscii)));
  };
  opt_movs.Click = [this](int index) { OpcionElegida(index); };
  // Only the pass date (index 2) feeds oPase. An unreadable date falls back to the server's date,
  // which is also written back into the field.
  txt_fecha.Validate = [this](int index, bool& /*cancel*/) {
    if (index != 2) return;
    if (vb::IsDate(vb::Variant(txt_fecha[2].Text()))) {
      oPase.fechapase = vb::CDate(vb::Variant(txt_fecha[2].Text())).dateOnly();
    } else {
      oPase.fechapase = Publico::vg_FechaServidor.dateOnly();
      txt_fecha[2].Value(vb::Variant(oPase.fechapase));
    }
  };
  FecEnt.Validate = [this](bool& /*cancel*/) {
    if (!vb::IsDate(vb::Variant(FecEnt.Text()))) FecEnt.Text(Dia(Publico::vg_FechaServidor.dateOnly()));
  };

  // Wrapped in core::Protegido, so an error raised while checking the document does not escape the
  // grid event.
  TDBGrid1.BeforeColUpdate = core::Protegido(
      [this](int col, const vb::Variant& anterior, int& cancel) { ValidaDocumento(col, anterior, cancel); });
  TDBGrid1.BeforeUpdate = [this](int& cancel) {
    // A row with no document number is refused, so every stored line has a number.
    if (vb::Trim(vb::CStr(TDBGrid1.Columns(kNumero).Value())).empty()) cancel = 1;
  };
  TDBGrid1.AfterInsert = [this] { Vizavaz_var::NumeraRenglones(TDBGrid1, *partidas_.Arreglo); };
  // Puts the row count in column 0 of the last row. Example: a third line gets 3.
  TDBGrid1.AfterUpdate = [this] {
    forms::XArray& lineas = *partidas_.Arreglo;
    if (lineas.Count(1) > 0) lineas(lineas.UpperBound(1), 0) = vb::Variant(lineas.Count(1));
    TDBGrid1.Refresh();
  };
  TDBGrid1.Error = [](int numero, int& respuesta) {
    if (numero == kBorraVarios) {
      Publico::Aviso("No Puede Eliminar Múltipes Registros", forms::vbCritical);
      respuesta = 0;
    } else if (numero == kSilencioso) {
      respuesta = 0;
    }
  };

  // Push buttons: each acts when it goes down and comes up again at once.
  SSRibbon1.Click = core::Protegido([this](int index, int value) {
    if (value == 0) return;
    // Released at once, so the next press registers as a new press.
    SSRibbon1[index].Value(false);
    if (index == kGuardar) Guarda();
    else if (index == kImprimir) Imprime();
    else Confirma();
  });
}

void frm_pase_salida::Form_Load() {
  Publico::CentraForma(*this);
  // Reads the pass the opener keyed. Any error is handled by core::Protegido and the window still
  // opens.
  core::Protegido([this] { trae_pase(); })();
}

void frm_pase_salida::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != forms::vbKeyEscape) return;
  keyCode = 0;
  Unload();
}

void frm_pase_salida::Form_Unload(int& /*cancel*/) {
  // The records go with the window; the next opener sets a fresh pass's key.
  oPase = v_pasesalida();
  pedido_ = v_pedido();
  partidas_ = v_rdocp();
  documento_ = v_doctos();
}

// Buttons 0 and 1 set the operation and enable or disable the credit frame. Any other index only
// sets the credit letter from kLetras.
void frm_pase_salida::OpcionElegida(int index) {
  switch (index) {
    case 0:  // cash: no credit kind
      oPase.tipoope = "C";
      frm_movs[1].Enabled(false);
      opt_movs[5].Enabled(true);
      opt_movs[5].Value(true);
      break;
    case 1:  // credit: a finance company unless told otherwise
      oPase.tipoope = "R";
      frm_movs[1].Enabled(true);
      opt_movs[3].Value(true);
      opt_movs[5].Enabled(false);
      break;
    default:
      oPase.tipocred = kLetras[index];
      break;
  }
}

void frm_pase_salida::trae_pase() {
  // A bare opening has no key to show.
  if (!oPase.TIPOVTA.empty())
    msk_movs.Text(oPase.TIPOVTA + vb::Format(vb::Variant(oPase.NumInv1), "00") + std::to_string(oPase.NumInv2));
  if (oPase.Trae(oPase.TIPOVTA, oPase.NumInv1, oPase.NumInv2)) {
    frm_movs[2].Caption("Existe");
    muestra_pase();
  } else {
    SSRibbon1[kImprimir].Visible(false);
    pedido_.TIPOVTA = oPase.TIPOVTA;
    pedido_.NumInv1 = oPase.NumInv1;
    pedido_.NumInv2 = oPase.NumInv2;
    // No pass is stored yet, so the plan, invoice, dates and managers come from the order and its
    // branch. The defaults are credit with a finance company, and the delivery date is today.
    if (pedido_.trae_pedido()) {
      const vb::Date hoy = Publico::vg_FechaServidor.dateOnly();
      FecEnt.Value(vb::Variant(hoy));
      txt_numero[3].Value(vb::Variant(pedido_.PEDIDO));
      txt_numero[4].Value(vb::Variant(pedido_.factura));
      txt_fecha[0].Value(vb::Variant(pedido_.FECHPEDI.dateOnly()));
      txt_fecha[1].Value(vb::Variant(pedido_.fechafac.dateOnly()));
      txt_fecha[2].Value(vb::Variant(hoy));
      opt_movs[1].Value(true);
      opt_movs[3].Value(true);
      oPase.tipoope = "R";
      oPase.tipocred = "F";
      if (localidad_.Trae(pedido_.localida)) {
        txt_movs[1].Text(localidad_.gtecred);
        txt_movs[0].Text(localidad_.gtevent);
      }
      // Set only here: the lines can be edited only when a new pass is started from an order.
      TDBGrid1.AllowUpdate(true);
    } else {
      Publico::Aviso("La Unidad No Ha sido Facturada", forms::vbCritical);
      // Without an invoiced order there is nothing to save, so the Guardar button is hidden.
      SSRibbon1[kGuardar].Visible(false);
    }
  }
  partidas_.trae_partidas(oPase.TIPOVTA, oPase.NumInv1, oPase.NumInv2);
  // When the pass has no stored lines, Trae_Doctos is asked for them instead.
  if (partidas_.Arreglo->Count(1) == 0) partidas_.Trae_Doctos();
  TDBGrid1.Array(partidas_.Arreglo);
  SSTab1.Tab(0);
}

void frm_pase_salida::muestra_pase() {
  // The plan and the invoice are the opener's, and replace the pass's through the fields.
  txt_numero[3].Value(vb::Variant(vm_zentrol));
  txt_fecha[0].Value(vb::Variant(oPase.fechaplan.dateOnly()));
  txt_numero[4].Value(vb::Variant(vm_fact));
  txt_fecha[1].Value(vb::Variant(oPase.fechafac.dateOnly()));
  txt_fecha[2].Value(vb::Variant(oPase.fechapase.dateOnly()));
  for (int i = 0; i < 12; ++i)
    if (oPase.*kPapeles[static_cast<std::size_t>(i)].bandera == "X") chk_movs[i].Value(forms::vbChecked);
  txt_numero[0].Value(vb::Variant(oPase.numcartafac));
  txt_numero[2].Value(vb::Variant(oPase.polseguro));
  txt_numero[1].Value(vb::Variant(oPase.numgtiaext));
  txt_numero[5].Value(vb::Variant(oPase.numcontrato));
  if (oPase.tipoope == "C") opt_movs[0].Value(true);
  const std::string credito = oPase.tipocred;
  if (credito == "F") opt_movs[3].Value(true);
  else if (credito == "B") opt_movs[2].Value(true);
  else if (credito == "C") opt_movs[4].Value(true);
  else if (credito == "0") opt_movs[5].Value(true);
  txt_movs[1].Text(oPase.gtecredito);
  txt_movs[0].Text(oPase.gteventas);
  FecEnt.Value(vb::Variant(Publico::vg_FechaServidor.dateOnly()));
  // A pass no longer in status "P" is shown read-only. For vm_Actor 2 on a pending pass, Confirmar
  // takes the place of Guardar.
  if (oPase.Status != "P") {
    SSPanel1.Caption("UNIDAD ENTREGADA");
    SSRibbon1[kGuardar].Visible(false);
    SSRibbon1[kConfirmar].Visible(false);
    frm_doctos.Enabled(false);
    frm_expediente.Enabled(false);
  } else if (vm_Actor == 2) {
    SSRibbon1[kGuardar].Visible(false);
    SSRibbon1[kConfirmar].Visible(true);
  }
  SSRibbon1[kImprimir].Visible(true);
}

// An empty number passes unchecked. An unknown number clears the cell. A blocked document or one
// not of type "E" restores the previous value. Each refusal sets cancel.
void frm_pase_salida::ValidaDocumento(int col, const vb::Variant& anterior, int& cancel) {
  if (col != kNumero) return;
  const std::string numero = vb::Trim(vb::CStr(TDBGrid1.Columns(kNumero).Value()));
  if (numero.empty()) return;
  // The text goes through vb::Val and is narrowed to 16 bits before the lookup.
  if (!documento_.Trae(static_cast<std::int16_t>(vb::Val(numero)))) {
    Publico::Aviso("Clave de Documento Inválido...", forms::vbCritical);
    TDBGrid1.Columns(kNumero).Value(vb::Variant(std::string()));
    cancel = 1;
    return;
  }
  if (documento_.Status != "A") {
    Publico::Aviso("El Documento está Bloqueado", forms::vbInformation);
    TDBGrid1.Columns(kNumero).Value(anterior);
    cancel = 1;
    return;
  }
  if (documento_.Tipo != "E") {
    Publico::Aviso("Documento No Configurado para Entrega de Unidad", forms::vbInformation);
    TDBGrid1.Columns(kNumero).Value(anterior);
    cancel = 1;
    return;
  }
  TDBGrid1.Columns(kDescripcion).Value(vb::Variant(documento_.Descrip));
}

void frm_pase_salida::Guarda() {
  // The checks run in this order: at least one line, no edit pending in the grid, then the user's
  // yes.
  if (partidas_.Arreglo->Count(1) == 0) {
    Publico::Aviso("Se Requiere al Menos una Partida para Grabar...", forms::vbExclamation);
    SSTab1.Tab(1);
    TDBGrid1.SetFocus();
    return;
  }
  if (TDBGrid1.EditActive() || TDBGrid1.DataChanged()) {
    Publico::Aviso("Esta en Modo de Edición.Imposible Continuar...", forms::vbExclamation);
    TDBGrid1.SetFocus();
    return;
  }
  if (Publico::Aviso("Desea Grabar esta Información?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) return;

  // Lines and pass are stored together or not at all; the window keeps what it shows otherwise.
  v_pasesalida pase = oPase;
  // The letters are read from the buttons' values, whatever OpcionElegida last stored.
  for (int i = 0; i < 2; ++i)
    if (opt_movs[i].Value()) pase.tipoope = kLetras[i];
  for (int i = 2; i < 6; ++i)
    if (opt_movs[i].Value()) pase.tipocred = kLetras[i];
  if (!txt_fecha[0].ValueIsNull()) pase.fechaplan = vb::CDate(txt_fecha[0].Value()).dateOnly();
  if (!txt_fecha[1].ValueIsNull()) pase.fechafac = vb::CDate(txt_fecha[1].Value()).dateOnly();
  // A new pass is stored as pending ("P"), the status muestra_pase treats as editable.
  if (pase.Status.empty()) pase.Status = "P";
  {
    db::Transaction transaccion(*Publico::vg_Conexion);
    // The lines take the pass's key before they are stored, in the same transaction as the pass.
    partidas_.TIPOVTA = oPase.TIPOVTA;
    partidas_.NumInv1 = oPase.NumInv1;
    partidas_.NumInv2 = oPase.NumInv2;
    partidas_.fepedido = Publico::vg_FechaServidor.dateOnly();
    partidas_.guarda_partidas(vm_locali, vm_fact);
    // Returning here skips the commit, so the scope rolls back the stored lines as well.
    if (!pase.inserta_pase()) return;
    transaccion.commit();
  }
  oPase = pase;

  // The confirmation is a step of its own: refused or failed, the pass stays saved as "P".
  if (vm_Actor == 2 &&
      Publico::Aviso("Desea Confirmar la Entrega de la Unidad?", forms::vbYesNo | forms::vbQuestion) == forms::vbYes &&
      !confirma_entrega())
    return;
  Publico::Aviso("Proceso realizado", forms::vbInformation);
  Imprime();
  Unload();
}

void frm_pase_salida::Imprime() {
  // The report form gets the pass's key, the invoice and the branch, then shows modally.
  auto& papeles = forms::instance<frm_rep_entregaunidad>();
  papeles.vm_tipovta = oPase.TIPOVTA;
  papeles.vm_NumInv1 = oPase.NumInv1;
  papeles.vm_NumInv2 = oPase.NumInv2;
  papeles.vm_Factura = vm_fact;
  papeles.vm_locali = vm_locali;
  forms::get<frm_rep_entregaunidad>().Show(forms::vbModal);
}

void frm_pase_salida::Confirma() {
  // Used by the Confirmar button, which is shown only for an existing pending pass.
  if (Publico::Aviso("Confirma la Entrega?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) return;
  if (!confirma_entrega()) return;
  Publico::Aviso("Proceso realizado", forms::vbInformation);
  Unload();
}

// Returns false when the user cancels or a database step fails. Any false result leaves the pass
// and the invoice unchanged.
bool frm_pase_salida::confirma_entrega() {
  std::optional<vb::Date> fechaFactura;
  try {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT FECHA FROM V_FACT_F WHERE Factura = $1 AND Localida = $2", {vm_fact, vm_locali},
        db::CursorType::ForwardOnly);
    // With no invoice row the date has no lower bound.
    if (!rs.eof()) fechaFactura = rs.value("Fecha").toDate().dateOnly();
  } catch (const db::Error& e) {
    Publico::Aviso("Ocurrió el Siguiente Error: " + core::DescripcionError(e), forms::vbCritical);
    return false;
  }

  vb::Date entrega;
  for (;;) {
    const std::string respuesta =
        forms::InputBox("Confirmar Fecha de Entrega del Auto", Publico::kTituloMensajes, FecEnt.Text());
    // An empty answer, as from Cancel, ends the confirmation.
    if (respuesta.empty()) return false;
    if (!vb::IsDate(vb::Variant(respuesta))) {
      Publico::Aviso("Capture una Fecha Válida", forms::vbCritical);
      continue;
    }
    entrega = vb::CDate(vb::Variant(respuesta)).dateOnly();
    // Example: an invoice dated 10/03 and an answer of 09/03 asks for the date again.
    if (fechaFactura && entrega < *fechaFactura) {
      Publico::Aviso("La Fecha Entrega No puede ser menor a la Fecha de la Factura (" + Dia(*fechaFactura) + ")",
                     forms::vbCritical);
      continue;
    }
    if (entrega > Publico::vg_FechaServidor.dateOnly()) {
      Publico::Aviso("La Fecha Entrega No puede ser Mayor a la Fecha Actual", forms::vbCritical);
      continue;
    }
    break;
  }

  // The pass and the invoice are marked delivered together.
  {
    db::Transaction transaccion(*Publico::vg_Conexion);
    // A failure here returns before the commit, so nothing of the confirmation is stored.
    if (!oPase.Actualiza_Status("A")) return false;  // the pass record has told why
    try {
      Publico::vg_Conexion->execute(
          "UPDATE V_FACT_F SET Entregado = 'S', FechaEntrega = $1 WHERE Factura = $2 AND Localida = $3",
          {entrega, vm_fact, vm_locali});
      transaccion.commit();
    } catch (const db::Error& e) {
      // Not committed, the scope rolls back as it ends (a commit that failed has ended it already).
      Publico::Aviso("Ocurrió el Siguiente Error: " + core::DescripcionError(e), forms::vbCritical);
      return false;
    }
  }
  // The window's copy follows the stored status only after the commit.
  oPase.Status = "A";
  RegistraVenta();
  return true;
}

void frm_pase_salida::RegistraVenta() {
  // The delivery is recorded by now: a failure here is told and changes nothing of it.
  try {
    v_parame parametros;
    parametros.Trae();
    // Runs only when the parameter ReqProspecto is "S".
    if (parametros.ReqProspecto != "S") return;
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT p_respuesta FROM V_RegistraVentaZUZED($1::smallint, $2::integer, $3::smallint, $4)",
        {vm_locali, vm_fact, std::int16_t{0}, std::string()}, db::CursorType::ForwardOnly);
    const std::string respuesta = rs.eof() ? std::string() : Publico::ValidaNulo(rs.value(0));
    // Only a response that starts with 'E' is shown to the user.
    if (!respuesta.empty() && respuesta.front() == 'E') Publico::Aviso(respuesta, forms::vbCritical);
  } catch (const db::Error& e) {
    Publico::Aviso("La Entrega quedó registrada, pero falló el registro de la venta: " + core::DescripcionError(e),
                   forms::vbCritical);
  }
}
