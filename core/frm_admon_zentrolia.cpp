/*
 * Searches the plans by number or by client name, for new or used units, and fills a list bound to
 * an in-memory array. A chosen plan can be modified only while its status is "P". The option
 * buttons decide which criterion field is enabled and which unit table the query joins. Buscar
 * checks the criterion, MuestraLista runs the query and rebinds the list, and Modificar reads the
 * status from the array row the list has selected. The Columna order is both the array's column
 * order and the order of the fields handed to LlenaLista.
 */
#include "core/frm_admon_zentrolia.h"

#include "core/aviso.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "core/ventana_plan.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// Columns of the list's array.
enum Columna { kNumope = 0, kCliente, kSerie, kModelo, kPaquete, kColor, kLocalidad, kStatus, kColumnas };

// The exclamation box used for the validations and refusals below.
void Advierte(const char* texto) { Publico::Aviso(texto, forms::vbExclamation); }

}  // namespace

frm_Admon_Zentrolia::frm_Admon_Zentrolia() : Form("frm_Admon_Zentrolia") {
  Caption("Control de Documentos");
  KeyPreview(true);
  Width(11400);
  Height(5000);
  grid(4, 6);
  fra_Busqueda.grid(2, 4).place(0, 0, 1, 3);
  opt_Criterio.add(0, fra_Busqueda, "# Zentrolia").place(0, 0);
  // The number box accepts 0 to 999999; Buscar treats 0 as nothing typed.
  txt_plan.Format("#####0").MinValue(0).MaxValue(999999).Value(0).place(0, 1);
  opt_Criterio.add(1, fra_Busqueda, "Nombre de Cliente").place(1, 0);
  Label1.place(1, 1);
  txt_cliente.place(1, 2, 1, 2);
  fra_Tipuni.grid(2, 1).place(0, 3, 1, 2);
  opt_Tipuni.add(0, fra_Tipuni, "Unidad Nueva").place(0, 0);
  opt_Tipuni.add(1, fra_Tipuni, "Unidad Usada").place(1, 0);
  cmd_buscar.ToolTipText("Busca Unidades").place(0, 5);
  listOperaciones.addColumn("No. Ope.", kNumope)
      .addColumn("Cliente", kCliente)
      .addColumn("Serie", kSerie)
      .addColumn("Modelo", kModelo)
      .addColumn("Paquete", kPaquete)
      .addColumn("Color", kColor)
      .addColumn("Localidad", kLocalidad)
      .addColumn("Status", kStatus)
      .place(1, 0, 2, 6);
  cmd_Modificar.Enabled(false).place(3, 4);
  cmd_salir.place(3, 5);

  // Index 1 is the client criterion: the number is reset to 0 and locked, while index 0 empties
  // and locks the name, so switching discards the other field's value.
  opt_Criterio.Click = [this](int index) {
    if (index == 1) {
      txt_plan.Value(0);
      txt_plan.Enabled(false);
      txt_cliente.Enabled(true);
    } else {
      txt_plan.Enabled(true);
      txt_cliente.Text("");
      txt_cliente.Enabled(false);
    }
  };
  // MuestraLista picks its query from this: "U" for used units, anything else for new ones.
  opt_Tipuni.Click = [this](int index) { tipoUnidad_ = index == 1 ? "U" : "N"; };
  txt_cliente.GotFocus = [this] { Vizavaz_var::SeleccionaTexto(txt_cliente); };
  // Typed letters in the name are turned to capitals; codes outside 1 to 255 pass unchanged.
  txt_cliente.KeyPress = [](int& keyAscii) {
    if (keyAscii > 0 && keyAscii < 256) keyAscii = vb::Asc(vb::UCase(vb::Chr(keyAscii)));
  };
  cmd_buscar.Click = core::Protegido([this] { Buscar(); });
  cmd_Modificar.Click = core::Protegido([this] { Modificar(); });
  cmd_salir.Click = [this] { Unload(); };
}

void frm_Admon_Zentrolia::Form_Load() {
  Publico::CentraForma(*this);
  Publico::vg_VentanaAbierta = true;
  opt_Criterio[0].Value(true);
  opt_Tipuni[0].Value(true);
  Publico::vg_ConsultaAbierta = false;
  listOperaciones.SplitStyle("Caption");
  // Rows 0 to -1 give an empty array with all kColumnas columns, so the list can bind before any
  // search.
  operaciones_->ReDim(0, -1, 0, kColumnas - 1);
  listOperaciones.Array(operaciones_);
}

void frm_Admon_Zentrolia::Form_KeyDown(int& keyCode, int) {
  if (keyCode == forms::vbKeyEscape) Unload();
}

void frm_Admon_Zentrolia::Form_QueryUnload(int& cancel, int) {
  // Answering No cancels the close and keeps vg_VentanaAbierta set; only a confirmed close clears
  // it.
  if (Publico::Aviso("Desea Salir de la Ventana?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) {
    cancel = 1;
    return;
  }
  Publico::vg_VentanaAbierta = false;
}

void frm_Admon_Zentrolia::Buscar() {
  if (opt_Criterio[0].Value()) {
    // A null number and 0 both count as no number.
    if (txt_plan.ValueIsNull() || txt_plan.Value().toDouble() == 0) {
      Advierte("Introduzca el número a Buscar...");
      txt_plan.SetFocus();
      return;
    }
  } else if (vb::Trim(txt_cliente.Text()).empty()) {
    Advierte("Introduzca el Nombre del Cliente...");
    txt_cliente.SetFocus();
    return;
  }
  MuestraLista();
  // Modificar stays enabled only while the last search left rows in the array.
  cmd_Modificar.Enabled(operaciones_->Count(1) > 0);
}

void frm_Admon_Zentrolia::MuestraLista() {
  std::string sql;
  // New units take the description from the model catalogue and must also be in v_unidad. Used
  // units take descrip1 from v_usadas, aliased as descrip, so the fill below reads one field name
  // for both.
  if (tipoUnidad_ == "N") {
    sql = "SELECT p.numope, p.numserie, p.paquete, p.color, p.localida, p.nombre, p.status, m.descrip"
          " FROM v_zentrolia p INNER JOIN v_modelo m ON p.nummod = m.numero AND p.alfmod = m.clave"
          " INNER JOIN v_unidad u ON p.numserie = u.numserie";
  } else {
    sql = "SELECT p.numope, p.numserie, p.paquete, p.color, p.localida, p.nombre, p.status, u.descrip1 AS descrip"
          " FROM v_zentrolia p INNER JOIN v_usadas u ON p.numserie = u.numserie";
  }
  db::Params valores;
  if (opt_Criterio[0].Value()) {
    sql += " WHERE p.numope = $1";
    // The number is bound as a parameter rather than written into the text.
    valores.add(txt_plan.Value().toLong());
  } else {
    // What the person typed is a pattern: "%" and "_" keep their meaning. A backslash is a
    // character of the name, not LIKE's escape, so it is doubled. The name's LIKE is written as
    // the ILIKE of its text (the same comparison), which a trigram index serves. Only plans whose
    // unit is on file are listed: the name is looked for among those alone, in the table that
    // holds them with their names (v_zentrolia_archivo), not among the plans of ten years.
    sql += " WHERE p.numope IN (SELECT a.numope FROM v_zentrolia_archivo a WHERE a.nombre::text ILIKE $1)";
    // For example, a typed "  LOPEZ\A " is trimmed to "LOPEZ\A" and bound as "%LOPEZ\\A%".
    valores.add("%" + vb::Replace(vb::Trim(txt_cliente.Text()), "\\", "\\\\") + "%");
  }
  // Ordering by name and then number keeps each client's plans together.
  sql += " ORDER BY p.nombre, p.numope";

  int filas = 0;
  {
    // The hourglass lives only in this block, so it is gone before the rebinding and the no-rows
    // box.
    forms::Hourglass reloj;
    db::Resultset rs = Publico::vg_Conexion->openResultset(sql, valores, db::CursorType::ForwardOnly);
    const auto texto = [](std::string_view valor) { return std::string(valor); };
    // The fields follow the Columna order: Numope fills kNumope, Nombre fills kCliente, and so on
    // down to Status in kStatus. NullAsEmpty turns a Null into empty text, and the answer kept in
    // `filas` decides the no-rows box.
    filas = core::LlenaLista(*operaciones_, rs,
                             {{"Numope", db::NullAsEmpty, texto},
                              {"Nombre", db::NullAsEmpty, texto},
                              {"NumSerie", db::NullAsEmpty, texto},
                              {"Descrip", db::NullAsEmpty, texto},
                              {"PAQUETE", db::NullAsEmpty, texto},
                              {"Color", db::NullAsEmpty, texto},
                              {"localida", db::NullAsEmpty, texto},
                              {"Status", db::NullAsEmpty, texto}});
  }
  // The refilled array is bound again and ReBind makes the list show its new rows.
  listOperaciones.Array(operaciones_);
  listOperaciones.ReBind();
  // The list read again stands on its first row: "Modificar" acts on it until another is chosen.
  if (operaciones_->Count(1) > 0) listOperaciones.Row(0);
  if (filas == 0) Publico::Aviso("No existen Registros con el criterio de búsqueda seleccionado...", forms::vbInformation);
}

void frm_Admon_Zentrolia::Modificar() {
  if (operaciones_->Count(1) == 0) return;
  // SelectedItem is Null when no row is chosen; otherwise it holds the array row used below.
  const vb::Variant fila = listOperaciones.SelectedItem();
  if (fila.isNull()) return;
  const int r = fila.toLong();
  const std::string status = Publico::ValidaNulo((*operaciones_)(r, kStatus));
  // Only "P" opens the plan for change, while "F" and "K" are refused with their own messages. Any
  // other status, an empty one included, gets the authorisation message.
  if (status == "P") {
    // The plan number is read from the text in the number column, so "1024" becomes 1024.
    VentanaPlan::Modifica(vb::CLng(vb::Variant((*operaciones_)(r, kNumope))));
  } else if (status == "F") {
    Advierte("El Documento ya esta FACTURADO. Imposible Modificar");
  } else if (status == "K") {
    Advierte("El Documento ya esta CANCELADO. Imposible Modificar");
  } else {
    Advierte("El Documento está en proceso de Autorización. Imposible Modificar");
  }
}
