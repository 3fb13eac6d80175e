/*
 * Runs three activity-group template windows: a list of templates, a modal editor for one
 * template's header and ordered lines, and a modal line dialog opened from that editor. The list
 * window passes the action and the template key through the editor's public TipoAccion and
 * iIDGRupo fields before showing it, and the editor builds its fields and lines in Form_Load. The
 * line dialog reads and writes the editor's lines array directly through Editor().Lineas(), so
 * every line change lives only in that array until the editor saves. When the editor unloads, it
 * asks the list window, if loaded, to read the templates again.
 */
#include "crm/frm_conf_grupoactividades.h"

#include <string>

#include "core/aviso.h"
#include "core/confi_velquor.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "crm/g_actividad.h"
#include "crm/v_statusproceso.h"
#include "platform/vb/strings.h"

namespace {

// The template list's columns.
enum ColumnaGrupo { kGrupoClave = 0, kGrupoDescripcion, kGrupoStatus };
// The lines array's columns.
enum ColumnaLinea {
  // Columns 0 to 3 are shown and 4 to 6 are bound but hidden. kIDGrupo, column 7, lives only in
  // the array and is never added to the list. kColumnasLinea counts them all: eight.
  kOrden = 0,
  kActividad,
  kStatusProceso,
  kDias,
  kIDDetalle,
  kIDActividad,
  kIDStatusP,
  kIDGrupo,
  kColumnasLinea
};

// The action codes stored in the editor's TipoAccion; they drive its caption, loading and the
// meaning of cmdAccion.
constexpr std::int16_t kNuevo = 1;
constexpr std::int16_t kModifica = 2;
constexpr std::int16_t kElimina = 3;

// Codes below 32 are control keys such as Backspace (8) or Enter (13) and pass unchanged; a typed
// 'a' (97) comes back as 'A' (65).
int Mayuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::UCase(vb::Chr(keyAscii))) : keyAscii; }

// The one editor instance; the line dialog reaches the lines through it rather than keeping a
// copy.
frm_conf_GrupoActividades_Det& Editor() { return forms::instance<frm_conf_GrupoActividades_Det>(); }

}  // namespace

// ---- frm_conf_GrupoActividades -----------------------------------------------------------------

frm_conf_GrupoActividades::frm_conf_GrupoActividades() : Form("frm_conf_GrupoActividades") {
  Caption("Configuración de Grupos de Actividades");
  MDIChild(true);
  KeyPreview(true);
  Width(7800);
  Height(5000);
  grid(1, 1);
  SSPanel1.grid(6, 5).place(0, 0);
  listGrupos.addColumn("Código", kGrupoClave)
      .addColumn("Descripción", kGrupoDescripcion)
      .addColumn("Status", kGrupoStatus)
      .ColumnHeaders(true)
      .place(0, 0, 5, 5);
  cmdAgregar.place(5, 0);
  // Both stay disabled until MuestraLista finds at least one row.
  cmdModificar.Enabled(false).place(5, 1);
  cmdEliminar.Enabled(false).place(5, 2);
  cmdImprimir.place(5, 3);
  cmdSalir.place(5, 4);
  cmdAgregar.TabIndex(0);
  cmdModificar.TabIndex(1);
  cmdEliminar.TabIndex(2);
  cmdImprimir.TabIndex(3);
  cmdSalir.TabIndex(4);

  cmdAgregar.Click = core::Protegido([this] { AbreEditor(kNuevo); });
  cmdModificar.Click = core::Protegido([this] { AbreEditor(kModifica); });
  listGrupos.DblClick = core::Protegido([this] { AbreEditor(kModifica); });
  cmdEliminar.Click = core::Protegido([this] { AbreEditor(kElimina); });
  cmdImprimir.Click = core::Protegido([this] { Imprime(); });
  // Salir calls Unload directly, so it meets the same Form_QueryUnload question as Esc.
  cmdSalir.Click = [this] { Unload(); };
}

void frm_conf_GrupoActividades::Form_Load() {
  Publico::CentraForma(*this);
  // Cleared again in Form_Unload, so the flag is up exactly while this window is loaded.
  Publico::vg_VentanaAbierta = true;
  Publico::vg_ConsultaAbierta = false;
  listGrupos.SplitStyle("Caption");
}

// Activation also happens when the modal editor closes, so the list is read again after every add,
// change or delete.
void frm_conf_GrupoActividades::Form_Activate() { core::Protegido([this] { MuestraLista(); })(); }

void frm_conf_GrupoActividades::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != forms::vbKeyEscape) return;
  // Zeroing the key swallows Esc before the window closes.
  keyCode = 0;
  Unload();
}

void frm_conf_GrupoActividades::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  if (Publico::Aviso("Desea Salir de la Ventana?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) cancel = 1;
}

void frm_conf_GrupoActividades::Form_Unload(int& /*cancel*/) { Publico::vg_VentanaAbierta = false; }

// Dropping the list object makes the next opening create a fresh one in MuestraLista.
void frm_conf_GrupoActividades::Form_Terminate() { grupos_.reset(); }

void frm_conf_GrupoActividades::MuestraLista() {
  if (!grupos_) grupos_ = std::make_unique<V_GrupoActividades>();
  grupos_->lista();
  // The list shows the status in words.
  forms::XArray& grupos = *grupos_->Arreglo();
  // Count(1) is the number of rows. The status column is rewritten in place: "A" becomes ACTIVO,
  // and any other value, empty included, becomes BLOQUEADO.
  for (int r = 0; r < grupos.Count(1); ++r) {
    vb::Variant& status = grupos(r, kGrupoStatus);
    status = vb::Variant(std::string(status.toString() == "A" ? "ACTIVO" : "BLOQUEADO"));
  }
  listGrupos.Array(grupos_->Arreglo());
  listGrupos.ReBind();
  // The buttons are only ever enabled here; an emptied list leaves them on, and AbreEditor's
  // HayGrupos check refuses them then.
  if (HayGrupos()) {
    listGrupos.Row(0);
    cmdModificar.Enabled(true);
    cmdEliminar.Enabled(true);
  }
}

bool frm_conf_GrupoActividades::HayGrupos() const { return grupos_ && grupos_->Arreglo()->Count(1) > 0; }

void frm_conf_GrupoActividades::AbreEditor(std::int16_t accion) {
  std::int16_t grupo = 0;
  if (accion != kNuevo) {
    // Modify and delete need a selected row; a new template keeps key 0.
    if (!HayGrupos() || listGrupos.SelectedItem().isNull()) return;
    grupo = listGrupos.ColumnValue(kGrupoClave).toInteger();
  }
  frm_conf_GrupoActividades_Det& editor = Editor();
  // Both fields must be set before Show, because the editor reads them in its Form_Load. Show
  // blocks here until the editor closes.
  editor.TipoAccion = accion;
  editor.iIDGRupo = grupo;
  editor.Show(forms::vbModal);
}

void frm_conf_GrupoActividades::Imprime() {
  if (!HayGrupos()) return;
  Rep.WindowShowPrintSetupBtn(true)
      .WindowTitle("Configuración de Grupo de Actividades")
      .ReportFileName(ConfiVelquor::vg_RutaReportes + "\\Configuracion de Actividades.rpt")
      .Destination(report::ToWindow);
  Rep.Action(1);
}

// ---- frm_conf_GrupoActividades_Det -------------------------------------------------------------

frm_conf_GrupoActividades_Det::frm_conf_GrupoActividades_Det() : Form("frm_conf_GrupoActividades_Det") {
  Caption("Detalles de Grupo de Actividades");
  KeyPreview(true);
  Width(8400);
  Height(5600);
  grid(1, 1);
  SSPanel1.grid(8, 4).place(0, 0);
  lbl_Accion.Alignment(forms::vbCenter).place(0, 0, 1, 4);
  lbl_Accion.FontBold(true);
  tabDetalles.grid(1, 1).place(1, 0, 6, 4);

  frm_Generales.grid(4, 4).place(0, 0);
  lbl_Grupo.add(0, frm_Generales, "Descripción").place(0, 0);
  txt_Grupo.add(0, frm_Generales).MaxLength(50).place(0, 1, 1, 3);
  lbl_Grupo.add(1, frm_Generales, "Notas").place(1, 0);
  txt_Grupo.add(1, frm_Generales).MaxLength(100).place(1, 1, 1, 3);
  chkStatus.ToolTipText("Status del Registro").Value(forms::vbChecked).place(2, 1);

  frm_Detalles.grid(5, 5).place(0, 0);
  listActividades.addColumn("Orden", kOrden)
      .addColumn("Actividad", kActividad)
      .addColumn("Status Proceso", kStatusProceso)
      .addColumn("Días", kDias)
      .addColumn("IDDetalle", kIDDetalle)
      .addColumn("IDActividad", kIDActividad)
      .addColumn("IDStatusP", kIDStatusP)
      .ColumnHeaders(true)
      .place(0, 0, 5, 4);
  // The keys serve the program, not the person.
  for (int c = kIDDetalle; c <= kIDStatusP; ++c) listActividades.ColumnVisible(c, false);
  cmdAgregar.ToolTipText("Agrega una Nueva Actividad a la Lista").place(0, 4);
  cmdInsertar.ToolTipText("Inserta una Nueva Actividad a la Lista").place(1, 4);
  cmdModificar.ToolTipText("Modificar Actividad Seleccionada").place(2, 4);
  cmdEliminar.ToolTipText("Elimina la Actividad Seleccionada de la Lista").place(3, 4);

  cmdAccion.place(7, 2);
  cmdCancelar.place(7, 3);

  // Every letter typed in either box becomes upper case.
  txt_Grupo.KeyPress = [](int /*index*/, int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  txt_Grupo.GotFocus = [this](int index) {
    Vizavaz_var::SeleccionaTexto(txt_Grupo[index]);
    // Focusing the description from elsewhere brings its tab forward, so the validation focus in
    // ValidaDatos lands on a visible box.
    if (index == 0 && tabDetalles.Tab() != 0) tabDetalles.Tab(0);
  };
  listActividades.GotFocus = [this] {
    if (tabDetalles.Tab() != 1) tabDetalles.Tab(1);
  };
  cmdAgregar.Click = core::Protegido([this] { AbreLinea(1); });
  cmdInsertar.Click = core::Protegido([this] {
    // Insert and modify work on the list's current row, so both need one.
    if (HayLineaActual()) AbreLinea(2);
  });
  cmdModificar.Click = core::Protegido([this] {
    if (HayLineaActual()) AbreLinea(3);
  });
  listActividades.DblClick = core::Protegido([this] {
    // In delete mode a double click changes nothing.
    if (HayLineaActual() && TipoAccion != kElimina) AbreLinea(3);
  });
  cmdEliminar.Click = core::Protegido([this] { EliminaLinea(); });
  cmdAccion.Click = core::Protegido([this] { Accion(); });
  cmdCancelar.Click = [this] { Unload(); };
}

forms::XArray& frm_conf_GrupoActividades_Det::Lineas() {
  // Creates the template and its detail object on first use, so callers never find either missing.
  if (!oGrupo) oGrupo = std::make_shared<V_GrupoActividades>();
  if (!oGrupo->oGrupoActDet) oGrupo->oGrupoActDet = std::make_shared<V_GrupoActividades_Det>();
  forms::XArray& lineas = *oGrupo->oGrupoActDet->Arreglo();
  // ReDim(0, -1, …) leaves zero rows of eight columns. An array of any other width loses all its
  // rows here; a correct width keeps its rows.
  if (lineas.Count(2) != kColumnasLinea) lineas.ReDim(0, -1, 0, kColumnasLinea - 1);
  return lineas;
}

void frm_conf_GrupoActividades_Det::Form_Load() {
  listActividades.SplitStyle("Caption");
  // Reset on each load, so only a successful save or delete closes without the question.
  bConfirmaSalida_ = true;
  tabDetalles.Tab(0);
  core::Protegido([this] { PreparaAccion(); })();
}

void frm_conf_GrupoActividades_Det::PreparaAccion() {
  if (!oGrupo) oGrupo = std::make_shared<V_GrupoActividades>();
  // Each opening starts from an empty template: a load that finds nothing shows nothing and
  // saves no line of the template shown before.
  oGrupo->IDGrupo = 0;
  oGrupo->Descripcion.clear();
  oGrupo->Notas.clear();
  oGrupo->Status.clear();
  // Empties the lines and clears the changed flag, so an untouched template's lines are not
  // replaced on save.
  Lineas().ReDim(0, -1, 0, kColumnasLinea - 1);
  InsertaDetalles = false;
  listActividades.Array(oGrupo->oGrupoActDet->Arreglo());
  listActividades.ReBind();
  txt_Grupo[0].Text("");
  txt_Grupo[1].Text("");
  chkStatus.Value(forms::vbChecked);
  frm_Generales.Enabled(true);
  frm_Detalles.Enabled(true);
  cmdAccion.Caption("Guardar");
  // New leaves the empty fields as they are; modify and delete load the template from iIDGRupo,
  // and delete then locks both tabs.
  switch (TipoAccion) {
    case kNuevo:
      lbl_Accion.Caption("ALTA DE GRUPO DE ACTIVIDADES");
      break;
    case kModifica:
      lbl_Accion.Caption("ACTUALIZACION DE GRUPO DE ACTIVIDADES");
      CargaGrupo();
      break;
    case kElimina:
      lbl_Accion.Caption("ELIMINACION DE GRUPO DE ACTIVIDADES");
      CargaGrupo();
      cmdAccion.Caption("Eliminar");
      frm_Generales.Enabled(false);
      frm_Detalles.Enabled(false);
      break;
    default:
      break;
  }
}

void frm_conf_GrupoActividades_Det::CargaGrupo() {
  // When the template is not found, the blank fields and empty lines set by PreparaAccion stay on
  // screen.
  if (!oGrupo->TraeGrupo(iIDGRupo)) return;
  txt_Grupo[0].Text(oGrupo->Descripcion);
  txt_Grupo[1].Text(oGrupo->Notas);
  chkStatus.Value(oGrupo->Status == "A" ? forms::vbChecked : forms::vbUnchecked);
  // TraeGrupo gave the template lines of its own.
  Lineas();
  // Rebinding is needed because the list must point at the array TraeGrupo supplied.
  listActividades.Array(oGrupo->oGrupoActDet->Arreglo());
  listActividades.ReBind();
}

void frm_conf_GrupoActividades_Det::Form_Activate() {
  // Returning from the line dialog activates this window again; with the lines tab showing and
  // rows present, the list is redrawn with row 0 current.
  if (tabDetalles.Tab() != 1 || Lineas().Count(1) == 0) return;
  listActividades.Array(oGrupo->oGrupoActDet->Arreglo());
  listActividades.Refresh();
  listActividades.Row(0);
  // In delete mode the frame is disabled, and focus is left where it is.
  if (frm_Detalles.Enabled()) listActividades.SetFocus();
}

void frm_conf_GrupoActividades_Det::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  if (!bConfirmaSalida_) return;
  if (Publico::Aviso("Desea Salir de la Ventana?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) cancel = 1;
}

void frm_conf_GrupoActividades_Det::Form_Unload(int& /*cancel*/) {
  // Runs on save, delete and cancel alike, so the list window always shows the database as it
  // stands.
  if (forms::isLoaded<frm_conf_GrupoActividades>())
    core::Protegido([] { forms::instance<frm_conf_GrupoActividades>().MuestraLista(); })();
}

void frm_conf_GrupoActividades_Det::Form_Terminate() { oGrupo.reset(); }

bool frm_conf_GrupoActividades_Det::HayLineaActual() const {
  return oGrupo && oGrupo->oGrupoActDet && oGrupo->oGrupoActDet->Arreglo()->Count(1) > 0 &&
         !listActividades.SelectedItem().isNull();
}

void frm_conf_GrupoActividades_Det::AbreLinea(std::uint8_t tipo) {
  frm_Config_Actividad& linea = forms::instance<frm_Config_Actividad>();
  linea.TipoAccion = tipo;
  // Add appends at the end and needs no row; insert and change work on the list's current row.
  if (tipo != 1) linea.iIndex = static_cast<std::int16_t>(listActividades.Row());
  linea.Show(forms::vbModal);
}

void frm_conf_GrupoActividades_Det::EliminaLinea() {
  forms::XArray& lineas = Lineas();
  if (lineas.Count(1) == 0) {
    Publico::Aviso("No Existen Actividades por eliminar", forms::vbInformation);
    return;
  }
  if (listActividades.SelectedItem().isNull()) return;
  if (Publico::Aviso("Confirma eliminar la Actividad?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) {
    // On No the selection goes back to row 0.
    listActividades.Row(0);
    listActividades.SetFocus();
    return;
  }
  // Removes the current row along dimension 1. Renumbering then closes the gap: orders 1, 2, 3
  // with row 1 deleted become 1, 2.
  lineas.Delete(1, listActividades.Row());
  RenumeraActividades();
  InsertaDetalles = true;
  if (lineas.Count(1) == 0) {
    // With no rows left the list has nothing to focus, so the delete button takes the focus.
    cmdEliminar.SetFocus();
  } else {
    listActividades.Row(0);
    listActividades.SetFocus();
  }
}

void frm_conf_GrupoActividades_Det::RenumeraActividades() {
  forms::XArray& lineas = Lineas();
  // Orders follow the row position: row 0 gets 1, row 4 gets 5.
  for (int r = 0; r < lineas.Count(1); ++r) lineas(r, kOrden) = vb::Variant(r + 1);
  listActividades.Array(oGrupo->oGrupoActDet->Arreglo());
  listActividades.ReBind();
}

void frm_conf_GrupoActividades_Det::Accion() {
  if (TipoAccion == kElimina) {
    if (Publico::Aviso("Confirma que desea Eliminar el registro?", forms::vbYesNo | forms::vbQuestion) ==
        forms::vbNo)
      return;
    bool eliminado = false;
    {
      // The hourglass lasts only for this scope, so it is gone before any message appears.
      forms::Hourglass reloj;
      eliminado = oGrupo->elimina(iIDGRupo);
    }
    // On a failed delete the window stays open as it was.
    if (!eliminado) return;
    Publico::Aviso("El Registro se Eliminó Satisfactoriamente...", forms::vbInformation);
    // Clearing the flag lets Unload close without asking.
    bConfirmaSalida_ = false;
    Unload();
    return;
  }
  if (!ValidaDatos()) return;
  if (Publico::Aviso("Están Correctos los Datos?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) return;
  bool guardado = false;
  {
    forms::Hourglass reloj;
    AsignaDatos();
    // Lines are replaced only when InsertaDetalles is set by an add, insert, change or delete.
    guardado = oGrupo->Guarda(InsertaDetalles);
  }
  if (!guardado) return;
  Publico::Aviso("Datos Almacenados Correctamente!", forms::vbInformation);
  bConfirmaSalida_ = false;
  Unload();
}

bool frm_conf_GrupoActividades_Det::ValidaDatos() {
  // A description of spaces alone counts as missing.
  if (vb::Trim(txt_Grupo[0].Text()).empty()) {
    Publico::Aviso("Falta Información...", forms::vbInformation);
    tabDetalles.Tab(0);
    txt_Grupo[0].SetFocus();
    return false;
  }
  if (Lineas().Count(1) == 0) {
    Publico::Aviso("Debe configurar por lo menos una Actividad...", forms::vbExclamation);
    tabDetalles.Tab(1);
    cmdAgregar.SetFocus();
    return false;
  }
  return true;
}

void frm_conf_GrupoActividades_Det::AsignaDatos() {
  // A new template goes out with key 0; a changed one keeps the key it was opened with.
  oGrupo->IDGrupo = TipoAccion == kNuevo ? std::int16_t{0} : iIDGRupo;
  oGrupo->Descripcion = vb::Trim(Publico::LimpiaCadena(txt_Grupo[0].Text()));
  oGrupo->Notas = vb::Trim(Publico::LimpiaCadena(txt_Grupo[1].Text()));
  // Checked becomes "A" and unchecked "B", matching the status letters the list window shows in
  // words.
  oGrupo->Status = chkStatus.Value() == forms::vbChecked ? "A" : "B";
}

// ---- frm_Config_Actividad ----------------------------------------------------------------------

frm_Config_Actividad::frm_Config_Actividad() : Form("frm_Config_Actividad") {
  Caption("Configuración de Actividad");
  KeyPreview(true);
  Width(6000);
  Height(2800);
  grid(2, 4);
  frm_confAct.grid(3, 4).place(0, 0, 1, 4);
  lblActividad.place(0, 0);
  cmb_Actividad
      .ToolTipText("Introduzca el criterio de Búsqueda y presione ENTER (* - Muestra Todas las Actividades)")
      .place(0, 1, 1, 3);
  lblStatusP.place(1, 0);
  cmb_StatusP.place(1, 1, 1, 3);
  lblTiempo.place(2, 0);
  // Days are limited to 0 through 99.
  txt_Tiempo.MinValue(0).MaxValue(99).Format("##;##").place(2, 1);
  cmdAceptar.place(1, 2);
  cmdCancelar.place(1, 3);

  cmb_Actividad.KeyPress = [this](int& keyAscii) {
    // Enter is consumed and starts the search instead of reaching the combo.
    if (keyAscii != forms::vbKeyReturn) return;
    keyAscii = 0;
    core::Protegido([this] { Busca(); })();
  };
  cmdAceptar.Click = core::Protegido([this] { Aceptar(); });
  cmdCancelar.Click = [this] { Unload(); };
}

void frm_Config_Actividad::Form_Load() {
  Publico::CentraForma(*this);
  // The single instance is reused, so each opening clears the activity and days before anything is
  // loaded.
  cmb_Actividad.Clear();
  cmb_Actividad.Text("");
  txt_Tiempo.Value(vb::Variant(0));
  core::Protegido([this] {
    LlenaStatus();
    // Only a change (3) shows an existing line; add and insert start blank.
    if (TipoAccion == 3) MuestraActividad();
  })();
}

void frm_Config_Actividad::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != forms::vbKeyEscape) return;
  keyCode = 0;
  Unload();
}

void frm_Config_Actividad::LlenaStatus() {
  cmb_StatusP.Clear();
  V_StatusProceso status;
  db::Resultset rs = status.lista("Descripcion");
  while (!rs.eof()) {
    cmb_StatusP.AddItem(Publico::ValidaNulo(rs.value("Descripcion")));
    // Each status keeps its IDStatusP as ItemData, which MuestraActividad matches and Aceptar
    // stores in the line.
    cmb_StatusP.ItemData(cmb_StatusP.NewIndex(), rs.value("IDStatusP").toLong());
    rs.moveNext();
  }
  rs.close();
  // The first status is preselected, so a status is chosen whenever the list is not empty.
  if (cmb_StatusP.ListCount() > 0) cmb_StatusP.ListIndex(0);
}

void frm_Config_Actividad::MuestraActividad() {
  const forms::XArray& lineas = Editor().Lineas();
  // An index outside the lines leaves the dialog blank.
  if (iIndex < 0 || iIndex >= lineas.Count(1)) return;
  cmb_Actividad.Clear();
  // The combo holds only the line's own activity, already selected, so Aceptar works without a new
  // search.
  cmb_Actividad.AddItem(lineas(iIndex, kActividad).toString());
  cmb_Actividad.ItemData(cmb_Actividad.NewIndex(), lineas(iIndex, kIDActividad).toLong());
  cmb_Actividad.ListIndex(0);
  // When no status matches, the first one chosen by LlenaStatus stays.
  const std::int32_t status = lineas(iIndex, kIDStatusP).toLong();
  for (int i = 0; i < cmb_StatusP.ListCount(); ++i) {
    if (cmb_StatusP.ItemData(i) == status) {
      cmb_StatusP.ListIndex(i);
      break;
    }
  }
  txt_Tiempo.Value(lineas(iIndex, kDias));
}

void frm_Config_Actividad::Busca() {
  // The criterion is trimmed and upper-cased; an empty one searches nothing.
  const std::string criterio = vb::Trim(vb::UCase(cmb_Actividad.Text()));
  if (criterio.empty()) return;
  if (!BuscaActividades(criterio)) {
    Publico::Aviso("No existen Actividades con esta Descripción", forms::vbInformation);
    cmb_Actividad.SetFocus();
  }
}

bool frm_Config_Actividad::BuscaActividades(const std::string& criterio) {
  G_Actividad actividades;
  // The combo is cleared before the query, so a search that finds nothing leaves it empty, and
  // Aceptar then refuses.
  cmb_Actividad.Clear();
  db::Resultset rs = actividades.ListaXDescripcion(criterio);
  bool hay = false;
  while (!rs.eof()) {
    cmb_Actividad.AddItem(Publico::ValidaNulo(rs.value("Descripcion")));
    cmb_Actividad.ItemData(cmb_Actividad.NewIndex(), rs.value("IDActividad").toLong());
    hay = true;
    rs.moveNext();
  }
  rs.close();
  if (hay) cmb_Actividad.ListIndex(0);
  return hay;
}

void frm_Config_Actividad::Aceptar() {
  // Typed text alone is not enough; a listed activity must be selected.
  if (cmb_Actividad.ListIndex() < 0) {
    Publico::Aviso("Seleccione la Actividad", forms::vbInformation);
    cmb_Actividad.SetFocus();
    return;
  }
  frm_conf_GrupoActividades_Det& editor = Editor();
  forms::XArray& lineas = editor.Lineas();
  int r = 0;
  switch (TipoAccion) {
    case 1: {
      const int filas = lineas.Count(1);
      // Appends after the last row, one past its order: with orders 1, 2, 3 the new row 3 gets 4.
      // An empty array gets order 1.
      const double orden = filas == 0 ? 1 : vb::Val(lineas(filas - 1, kOrden).toString()) + 1;
      r = filas;
      lineas.Insert(1, r);
      lineas(r, kOrden) = vb::Variant(static_cast<std::int32_t>(orden));
      break;
    }
    case 2:
      // Inserts at iIndex and renumbers everything: inserting at row 1 of three puts the new line
      // second, and the orders run 1 to 4.
      r = iIndex;
      if (lineas.Count(1) > 0) {
        lineas.Insert(1, r);
        for (int i = 0; i < lineas.Count(1); ++i) lineas(i, kOrden) = vb::Variant(i + 1);
      } else {
        r = 0;
        lineas.Insert(1, 0);
        lineas(0, kOrden) = vb::Variant(1);
      }
      break;
    default:
      // A change overwrites row iIndex in place.
      r = iIndex;
      break;
  }
  lineas(r, kActividad) = vb::Variant(cmb_Actividad.List(cmb_Actividad.ListIndex()));
  lineas(r, kStatusProceso) =
      vb::Variant(cmb_StatusP.ListIndex() >= 0 ? cmb_StatusP.List(cmb_StatusP.ListIndex()) : std::string());
  // An emptied days box hands over 0.
  lineas(r, kDias) = vb::Variant(txt_Tiempo.ValueIsNull() ? std::int32_t{0} : txt_Tiempo.Value().toLong());
  // Every accepted line leaves with IDDetalle and IDGrupo set to 0.
  lineas(r, kIDDetalle) = vb::Variant(0);
  lineas(r, kIDActividad) = vb::Variant(cmb_Actividad.ItemData(cmb_Actividad.ListIndex()));
  lineas(r, kIDStatusP) =
      vb::Variant(cmb_StatusP.ListIndex() >= 0 ? cmb_StatusP.ItemData(cmb_StatusP.ListIndex()) : std::int32_t{0});
  lineas(r, kIDGrupo) = vb::Variant(0);
  // Marks the lines as changed, so the editor's save replaces them.
  editor.InsertaDetalles = true;
  editor.listActividades.Refresh();
  editor.listActividades.ReBind();
  Unload();
}
