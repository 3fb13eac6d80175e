/*
 * Builds the notes-and-references window and drives it: the constructor lays out the four tabs,
 * sets the tab order and wires each button to a handler, and Form_Load reads the prospect's name
 * and then the four lists one by one. Each list is read into its own shared array, which its grid
 * or list displays after a ReBind. For notes, Nueva or Modifica sets idNota_ and opens the panel.
 * Guarda then checks the input, writes the note through Guarda_Nota and reads the notes again.
 * Modifica and Elimina find their row through NotaElegida in notas_, whose hidden kID column
 * carries the database ID.
 */
#include "prospects/frm_refer_prospecto.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/aviso.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/forms/desktop.h"
#include "platform/vb/strings.h"
#include "prospects/frm_prospec_comunica.h"
#include "prospects/v_prospecto.h"

namespace {

// The note types in the list's order: the letter stored and the text the grid shows.
struct TipoNota {
  const char* nombre;
  const char* letra;
  const char* texto;
};
// The order matters: the combo's ItemData is the index plus one, and Guarda_Nota maps it back with
// dato - 1. For example, "Queja" gets ItemData 2, which stores kTipos[1].letra "Q". Modifica
// matches a grid text's first character against letra, which works because each texto starts with
// its own letra.
constexpr std::array<TipoNota, 5> kTipos{{{"Seguimiento", "G", "G-SEGUIMIENTO"},
                                          {"Queja", "Q", "Q-UEJA"},
                                          {"Satisfacción", "S", "S-ATISFACCION"},
                                          {"Perfil", "P", "P-ERFIL"},
                                          {"Sugerencia", "U", "U-SUGERENCIA"}}};

// The notes grid's columns.
constexpr int kNota = 1;
constexpr int kFecha = 2;
// Column 0 holds the type text; kID stays hidden but carries the row's database ID for Modifica
// and Elimina.
constexpr int kID = 3;

// Codes below 32 (backspace 8, Enter 13) pass unchanged; any other is upper-cased, so 'a' (97)
// becomes 'A' (65).
int Mayuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::UCase(vb::Chr(keyAscii))) : keyAscii; }

// The rows of `rs` into `arreglo`, `columnas` cells each, as `fila` writes them.
template <class F>
void Llena(forms::XArray& arreglo, db::Resultset& rs, int columnas, F fila) {
  // The rows are gathered first because a forward-only cursor gives no count before ReDim; with no
  // rows, the upper row bound becomes -1.
  std::vector<std::vector<vb::Variant>> filas;
  // Each vector that fila returns must hold at least `columnas` cells, since the copy below
  // indexes it unchecked.
  for (; !rs.eof(); rs.moveNext()) filas.push_back(fila(rs));
  arreglo.ReDim(0, static_cast<int>(filas.size()) - 1, 0, columnas - 1);
  for (std::size_t r = 0; r < filas.size(); ++r)
    for (int c = 0; c < columnas; ++c) arreglo(static_cast<int>(r), c) = filas[r][static_cast<std::size_t>(c)];
}

std::string Texto(db::Resultset& rs, const char* columna) { return Publico::ValidaNulo(rs.value(columna)); }

}  // namespace

frm_refer_prospecto::frm_refer_prospecto() : Form("frm_refer_prospecto") {
  Caption("Notas y Referencias de Prospectos");
  Width(9600);
  Height(6000);
  grid(3, 4);
  lbl_titulo.place(0, 0);
  lbl_prospecto.place(0, 1, 1, 3);
  tab_Prospectos.grid(6, 3).place(1, 0, 1, 4);
  cmd_salir.place(2, 3);

  // Notes: the grid, the three buttons under it and the panel over it.
  gridNotas.addColumn("Tipo", 0).Width(1700);
  gridNotas.addColumn("Nota", kNota).Width(5000);
  gridNotas.addColumn("Fecha", kFecha).Width(1200);
  gridNotas.addColumn("ID", kID).Visible(false);
  gridNotas.AllowAddNew(false).AllowDelete(false).AllowUpdate(false);
  lbl_Lista.add(0, tab_Prospectos.page(0), "Notas del prospecto:").place(0, 0, 1, 3);
  gridNotas.place(1, 0, 4, 3);
  cmd_Agregar.ToolTipText("Nueva Nota").place(5, 0);
  cmd_Editar.ToolTipText("Modificar Nota").place(5, 1);
  cmd_eliminar.ToolTipText("Eliminar Nota").place(5, 2);
  // The panel is opaque: drawn over the grid, it hides the rows beneath.
  frm_Nota.Visible(false).BackColor(0xFFFFFF);
  frm_Nota.grid(4, 3).place(1, 0, 4, 3);
  lbl_Nota.add(0, frm_Nota, "Fecha:").place(0, 0);
  txt_fecha.place(0, 1);
  lbl_Nota.add(1, frm_Nota, "Tipo:").place(1, 0);
  cmb_TipoNota.place(1, 1);
  for (std::size_t i = 0; i < kTipos.size(); ++i) {
    cmb_TipoNota.AddItem(kTipos[i].nombre);
    // ItemData runs 1 to 5 and is never 0; Guarda_Nota accepts only that range.
    cmb_TipoNota.ItemData(cmb_TipoNota.NewIndex(), static_cast<std::int32_t>(i + 1));
  }
  lbl_Nota.add(2, frm_Nota, "Nota:").place(2, 0);
  txt_Notas.MultiLine(true).MaxLength(500).place(2, 1, 1, 2);
  cmd_guardar.place(3, 1);
  cmd_cancelar.place(3, 2);

  // The read-only lists.
  listClaves.addColumn("Clave").addColumn("Nombre o Razon Social").addColumn("RFC").ColumnHeaders(true);
  listBitacora.addColumn("Fecha")
      .addColumn("Mensaje")
      .addColumn("Medio")
      .addColumn("Referencia")
      .addColumn("Usuario")
      .ColumnHeaders(true);
  listUnidades.addColumn("Clave Mod.")
      .addColumn("Modelo")
      .addColumn("Año")
      .addColumn("Marca")
      .addColumn("Color")
      .ColumnHeaders(true);
  lbl_Lista.add(1, tab_Prospectos.page(1), "Clientes del prospecto:").place(0, 0, 1, 3);
  listClaves.place(1, 0, 5, 3);
  lbl_Lista.add(2, tab_Prospectos.page(2), "Bitácora de contactos:").place(0, 0, 1, 3);
  listBitacora.place(1, 0, 5, 3);
  lbl_Lista.add(3, tab_Prospectos.page(3), "Unidades de interés:").place(0, 0, 1, 3);
  listUnidades.place(1, 0, 5, 3);

  // Each list right after the label that names it; the tab control after the heading's caption.
  int orden = 0;
  // Indices are handed out from 0 in this order, so lbl_prospecto comes first and cmd_salir last.
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &lbl_prospecto, &lbl_titulo, &tab_Prospectos, &lbl_Lista[0], &gridNotas, &cmd_Agregar, &cmd_Editar,
           &cmd_eliminar, &txt_fecha, &cmb_TipoNota, &txt_Notas, &cmd_guardar, &cmd_cancelar, &lbl_Lista[1],
           &listClaves, &lbl_Lista[2], &listBitacora, &lbl_Lista[3], &listUnidades, &cmd_salir})
    c->TabIndex(orden++);

  txt_Notas.KeyPress = [](int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  cmd_Agregar.Click = core::Protegido([this] { Nueva(); });
  cmd_Editar.Click = core::Protegido([this] { Modifica(); });
  cmd_eliminar.Click = core::Protegido([this] { Elimina(); });
  cmd_guardar.Click = core::Protegido([this] { Guarda(); });
  cmd_cancelar.Click = core::Protegido([this] { Cancela(); });
  // Unload is the one handler not wrapped in core::Protegido.
  cmd_salir.Click = [this] { Unload(); };
}

std::string frm_refer_prospecto::TextoTipo(const std::string& letra) {
  for (const TipoNota& t : kTipos)
    if (letra == t.letra) return t.texto;
  return "";
}

std::string frm_refer_prospecto::TextoMedio(const std::string& letra) {
  if (letra == "S") return "SMS";
  if (letra == "E") return "EMAIL";
  if (letra == "T") return "TELEFONO";
  if (letra == "O") return "OTROS";
  return "";
}

// ---- The load and the lists.

void frm_refer_prospecto::Form_Load() {
  // The window always opens on the notes tab.
  tab_Prospectos.Tab(0);
  for (forms::DataList* lista : {&listUnidades, &listBitacora, &listClaves}) lista->SplitStyle("Caption");
  // The hourglass lives until Form_Load returns, so it covers all four reads.
  forms::Hourglass espera;
  // The caption is read in its own protected block, so a failed lookup leaves the caption unset
  // but the lists still load.
  core::Protegido([this] {
    v_prospecto prospecto;
    prospecto.Trae(iFolio);
    lbl_prospecto.Caption(std::to_string(iFolio) + " - " + prospecto.N_Nombre);
  })();
  Muestra(&frm_refer_prospecto::Muestra_Claves);
  Muestra(&frm_refer_prospecto::Muestra_Notas);
  Muestra(&frm_refer_prospecto::Muestra_Bitacora);
  Muestra(&frm_refer_prospecto::Muestra_Modelos);
}

// The member pointer is called inside the protected lambda, and the trailing () runs it at once.
void frm_refer_prospecto::Muestra(void (frm_refer_prospecto::*lista)()) {
  core::Protegido([this, lista] { (this->*lista)(); })();
}

void frm_refer_prospecto::Muestra_Claves() {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT P.*, C.Razon, C.RFC FROM V_Prospec_Cliente P INNER JOIN A_Client C ON P.CCliente = C.Clave"
      " WHERE FolioProsp = $1 ORDER BY C.Razon",
      {iFolio}, db::CursorType::ForwardOnly);
  // Llena re-dimensions the same array object that the list already holds, so ReBind is what shows
  // the new contents.
  Llena(*claves_, rs, 3, [](db::Resultset& r) {
    return std::vector<vb::Variant>{Texto(r, "CCliente"), Texto(r, "Razon"), Texto(r, "RFC")};
  });
  listClaves.Array(claves_);
  listClaves.ReBind();
}

void frm_refer_prospecto::Muestra_Notas() {
  // Only status 'A' rows are read, so notes marked 'B' by Elimina_Nota drop out; oldest first,
  // with ties broken by ID.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM V_PROSPEC_NOTAS WHERE Folio = $1 AND Status = 'A' ORDER BY Fecha, ID", {iFolio},
      db::CursorType::ForwardOnly);
  Llena(*notas_, rs, 4, [](db::Resultset& r) {
    // The stored letter is upper-cased before the lookup, so "q" also shows "Q-UEJA". The date
    // becomes dd/mm/yyyy text, which Modifica turns back with CDate.
    return std::vector<vb::Variant>{TextoTipo(vb::UCase(Texto(r, "Tipo"))), Texto(r, "Nota"),
                                    vb::Format(r.value("Fecha"), "dd/mm/yyyy"), Texto(r, "ID")};
  });
  gridNotas.Array(notas_);
  gridNotas.ReBind();
}

void frm_refer_prospecto::Muestra_Bitacora() {
  // The log is keyed by the prospect's log key, so folio 42 is looked up as "P00042"; newest
  // first.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM g_bitacorapv WHERE Ccliente = $1 ORDER BY Fecha DESC", {frm_prospec_comunica::ClaveBitacora(iFolio)},
      db::CursorType::ForwardOnly);
  Llena(*bitacora_, rs, 5, [](db::Resultset& r) {
    // The medium is upper-cased; a letter other than S, E, T or O shows an empty cell.
    return std::vector<vb::Variant>{vb::Format(r.value("Fecha"), "dd/mm/yyyy"), Texto(r, "Mensaje"),
                                    TextoMedio(vb::UCase(Texto(r, "Medio"))), Texto(r, "TelMail"),
                                    vb::UCase(Texto(r, "Usuario"))};
  });
  listBitacora.Array(bitacora_);
  listBitacora.ReBind();
}

void frm_refer_prospecto::Muestra_Modelos() {
  // The join yields one row per model of each of the prospect's processes, so a model in two
  // processes appears twice.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT M.* FROM V_ProcesoProspeccion P INNER JOIN V_MODELOSPROSPECCION M ON P.IDPROCESO = M.IDPROCESO"
      " WHERE P.IDProspecto = $1 ORDER BY M.Descripcion",
      {iFolio}, db::CursorType::ForwardOnly);
  Llena(*modelos_, rs, 5, [](db::Resultset& r) {
    // The first cell joins the two parts, so PresNume "1234" and PresAlfa "X" show as "1234-X".
    return std::vector<vb::Variant>{Texto(r, "PresNume") + "-" + Texto(r, "PresAlfa"), Texto(r, "Descripcion"),
                                    Texto(r, "AnioMod"), Texto(r, "Marca"), Texto(r, "DescColor")};
  });
  listUnidades.Array(modelos_);
  listUnidades.ReBind();
}

// ---- The notes.

int frm_refer_prospecto::NotaElegida() const {
  // The bookmark is used directly as the array row. Without one, the first row stands in whenever
  // there are notes.
  const vb::Variant marca = gridNotas.Bookmark();
  if (marca.isNull()) return notas_->Count(1) > 0 ? 0 : -1;
  return vb::CLng(marca);
}

void frm_refer_prospecto::AbrePanel() {
  frm_Nota.Visible(true);
  for (forms::CommandButton* b : {&cmd_Agregar, &cmd_Editar, &cmd_eliminar}) b->Enabled(false);
}

void frm_refer_prospecto::Nueva() {
  idNota_ = 0;
  AbrePanel();
  cmb_TipoNota.ListIndex(-1);
  txt_fecha.Value(Publico::vg_FechaServidor);
  cmb_TipoNota.SetFocus();
}

void frm_refer_prospecto::Modifica() {
  if (notas_->Count(1) == 0) {
    Publico::Aviso("No existe ninguna Nota por Modificar", forms::vbInformation);
    return;
  }
  // Notes exist here, so NotaElegida returns a row, not -1.
  const int fila = NotaElegida();
  // idNota_ is set before the panel opens, so Guarda updates this row instead of inserting one.
  idNota_ = vb::CLng((*notas_)(fila, kID));
  AbrePanel();
  const std::string tipo = (*notas_)(fila, 0).toString();
  for (std::size_t i = 0; i < kTipos.size(); ++i)
    if (!tipo.empty() && tipo.substr(0, 1) == kTipos[i].letra) cmb_TipoNota.ListIndex(static_cast<int>(i));
  txt_Notas.Text((*notas_)(fila, kNota).toString());
  txt_fecha.Value(vb::CDate((*notas_)(fila, kFecha)));
  cmb_TipoNota.SetFocus();
}

// With no notes, the button does nothing and gives no message.
void frm_refer_prospecto::Elimina() {
  if (notas_->Count(1) == 0) return;
  if (Publico::Aviso("Confirma que desea Eliminar la Nota?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) return;
  Elimina_Nota(vb::CLng((*notas_)(NotaElegida(), kID)));
  Muestra(&frm_refer_prospecto::Muestra_Notas);
}

void frm_refer_prospecto::Guarda() {
  // The type is checked before the text; the text is trimmed, so a note of only blanks is
  // rejected.
  if (cmb_TipoNota.ListIndex() < 0) {
    Publico::Aviso("Falta Información...", forms::vbInformation);
    cmb_TipoNota.SetFocus();
    return;
  }
  if (vb::Trim(txt_Notas.Text()).empty()) {
    Publico::Aviso("Falta Información...", forms::vbInformation);
    txt_Notas.SetFocus();
    return;
  }
  if (Publico::Aviso("Están Correctos los Datos?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) return;
  const bool guardada = Guarda_Nota(idNota_);
  // The list is read again even when the write failed.
  Muestra(&frm_refer_prospecto::Muestra_Notas);
  if (guardada) Cancela();  // a note the database refused stays in the panel
}

void frm_refer_prospecto::Cancela() {
  frm_Nota.Visible(false);
  txt_Notas.Text("");
  cmb_TipoNota.ListIndex(-1);
  for (forms::CommandButton* b : {&cmd_Agregar, &cmd_Editar, &cmd_eliminar}) b->Enabled(true);
  cmd_Agregar.SetFocus();
}

bool frm_refer_prospecto::Guarda_Nota(std::int32_t id) {
  forms::Hourglass espera;
  try {
    // ListIndex is at least 0 here, because Guarda rejected -1.
    const std::int32_t dato = cmb_TipoNota.ItemData(cmb_TipoNota.ListIndex());
    // An ItemData outside 1 to 5 stores an empty letter.
    const std::string letra = dato >= 1 && dato <= 5 ? kTipos[static_cast<std::size_t>(dato - 1)].letra : "";
    const std::string nota = Publico::LimpiaCadena(vb::Trim(txt_Notas.Text()));
    const std::string usuario = vb::UCase(Publico::vg_Usuario);
    // The date comes from the login's server date with the time dropped; the date field in the
    // panel is never read for the write.
    const vb::Date fecha = Publico::vg_FechaServidor.dateOnly();
    // An update rewrites UltCambio but not Fecha, so a modified note keeps its first date; an
    // insert uses $2 for both.
    if (id != 0) {
      Publico::vg_Conexion->execute(
          "UPDATE V_PROSPEC_NOTAS SET Usuario = $1, Nota = $2, UltCambio = $3, Tipo = $4 WHERE ID = $5",
          {usuario, nota, fecha, letra, id});
    } else {
      Publico::vg_Conexion->execute(
          "INSERT INTO V_PROSPEC_NOTAS (Folio, Fecha, Usuario, Nota, UltCambio, Tipo, Status)"
          " VALUES ($1, $2, $3, $4, $2, $5, 'A')",
          {iFolio, fecha, usuario, nota, letra});
    }
    return true;
  } catch (const forms::EndOfProcess&) {
    throw;
  } catch (const std::exception& error) {
    // Any other failure is shown and reported as false, which keeps the panel open in Guarda.
    core::MuestraErrorOcurrido(error);
    return false;
  }
}

void frm_refer_prospecto::Elimina_Nota(std::int32_t id) {
  forms::Hourglass espera;
  // The note is only marked 'B', not deleted. A failure is told inside the protected block, and
  // Elimina still re-reads the list.
  core::Protegido([id] {
    Publico::vg_Conexion->execute("UPDATE V_PROSPEC_NOTAS SET STATUS = 'B' WHERE ID = $1", {id});
  })();
}
