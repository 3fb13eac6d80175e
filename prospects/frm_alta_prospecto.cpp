/*
 * Implements the prospect entry window. The Campo tables drive the layout, the loading of the
 * fields, the required marks and the reading back into v_prospecto, all through member pointers.
 * Form_Load fills the combos and applies the configuration. It then either starts a new record or
 * shows the stored prospect and its sales processes. The processes tab stacks three frames in the
 * same place, and cmd_Agenda switches between them. Guarda validates in a fixed order, copies the
 * boxes into oProspecto, saves it and closes, with ConfirmaSalida cleared so that no closing
 * question is asked.
 */
#include "prospects/frm_alta_prospecto.h"

#include <array>
#include <memory>
#include <utility>
#include <string>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "crm/v_fuenteinformacion.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"
#include "prospects/editor_proceso.h"
#include "prospects/frm_email.h"
#include "prospects/frm_refer_prospecto.h"
#include "prospects/frm_cat_prospecto.h"
#include "prospects/v_agenda.h"
#include "prospects/v_modelosprospeccion.h"
#include "prospects/ventana_cotizaciones.h"

namespace {

// The colour of a required field's label (red 192).
constexpr std::int32_t kRequerido = 192;

// The tabs.
constexpr int kGenerales = 0;
// These are tab indices of tabProspecto, in the order the tabs appear.
constexpr int kTrabajo = 1;
constexpr int kOtros = 2;
constexpr int kProcesos = 3;

// One text field: its label, its length, the record's member and the configuration column that
// marks it required ("" for none).
struct Campo {
  // The caption of the field's label.
  const char* etiqueta;
  // The box's MaxLength.
  int largo;
  // A member pointer lets one table serve both Muestra_Prospecto and Lee_Prospecto:
  // oProspecto.*miembro reads or writes the field.
  std::string v_prospecto::*miembro;
  // Carga_Configuracion checks this column only when the text is non-empty, which skips the first
  // three general fields.
  const char* requerido;
};

using P = v_prospecto;

// General data: boxes 0..15; label 16 is the salesperson's.
constexpr std::array<Campo, 16> kGeneral{{
    {"A. Paterno", 33, &P::Apellido_Paterno, ""},
    {"A. Materno", 33, &P::Apellido_Materno, ""},
    {"Nombre(s)", 34, &P::Nombre_Pila, ""},
    {"Título", 15, &P::Clave_Titulo, "clave_titulo"},
    {"Dirección", 100, &P::Calle, "calle"},
    {"Número", 12, &P::NumExt, "numext"},
    {"Colonia", 30, &P::Colonia, "colonia"},
    {"Delegación", 40, &P::Delegacion, "delegacion"},
    {"Ciudad", 50, &P::Ciudad, "ciudad"},
    {"C.P.", 5, &P::CP, "cp"},
    {"Estado", 20, &P::Estado, "estado"},
    {"Telefono(1)", 30, &P::Telefono1, "telefono1"},
    {"Telefono(2)", 30, &P::Telefono2, "telefono2"},
    {"Celular", 10, &P::Celular, "celular"},
    {"E-Mail", 50, &P::E_Mail, "e_mail"},
    {"RFC", 15, &P::RFC, "rfc"},
}};
// The salesperson has a label at index 16 but no box there; its control is cmbAgente.
constexpr int kAgente = 16;
// These index into kGeneral: Telefono(1) is 11, Celular is 13 and E-Mail is 14.
constexpr int kTelefono1 = 11;
constexpr int kCelular = 13;
constexpr int kEmail = 14;

// Work data: boxes 0..12.
constexpr std::array<Campo, 13> kTrabajoCampos{{
    {"Dirección", 50, &P::Calle_Trabajo, "calle_trabajo"},
    {"Número", 12, &P::NumExt_Trabajo, "numext_trabajo"},
    {"Colonia", 30, &P::Colonia_Trabajo, "colonia_trabajo"},
    {"Delegación", 40, &P::Delegacion_Trabajo, "delegacion_trabajo"},
    {"Ciudad", 50, &P::Ciudad_Trabajo, "ciudad_trabajo"},
    {"C.P.", 5, &P::CP_Trabajo, "cp_trabajo"},
    {"Estado", 20, &P::Estado_Trabajo, "estado_trabajo"},
    {"Teléfono(1)", 30, &P::Telefono1_Trabajo, "telefono1_trabajo"},
    {"Teléfono(2)", 30, &P::Telefono2_Trabajo, "telefono2_trabajo"},
    {"Fax", 30, &P::Fax_Trabajo, "fax_trabajo"},
    {"E-Mail", 50, &P::E_mail_Trabajo, "e_mail_trabajo"},
    {"Compañía", 40, &P::Compañia, "compañia"},
    {"Cargo", 40, &P::cargo, "cargo"},
}};
// The work E-Mail's position in kTrabajoCampos.
constexpr int kEmailTrabajo = 10;

// Other data: labels 0..10 with their configuration columns; boxes 0..5 with their members.
constexpr std::array<const char*, 11> kOtrosEtiquetas{"Sexo",      "Sector",  "Fuente Información",
                                                      "Profesión", "Edo Civil", "Fecha Nac.",
                                                      "Conyuge",   "Fecha Nac. Conyuge", "Etiqueta 1",
                                                      "Etiqueta 2", "Etiqueta 3"};
// Parallel to kOtrosEtiquetas index by index, so label i is marked from column i.
constexpr std::array<const char*, 11> kOtrosRequeridos{"sexo",     "c_sector", "idfuente", "profesio",
                                                       "e_civil",  "fecha_nac", "nomconyu", "fnac_cony",
                                                       "dato1",    "dato2",    "dato3"};
// Boxes 0..2 are Sector, Profesión and Conyuge, and boxes 3..5 are the three free fields, so
// free-field label i uses box i - 5.
constexpr std::array<Campo, 6> kOtrosCampos{{
    {"", 15, &P::C_Sector, ""},
    {"", 30, &P::profesio, ""},
    {"", 50, &P::nomconyu, ""},
    {"", 50, &P::Dato1, ""},
    {"", 50, &P::Dato2, ""},
    {"", 50, &P::Dato3, ""},
}};

// The marital status: the list's items in order, and the letter each stores.
constexpr std::array<const char*, 5> kEdoCivil{"SOLTERO", "CASADO", "DIVORCIADO", "VIUDO", "OTRO"};
// The list position equals the item's ItemData and indexes this array: CASADO at position 1 stores
// "C".
constexpr std::array<const char*, 5> kLetraEdoCivil{"S", "C", "D", "V", "O"};

int Mayuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::UCase(vb::Chr(keyAscii))) : keyAscii; }
// Lower-cases printable keys, used for the home e-mail.
int Minuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::LCase(vb::Chr(keyAscii))) : keyAscii; }

// The label colour itself is the required mark: Carga_Configuracion paints it, and
// Valida_Requeridos reads it back.
bool Marcado(const forms::Label& etiqueta) { return etiqueta.ForeColor() == kRequerido; }

// Selects the first item whose ItemData is `valor`; with none the choice stays.
void Ubica_Combo(forms::ComboBox& combo, std::int32_t valor) {
  // The first match wins; with no match, such as an unknown agent, the current choice stays.
  for (int i = 0; i < combo.ListCount(); ++i) {
    if (combo.ItemData(i) == valor) {
      combo.ListIndex(i);
      return;
    }
  }
}

// Blank or empty text is left unselected.
void SeleccionaSiHayTexto(forms::TextBox& caja) {
  if (!vb::Trim(caja.Text()).empty()) Vizavaz_var::SeleccionaTexto(caja);
}

}  // namespace

frm_alta_Prospecto::frm_alta_Prospecto() : Form("frm_alta_Prospecto") {
  Caption("Alta de Prospecto");
  Width(11400);
  Height(6000);
  grid(2, 5);
  tabProspecto.grid(1, 1).place(0, 0, 1, 5);

  // ---- General data: label and box side by side, two fields a row.
  frmGenerales.grid(9, 4).place(0, 0);
  // Two fields to a row: field i sits on row i/2, with its label in column (i%2)*2 and its box one
  // column right, so i = 5 lands on row 2, columns 2 and 3.
  for (int i = 0; i < static_cast<int>(kGeneral.size()); ++i) {
    const Campo& c = kGeneral[static_cast<std::size_t>(i)];
    lbl_generales.add(i, frmGenerales, c.etiqueta).place(i / 2, (i % 2) * 2);
    txt_generales.add(i, frmGenerales).MaxLength(c.largo).place(i / 2, (i % 2) * 2 + 1);
  }
  lbl_generales.add(kAgente, frmGenerales, "Agente").place(8, 0);
  cmbAgente.Enabled(false).place(8, 1, 1, 3);

  // ---- Work data.
  frmTrabajo.grid(7, 4).place(0, 0);
  for (int i = 0; i < static_cast<int>(kTrabajoCampos.size()); ++i) {
    const Campo& c = kTrabajoCampos[static_cast<std::size_t>(i)];
    lbl_Trabajo.add(i, frmTrabajo, c.etiqueta).place(i / 2, (i % 2) * 2);
    txt_Trabajo.add(i, frmTrabajo).MaxLength(c.largo).place(i / 2, (i % 2) * 2 + 1);
  }

  // ---- Other data: the sex across the first row, then label i beside its control, two a row.
  frmOtros.grid(6, 4).place(0, 0);
  for (int i = 0; i < static_cast<int>(kOtrosEtiquetas.size()); ++i) {
    // Label 0 keeps position 0 and every other label shifts by one, so the sex options fill row 0:
    // i = 1 gives k = 2 (row 1, column 0) and i = 2 gives k = 3 (row 1, column 2).
    const int k = i == 0 ? 0 : i + 1;
    lbl_Otros.add(i, frmOtros, kOtrosEtiquetas[static_cast<std::size_t>(i)]).place(k / 2, (k % 2) * 2);
  }
  frmSexo.grid(1, 2).place(0, 1, 1, 3);
  optSexo.add(0, frmSexo, "Masculino").place(0, 0);
  optSexo.add(1, frmSexo, "Femenino").place(0, 1);
  // Masculino is chosen by default, so one option is always set.
  optSexo[0].Value(true);
  for (int j = 0; j < static_cast<int>(kOtrosCampos.size()); ++j)
    txt_Otros.add(j, frmOtros).MaxLength(kOtrosCampos[static_cast<std::size_t>(j)].largo);
  txt_Otros[0].place(1, 1);      // Sector
  cmbFuente.place(1, 3);         // Fuente Información
  txt_Otros[1].place(2, 1);      // Profesión
  cmbEdocivil.place(2, 3);       // Edo Civil
  dteFechaNac.place(3, 1);       // Fecha Nac.
  txt_Otros[2].place(3, 3);      // Conyuge
  dteFechaNacCony.place(4, 1);   // Fecha Nac. Conyuge
  txt_Otros[3].Enabled(false).place(4, 3);  // the first two free fields are shown only
  txt_Otros[4].Enabled(false).place(5, 1);
  txt_Otros[5].place(5, 3);
  // ItemData is the position 0..4, which Lee_Prospecto maps to kLetraEdoCivil.
  for (std::size_t i = 0; i < kEdoCivil.size(); ++i) {
    cmbEdocivil.AddItem(kEdoCivil[i]);
    cmbEdocivil.ItemData(cmbEdocivil.NewIndex(), static_cast<std::int32_t>(i));
  }

  // ---- Sales processes: three views on the fourth tab, the processes one visible at load.
  frm_Agendas.grid(3, 5).place(0, 0);
  // Columns 5 (IDProceso) and 6 (IDStatusP) are hidden below, and ProcesoElegido and StatusElegido
  // read them.
  listProcesos.addColumn("Proceso")
      .addColumn("Inicio")
      .addColumn("Término")
      .addColumn("Agente")
      .addColumn("Status")
      .addColumn("IDProceso")
      .addColumn("IDStatusP")
      .ColumnHeaders(true)
      .place(0, 0, 2, 5);
  listProcesos.ColumnVisible(5, false).ColumnVisible(6, false);
  cmd_Cotizacion.ToolTipText("Administrar Cotizaciones").place(2, 0);
  cmd_AgregarProceso.ToolTipText("Agregar Proceso").place(2, 1);
  cmd_ModificarProceso.ToolTipText("Modificar Proceso").place(2, 2);
  cmd_EliminarProceso.ToolTipText("Elimina el Proceso Seleccionado").place(2, 3);
  // Button index 0 is on the processes frame, 1 on the details frame and 2 on the activities
  // frame; VerAgenda acts by index.
  cmd_Agenda.add(0, frm_Agendas, "Ver Detalles").ToolTipText("Ver Detalles").place(2, 4);

  // The details and activities frames share the processes frame's place, and only one of the three
  // is visible at a time.
  frm_Detalles.Visible(false).grid(5, 4).place(0, 0);
  static constexpr const char* kCaptionsDetalle[] = {"Inicio",         "Término",         "Nivel Influencia",
                                                     "Modelo de Interés", "Motivo de Cierre", "Otras Marcas"};
  for (int i = 0; i < 6; ++i) {
    lbl_Agenda.add(i, frm_Detalles, kCaptionsDetalle[i]).place(i / 2, (i % 2) * 2);
    lbl_DatoAgenda.add(i, frm_Detalles, "").place(i / 2, (i % 2) * 2 + 1);
  }
  lbl_Agenda.add(6, frm_Detalles, "Comentarios").place(3, 0);
  txt_comentarios.MultiLine(true).Locked(true).place(3, 1, 1, 3);
  cmd_Agenda.add(1, frm_Detalles, "Ver Actividades").ToolTipText("Ver Actividades").place(4, 3);

  frm_Actividades.Visible(false).grid(3, 5).place(0, 0);
  listActividades.addColumn("Orden")
      .addColumn("Inicio")
      .addColumn("Actividad")
      .addColumn("Término")
      .addColumn("Status")
      .addColumn("Comentarios")
      .addColumn("IDAgenda")
      .addColumn("IDActividad")
      .addColumn("IDProceso")
      .ColumnHeaders(true)
      .place(0, 0, 2, 5);
  listActividades.ColumnVisible(6, false).ColumnVisible(7, false).ColumnVisible(8, false);
  cmd_Agenda.add(2, frm_Actividades, "Regresar").ToolTipText("Regresar").Cancel(true).place(2, 4);

  // ---- The bottom row.
  cmd_email.ToolTipText("E-mail").place(1, 0);
  // Referencias and Cambiar Nombre stay hidden until Muestra_Prospecto shows a stored prospect.
  cmd_prospecto.add(3, this, "&Referencias").Visible(false).place(1, 1);
  cmd_prospecto.add(2, this, "&Cambiar Nombre").Visible(false).place(1, 2);
  cmd_prospecto.add(0, this, "&Guardar").Default(true).place(1, 3);
  cmd_prospecto.add(1, this, "&Cancelar").place(1, 4);

  // ---- Focus order: the general boxes, the salesperson, the work boxes, sex, the other data,
  // the bottom row, then the processes.
  int orden = 0;
  // The box order follows the table indices, so the names come first.
  for (int i = 0; i < txt_generales.Count(); ++i) txt_generales[i].TabIndex(orden++);
  cmbAgente.TabIndex(orden++);
  for (int i = 0; i < txt_Trabajo.Count(); ++i) txt_Trabajo[i].TabIndex(orden++);
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &optSexo[0], &optSexo[1], &txt_Otros[0], &cmbFuente, &txt_Otros[1], &cmbEdocivil, &dteFechaNac,
           &txt_Otros[2], &dteFechaNacCony, &txt_Otros[3], &txt_Otros[4], &txt_Otros[5], &cmd_email,
           &cmd_prospecto[3], &cmd_prospecto[2], &cmd_prospecto[0], &cmd_prospecto[1], &listProcesos,
           &cmd_Cotizacion, &cmd_AgregarProceso, &cmd_ModificarProceso, &cmd_EliminarProceso, &cmd_Agenda[0],
           &txt_comentarios, &cmd_Agenda[1], &listActividades, &cmd_Agenda[2]})
    c->TabIndex(orden++);

  // ---- Keys and focus.
  txt_generales.KeyPress = [](int index, int& keyAscii) {
    // The cellular box runs its keys through FiltraTecla with the ten digits, the e-mail box
    // lower-cases them, and every other box upper-cases them.
    if (index == kCelular)
      keyAscii = Vizavaz_var::FiltraTecla("0123456789", keyAscii);
    else if (index == kEmail)
      keyAscii = Minuscula(keyAscii);
    else
      keyAscii = Mayuscula(keyAscii);
  };
  txt_Trabajo.KeyPress = [](int /*index*/, int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  txt_Otros.KeyPress = [](int /*index*/, int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  // The first box of each tab brings its tab to the front when the focus reaches it.
  txt_generales.GotFocus = core::Protegido([this](int index) {
    // A stored prospect has its first three boxes disabled, so the title box is the first general
    // box the focus reaches.
    if (index == 0 || (index == 3 && !txt_generales[0].Enabled())) tabProspecto.Tab(kGenerales);
    SeleccionaSiHayTexto(txt_generales[index]);
  });
  txt_Trabajo.GotFocus = core::Protegido([this](int index) {
    if (index == 0) tabProspecto.Tab(kTrabajo);
    SeleccionaSiHayTexto(txt_Trabajo[index]);
  });
  txt_Otros.GotFocus = core::Protegido([this](int index) { SeleccionaSiHayTexto(txt_Otros[index]); });
  optSexo.GotFocus = core::Protegido([this](int /*index*/) { tabProspecto.Tab(kOtros); });
  tabProspecto.Click = core::Protegido([this](int /*previous*/) {
    // Refreshes the list on arrival only when the processes view is the one showing.
    if (tabProspecto.Tab() == kProcesos && frm_Agendas.Visible()) listProcesos.Refresh();
  });

  // ---- The processes tab.
  listProcesos.GotFocus = core::Protegido([this] {
    // When the focus reaches the list from another tab, the processes tab is brought forward and
    // the first row chosen. Nothing happens if the tab is disabled, as for a new prospect.
    if (tabProspecto.Tab() == kProcesos || !tabProspecto.TabEnabled(kProcesos)) return;
    tabProspecto.Tab(kProcesos);
    listProcesos.Refresh();
    if (listProcesos.rowCount() > 0) listProcesos.Row(0);
    listProcesos.SetFocus();
  });
  listProcesos.DblClick = core::Protegido([this] { ModificaProceso(); });
  // Process 0 asks the editor for a new process.
  cmd_AgregarProceso.Click = core::Protegido([this] { AbreEditor(0); });
  cmd_ModificarProceso.Click = core::Protegido([this] { ModificaProceso(); });
  cmd_EliminarProceso.Click = core::Protegido([this] { EliminaProceso(); });
  cmd_Cotizacion.Click = core::Protegido([this] { Cotizaciones(); });
  cmd_Agenda.Click = core::Protegido([this](int index) { VerAgenda(index); });
  cmd_email.Click = core::Protegido([this] { Correo(); });

  // ---- The bottom row.
  cmd_prospecto.LostFocus = core::Protegido([this](int index) {
    // Leaving Cancelar moves to the processes tab, matching the tab order in which listProcesos
    // follows the bottom row.
    if (index == 1 && tabProspecto.TabEnabled(kProcesos)) tabProspecto.Tab(kProcesos);
  });
  cmd_prospecto.Click = core::Protegido([this](int index) {
    switch (index) {
      case 0: Guarda(); break;
      case 1: Unload(); break;
      case 2: CambiaNombre(); break;
      case 3: Referencias(); break;
      default: break;
    }
  });
}

// ---- The load.

void frm_alta_Prospecto::Form_Load() {
  forms::Hourglass espera;
  // Closing asks for confirmation unless Guarda clears this flag.
  ConfirmaSalida = true;
  // Each step on its own: one that fails is told and the others still run, so the window always
  // opens in its mode.
  auto paso = [](auto accion) { core::Protegido(std::move(accion))(); };
  listProcesos.SplitStyle("Caption");
  // SOLTERO is the default until a stored letter replaces it.
  cmbEdocivil.ListIndex(0);
  tabProspecto.Tab(kGenerales);
  iIDProcesoActual = 0;
  paso([this] { Llena_Agentes(); });
  paso([this] { Llena_Fuentes(); });
  paso([this] { Carga_Configuracion(); });
  // A new prospect, or any folio below 1, takes the user's salesperson and has no processes:
  // adding one needs a stored folio.
  if (FolioProspecto < 1) {
    oProspecto = v_prospecto();
    Ubica_Combo(cmbAgente, Publico::vg_Agente);
    tabProspecto.TabEnabled(kProcesos, false);
    cmd_AgregarProceso.Enabled(false);
    cmd_ModificarProceso.Enabled(false);
  } else {
    paso([this] { Muestra_Prospecto(); });
    paso([this] { Muestra_Agendas(); });
    // The processes tab opens even when Muestra_Prospecto found no record.
    tabProspecto.TabEnabled(kProcesos, true);
    cmd_AgregarProceso.Enabled(true);
  }
  if (AdministraProspecto) cmbAgente.Enabled(true);
}

void frm_alta_Prospecto::Llena_Agentes() {
  v_agente agentes;
  db::Resultset rs = agentes.lista("Nombre", "");
  core::LlenaLista(cmbAgente, rs, {"Nombre", db::NullAsEmpty}, "nume");
  if (cmbAgente.ListCount() > 0) cmbAgente.ListIndex(0);
}

void frm_alta_Prospecto::Llena_Fuentes() {
  V_FuenteInformacion fuentes;
  db::Resultset rs = fuentes.lista("Descripcion", "A");
  core::LlenaLista(cmbFuente, rs, {"Descripcion", db::NullAsEmpty}, "IDFuente");
  if (cmbFuente.ListCount() > 0) cmbFuente.ListIndex(0);
}

void frm_alta_Prospecto::Carga_Configuracion() {
  db::Resultset rs =
      Publico::vg_Conexion->openResultset("SELECT * FROM v_prospec_config LIMIT 1", {}, db::CursorType::ForwardOnly);
  // With no row, the free labels keep their captions and nothing is marked.
  if (rs.bof() && rs.eof()) return;
  lbl_Otros[8].Caption(Publico::ValidaNulo(rs.value("etiqueta1")));
  lbl_Otros[9].Caption(Publico::ValidaNulo(rs.value("etiqueta2")));
  lbl_Otros[10].Caption(Publico::ValidaNulo(rs.value("etiqueta3")));
  // Only a capital "S" marks a field.
  auto marca = [&rs](forms::Label& etiqueta, const char* columna) {
    if (Publico::ValidaNulo(rs.value(columna)) == "S") etiqueta.ForeColor(kRequerido);
  };
  for (std::size_t i = 0; i < kGeneral.size(); ++i)
    if (*kGeneral[i].requerido) marca(lbl_generales[static_cast<int>(i)], kGeneral[i].requerido);
  marca(lbl_generales[kAgente], "c_promotor");
  for (std::size_t i = 0; i < kTrabajoCampos.size(); ++i)
    marca(lbl_Trabajo[static_cast<int>(i)], kTrabajoCampos[i].requerido);
  // Label 0 (sex) can be marked, though Valida_Requeridos starts at 1, since an option is always
  // set.
  for (std::size_t i = 0; i < kOtrosRequeridos.size(); ++i) marca(lbl_Otros[static_cast<int>(i)], kOtrosRequeridos[i]);
}

void frm_alta_Prospecto::Muestra_Prospecto() {
  oProspecto = v_prospecto();
  // A folio with no record leaves the boxes blank; Form_Load still treats the prospect as stored.
  if (!oProspecto.Trae(FolioProspecto)) return;
  // The names stay locked until Cambiar Nombre unlocks them.
  for (int i = 0; i < 3; ++i) txt_generales[i].Enabled(false);
  cmd_prospecto[2].Visible(true);
  cmd_prospecto[3].Visible(true);
  for (std::size_t i = 0; i < kGeneral.size(); ++i) txt_generales[static_cast<int>(i)].Text(oProspecto.*kGeneral[i].miembro);
  for (std::size_t i = 0; i < kTrabajoCampos.size(); ++i)
    txt_Trabajo[static_cast<int>(i)].Text(oProspecto.*kTrabajoCampos[i].miembro);
  for (std::size_t i = 0; i < kOtrosCampos.size(); ++i)
    txt_Otros[static_cast<int>(i)].Text(oProspecto.*kOtrosCampos[i].miembro);
  // Any sexo other than "M" shows Femenino.
  optSexo[oProspecto.sexo == "M" ? 0 : 1].Value(true);
  Ubica_Combo(cmbFuente, oProspecto.IDFuente);
  for (std::size_t i = 0; i < kLetraEdoCivil.size(); ++i)
    if (oProspecto.e_civil == kLetraEdoCivil[i]) cmbEdocivil.ListIndex(static_cast<int>(i));
  dteFechaNac.Value(oProspecto.Fecha_Nac);
  dteFechaNacCony.Value(oProspecto.Fnac_Cony);
  Ubica_Combo(cmbAgente, oProspecto.C_Promotor);
  if (AdministraProspecto) cmbAgente.Enabled(true);
}

void frm_alta_Prospecto::Muestra_Agendas() {
  oProceso = V_ProcesoProspeccion();
  oProceso.TraeProcesosXProspecto(FolioProspecto);
  listProcesos.Array(oProceso.Arreglo());
  listProcesos.ReBind();
  // A bound list starts on its first row: that is the chosen process until the person picks another.
  if (oProceso.Arreglo()->Count(1) > 0) listProcesos.Row(0);
  // Ver Detalles works only with at least one process listed.
  cmd_Agenda[0].Enabled(oProceso.Arreglo()->Count(1) > 0);
  listProcesos.Refresh();
}

std::int32_t frm_alta_Prospecto::ProcesoElegido() const {
  const auto a = listProcesos.Array();
  const int r = listProcesos.Row();
  // Returns 0 with no bound array or a row out of range.
  if (!a || r < 0 || r > a->UpperBound(1)) return 0;
  return vb::CLng((*a)(r, 5));
}

std::int32_t frm_alta_Prospecto::StatusElegido() const {
  const auto a = listProcesos.Array();
  const int r = listProcesos.Row();
  if (!a || r < 0 || r > a->UpperBound(1)) return 0;
  // Permite refuses status 2 as a finished process.
  return vb::CLng((*a)(r, 6));
}

void frm_alta_Prospecto::AbreEditor(std::int32_t proceso) {
  // OrigenCatalogo is true here, and the prospect's name labels the editor.
  EditorProceso::Muestra(true, proceso, FolioProspecto, oProspecto.N_Nombre);
}

namespace {

// The two guards every process button shares: a list with rows and a process not finished. A
// refusal puts the focus back on `boton`.
bool Permite(forms::DataList& lista, forms::CommandButton& boton, std::int32_t status, const char* vacia,
             const char* finalizado) {
  // The empty-list check runs first, so its message shows even when the status would also refuse.
  if (lista.rowCount() == 0 || lista.Row() < 0) {
    Publico::Aviso(vacia, forms::vbExclamation);
    boton.SetFocus();
    return false;
  }
  if (status == 2) {
    Publico::Aviso(finalizado, forms::vbExclamation);
    boton.SetFocus();
    return false;
  }
  return true;
}

}  // namespace

void frm_alta_Prospecto::ModificaProceso() {
  if (!Permite(listProcesos, cmd_ModificarProceso, StatusElegido(), "No existe ningun proceso por modificar",
               "El Proceso ha sido Finalizado. Imposible Modificar..."))
    return;
  AbreEditor(ProcesoElegido());
}

void frm_alta_Prospecto::EliminaProceso() {
  if (!Permite(listProcesos, cmd_EliminarProceso, StatusElegido(), "No existe ningun Proceso para Eliminar",
               "El Proceso ha sido Finalizado. Imposible Eliminar..."))
    return;
  const std::int32_t proceso = ProcesoElegido();
  V_Agenda agenda;
  // A process with any activity done cannot be deleted.
  if (agenda.ExisteActividadRealizada(proceso)) {
    Publico::Aviso("El Proceso Seleccionado Tiene al menos una Actividad Realizada. Imposible Eliminar...",
                   forms::vbCritical);
    cmd_EliminarProceso.SetFocus();
    return;
  }
  if (Publico::Aviso("Realmente Desea Eliminar el Proceso?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo)
    return;
  // On success the list is reloaded and its first row chosen.
  if (!oProceso.EliminaProceso(proceso)) return;  // the record has told
  Publico::Aviso("El Proceso ha sido Eliminado", forms::vbInformation);
  Muestra_Agendas();
  cmd_EliminarProceso.SetFocus();
}

void frm_alta_Prospecto::Cotizaciones() {
  if (!Permite(listProcesos, cmd_Cotizacion, StatusElegido(),
               "No Puede Generar una Cotización si no selecciona un Proceso...",
               "El Proceso ha sido Finalizado. No se Puede genera Cotización..."))
    return;
  // The returned flag is ignored; without an installed opener nothing shows.
  VentanaCotizaciones::Muestra(FolioProspecto, ProcesoElegido(), oProspecto.N_Nombre);
}

void frm_alta_Prospecto::VerAgenda(int index) {
  switch (index) {
    case 0: {
      if (listProcesos.rowCount() == 0 || listProcesos.Row() < 0) return;
      frm_Agendas.Visible(false);
      frm_Detalles.Visible(true);
      // Column 0 holds the process name, used to title both the details frame and the activities
      // frame.
      const std::string titulo = "PROCESO - " + (*listProcesos.Array())(listProcesos.Row(), 0).toString();
      frm_Detalles.Caption(titulo);
      frm_Actividades.Caption(titulo);
      // Kept for view 1, which loads the activities of this process.
      iIDProcesoActual = ProcesoElegido();
      Muestra_DetalleProceso(iIDProcesoActual);
      break;
    }
    case 1:
      frm_Detalles.Visible(false);
      frm_Actividades.Visible(true);
      Muestra_AgendaProceso();
      break;
    case 2:
      frm_Actividades.Visible(false);
      frm_Agendas.Visible(true);
      listProcesos.Refresh();
      break;
    default: break;
  }
}

void frm_alta_Prospecto::Muestra_DetalleProceso(std::int32_t proceso) {
  if (!oProceso.Trae(proceso)) return;  // the view keeps what it showed
  lbl_DatoAgenda[0].Caption(vb::Format(oProceso.FechaIni, "dd/mm/yyyy"));
  lbl_DatoAgenda[1].Caption(vb::Format(oProceso.FechaTer, "dd/mm/yyyy"));
  lbl_DatoAgenda[2].Caption(oProceso.oNivelInfluencia.Descripcion);
  V_ModelosProspeccion modelo;
  // The model caption is empty when no model is found.
  lbl_DatoAgenda[3].Caption(modelo.TraeXProceso(proceso, "S") ? modelo.Descripcion + " " + modelo.DescColor : "");
  lbl_DatoAgenda[4].Caption(oProceso.oMotivo.Descripcion);
  lbl_DatoAgenda[5].Caption(oProceso.oOtrasMarcas.Descripcion);
  txt_comentarios.Text(oProceso.Comentarios);
}

void frm_alta_Prospecto::Muestra_AgendaProceso() {
  V_Agenda agenda;
  // Uses the process chosen in view 0. Button 1 lives on the details frame, so view 0 always runs
  // before it.
  agenda.TraeDetallesAgenda(iIDProcesoActual);
  listActividades.Array(agenda.Arreglo());
  listActividades.ReBind();
  if (agenda.Arreglo()->Count(1) > 0) listActividades.Row(0);
}

// ---- Closing.

void frm_alta_Prospecto::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  core::Protegido([&] {
    // The question is skipped after a successful save.
    if (!ConfirmaSalida) return;
    if (Publico::Aviso("Desea Salir de la Ventana?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) cancel = 1;
  })();
}

// Clears the record so that the next load starts from nothing.
void frm_alta_Prospecto::Form_Unload(int& /*cancel*/) { oProspecto = v_prospecto(); }

// ---- The save.

void frm_alta_Prospecto::Guarda() {
  // Validation order: the three names, the configured marks, both telephones, the e-mail formats,
  // a duplicate check for new prospects only, and then the confirmation.
  for (int i = 0; i < 3; ++i)
    if (vb::Trim(txt_generales[i].Text()).empty()) {
      FaltaInformacion(kGenerales, txt_generales[i]);
      return;
    }
  if (!Valida_Requeridos()) return;
  // Telefono(1) and Celular are required whatever the configuration says.
  for (int i : {kTelefono1, kCelular})
    if (vb::Trim(txt_generales[i].Text()).empty()) {
      FaltaInformacion(kGenerales, txt_generales[i]);
      return;
    }
  if (!Valida_Email()) return;
  if (FolioProspecto == 0) {
    oProspecto = v_prospecto();
    // The arguments are the given name (box 2), the paternal surname (box 0) and the maternal
    // surname (box 1).
    if (oProspecto.ExisteProspecto(vb::Trim(txt_generales[2].Text()), vb::Trim(txt_generales[0].Text()),
                                   vb::Trim(txt_generales[1].Text()))) {
      // The agent named is the one of the existing record that ExisteProspecto found.
      Publico::Aviso("El Prospecto ya existe y esta Asignado\r\nal Agente: " + oProspecto.oAgente.Nombre,
                     forms::vbExclamation);
      tabProspecto.Tab(kGenerales);
      txt_generales[0].SetFocus();
      return;
    }
  }
  if (Publico::Aviso("Están Correctos los Datos?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) {
    cmd_prospecto[0].SetFocus();
    return;
  }
  bool guardado = false;
  {
    forms::Hourglass espera;
    Lee_Prospecto();
    // The folio stays 0 for a new prospect.
    oProspecto.Folio = FolioProspecto;
    guardado = oProspecto.Guarda();
  }
  if (!guardado) return;  // the record has told the person why
  Publico::Aviso("Información Almacenada Correctamente...", forms::vbInformation);
  // Clears the prospect catalogue when it is open.
  if (forms::isLoaded<frm_cat_prospecto>()) forms::instance<frm_cat_prospecto>().Limpia();
  ConfirmaSalida = false;
  Unload();
}

// These return false, so a validation can return their result directly.
bool frm_alta_Prospecto::FaltaInformacion(int tab, forms::Control& campo) {
  return FaltaDato("Falta Información...", tab, campo);
}

bool frm_alta_Prospecto::FaltaDato(const char* aviso, int tab, forms::Control& campo) {
  Publico::Aviso(aviso, forms::vbInformation);
  tabProspecto.Tab(tab);
  campo.SetFocus();
  return false;
}

bool frm_alta_Prospecto::Valida_Requeridos() {
  // A marked title is enforced with the other general boxes.
  for (int i = 3; i < static_cast<int>(kGeneral.size()); ++i)
    if (Marcado(lbl_generales[i]) && vb::Trim(txt_generales[i].Text()).empty())
      return FaltaInformacion(kGenerales, txt_generales[i]);
  // The salesperson is checked only when the combo is enabled.
  if (Marcado(lbl_generales[kAgente]) && cmbAgente.Enabled() && cmbAgente.ListIndex() < 0)
    return FaltaInformacion(kGenerales, cmbAgente);
  for (int i = 0; i < static_cast<int>(kTrabajoCampos.size()); ++i)
    if (Marcado(lbl_Trabajo[i]) && vb::Trim(txt_Trabajo[i].Text()).empty())
      return FaltaInformacion(kTrabajo, txt_Trabajo[i]);
  // Other data, label by label; the sex always has an option chosen.
  for (int i = 1; i <= 10; ++i) {
    if (!Marcado(lbl_Otros[i])) continue;
    switch (i) {
      case 1:
        if (vb::Trim(txt_Otros[0].Text()).empty()) return FaltaInformacion(kOtros, txt_Otros[0]);
        break;
      case 2:
        if (cmbFuente.ListIndex() < 0) return FaltaInformacion(kOtros, cmbFuente);
        break;
      case 3:
        if (vb::Trim(txt_Otros[1].Text()).empty()) return FaltaInformacion(kOtros, txt_Otros[1]);
        break;
      case 4:
        if (cmbEdocivil.ListIndex() < 0) return FaltaInformacion(kOtros, cmbEdocivil);
        break;
      case 5:
        if (dteFechaNac.ValueIsNull()) return FaltaInformacion(kOtros, dteFechaNac);
        break;
      case 6:
        if (vb::Trim(txt_Otros[2].Text()).empty()) return FaltaInformacion(kOtros, txt_Otros[2]);
        break;
      case 7:
        if (dteFechaNacCony.ValueIsNull()) return FaltaInformacion(kOtros, dteFechaNacCony);
        break;
      default:  // the three free fields, 8 to 10
        // Labels 8, 9 and 10 map to boxes 3, 4 and 5.
        if (vb::Trim(txt_Otros[i - 5].Text()).empty()) return FaltaInformacion(kOtros, txt_Otros[i - 5]);
        break;
    }
  }
  return true;
}

bool frm_alta_Prospecto::Valida_Email() {
  struct Correo {
    forms::TextBox* caja;
    int tab;
  };
  // The home e-mail is checked first, then the work e-mail. An empty address passes.
  for (const Correo& c : {Correo{&txt_generales[kEmail], kGenerales}, Correo{&txt_Trabajo[kEmailTrabajo], kTrabajo}}) {
    const std::string correo = vb::Trim(c.caja->Text());
    if (!correo.empty() && !Publico::ValidaCorreo(correo)) {
      Publico::Aviso("El formato del e-mail Capurado es incorrecto...", forms::vbCritical);
      tabProspecto.Tab(c.tab);
      c.caja->SetFocus();
      return false;
    }
  }
  return true;
}

void frm_alta_Prospecto::Lee_Prospecto() {
  // A new prospect starts from an empty record; a stored one keeps its loaded fields that no box
  // covers.
  if (FolioProspecto == 0) oProspecto = v_prospecto();
  for (std::size_t i = 0; i < kGeneral.size(); ++i)
    oProspecto.*kGeneral[i].miembro = vb::Trim(txt_generales[static_cast<int>(i)].Text());
  for (std::size_t i = 0; i < kTrabajoCampos.size(); ++i)
    oProspecto.*kTrabajoCampos[i].miembro = vb::Trim(txt_Trabajo[static_cast<int>(i)].Text());
  for (std::size_t i = 0; i < kOtrosCampos.size(); ++i)
    oProspecto.*kOtrosCampos[i].miembro = vb::Trim(txt_Otros[static_cast<int>(i)].Text());
  oProspecto.sexo = optSexo[0].Value() ? "M" : "F";
  // No source chosen stores 0.
  oProspecto.IDFuente =
      static_cast<std::int16_t>(cmbFuente.ListIndex() < 0 ? 0 : cmbFuente.ItemData(cmbFuente.ListIndex()));
  // An index outside 0..4, or no choice, leaves e_civil as it was.
  const int edoCivil = cmbEdocivil.ListIndex() < 0 ? -1 : cmbEdocivil.ItemData(cmbEdocivil.ListIndex());
  if (edoCivil >= 0 && edoCivil < static_cast<int>(kLetraEdoCivil.size()))
    oProspecto.e_civil = kLetraEdoCivil[static_cast<std::size_t>(edoCivil)];
  // An empty date box stores noDate1900.
  oProspecto.Fecha_Nac = dteFechaNac.ValueIsNull() ? vb::Date::noDate1900() : dteFechaNac.Value().toDate();
  oProspecto.Fnac_Cony = dteFechaNacCony.ValueIsNull() ? vb::Date::noDate1900() : dteFechaNacCony.Value().toDate();
  // With the combo disabled the record takes vg_Agente, whatever salesperson it showed.
  if (cmbAgente.Enabled())
    oProspecto.C_Promotor =
        static_cast<std::int16_t>(cmbAgente.ListIndex() < 0 ? 0 : cmbAgente.ItemData(cmbAgente.ListIndex()));
  else
    oProspecto.C_Promotor = Publico::vg_Agente;
  // The second free field always carries the promoter code of the prospect's salesperson.
  oAgente.Trae(oProspecto.C_Promotor);
  // Written after the three free boxes have been copied, so it overrides box 4's text.
  oProspecto.Dato2 = oAgente.promotor;
}

void frm_alta_Prospecto::CambiaNombre() {
  // Unlocks the three name boxes and puts the focus on the paternal surname.
  for (int i = 0; i < 3; ++i) txt_generales[i].Enabled(true);
  tabProspecto.Tab(kGenerales);
  txt_generales[0].SetFocus();
}

// ---- The e-mail window and the notes.

void frm_alta_Prospecto::Correo() {
  // An empty address is refused before the e-mail window loads.
  const std::string correo = vb::Trim(txt_generales[kEmail].Text());
  if (correo.empty()) {
    FaltaDato("Debe Capturar la dirección de Correo", kGenerales, txt_generales[kEmail]);
    return;
  }
  auto& ventana = forms::instance<frm_email>();
  ventana.vm_folio = FolioProspecto;
  forms::get<frm_email>();  // loads it with the folio: the stored address, replaced below
  ventana.txt_Destinatario.Text(correo);
  // The salesperson's name as the combo shows it, or empty with no choice.
  ventana.sAgente = cmbAgente.ListIndex() < 0 ? std::string() : cmbAgente.List(cmbAgente.ListIndex());
  ventana.Show(forms::vbModal);
}

void frm_alta_Prospecto::Referencias() {
  // Only a stored prospect has references.
  if (FolioProspecto == 0) return;
  forms::instance<frm_refer_prospecto>().iFolio = FolioProspecto;
  forms::instance<frm_refer_prospecto>().Show(forms::vbModal);
}
