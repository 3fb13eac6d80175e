/*
 * Implements the agenda screen. The constructor lays out the two grids and wires the handlers, and
 * Form_Load binds both grids to empty arrays. Carga_Agenda is the one path that refills them from
 * agenda_ and prospectos_, and it also enables or disables the process and edit buttons. The other
 * handlers read the grid's current row through its Bookmark and pass ids from that row's hidden
 * columns to other windows. Those windows' results never reach the lists until the next refresh.
 */
#include "prospects/frm_agenda.h"

#include <exception>
#include <initializer_list>
#include <string>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "platform/forms/desktop.h"
#include "platform/vb/strings.h"
#include "prospects/editor_proceso.h"
#include "prospects/frm_alta_prospecto.h"
#include "prospects/frm_det_actividadagenda.h"

namespace {

// The columns of the activity list (the salesperson layout of V_Agenda::Arreglo) and of the
// prospect list.
constexpr int kIDAgenda = 4;
// These indices are positions in the agenda array and match the hidden columns added to
// listActividades.
constexpr int kIDProceso = 6;
constexpr int kIDProspecto = 7;
// The prospect array has columns 0..2 (name, telephone, folio), as its ReDim in Form_Load shows.
constexpr int kFolio = 2;

// Printable keys are upper-cased, and control keys below 32 pass untouched.
int Mayuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::UCase(vb::Chr(keyAscii))) : keyAscii; }

// The array row of the grid's current row; -1 when the grid has none.
int Fila(const forms::Grid& lista) {
  // The Bookmark is the bound array's row index, so the second row gives 1.
  const vb::Variant marca = lista.Bookmark();
  return marca.isNull() ? -1 : marca.toInteger();
}

}  // namespace

frm_Agenda::frm_Agenda() : Form("frm_Agenda") {
  Caption("Agenda");
  MDIChild(true);
  KeyPreview(true);
  Width(11000);
  Height(7800);
  grid(8, 6);

  // The label indices are not in screen order; the header lists what each index labels.
  lbl_Agenda.add(0, this, "De:").place(0, 0);
  dteFecha.add(0, this).place(0, 1);
  lbl_Agenda.add(2, this, "A:").place(0, 2);
  dteFecha.add(1, this).place(0, 3);
  cmd_Actualiza.ToolTipText("Refresca la Lista de Actividades").place(0, 5);

  lbl_Agenda.add(3, this, "Agenda").place(1, 0, 1, 6);
  listActividades.addColumn("Inicio", 0).Width(2300);
  listActividades.addColumn("Actividad", 1).Width(2800);
  listActividades.addColumn("Status", 2).Width(1600);
  listActividades.addColumn("Término", 3).Width(2300);
  listActividades.addColumn("IDAgenda", kIDAgenda).Visible(false);
  listActividades.addColumn("IDActividad", 5).Visible(false);
  listActividades.addColumn("IDProceso", kIDProceso).Visible(false);
  listActividades.addColumn("IDProspecto", kIDProspecto).Visible(false);
  listActividades.AllowAddNew(false).AllowDelete(false).AllowUpdate(false);
  listActividades.Caption("Agenda");
  listActividades.ToolTipText("Doble Click - Despliega la Actividad Seleccionada").place(2, 0, 1, 6);

  lbl_Agenda.add(4, this, "Contactos").place(3, 0, 1, 2);
  lbl_Instruccion.place(3, 2, 1, 4);
  listProspectos.addColumn("Nombre", 0).Width(4200);
  listProspectos.addColumn("Teléfono", 1).Width(1800);
  listProspectos.addColumn("Folio", kFolio).Width(1000);
  listProspectos.AllowAddNew(false).AllowDelete(false).AllowUpdate(false);
  listProspectos.Caption("Contactos");
  listProspectos.ToolTipText("Doble Click - Busca las Actividades Pendientes del Prospecto").place(4, 0, 1, 6);

  lbl_Agenda.add(1, this, "Nombre:").place(5, 0);
  txt_Prospecto.MaxLength(40).place(5, 1, 1, 3);
  cmd_BuscaProspecto.ToolTipText("Busca el Prospecto").place(5, 4);
  cmd_EditaProspecto.ToolTipText("Edita el Prospecto Seleccionado").Enabled(false).place(6, 3);
  cmd_Prospecto.ToolTipText("Agrega un Nuevo Prospecto").place(6, 4);
  cmd_Proceso.ToolTipText("Proceso de Prospección").place(6, 5);

  // Each label just before what it names.
  int orden = 0;
  // Tab order follows this list.
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &lbl_Agenda[0], &dteFecha[0], &lbl_Agenda[2], &dteFecha[1], &cmd_Actualiza, &lbl_Agenda[3],
           &listActividades, &lbl_Agenda[4], &listProspectos, &lbl_Agenda[1], &txt_Prospecto, &cmd_BuscaProspecto,
           &cmd_EditaProspecto, &cmd_Prospecto, &cmd_Proceso})
    c->TabIndex(orden++);

  dteFecha.Validate = core::Protegido([this](int index, bool& /*cancel*/) { ValidaFecha(index); });
  // Only Enter in the second box refreshes. The key is swallowed, and the box is validated first
  // so that an empty date becomes the work date before Carga_Agenda reads it.
  dteFecha.KeyPress = core::Protegido([this](int index, int& keyAscii) {
    if (index != 1 || keyAscii != forms::vbKeyReturn) return;
    keyAscii = 0;
    ValidaFecha(1);
    Refresca();
  });
  cmd_Actualiza.Click = core::Protegido([this] { Refresca(); });
  txt_Prospecto.KeyPress = [](int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  txt_Prospecto.GotFocus = core::Protegido([this] { Vizavaz_var::SeleccionaTexto(txt_Prospecto); });
  cmd_BuscaProspecto.Click = core::Protegido([this] { BuscaProspecto(); });
  listProspectos.DblClick = core::Protegido([this] { ActividadesDelProspecto(); });
  listActividades.DblClick = core::Protegido([this] { AbreActividad(); });
  listActividades.KeyPress = core::Protegido([this](int& keyAscii) {
    if (keyAscii != forms::vbKeyReturn) return;
    keyAscii = 0;
    AbreActividad();
  });
  cmd_EditaProspecto.Click = core::Protegido([this] { EditaProspecto(); });
  cmd_Prospecto.Click = core::Protegido([this] { NuevoProspecto(); });
  // NuevoProceso handles failures itself, step by step, through callado.
  cmd_Proceso.Click = [this] { NuevoProceso(); };
}

void frm_Agenda::Form_Load() {
  // Fresh records on every load, since the same window instance can be loaded again.
  agente_ = v_agente();
  agenda_ = V_Agenda();
  prospectos_ = v_prospecto();
  core::Protegido([this] {
    Publico::CentraForma(*this);
    listActividades.SplitStyle("Caption");
    listProspectos.SplitStyle("Caption");
    dteFecha[0].Value(Publico::vg_FechaServidor);
    dteFecha[1].Value(Publico::vg_FechaServidor);
    // When the user is found as an agent, vg_Agente takes that agent's number; Carga_Agenda and
    // the prospect window's default salesperson both read that global.
    if (agente_.Trae_usuario(Publico::vg_Usuario)) {
      Publico::vg_Agente = agente_.nume;
      Caption("Agenda para el Usuario: " + agente_.Nombre);
    }
    // Zero rows and eight columns (0..7), so both grids start bound and empty.
    agenda_.Arreglo()->ReDim(0, -1, 0, 7);
    prospectos_.Arreglo()->ReDim(0, -1, 0, 2);
    listActividades.Array(agenda_.Arreglo());
    listProspectos.Array(prospectos_.Arreglo());
  })();
  // Set after the setup block has run.
  Publico::vg_VentanaAbierta = true;
}

// Answering No sets cancel and keeps the window open. Otherwise the records are reset and
// vg_VentanaAbierta is cleared.
void frm_Agenda::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  core::Protegido([&] {
    if (Publico::Aviso("Desea Salir de la Ventana?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) {
      cancel = 1;
      return;
    }
    agente_ = v_agente();
    prospectos_ = v_prospecto();
    Publico::vg_VentanaAbierta = false;
  })();
}

// KeyPreview lets the form see Escape before any control does. Unload then passes through
// Form_QueryUnload's question.
void frm_Agenda::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != forms::vbKeyEscape) return;
  keyCode = 0;
  Unload();
}

void frm_Agenda::ValidaFecha(int index) {
  if (dteFecha[index].ValueIsNull()) dteFecha[index].Value(Publico::vg_FechaServidor);
}

void frm_Agenda::VaciaProspectos() {
  prospectos_.Arreglo()->ReDim(0, -1, 0, 2);
  listProspectos.Array(prospectos_.Arreglo());
  listProspectos.ReBind();
}

// Both dates are read from the boxes. The activity grid is rebound whatever TraeAgenda returns.
// Contacts are loaded only when activities exist, and always for the date range, even when the
// activities are those of one folio.
bool frm_Agenda::Carga_Agenda(bool xFechas, std::int32_t folio) {
  forms::Hourglass espera;
  const vb::Date inicio = dteFecha[0].Value().toDate();
  const vb::Date fin = dteFecha[1].Value().toDate();
  const bool hay = agenda_.TraeAgenda(xFechas, Publico::vg_Agente, folio, inicio, fin);
  listActividades.Array(agenda_.Arreglo());
  listActividades.ReBind();
  if (hay) {
    cmd_Proceso.Enabled(true);
    if (prospectos_.TraeProspectosAgenda(inicio, fin)) {
      listProspectos.Array(prospectos_.Arreglo());
      listProspectos.ReBind();
      cmd_EditaProspecto.Enabled(true);
    } else {
      // Found activities but no contacts: the contact list is emptied, while Edita keeps its
      // current state.
      VaciaProspectos();
    }
  } else {
    VaciaProspectos();
    cmd_Proceso.Enabled(false);
    cmd_EditaProspecto.Enabled(false);
  }
  return hay;
}

void frm_Agenda::Refresca() { Carga_Agenda(true, 0); }

// A blank name is refused before any search. After a search the grid is rebound whether or not
// anything was found.
void frm_Agenda::BuscaProspecto() {
  const std::string nombre = vb::Trim(txt_Prospecto.Text());
  if (nombre.empty()) {
    Publico::Aviso("Introduzca el Nombre a Buscar", forms::vbInformation);
    txt_Prospecto.SetFocus();
    return;
  }
  if (prospectos_.ConsultaProspectos(nombre)) {
    cmd_EditaProspecto.Enabled(true);
  } else {
    Publico::Aviso("No existen Prospectos con el Nombre Introducido...", forms::vbExclamation);
    cmd_EditaProspecto.Enabled(false);
    txt_Prospecto.SetFocus();
  }
  listProspectos.Array(prospectos_.Arreglo());
  listProspectos.ReBind();
}

// The folio comes from column 2 of the chosen contact. With no rows or no current row, nothing
// happens.
void frm_Agenda::ActividadesDelProspecto() {
  const auto arreglo = prospectos_.Arreglo();
  const int fila = Fila(listProspectos);
  if (arreglo->Count(1) == 0 || fila < 0) return;
  const std::int32_t folio = vb::CLng((*arreglo)(fila, kFolio));
  // Carga_Agenda has already emptied both lists and disabled the buttons by the time the message
  // shows.
  if (!Carga_Agenda(false, folio)) {
    Publico::Aviso("No Existen Actividades programadas para el Prospecto Seleccionado!", forms::vbExclamation);
    listProspectos.SetFocus();
  }
}

void frm_Agenda::AbreActividad() {
  const auto arreglo = agenda_.Arreglo();
  const int fila = Fila(listActividades);
  if (arreglo->Count(1) == 0 || fila < 0) return;
  auto& actividad = forms::instance<frm_Det_ActividadAgenda>();
  // The three ids come from the hidden columns of the chosen row and are set before the modal
  // Show.
  actividad.iAgenda = vb::CLng((*arreglo)(fila, kIDAgenda));
  actividad.iProceso = vb::CLng((*arreglo)(fila, kIDProceso));
  actividad.iFolioProspecto = vb::CLng((*arreglo)(fila, kIDProspecto));
  actividad.Show(forms::vbModal);
}

void frm_Agenda::EditaProspecto() {
  const auto arreglo = prospectos_.Arreglo();
  const int fila = Fila(listProspectos);
  if (arreglo->Count(1) == 0 || fila < 0) return;
  auto& alta = forms::instance<frm_alta_Prospecto>();
  // AdministraProspecto false leaves the salesperson combo disabled, so saving assigns the
  // prospect to vg_Agente.
  alta.AdministraProspecto = false;
  alta.FolioProspecto = vb::CLng((*arreglo)(fila, kFolio));
  alta.Show(forms::vbModal);
}

void frm_Agenda::NuevoProspecto() {
  auto& alta = forms::instance<frm_alta_Prospecto>();
  alta.AdministraProspecto = false;
  // A folio below 1 opens the window for a new prospect.
  alta.FolioProspecto = 0;
  alta.Show(forms::vbModal);
}

// Every step goes on after a failed one, without a message.
void frm_Agenda::NuevoProceso() {
  // EndOfProcess is rethrown so that ending the program is not absorbed; any other std::exception
  // ends only that step.
  const auto callado = [](auto&& paso) {
    try {
      paso();
    } catch (const forms::EndOfProcess&) {
      throw;
    } catch (const std::exception&) {
      // skipped: the next step runs
    }
  };
  std::int32_t folio = 0;
  callado([&] {
    const auto arreglo = agenda_.Arreglo();
    const int fila = Fila(listActividades);
    if (arreglo->Count(1) > 0 && fila >= 0) folio = vb::CLng((*arreglo)(fila, kIDProspecto));
  });
  // Without a prospect nothing opens. If the lookup fails the name stays empty and the editor
  // still opens.
  if (folio == 0) return;
  std::string nombre;
  callado([&] {
    v_prospecto prospecto;
    if (prospecto.Trae(folio)) nombre = prospecto.N_Nombre;
  });
  // Not from the catalogue, with process 0 meaning a new one; the returned flag is ignored.
  callado([&] { EditorProceso::Muestra(false, 0, folio, nombre); });
}
