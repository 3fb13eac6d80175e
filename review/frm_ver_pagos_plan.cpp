/*
 * Shows the payments recorded against plan vm_numplan and lets the person apply the customer's
 * unapplied advance payments to it. Three frames share one area: frm_pagos with the grouped
 * receipts, frm_datos with one receipt's header, concepts and payment forms, and frm_anticipos
 * with the candidate advances. The buttons switch which frame is visible. Muestra_Recibo stores
 * recibo_ and cajero_ for Imprime. Actualizar inserts the ticked advances in one transaction and
 * then refills the payments list. The window cannot close until chk_advertencia is ticked.
 */
#include "review/frm_ver_pagos_plan.h"

#include <string>
#include <vector>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "plan/zentrolia.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// Columns of pagos_. The first five are shown; kCajeroPago is carried so that Muestra_Recibo can
// read the cashier number. kColumnasPago is the column count.
enum Pago { kNumope = 0, kFicha, kCajeroDesc, kConcepto, kImportePago, kCajeroPago, kColumnasPago };

// Converters for LlenaLista. Texto keeps the text as it is. Monto reformats an amount as currency
// with thousands separators, so 1234.5 shows as 1,234.50.
std::string Texto(std::string_view valor) { return std::string(valor); }
std::string Monto(std::string_view valor) {
  return vb::Format(vb::Variant(vb::CCur(vb::Variant(std::string(valor)))), "#,##0.00");
}
// Reads one cell as text through ValidaNulo.
std::string Celda(const forms::XArray& arreglo, int r, int c) { return Publico::ValidaNulo(arreglo(r, c)); }

}  // namespace

frm_ver_pagos_plan::frm_ver_pagos_plan() : Form("frm_ver_pagos_plan") {
  Caption("Pagos Zentrolia");
  Width(11000);
  Height(7000);
  grid(8, 4);

  frm_pagos.grid(1, 1).place(0, 0, 7, 4);
  listPagos.addColumn("No. Operación", kNumope)
      .addColumn("No. Ficha", kFicha)
      .addColumn("Cajero", kCajeroDesc)
      .addColumn("Concepto", kConcepto)
      .addColumn("Importe", kImportePago)
      .ColumnHeaders(true)
      .place(0, 0);

  // frm_datos, and frm_anticipos below, cover the same grid area as frm_pagos and stay hidden
  // until shown.
  frm_datos.grid(8, 4).Visible(false).place(0, 0, 7, 4);
  const char* titulos[] = {"Recibo", "Referencia", "Fecha", "Importe", "Observaciones"};
  for (int i = 0; i < 5; ++i) {
    lbl_titulo.add(i, frm_datos, titulos[i]);
    lbl_pagos.add(i, frm_datos);
  }
  // Receipt and reference, date and amount, then the remarks.
  lbl_titulo[0].place(0, 0);
  lbl_pagos[0].place(0, 1);
  lbl_titulo[1].place(0, 2);
  lbl_pagos[1].place(0, 3);
  lbl_titulo[2].place(1, 0);
  lbl_pagos[2].place(1, 1);
  lbl_titulo[3].place(1, 2);
  lbl_pagos[3].place(1, 3);
  lbl_titulo[4].place(2, 0);
  // The remarks span the three remaining columns.
  lbl_pagos[4].place(2, 1, 1, 3);
  lbl_conceptos.place(3, 0);
  listMovdip.addColumn("Partida", 0)
      .addColumn("Movto", 1)
      .addColumn("Descripción", 2)
      .addColumn("Importe", 3)
      .addColumn("Docto", 4)
      .addColumn("TipMov", 5)
      .addColumn("Cartera", 6)
      .ColumnHeaders(true)
      .place(4, 0, 1, 4);
  lbl_formas.place(5, 0);
  listMovdit.addColumn("Partida", 0)
      .addColumn("Movto", 1)
      .addColumn("Descripción", 2)
      .addColumn("Importe", 3)
      .addColumn("Docto", 4)
      .addColumn("Refer Tarjeta", 5)
      .ColumnHeaders(true)
      .place(6, 0, 1, 4);
  cmd_imprimir.place(7, 2);
  // Both Regresar buttons share one array: index 0 returns from the receipt detail and index 1
  // from the advances.
  cmd_regresar.add(0, frm_datos, "Regresar").place(7, 3);

  frm_anticipos.grid(3, 4).Visible(false).place(0, 0, 7, 4);
  gridAnticipos.addColumn("", kRenglon).Locked(true).Width(400);
  gridAnticipos.addColumn("Sel.", kSel).CheckBox().Width(500);
  gridAnticipos.addColumn("F.I.", kRecibo).Locked(true);
  gridAnticipos.addColumn("Descripción", kDescripcion).Locked(true).Width(2500);
  gridAnticipos.addColumn("Importe", kImporte).Locked(true).NumberFormat("#,##0.00").Alignment(forms::vbRightJustify);
  gridAnticipos.addColumn("Factura", kFactura).Locked(true);
  gridAnticipos.addColumn("UUID", kUuid).Locked(true).Width(3000);
  gridAnticipos.AllowAddNew(false).AllowDelete(false);
  gridAnticipos.place(0, 0, 1, 4);
  lbl_nota.place(1, 0, 1, 4);
  cmd_actualizar.place(2, 2);
  cmd_regresar.add(1, frm_anticipos, "Regresar").place(2, 3);

  chk_advertencia.place(7, 0, 1, 2);
  cmd_Agregar.place(7, 2);
  cmd_salir.place(7, 3);

  // A double click on a payment opens its receipt detail.
  listPagos.DblClick = core::Protegido([this] { Muestra_Recibo(); });
  cmd_imprimir.Click = [this] { Imprime(); };
  cmd_regresar.Click = [this](int index) {
    if (index == 0) {
      frm_pagos.Visible(true);
      frm_datos.Visible(false);
    } else {
      RegresaDeAnticipos();
    }
  };
  cmd_Agregar.Click = core::Protegido([this] { Agregar(); });
  cmd_actualizar.Click = core::Protegido([this] { Actualizar(); });
  cmd_salir.Click = [this] { Unload(); };
}

void frm_ver_pagos_plan::Form_Load() {
  Publico::CentraForma(*this);
  // An empty array with the payment columns is bound before the query, so the list is set up even
  // when the query finds nothing or fails.
  pagos_->ReDim(0, -1, 0, kColumnasPago - 1);
  listPagos.Array(pagos_);
  core::Protegido([this] { Llena_Pagos(); })();
}

void frm_ver_pagos_plan::Form_QueryUnload(int& cancel, int) {
  // Closing is refused, whatever the unload mode, until the advance-review box is ticked.
  if (chk_advertencia.Value() == forms::vbChecked) return;
  cancel = 1;
  Publico::Aviso("Debe Confirmar la Revisión de Anticipos", forms::vbCritical);
  chk_advertencia.SetFocus();
}

void frm_ver_pagos_plan::Llena_Pagos() {
  // Returns one row per receipt, cashier and concept, with the amounts summed. The cashier is
  // joined to its description in c_numope.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT p.numope, p.numficha, p.cajero || ' - ' || n.desref AS cajero_desc, trim(p.concepto) AS concepto,"
      " sum(p.importe) AS importe, p.cajero"
      " FROM v_zentrolia_ant p INNER JOIN c_numope n ON p.cajero = n.numope"
      " WHERE p.numope = $1"
      " GROUP BY p.numope, p.numficha, p.cajero, n.desref, p.concepto"
      " ORDER BY p.numficha, p.cajero, p.concepto",
      {vm_numplan}, db::CursorType::Static);
  // When nothing is found, the list keeps what it already held.
  if (rs.eof()) {
    Publico::Aviso("No se encontraron Recibos de Pago", forms::vbInformation);
    return;
  }
  core::LlenaLista(*pagos_, rs,
                   {{"numope", db::NullAsEmpty, Texto},
                    {"numficha", db::NullAsEmpty, Texto},
                    {"cajero_desc", db::NullAsEmpty, Texto},
                    {"concepto", db::NullAsEmpty, Texto},
                    {"importe", db::NullAsZero, Monto},
                    {"cajero", db::NullAsEmpty, Texto}});
  listPagos.Array(pagos_);
  listPagos.ReBind();
}

void frm_ver_pagos_plan::Muestra_Recibo() {
  if (pagos_->Count(1) == 0) return;
  const vb::Variant fila = listPagos.SelectedItem();
  if (fila.isNull()) return;
  const int r = fila.toLong();
  // The receipt number and cashier are kept in members because Imprime uses them later.
  recibo_ = vb::CLng(vb::Variant(Celda(*pagos_, r, kFicha)));
  cajero_ = static_cast<std::int16_t>(vb::CLng(vb::Variant(Celda(*pagos_, r, kCajeroPago))));

  // Nothing of the receipt shown before stays.
  for (int i = 0; i < 5; ++i) lbl_pagos[i].Caption("");
  // Both detail arrays are emptied, with 7 columns for concepts and 6 for payment forms, so a
  // receipt without a header shows empty lists.
  conceptos_->ReDim(0, -1, 0, 6);
  formas_->ReDim(0, -1, 0, 5);

  db::Resultset encabezado = Publico::vg_Conexion->openResultset(
      "SELECT recibo, refer, fecha, importe, observ, cajero, operacio FROM c_movdia"
      " WHERE recibo = $1 AND cajero = $2 ORDER BY fecha, operacio",
      {recibo_, cajero_}, db::CursorType::ForwardOnly);
  // The first header row, by date and operation, fills the labels. Its cashier, date and operation
  // then key both detail queries.
  if (!encabezado.eof()) {
    lbl_pagos[0].Caption(std::to_string(recibo_));
    lbl_pagos[1].Caption(Publico::ValidaNulo(encabezado.value("refer")));
    lbl_pagos[2].Caption(vb::Format(encabezado.value("fecha"), "dd/mm/yyyy"));
    lbl_pagos[3].Caption(vb::Format(encabezado.value("importe"), "$#,##0.00"));
    lbl_pagos[4].Caption(Publico::ValidaNulo(encabezado.value("observ")));
    const db::Params operacion{cajero_, encabezado.value("fecha"), encabezado.value("operacio")};
    {
      db::Resultset rs = Publico::vg_Conexion->openResultset(
          "SELECT p.partida, p.movto, (SELECT t.descrip FROM a_tipmov t WHERE t.clave = p.movto) AS descrip,"
          " p.importe, p.refer AS docto, p.tipmov, p.cartera"
          " FROM c_movdip p WHERE p.cajero = $1 AND p.fecha = $2 AND p.operacio = $3 ORDER BY p.movto, p.partida",
          operacion, db::CursorType::ForwardOnly);
      core::LlenaLista(*conceptos_, rs,
                       {{"partida", db::NullAsEmpty, Texto},
                        {"movto", db::NullAsEmpty, Texto},
                        {"descrip", db::NullAsEmpty, Texto},
                        {"importe", db::NullAsZero, Monto},
                        {"docto", db::NullAsEmpty, Texto},
                        {"tipmov", db::NullAsEmpty, Texto},
                        {"cartera", db::NullAsEmpty, Texto}});
    }
    {
      db::Resultset rs = Publico::vg_Conexion->openResultset(
          "SELECT d.partida, d.movto, (SELECT t.descrip FROM c_tppago t WHERE t.clave = d.movto) AS descrip,"
          " d.importe, d.refer AS docto, d.refertarjeta"
          " FROM c_movdit d WHERE d.cajero = $1 AND d.fecha = $2 AND d.operacio = $3 ORDER BY d.movto, d.partida",
          operacion, db::CursorType::ForwardOnly);
      core::LlenaLista(*formas_, rs,
                       {{"partida", db::NullAsEmpty, Texto},
                        {"movto", db::NullAsEmpty, Texto},
                        {"descrip", db::NullAsEmpty, Texto},
                        {"importe", db::NullAsZero, Monto},
                        {"docto", db::NullAsEmpty, Texto},
                        {"refertarjeta", db::NullAsEmpty, Texto}});
    }
  }
  // The detail lists are bound whether or not a header was found.
  listMovdip.Array(conceptos_);
  listMovdit.Array(formas_);
  frm_pagos.Visible(false);
  frm_datos.Visible(true);
}

void frm_ver_pagos_plan::Imprime() {
  forms::Hourglass reloj;
  try {
    // Reset clears any earlier report settings before this receipt's parameters are set.
    rep.Reset();
    // Prints the receipt last opened in the detail view, identified by its cashier and receipt
    // number.
    rep.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\caja\\Impresion de Recibos Anteriores cajas.rpt")
        .ParameterFields(0, "Cajero;" + std::to_string(cajero_) + ";true")
        .ParameterFields(1, "Recibo;" + std::to_string(recibo_) + ";true")
        .WindowTitle("Impresión de Recibos Anteriores")
        .Destination(report::ToWindow);
    rep.Action(1);
  } catch (const std::exception& error) {
    core::MuestraErrorOcurrido(error);
  }
}

void frm_ver_pagos_plan::Agregar() {
  Trae_Anticipos();
  frm_anticipos.Visible(true);
  // The payments list and Agregar stay disabled while the advances frame is open, until Actualizar
  // or Regresar.
  frm_pagos.Enabled(false);
  cmd_Agregar.Enabled(false);
}

void frm_ver_pagos_plan::Trae_Anticipos() {
  anticipos_->ReDim(0, -1, 0, kColumnasAnticipo - 1);
  // Candidates are the plan customer's receipts flagged as advances (anticipo S) and not yet
  // applied (anticipoap N). They must be dated from 70 days before the plan's operation date up to
  // that date. renglon numbers the rows and sel starts at 0.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT row_number() OVER (ORDER BY a.fecha, a.recibo, a.tipomov) AS renglon, 0 AS sel, a.recibo, a.desctipomov,"
      " a.importe, a.factura, a.uuid, a.cliente, a.tipopago, a.cajero, to_char(a.fecha, 'DD/MM/YYYY') AS fecha,"
      " a.tipomov, a.observ"
      " FROM v_zentrolia z JOIN v_anticipos a ON a.cliente = z.clave"
      " AND a.fecha BETWEEN z.fechaop - 70 AND z.fechaop"
      " WHERE z.numope = $1 AND a.anticipo = 'S' AND a.anticipoap = 'N'"
      " ORDER BY a.fecha, a.recibo, a.tipomov",
      {vm_numplan}, db::CursorType::ForwardOnly);
  // Columns map in order to the advance columns, starting with renglon and sel. The amount is kept
  // as text.
  const int filas = core::LlenaLista(*anticipos_, rs,
                                     {"renglon",
                                      "sel",
                                      {"recibo", db::NullAsEmpty, Texto},
                                      {"desctipomov", db::NullAsEmpty, Texto},
                                      {"importe", db::NullAsEmpty, Texto},
                                      {"factura", db::NullAsEmpty, Texto},
                                      {"uuid", db::NullAsEmpty, Texto},
                                      {"cliente", db::NullAsEmpty, Texto},
                                      {"tipopago", db::NullAsEmpty, Texto},
                                      {"cajero", db::NullAsEmpty, Texto},
                                      {"fecha", db::NullAsEmpty, Texto},
                                      {"tipomov", db::NullAsEmpty, Texto},
                                      {"observ", db::NullAsEmpty, Texto}});
  gridAnticipos.Array(anticipos_);
  gridAnticipos.Refresh();
  // When there are no candidates, Actualizar stays disabled.
  cmd_actualizar.Enabled(filas > 0);
}

void frm_ver_pagos_plan::Actualizar() {
  // Commits pending grid edits into anticipos_ so that the ticks can be read.
  gridAnticipos.Update();
  std::vector<int> marcados;
  for (int r = 0; r < anticipos_->Count(1); ++r) {
    // A ticked check box holds -1. Any other value skips the row.
    if (vb::CLng((*anticipos_)(r, kSel)) != -1) continue;
    // A ticked advance whose invoice has no UUID stops the whole update before anything is
    // written, and the grid moves to that row.
    if (vb::Trim(Celda(*anticipos_, r, kUuid)).empty()) {
      Publico::Aviso("La Factura de Anticipo No. " + Celda(*anticipos_, r, kFactura) +
                         " No ha sido Timbrada. Favor de Verificar...",
                     forms::vbCritical);
      gridAnticipos.Row(r);
      gridAnticipos.SetFocus();
      return;
    }
    marcados.push_back(r);
  }
  if (marcados.empty()) {
    Publico::Aviso("Debe Seleccionar al menos un Anticipo", forms::vbInformation);
    gridAnticipos.SetFocus();
    return;
  }
  if (Publico::Aviso("Confirma Actualizar los Anticipos?", forms::vbYesNo | forms::vbQuestion) != forms::vbYes) return;

  // The receipts ticked go in together: a failure leaves none of them applied.
  {
    forms::Hourglass reloj;
    db::Transaction transaccion(*Publico::vg_Conexion);
    // partida numbers the inserted advances 1, 2, 3 in the order the ticked rows appear.
    std::int16_t partida = 0;
    for (int r : marcados) {
      ++partida;
      const auto celda = [&](int c) { return vb::Variant(Celda(*anticipos_, r, c)); };
      // Each advance is inserted with the plan, customer, line, receipt, amount, payment type,
      // cashier, date, movement type and remarks, plus the flag S.
      plan::V_Ins_Anticipos({vb::Variant(vm_numplan), celda(kCliente), vb::Variant(partida), celda(kRecibo),
                             celda(kImporte), celda(kTipoPago), celda(kCajero), celda(kFecha), celda(kTipoMov),
                             celda(kObserv), vb::Variant(std::string("S"))});
    }
    transaccion.commit();
  }
  Publico::Aviso("Anticipos Actualizados correctamente", forms::vbInformation);
  // The payments list is refilled so the applied advances show, and then the advances frame
  // closes.
  Llena_Pagos();
  frm_anticipos.Visible(false);
  frm_pagos.Enabled(true);
  cmd_Agregar.Enabled(true);
}

void frm_ver_pagos_plan::RegresaDeAnticipos() {
  // Returning without saving drops the candidates and any ticks. Agregar queries them again.
  anticipos_->ReDim(0, -1, 0, kColumnasAnticipo - 1);
  gridAnticipos.Array(anticipos_);
  frm_pagos.Enabled(true);
  frm_anticipos.Visible(false);
  cmd_Agregar.Enabled(true);
}
