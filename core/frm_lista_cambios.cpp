/*
 * Two windows over g_notas_version for the current module. frm_lista_cambios lists the active
 * notices, newest first, and opens a notice's link. frm_cambios_ver shows one notice and lets
 * level-1 users create, edit, delete or block it. They share the chosen id through
 * Publico::vg_IdAviso: the list sets it, using 0 for a new notice, the detail reads it when it
 * loads, and the list reloads after Show returns.
 */
#include "core/frm_lista_cambios.h"

#include <string>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// Columns of the list's array.
enum Columna { kFecha = 0, kAviso, kStatus, kNumero, kLiga, kColumnas };

// Level 1 is the only level that gets the "Nuevo" button and the editing controls of the detail
// window.
bool EsNivelUno() { return Publico::vg_Nivel == 1; }

}  // namespace

// ---- frm_lista_cambios ------------------------------------------------------------------------

frm_lista_cambios::frm_lista_cambios() : Form("frm_lista_cambios") {
  Caption("Avisos a Usuarios");
  KeyPreview(true);
  Width(9000);
  Height(4200);
  grid(3, 4);
  // Only the first four columns are displayed; the url in kLiga stays hidden and drives the
  // download label.
  TDBList1.addColumn("Fecha", kFecha)
      .addColumn("Aviso", kAviso)
      .addColumn("Status", kStatus)
      .addColumn("Numero", kNumero)
      .place(0, 0, 1, 4);
  lbl_descarga.ForeColor(0xFF0000).ToolTipText("F4 en la lista").Visible(false).place(1, 0, 1, 2);
  // Indexes follow what the buttons do rather than where they sit: 3 (refresh) is placed third and
  // 2 (Salir) last, and the click switch goes by index.
  Command1.add(0, this).Caption("Nuevo").place(2, 0);
  Command1.add(1, this).Caption("Ver Detalle").place(2, 1);
  Command1.add(3, this).Caption("Actualizar  Lista").place(2, 2);
  Command1.add(2, this).Caption("&Salir").place(2, 3);

  Command1.Click = core::Protegido([this](int index) {
    switch (index) {
      case 0:
        AbreAviso(0);
        break;
      case 1:
        VerDetalle();
        break;
      case 2:
        Unload();
        break;
      case 3:
        LlenaAvisos();
        break;
    }
  });
  TDBList1.DblClick = core::Protegido([this] { VerDetalle(); });
  // Each row change re-evaluates whether the download label shows.
  TDBList1.RowChange = [this] { MuestraLiga(); };
  lbl_descarga.Click = core::Protegido([this] { AbreLiga(); });
}

void frm_lista_cambios::Form_Load() {
  Publico::CentraForma(*this);
  TDBList1.SplitStyle("Caption");
  Command1[0].Visible(EsNivelUno());
  // The array starts with zero rows (0 to -1) and all five columns, so the list binds to an empty
  // array before the first load.
  avisos_->ReDim(0, -1, 0, kColumnas - 1);
  TDBList1.Array(avisos_);
  core::Protegido([this] { LlenaAvisos(); })();
}

void frm_lista_cambios::Form_KeyDown(int& keyCode, int shift) {
  if (keyCode == forms::vbKeyEscape) {
    Unload();
    return;
  }
  // F4 or Alt+Down in the list opens the chosen notice's documents, as their link does.
  const bool f4 = (keyCode == forms::vbKeyF4 && shift == 0) || (keyCode == forms::vbKeyDown && shift == forms::vbAltMask);
  // The download shortcut acts only while the list has the focus and the label is visible. Setting
  // keyCode to 0 keeps the key from the list.
  if (f4 && ActiveControl() == &TDBList1 && lbl_descarga.Visible()) {
    keyCode = 0;
    core::Protegido([this] { AbreLiga(); })();
  }
}

void frm_lista_cambios::LlenaAvisos() {
  {
    forms::Hourglass reloj;
    // Only status 'A' rows are fetched, so the Status column maps every row to "Vigente".
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT fecha, titulo, status, id, url FROM g_notas_version WHERE modulo = $1 AND status = 'A'"
        " ORDER BY fecha DESC",
        {Publico::vg_Modulo}, db::CursorType::Static);
    const auto texto = [](std::string_view valor) { return std::string(valor); };
    // A null id fails the load, while the text columns turn null into an empty string.
    core::LlenaLista(*avisos_, rs,
                     {{"fecha", db::NullAsEmpty, texto},
                      {"titulo", db::NullAsEmpty, texto},
                      {"status", db::NullAsEmpty,
                       [](std::string_view status) { return std::string(status == "A" ? "Vigente" : "Caducado"); }},
                      {"id", db::NullFails},
                      {"url", db::NullAsEmpty, texto}});
  }
  // The list is rebound after the array is refilled so the new rows show, and the link label
  // follows the selected row.
  TDBList1.ReBind();
  MuestraLiga();
}

void frm_lista_cambios::AbreAviso(std::int32_t id) {
  // The id is stored before the detail window loads, because its Form_Load reads vg_IdAviso.
  Publico::vg_IdAviso = id;
  forms::get<frm_cambios_ver>().Show();
  LlenaAvisos();
}

void frm_lista_cambios::VerDetalle() {
  const vb::Variant numero = TDBList1.ColumnValue(kNumero);
  // Nothing opens without a selected row or when the number is null or empty.
  if (TDBList1.SelectedItem().isNull() || numero.isNull() || numero.isEmpty()) return;
  AbreAviso(numero.toLong());
}

void frm_lista_cambios::MuestraLiga() {
  const bool hayLiga = !TDBList1.SelectedItem().isNull() && !Publico::ValidaNulo(TDBList1.ColumnValue(kLiga)).empty();
  lbl_descarga.Visible(hayLiga);
}

void frm_lista_cambios::AbreLiga() {
  if (TDBList1.SelectedItem().isNull()) return;
  const std::string liga = Publico::ValidaNulo(TDBList1.ColumnValue(kLiga));
  // An empty url is ignored; otherwise the url is handed to the system with the "open" verb.
  if (!liga.empty()) forms::OpenDocument(liga, "open");
}

// ---- frm_cambios_ver --------------------------------------------------------------------------

frm_cambios_ver::frm_cambios_ver() : Form("frm_cambios_ver") {
  Caption("Control de Cambios");
  KeyPreview(true);
  Width(8400);
  Height(5200);
  grid(8, 4);
  Label1.place(0, 0);
  txt_catalogos.add(0, this).MaxLength(150).place(0, 1, 1, 3);
  Label2.place(1, 0);
  txt_catalogos.add(1, this).MaxLength(500).MultiLine(true).place(1, 1, 2, 3);
  Label3.place(3, 0);
  txt_catalogos.add(2, this).MaxLength(150).place(3, 1, 1, 3);
  Label4.place(4, 0);
  txt_fechas.add(0, this).place(4, 1);
  Label5.place(5, 0);
  txt_fechas.add(1, this).place(5, 1);
  // The fourth catalog box is the read-only status, showing "Nuevo", "Activo" or "Caducado".
  txt_catalogos.add(3, this).Enabled(false).Alignment(forms::vbCenter).place(4, 3);
  cmd_cambios.add(0, this).Caption("Guardar").place(7, 0);
  cmd_cambios.add(1, this).Caption("Eliminar").place(7, 1);
  cmd_cambios.add(2, this).Caption("Bloquear").place(7, 2);
  cmd_cambios.add(3, this).Caption("&Salir").place(7, 3);

  cmd_cambios.Click = core::Protegido([this](int index) {
    switch (index) {
      case 0:
        Guardar();
        break;
      case 1:
        Eliminar();
        break;
      case 2:
        Bloquear();
        break;
      case 3:
        Unload();
        break;
    }
  });
  // A date field left with a text that is no date takes the server's date back.
  txt_fechas.LostFocus = [this](int index) {
    if (txt_fechas[index].ValueIsNull()) txt_fechas[index].Value(vb::Variant(Publico::vg_FechaServidor.dateOnly()));
  };
}

void frm_cambios_ver::Form_Load() {
  Publico::CentraForma(*this);
  // The id is read once per load and is used by every later save, delete and block.
  id_ = Publico::vg_IdAviso;
  const bool edita = EsNivelUno();
  cmd_cambios[0].Visible(edita);
  // Delete and block are offered only for an existing notice.
  cmd_cambios[1].Visible(edita && id_ != 0);
  cmd_cambios[2].Visible(edita && id_ != 0);
  for (int i = 0; i <= 2; ++i) txt_catalogos[i].Enabled(edita);
  for (int i = 0; i <= 1; ++i) txt_fechas[i].Enabled(edita);

  // An id below 1 starts a new notice with empty texts, activation on the server's date and
  // validity one day later.
  if (id_ < 1) {
    for (int i = 0; i <= 2; ++i) txt_catalogos[i].Text("");
    txt_catalogos[3].Text("Nuevo");
    txt_fechas[0].Value(vb::Variant(Publico::vg_FechaServidor.dateOnly()));
    txt_fechas[1].Value(vb::Variant(vb::DateAdd("d", 1, Publico::vg_FechaServidor.dateOnly())));
    return;
  }
  bool existe = false;
  // A load that failed counts as a missing record, so the window closes.
  core::Protegido([&] { existe = Carga(); })();
  if (!existe) {
    forms::MsgBox("No Existe el Registro Indicado en la Tabla: # ", forms::vbOKOnly);
    Unload();
  }
}

void frm_cambios_ver::Form_KeyDown(int& keyCode, int) {
  if (keyCode == forms::vbKeyEscape) Unload();
}

bool frm_cambios_ver::Carga() {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM g_notas_version WHERE id = $1", {id_},
                                                         db::CursorType::Static);
  // bof and eof together mean the id matched no row.
  if (rs.bof() && rs.eof()) return false;
  txt_catalogos[0].Text(Publico::ValidaNulo(rs.value("Titulo")));
  txt_catalogos[1].Text(Publico::ValidaNulo(rs.value("Observaciones")));
  txt_catalogos[2].Text(Publico::ValidaNulo(rs.value("referencias")));
  txt_fechas[0].Value(rs.value("Fecha"));
  // The validity is shown without its time, while the activation date is shown as stored.
  txt_fechas[1].Value(vb::Variant(rs.value("Vigencia").toDate().dateOnly()));
  // Any status other than "A" shows "Caducado", including the "B" that Bloquear writes.
  txt_catalogos[3].Text(rs.value("Status").toString() == "A" ? "Activo" : "Caducado");
  return true;
}

void frm_cambios_ver::Guardar() {
  const std::string titulo = txt_catalogos[0].Text();
  const std::string explicacion = txt_catalogos[1].Text();
  const std::string referencias = txt_catalogos[2].Text();
  // Only the three texts are required, and they are tested untrimmed, so a text of blanks passes.
  if (titulo.empty() || explicacion.empty() || referencias.empty()) {
    Publico::Aviso("Falta Información....Verifique", forms::vbInformation);
    return;
  }
  const bool nuevo = id_ < 1;
  const vb::Variant activacion = txt_fechas[0].Value();
  const vb::Variant vigencia = txt_fechas[1].Value();
  // A new notice needs a validity no earlier than the server's date. An edit accepts a past
  // validity, and the notice is then saved blocked.
  if (nuevo && (vigencia.isNull() || vigencia.toDate().dateOnly() < Publico::vg_FechaServidor.dateOnly())) {
    Publico::Aviso("Fecha Incorrecta...", forms::vbCritical);
    txt_fechas[1].SetFocus();
    return;
  }
  if (Publico::Aviso(nuevo ? "¿Desea Guardar el Nuevo Aviso?" : "¿Desea Guardar los Cambios en el Aviso?",
                     forms::vbYesNo | forms::vbQuestion) == forms::vbNo)
    return;

  db::Connection& conexion = *Publico::vg_Conexion;
  if (nuevo) {
    // A new row always gets status 'A' and an empty url.
    conexion.execute(
        "INSERT INTO g_notas_version (modulo, status, fecha, titulo, observaciones, referencias, vigencia, url)"
        " VALUES ($1, 'A', $2, $3, $4, $5, $6, '')",
        {Publico::vg_Modulo, activacion, titulo, explicacion, referencias, vigencia});
  } else {
    // A notice whose validity has already passed on the server's date is saved blocked.
    const bool vencido = vigencia.isNull() || vigencia.toDate().dateOnly() < Publico::vg_FechaServidor.dateOnly();
    const std::int64_t filas = conexion.execute(
        "UPDATE g_notas_version SET fecha = $1, status = $2, titulo = $3, observaciones = $4, referencias = $5,"
        " vigencia = $6 WHERE id = $7",
        {activacion, vencido ? "B" : "A", titulo, explicacion, referencias, vigencia, id_});
    // Zero updated rows means no notice has this id any more; NoExiste tells the user and closes
    // the window.
    if (filas == 0) return NoExiste();
  }
  Publico::Aviso("Se Grabaron Correctamente los Datos", forms::vbInformation);
  Unload();
}

void frm_cambios_ver::Eliminar() {
  if (Publico::Aviso("Desea Eliminar El Aviso Actual?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) return;
  // The row is deleted outright, and zero affected rows goes to NoExiste.
  if (Publico::vg_Conexion->execute("DELETE FROM g_notas_version WHERE id = $1", {id_}) == 0) return NoExiste();
  Publico::Aviso("Se Eliminó Correctamente el Registro", forms::vbInformation);
  Unload();
}

void frm_cambios_ver::Bloquear() {
  if (Publico::Aviso("Desea Bloquear El Aviso Actual?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) return;
  // Only the status changes to 'B'. The list then leaves the notice out, since it fetches status
  // 'A' only.
  if (Publico::vg_Conexion->execute("UPDATE g_notas_version SET status = 'B' WHERE id = $1", {id_}) == 0)
    return NoExiste();
  Publico::Aviso("Se Actualizó Correctamente el Registro", forms::vbInformation);
  Unload();
}

// Shared by the three writes when no row matched the id; it closes the window without a reload of
// its own.
void frm_cambios_ver::NoExiste() {
  forms::MsgBox("No Existe el Registro Indicado en la Tabla: # ", forms::vbOKOnly);
  Unload();
}
