/*
 * Runs the editor of one sales process from layout to save. The constructor places the controls
 * and wires every event, mostly through core::Protegido. Form_Load resets the window's state,
 * fills the three lists and then shows either the stored process or a new one dated by the server.
 * Each version item carries its keys as text: Item writes them and LeeVersion reads them back, and
 * leaving the version list applies them through Valida_Presentacion or OfreceColores. The agenda
 * lives in oAgenda's array, which the grid, this window and the activity window all share; Guarda
 * checks the fields, and Guarda_Proceso writes everything in one transaction.
 */
#include "prospects/frm_procesos_prospeccion.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "catalogs/v_modelo.h"
#include "catalogs/v_presen.h"
#include "core/aviso.h"
#include "core/escritura.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "crm/v_grupoactividades.h"
#include "crm/v_nivelinfluencia.h"
#include "crm/v_statusproceso.h"
#include "platform/forms/accessible.h"
#include "platform/vb/strings.h"
#include "prospects/frm_actividades_proceso.h"
#include "prospects/frm_alta_prospecto.h"

namespace {

// The item of the used car in the version list, and its ItemData.
constexpr const char* kSeminuevo = "AUTO SEMINUEVO";
// Only the used-car item carries 1 and every version item carries 0, so code tells the used car by
// ItemData rather than by its position.
constexpr std::int32_t kDatoSeminuevo = 1;

// What stands between a version's description and its keys in its item.
const std::string& Separador() {
  // Built once on first use: 80 blanks and "/ ", 82 characters in all. Item and LeeVersion both
  // call this, so what one writes the other can always find.
  static const std::string separador = std::string(80, ' ') + "/ ";
  return separador;
}

// A version as its item carries it.
struct Version {
  std::string descripcion;
  std::int16_t presNume = 0;
  std::string presenta;
  std::string presAlfa;
};

std::string Item(const std::string& descripcion, std::int16_t presNume, const std::string& presenta,
                 const std::string& presAlfa) {
  char numero[8];
  // Pads the model number to two digits: 5 becomes "05". LeeVersion reads exactly these two
  // characters back.
  std::snprintf(numero, sizeof numero, "%02d", static_cast<int>(presNume));
  // With description "SEDAN", number 5, code "A" and model code "XYZ", the item is "SEDAN", the
  // 82-character separator, then "05AXYZ".
  return descripcion + Separador() + numero + presenta + presAlfa;
}

// The keys are read after the 80 blanks and "/ ", so a description holding "/" reads whole.
std::optional<Version> LeeVersion(const std::string& item) {
  // Returns nothing for an item without the separator, such as "AUTO SEMINUEVO".
  const std::size_t p = item.find(Separador());
  if (p == std::string::npos) return std::nullopt;
  const std::string llaves = item.substr(p + Separador().size());
  Version v;
  v.descripcion = vb::Trim(item.substr(0, p));
  // Tracing "05AXYZ": the first two characters give 5, the third gives "A", and the rest, trimmed,
  // gives "XYZ". Keys shorter than that leave the missing parts empty.
  v.presNume = static_cast<std::int16_t>(vb::Val(llaves.substr(0, 2)));
  v.presenta = llaves.size() > 2 ? llaves.substr(2, 1) : "";
  v.presAlfa = llaves.size() > 3 ? vb::Trim(llaves.substr(3)) : "";
  return v;
}

// Selects the first item whose ItemData is `clave`; with none the choice stays.
void Selecciona_Elemento(forms::ComboBox& lista, std::int32_t clave) {
  // A linear search that stops at the first match. A key that no item carries leaves the current
  // selection as it was.
  for (int i = 0; i < lista.ListCount(); ++i) {
    if (lista.ItemData(i) == clave) {
      lista.ListIndex(i);
      return;
    }
  }
}

std::int32_t Elegido(const forms::ComboBox& lista) {
  // Yields 0 when nothing is chosen, so callers that need a real key check ListIndex first, as
  // Guarda does.
  return lista.ListIndex() < 0 ? 0 : lista.ItemData(lista.ListIndex());
}

// Codes below 32, such as backspace (8) and enter (13), pass through unchanged; every other key is
// turned to its upper case.
int Mayuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::UCase(vb::Chr(keyAscii))) : keyAscii; }

// The colour array with no rows and its five columns.
std::shared_ptr<forms::XArray> SinColores() { return std::make_shared<forms::XArray>(0, -1, 0, 4); }

}  // namespace

frm_Procesos_Prospeccion::frm_Procesos_Prospeccion() : Form("frm_Procesos_Prospeccion") {
  Caption("Procesos de Prospección");
  Width(9600);
  Height(7800);
  // The form is a grid of 14 rows by 6 columns; each place call below puts a control at a row and
  // column, and two more numbers give the span.
  grid(14, 6);

  lbl_Etiqueta_Prospecto.place(0, 0);
  lbl_prospecto.place(0, 1, 1, 5);
  lbl_Etiqueta_Inicio.place(1, 0);
  lbl_Inicio.place(1, 1);
  lbl_Etiqueta_Status.place(1, 3);
  lbl_StatusP.place(1, 4, 1, 2);
  lbl_Etiqueta_Nivel.place(2, 0);
  cmb_NivelInfluencia.place(2, 1, 1, 2);
  lbl_Etiqueta_Grupo.place(2, 3);
  cmb_Grupo.place(2, 4);
  cmd_GeneraActividades.ToolTipText("Genera Actividades").place(2, 5);
  lbl_Etiqueta_Comentarios.place(3, 0);
  // Element 0 is the multi-line comment box. Elements 1 and 2 are created inside frm_Seminuevo
  // below, so they are enabled and disabled along with the frame.
  txt_Proceso.add(0, this).MaxLength(200).MultiLine(true).place(3, 1, 2, 5);
  // A version's item is long (its keys sit beyond 80 blanks): the list has a row of its own.
  lbl_Etiqueta_Presentacion.place(5, 0);
  cmb_Presentacion.place(5, 1, 1, 5);
  lbl_Etiqueta_Color.place(7, 0);
  cmb_Color.addColumn("COLOR").addColumn("NUMMOD").addColumn("CVEMOD").addColumn("TIPO").addColumn("CLAVE");
  cmb_Color.ListField(0);
  cmb_Color.place(7, 1, 1, 2);
  // The used car's colour, typed, in the list's place: the label in front names the list.
  txt_Proceso.add(3, this).MaxLength(20).Visible(false).place(7, 1, 1, 2);
  forms::AccessibleName(txt_Proceso[3], "Color del Seminuevo");

  // The used-car frame starts disabled and gets its own one-row grid; the controls placed after it
  // use that grid. Form_Load then enables it, through Valida_Presentacion, while the used-car item
  // is selected.
  frm_Seminuevo.Enabled(false).grid(1, 6).place(6, 0, 1, 6);
  lbl_Etiqueta_Descripcion.place(0, 0);
  txt_Proceso.add(1, frm_Seminuevo).MaxLength(50).place(0, 1);
  lbl_Etiqueta_Anio.place(0, 2);
  txt_Anio.place(0, 3);
  lbl_Etiqueta_Marca.place(0, 4);
  txt_Proceso.add(2, frm_Seminuevo).MaxLength(20).place(0, 5);

  lbl_Etiqueta_Actividades.place(8, 0, 1, 5);
  listActividades.addColumn("Orden")
      .addColumn("Inicio")
      .addColumn("Actividad")
      .addColumn("Término")
      .addColumn("Status")
      .addColumn("Comentarios")
      .addColumn("IDAgenda")
      .addColumn("IDActividad")
      .addColumn("IDProceso")
      .addColumn("Tipo")
      .ColumnHeaders(true)
      .place(9, 0, 4, 5);
  // Columns 6 to 8 hold ids that the activity window and the save need but the person does not
  // see; Tipo (9) stays visible.
  listActividades.ColumnVisible(6, false).ColumnVisible(7, false).ColumnVisible(8, false);
  cmd_Agregar.ToolTipText("Agregar Actividad a la Lista").place(9, 5);
  cmd_Insertar.ToolTipText("Inserta Actividad a la Lista").place(10, 5);
  cmd_Modificar.ToolTipText("Modifica la Actividad Seleccionada").place(11, 5);
  cmd_eliminar.ToolTipText("Elimina Actividad de la Lista").place(12, 5);
  cmdGuardar.place(13, 4);
  cmdCancelar.Cancel(true).place(13, 5);

  // Each label just before its field, so the field is known by it.
  int orden = 0;
  // The list's order becomes the tab order, counting up from 0.
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &lbl_Etiqueta_Nivel, &cmb_NivelInfluencia, &lbl_Etiqueta_Comentarios, &txt_Proceso[0],
           &lbl_Etiqueta_Presentacion, &cmb_Presentacion, &frm_Seminuevo, &lbl_Etiqueta_Descripcion, &txt_Proceso[1],
           &lbl_Etiqueta_Anio, &txt_Anio, &lbl_Etiqueta_Marca, &txt_Proceso[2], &lbl_Etiqueta_Color, &cmb_Color,
           &txt_Proceso[3], &lbl_Etiqueta_Grupo, &cmb_Grupo, &cmd_GeneraActividades, &lbl_Etiqueta_Actividades,
           &listActividades, &cmd_Agregar, &cmd_Insertar, &cmd_Modificar, &cmd_eliminar, &cmdGuardar, &cmdCancelar})
    c->TabIndex(orden++);

  // Applies to every element of txt_Proceso, including the used car's typed colour.
  txt_Proceso.KeyPress = [](int /*index*/, int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  txt_Proceso.GotFocus = core::Protegido([this](int index) { Vizavaz_var::SeleccionaTexto(txt_Proceso[index]); });
  // Leaving the version list applies the item the person chose there; without a choice the model
  // shown stays. The focus always goes on.
  cmb_Presentacion.Click = [this] { EligioVersion = true; };
  cmb_Presentacion.Validate = core::Protegido([this](bool& /*cancel*/) {
    // std::exchange reads the flag and clears it in one step, so the next time the list is left
    // without a click the code goes to OfreceColores.
    if (std::exchange(EligioVersion, false)) {
      Valida_Presentacion();
    } else {
      OfreceColores();
    }
  });
  cmd_GeneraActividades.Click = core::Protegido([this] { GeneraActividades(); });
  // Action 1 adds a row, 2 inserts one at the selected row, and Modifica uses 3.
  cmd_Agregar.Click = core::Protegido([this] { AbreActividad(1); });
  cmd_Insertar.Click = core::Protegido([this] { AbreActividad(2); });
  cmd_Modificar.Click = core::Protegido([this] { Modifica(); });
  listActividades.DblClick = core::Protegido([this] { Modifica(); });
  cmd_eliminar.Click = core::Protegido([this] { Elimina(); });
  cmdGuardar.Click = core::Protegido([this] { Guarda(); });
  // Unload raises Form_QueryUnload, which asks for confirmation while ConfirmaSalida is true.
  cmdCancelar.Click = core::Protegido([this] { Unload(); });
}

// ---- The load.

void frm_Procesos_Prospeccion::Form_Load() {
  forms::Hourglass espera;
  // Every piece of state is reset here, so nothing from an earlier load of this window survives
  // into the new one.
  ModificoDetalles = false;
  ConfirmaSalida = true;
  iPresNume = 0;
  sPresAlfa.clear();
  sPresenta.clear();
  oProceso = V_ProcesoProspeccion();
  oColores = v_colore();
  oAgenda = std::make_shared<V_Agenda>();
  // An empty agenda with rows 0 to -1 and the ten columns listed in the header. Filas counts 0 for
  // it until rows are generated, added or loaded.
  oAgenda->Arreglo()->ReDim(0, -1, 0, 9);
  cmb_Color.Array(SinColores());
  // Each step on its own: one that fails is told and the window still opens.
  auto paso = [](auto accion) { core::Protegido(std::move(accion))(); };
  paso([this] { Llena_Presentaciones(); });
  paso([this] { Llena_NivelInfluencia(); });
  paso([this] { Llena_Grupos(); });
  // The first item ("AUTO SEMINUEVO") applies until a stored model or the person chooses another.
  paso([this] {
    // The load selected item 0 (the used car), so this enables the used-car frame. Muestra_Proceso
    // can replace that with a stored model afterwards.
    if (cmb_Presentacion.ListCount() > 0) Valida_Presentacion();
  });
  // A non-zero iIDProceso means editing: the stored process supplies the start date, the status
  // and the agenda. Otherwise the server date is the start and status 1 is shown, the same status
  // Guarda_Proceso saves.
  if (iIDProceso != 0) {
    paso([this] { Muestra_Proceso(); });
  } else {
    lbl_Inicio.Caption(vb::Format(Publico::vg_FechaServidor, "dd/mm/yyyy"));
    Muestra_Lista();
    paso([this] { Muestra_Status(1); });
  }
  EligioVersion = false;  // what the load selected is no choice of the person's
}

void frm_Procesos_Prospeccion::Llena_Presentaciones() {
  cmb_Presentacion.Clear();
  v_presen versiones;
  db::Resultset rs = versiones.ListaporDescrip("");
  // With no versions the list stays fully empty, without "AUTO SEMINUEVO" either, and Guarda then
  // refuses for lack of a version.
  if (rs.bof() && rs.eof()) return;
  cmb_Presentacion.AddItem(kSeminuevo);
  cmb_Presentacion.ItemData(cmb_Presentacion.NewIndex(), kDatoSeminuevo);
  while (!rs.eof()) {
    cmb_Presentacion.AddItem(Item(Publico::ValidaNulo(rs.value("descrip")),
                                  static_cast<std::int16_t>(rs.value("clave_num").toInteger()),
                                  Publico::ValidaNulo(rs.value("present")), Publico::ValidaNulo(rs.value("clave_alf"))));
    cmb_Presentacion.ItemData(cmb_Presentacion.NewIndex(), 0);
    rs.moveNext();
  }
  // Selects the used-car item; Form_Load then applies it through Valida_Presentacion.
  cmb_Presentacion.ListIndex(0);
}

void frm_Procesos_Prospeccion::Llena_NivelInfluencia() {
  V_NivelInfluencia niveles;
  db::Resultset rs = niveles.ListaActivos("Descripcion");
  // Each item's ItemData gets the key column, which is what Selecciona_Elemento and Elegido read.
  core::LlenaLista(cmb_NivelInfluencia, rs, {"Descripcion", db::NullAsEmpty}, "IDNivel");
  if (cmb_NivelInfluencia.ListCount() > 0) cmb_NivelInfluencia.ListIndex(0);
}

void frm_Procesos_Prospeccion::Llena_Grupos() {
  V_GrupoActividades grupos;
  db::Resultset rs = grupos.ListaActivos("Descripcion");
  core::LlenaLista(cmb_Grupo, rs, {"Descripcion", db::NullAsEmpty}, "IDGrupo");
  if (cmb_Grupo.ListCount() > 0) cmb_Grupo.ListIndex(0);
}

void frm_Procesos_Prospeccion::Muestra_Status(std::int16_t status) {
  V_StatusProceso estado;
  // When the status cannot be read, the label keeps whatever it showed.
  if (estado.Trae(status)) lbl_StatusP.Caption(estado.Descripcion);
}

void frm_Procesos_Prospeccion::Muestra_Proceso() {
  if (!oProceso.Trae(iIDProceso)) {
    // Gone since the list was shown: nothing to show and nothing to save.
    cmdGuardar.Enabled(false);
    Muestra_Lista();
    return;
  }
  lbl_Inicio.Caption(vb::Format(oProceso.FechaIni, "dd/mm/yyyy"));
  txt_Proceso[0].Text(oProceso.Comentarios);
  lbl_StatusP.Caption(oProceso.oStatusProceso.Descripcion);
  Selecciona_Elemento(cmb_NivelInfluencia, oProceso.IDNivel);
  Selecciona_Elemento(cmb_Grupo, oProceso.IDGrupo);

  V_ModelosProspeccion modelo;
  // Reads the process's model of status "S", the status Guarda_Proceso always saves. With none
  // found, the used-car defaults from the load stay.
  if (modelo.TraeXProceso(iIDProceso, "S")) {
    // Must run before the fields below, because it sets the keys that the rest of the block and
    // the save rely on.
    Selecciona_Presentacion(modelo.PresNume, modelo.PresAlfa, modelo.Presenta);
    txt_Proceso[1].Text(modelo.Descripcion);
    txt_Anio.Value(vb::Variant(static_cast<std::int32_t>(modelo.AnioMod)));
    txt_Proceso[2].Text(modelo.Marca);
    txt_Proceso[3].Text(modelo.DescColor);
    // A model number of 0 means the model was stored as a used car.
    if (modelo.PresNume != 0) {
      Seminuevo(false);
      // Only the stored colour until the person leaves the version list; one the catalogue no
      // longer holds is kept as it was saved.
      if (!oColores.FillporClave(modelo.PresNume, modelo.PresAlfa, modelo.ColorExt, "E")) {
        // Builds a one-row array in the same five-column layout that the catalogue returns (COLOR,
        // NUMMOD, CVEMOD, TIPO, CLAVE), so the save reads the key from column 4 in either case.
        auto& a = *oColores.Arreglo();
        a.ReDim(0, 0, 0, 4);
        a(0, 0) = vb::Variant(modelo.DescColor);
        a(0, 1) = vb::Variant(std::to_string(modelo.PresNume));
        a(0, 2) = vb::Variant(modelo.PresAlfa);
        a(0, 3) = vb::Variant(std::string("E"));
        a(0, 4) = vb::Variant(modelo.ColorExt);
      }
      cmb_Color.Array(oColores.Arreglo());
      cmb_Color.Row(0);
      cmb_Color.Refresh();
    } else {
      Seminuevo(true);
    }
  }

  V_Agenda agenda;
  // Once any activity is done, the group template can no longer be changed or used to generate
  // activities.
  if (agenda.ExisteActividadRealizada(iIDProceso)) {
    cmb_Grupo.Enabled(false);
    cmd_GeneraActividades.Enabled(false);
  }
  Muestra_Actividades();
}

void frm_Procesos_Prospeccion::Muestra_Actividades() {
  // Reloads the process's agenda from the database into the shared array before the grid is bound
  // to it.
  oAgenda->TraeDetallesAgenda(iIDProceso);
  Muestra_Lista();
  // Both actions need an existing row; Modifica and Elimina check the row count themselves.
  cmd_Insertar.Enabled(Filas() > 0);
  cmd_eliminar.Enabled(Filas() > 0);
}

void frm_Procesos_Prospeccion::Muestra_Lista() {
  listActividades.Array(oAgenda->Arreglo());
  if (Filas() > 0) listActividades.Row(0);
  listActividades.Refresh();
}

// Counts the rows of the agenda array, and gives 0 while no agenda has been created yet.
int frm_Procesos_Prospeccion::Filas() const { return oAgenda ? oAgenda->Arreglo()->Count(1) : 0; }

// ---- The version of interest.

void frm_Procesos_Prospeccion::Selecciona_Presentacion(std::int16_t presNume, const std::string& presAlfa,
                                                        const std::string& presenta) {
  // The keys are stored before the search, so they are the ones saved even if no item matches
  // them.
  iPresNume = presNume;
  sPresAlfa = presAlfa;
  sPresenta = presenta;
  if (presNume == 0) {
    // A used car, whatever keys it was stored with.
    sPresAlfa = "USADO";
    sPresenta = "0";
    if (cmb_Presentacion.ListCount() > 0) cmb_Presentacion.ListIndex(0);
    return;
  }
  for (int i = 0; i < cmb_Presentacion.ListCount(); ++i) {
    // Skips the used-car item, whose text carries no keys for LeeVersion to read.
    if (cmb_Presentacion.ItemData(i) == kDatoSeminuevo) continue;
    const std::optional<Version> v = LeeVersion(cmb_Presentacion.List(i));
    // All three keys must match. A number alone can repeat across different versions.
    if (v && v->presNume == presNume && v->presenta == presenta && v->presAlfa == presAlfa) {
      cmb_Presentacion.ListIndex(i);
      return;
    }
  }
  // A version no longer listed keeps its stored keys until the person chooses another.
}

void frm_Procesos_Prospeccion::Seminuevo(bool usado) {
  // The colour list and the typed colour share one spot on the form, so exactly one of them is
  // visible at a time.
  frm_Seminuevo.Enabled(usado);
  cmb_Color.Visible(!usado);
  txt_Proceso[3].Visible(usado);
}

void frm_Procesos_Prospeccion::Valida_Presentacion() {
  const int i = cmb_Presentacion.ListIndex();
  // With no item chosen, the keys and fields stay as they were.
  if (i < 0) return;
  if (cmb_Presentacion.ItemData(i) == kDatoSeminuevo) {
    iPresNume = 0;
    sPresenta = "0";
    sPresAlfa = "USADO";
    Seminuevo(true);
    return;
  }
  const std::optional<Version> v = LeeVersion(cmb_Presentacion.List(i));
  if (!v) return;
  Seminuevo(false);
  iPresNume = v->presNume;
  sPresenta = v->presenta;
  sPresAlfa = v->presAlfa;
  txt_Proceso[1].Text(v->descripcion);
  // The year is derived from the model number: number 5 gives 2005.
  txt_Anio.Value(vb::Variant(2000 + static_cast<std::int32_t>(iPresNume)));
  v_modelo modelo;
  // The brand box is only filled when the model is found; otherwise it keeps what it held.
  if (modelo.Trae(iPresNume, sPresAlfa)) txt_Proceso[2].Text(modelo.Marca);
  // The version's exterior colours, the first chosen; none leaves the list empty.
  if (oColores.ListaporPresen(iPresNume, sPresAlfa, "E")) {
    cmb_Color.Array(oColores.Arreglo());
    cmb_Color.Row(0);
  } else {
    cmb_Color.Array(SinColores());
  }
  cmb_Color.Refresh();
}

// Leaving the version list without choosing another item: the model shown stays, and a new car's
// exterior colours are offered again with its colour still chosen. A colour the catalogue no
// longer offers stays alone in the list, as it was stored.
void frm_Procesos_Prospeccion::OfreceColores() {
  // A used car has no catalogue colours, since its colour is typed.
  if (iPresNume == 0) return;
  const auto actuales = cmb_Color.Array();
  const int fila = cmb_Color.Row();
  // With no colour list or no valid current row, there is no key to look for and the list stays.
  if (!actuales || fila < 0 || fila > actuales->UpperBound(1)) return;
  const std::string clave = (*actuales)(fila, 4).toString();
  v_colore ofrecidos;
  // When the catalogue lists no colours for the version, the current list is left untouched.
  if (!ofrecidos.ListaporPresen(iPresNume, sPresAlfa, "E")) return;
  const auto& colores = *ofrecidos.Arreglo();
  for (int r = 0; r <= colores.UpperBound(1); ++r) {
    // Column 4 holds the colour's key. The fresh list replaces oColores's array only when it still
    // holds the chosen colour, and that colour's row is then selected.
    if (colores(r, 4).toString() != clave) continue;
    oColores.Arreglo(ofrecidos.Arreglo());
    cmb_Color.Array(oColores.Arreglo());
    cmb_Color.Row(r);
    cmb_Color.Refresh();
    return;
  }
}

// ---- The agenda.

void frm_Procesos_Prospeccion::GeneraActividades() {
  if (cmb_Grupo.ListIndex() < 0) {
    Publico::Aviso("Seleccione el Grupo de Actividades...", forms::vbExclamation);
    if (cmb_Grupo.canTakeFocus()) cmb_Grupo.SetFocus();
    return;
  }
  if (Publico::Aviso("Se Generarán actividades en base al Grupo Seleccionado.\r\nDesea Continuar?",
                     forms::vbYesNo | forms::vbQuestion) == forms::vbNo)
    return;
  forms::Hourglass espera;
  // Elegido is safe here because the check above ensures a group is selected.
  oAgenda->GeneraActividades(static_cast<std::int16_t>(Elegido(cmb_Grupo)));
  Muestra_Lista();
  // Marks the agenda as changed, so the save rewrites it.
  ModificoDetalles = true;
}

void frm_Procesos_Prospeccion::AbreActividad(int tipoAccion) {
  // Inserting needs a row to insert at, so with no rows or no current row the call does nothing.
  if (tipoAccion == 2 && (Filas() == 0 || listActividades.Row() < 0)) return;
  auto& actividad = forms::instance<frm_Actividades_Proceso>();
  actividad.TipoAccion = tipoAccion;
  // Cleared so that a status set by an earlier modification does not carry into an add or insert.
  actividad.StatusAct.clear();
  if (tipoAccion == 2) actividad.iIndex = listActividades.Row();
  actividad.Show(forms::vbModal);
}

void frm_Procesos_Prospeccion::Modifica() {
  if (Filas() == 0) {
    Publico::Aviso("No Existe Actividad por Modificar", forms::vbInformation);
    return;
  }
  const int r = listActividades.Row();
  if (r < 0) return;
  const auto& a = *oAgenda->Arreglo();
  auto& actividad = forms::instance<frm_Actividades_Proceso>();
  actividad.TipoAccion = 3;
  actividad.iIndex = r;
  // Only the first letter of the status text is passed, for example "P" for a pending activity.
  actividad.StatusAct = a(r, 4).toString().substr(0, 1);
  actividad.TipoActividad = vb::Trim(a(r, 9).toString());
  actividad.iIDActividad = vb::CLng(a(r, 7));
  // Column 1 holds date and time together. The date part goes to dteFecha, and the time goes to
  // timeHora on 30 Dec 1899, the zero date of VB dates, so that value carries only the time.
  const vb::Date programada = vb::CDate(a(r, 1));
  actividad.dteFecha.Value(vb::Variant(programada.dateOnly()));  // loads the window
  actividad.timeHora.Value(
      vb::Variant(*vb::Date::fromParts(1899, 12, 30, programada.hour(), programada.minute(), programada.second())));
  actividad.txt_Comentarios.Text(a(r, 5).toString());
  actividad.Show(forms::vbModal);
}

void frm_Procesos_Prospeccion::Elimina() {
  if (Filas() == 0) {
    Publico::Aviso("No Existen Actividades por eliminar", forms::vbInformation);
    return;
  }
  const int r = listActividades.Row();
  if (r < 0) return;
  auto& a = *oAgenda->Arreglo();
  // Only pending rows, whose status text begins with "P", may be deleted.
  if (a(r, 4).toString().substr(0, 1) != "P") {
    Publico::Aviso("La Actividad tiene que estar PENDIENTE para poder Eliminarla...", forms::vbCritical);
    cmd_eliminar.SetFocus();
    return;
  }
  if (Publico::Aviso("Confirma eliminar la Actividad?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) {
    listActividades.SetFocus();
    return;
  }
  // Removes row r from the first dimension, so the rows after it move up by one.
  a.Delete(1, r);
  // Renumbers the Orden column: after deleting the second of three rows, the two left are numbered
  // "1" and "2".
  for (int i = a.LowerBound(1); i <= a.UpperBound(1); ++i) a(i, 0) = vb::Variant(std::to_string(i + 1));
  Muestra_Lista();
  ModificoDetalles = true;
  if (Filas() == 0) {
    cmd_eliminar.SetFocus();
  } else {
    listActividades.Row(0);
    listActividades.SetFocus();
  }
}

// ---- The save.

bool frm_Procesos_Prospeccion::FaltaInformacion(forms::Control& campo) {
  Publico::Aviso("Falta Información...", forms::vbInformation);
  if (campo.canTakeFocus()) campo.SetFocus();
  return false;
}

// The checks run in a fixed order: comment, influence level, group, the used car's fields, at
// least one activity, a chosen version, and then the person's confirmation. Each failure stops the
// save and puts the focus on the field at fault.
void frm_Procesos_Prospeccion::Guarda() {
  if (vb::Trim(txt_Proceso[0].Text()).empty()) {
    FaltaInformacion(txt_Proceso[0]);
    return;
  }
  if (cmb_NivelInfluencia.ListIndex() < 0) {
    FaltaInformacion(cmb_NivelInfluencia);
    return;
  }
  if (cmb_Grupo.ListIndex() < 0) {
    FaltaInformacion(cmb_Grupo);
    return;
  }
  // A used car shown: its description, brand, colour and year are required.
  const int version = cmb_Presentacion.ListIndex();
  // Both conditions must hold: the used-car item is chosen and its keys (number 0) are the ones
  // applied.
  if (version >= 0 && cmb_Presentacion.ItemData(version) == kDatoSeminuevo && iPresNume == 0) {
    // Checks the description (1), the brand (2) and the typed colour (3), in that order.
    for (int i : {1, 2, 3}) {
      if (vb::Trim(txt_Proceso[i].Text()).empty()) {
        FaltaInformacion(txt_Proceso[i]);
        return;
      }
    }
    // An empty year and a year of 0 are both refused.
    if (txt_Anio.ValueIsNull() || vb::CLng(txt_Anio.Value()) == 0) {
      FaltaInformacion(txt_Anio);
      return;
    }
  }
  if (Filas() == 0) {
    Publico::Aviso("Configure al menos una Actividad para este proceso...", forms::vbExclamation);
    cmd_Agregar.SetFocus();
    return;
  }
  // No version to save (the catalogue holds none of the current years).
  if (version < 0) {
    FaltaInformacion(cmb_Presentacion);
    return;
  }
  if (Publico::Aviso("Están Correctos los Datos?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) return;
  Guarda_Proceso();
}

void frm_Procesos_Prospeccion::Guarda_Proceso() {
  forms::Hourglass espera;
  oProceso.IDProceso = iIDProceso;
  // The start date is set only for a new process. An edited process keeps the date it was read
  // with.
  if (iIDProceso == 0) oProceso.FechaIni = Publico::vg_FechaServidor;
  oProceso.IDAgente = Publico::vg_Agente;
  oProceso.IDGrupo = static_cast<std::int16_t>(Elegido(cmb_Grupo));
  oProceso.IDProspecto = iIDProspecto;
  oProceso.IDStatusP = 1;
  oProceso.IDNivel = static_cast<std::int16_t>(Elegido(cmb_NivelInfluencia));
  oProceso.Comentarios = vb::Trim(txt_Proceso[0].Text());
  oProceso.oAgenda = oAgenda;

  V_ModelosProspeccion modelo;
  modelo.PresNume = iPresNume;
  modelo.PresAlfa = sPresAlfa;
  modelo.Presenta = sPresenta;
  modelo.Status = "S";
  modelo.Descripcion = vb::Trim(txt_Proceso[1].Text());
  // A null year is saved as 0.
  modelo.AnioMod = txt_Anio.ValueIsNull() ? std::int16_t{0} : vb::CInt(txt_Anio.Value());
  modelo.Marca = vb::Trim(txt_Proceso[2].Text());
  // For a new car, the colour comes from the current row of the list: key from column 4, name from
  // column 0. With no valid row, key "0" and an empty name are saved.
  if (iPresNume != 0) {
    const auto colores = cmb_Color.Array();
    const int fila = cmb_Color.Row();
    if (colores && fila >= 0 && fila <= colores->UpperBound(1)) {
      modelo.ColorExt = (*colores)(fila, 4).toString();
      modelo.DescColor = (*colores)(fila, 0).toString();
    } else {
      modelo.ColorExt = "0";
      modelo.DescColor.clear();
    }
  } else {
    modelo.ColorExt = "0";
    // A used car saves key "0" and the colour the person typed.
    modelo.DescColor = vb::Trim(txt_Proceso[3].Text());
  }
  // The process, its agenda and its model of interest are one save: a part refused (its box) or a
  // commit that fails leaves none of them, and the window on what it edited before.
  const bool guardado = core::EscribeEnTransaccion(core::MuestraErrorGenerado, [&](db::Connection&) {
    if (!oProceso.Guarda(iIDProceso, ModificoDetalles)) return false;
    // A new process takes the id that oProceso received during its own save.
    modelo.IDProceso = iIDProceso != 0 ? iIDProceso : oProceso.IDProceso;
    return modelo.Guarda();
  });
  // On failure the window stays open, so the person can correct the data and save again.
  if (!guardado) return;
  // From here on the window edits the stored process, so a later save updates it instead of
  // inserting another.
  if (iIDProceso == 0) iIDProceso = oProceso.IDProceso;
  Publico::Aviso("El Proceso Ha sido Almacenado", forms::vbInformation);
  if (OrigenCatalogo && forms::isLoaded<frm_alta_Prospecto>()) forms::instance<frm_alta_Prospecto>().Muestra_Agendas();
  // Lets Unload close the window without asking.
  ConfirmaSalida = false;
  Unload();
}

// ---- Closing.

void frm_Procesos_Prospeccion::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  core::Protegido([&] {
    if (!ConfirmaSalida) return;
    // Setting cancel to 1 keeps the window open.
    if (Publico::Aviso("Desea Salir de la Ventana?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) cancel = 1;
  })();
}
