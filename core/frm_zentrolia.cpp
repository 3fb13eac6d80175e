/*
 * The main window runs every menu item through one Comando entry. Ejecuta applies that entry's
 * gates in order: the command is skipped while a report window is open, the user may have to
 * identify again, and the agent may be checked. It then sets the entry's globals and calls either
 * its member function or the window that VentanasMenu finds under the item's name. The printer
 * panel and the preview ribbon serve the report routine through vg_VentanaAbierta and ssimprime's
 * Tag. Form_Load shows the splash, applies permissions and runs the start-up housekeeping, and
 * Form_Unload closes the connection and ends the program.
 */
#include "core/frm_zentrolia.h"

#include <array>
#include <exception>

#include "core/aviso.h"
#include "core/frm_about.h"
#include "core/frm_admon_zentrolia.h"
#include "core/frm_carta_responsiva.h"
#include "core/frm_lista_cambios.h"
#include "core/frm_creportes.h"
#include "core/frm_menurep.h"
#include "core/frm_repview.h"
#include "core/frm_splash.h"
#include "core/frm_usuario.h"
#include "core/g_empresas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/parametros.h"
#include "core/ventanas_menu.h"
#include "core/version.h"
#include "platform/db/connection.h"
#include "platform/forms/msgbox.h"
#include "platform/vb/strings.h"

namespace {

using Publico::vg_VentanaAbierta;

// How long the preview's loop waits for the person before it looks at the preview again.
constexpr int kEsperaPrevioMs = 100;

// The report browser's folder entries the menu opens it on.
constexpr std::uint8_t kCarpetaZentrolia = 8;
// Entry 9 of the browser's folder list is CRM, as entry 8 is ZENTROLIA.
constexpr std::uint8_t kCarpetaCrm = 9;

// A step of the load: a database error is told and the load goes on.
template <class Paso>
void paso(Paso p) {
  core::Protegido(std::move(p))();
}

void moduloZentrolia() { Publico::vg_Modulo = "D"; }
// Set just before ReportesAuditoria opens the report menu.
void reportesAuditoria() {
  Publico::vg_ModuloReportes = "D";
  Publico::vg_MenuReportes = "DR11";
}
void misReportes() { Publico::vg_ModuloReportes = "D"; }

}  // namespace

frm_Zentrolia::frm_Zentrolia() : MDIForm("frm_Zentrolia") {
  Caption("Zentrolia");
  BackColor(0xE0E0E0);
  WindowState(forms::vbMaximized);
  grid(1, 2);

  // Design states: a few items start disabled, one is never shown.
  DC01.Enabled(false);
  DC02.Enabled(false);
  DC03.Enabled(false);
  DC04.Enabled(false);
  mnu_importar.Enabled(false);
  DR05.Enabled(false);
  DR07.Enabled(false);
  DM07.Enabled(false);
  // DM08 is hidden; permissions can change its Enabled state, but nothing here shows it again.
  DM08.Visible(false);
  MisReportes.Shortcut(forms::vbKeyF4);

  // ---- Printer panel.
  ss_impresoras.grid(2, 2).Visible(false).place(0, 0);
  cbo_impresoras.place(0, 0, 1, 2);
  ss_ok.add(0, ss_impresoras, "Preliminar").place(1, 0);
  ss_ok.add(1, ss_impresoras, "Salir").place(1, 1);
  // Choosing a printer makes it the process's current printer: the first one with that name.
  cbo_impresoras.Click = [this] { Vizavaz_var::EligeImpresora(cbo_impresoras.Text()); };
  // Only a press (a nonzero value) acts, and the button is released and the panel hidden before
  // the choice is carried out.
  ss_ok.Click = core::Protegido([this](int index, int value) {
    if (value == 0) return;
    ss_ok[index].Value(false);
    ss_impresoras.Visible(false);
    // Index 1 (Salir) clears the caption and stops; index 0 (Preliminar) runs the preview.
    if (index == 1) {
      ss_impresoras.Caption("");
      return;
    }
    Preliminar();
  });

  // ---- Preview panel.
  ssimprime.grid(1, 6).Visible(false).place(0, 1);
  static constexpr std::array<const char*, 6> kBotones = {"Inicio", "Previo", "Siguiente", "Final", "Zoom", "Salir"};
  for (int i = 0; i < 6; ++i) SSRibbon1.add(i, ssimprime, kBotones[static_cast<std::size_t>(i)]).place(0, i);
  // A button leaves its command word for the report routine's loop, which carries it out.
  SSRibbon1.Click = [this](int index, int /*value*/) {
    ssimprime.Tag(Vizavaz_var::ComandoRibbon(index));
    SSRibbon1[index].Value(false);
    // Clearing vg_VentanaAbierta also lifts the block that Ejecuta keeps on guarded commands.
    vg_VentanaAbierta = false;
  };

  // ---- The menu commands.
  using A = Agente;
  using Z = frm_Zentrolia;
  // The fields of each entry: guardado skips the command while vg_VentanaAbierta is set,
  // reidentifica asks for the user and password first, revision picks the agent check, variables
  // sets globals before the command runs, and propia names a member function used instead of the
  // VentanasMenu lookup.
  comandos_ = {
      {.item = &DC06, .guardado = true},
      {.item = &DC07, .guardado = true},
      {.item = &DC08, .guardado = true},
      {.item = &DC09, .guardado = true},
      {.item = &DC10, .guardado = true},
      {.item = &DC11, .guardado = true},
      {.item = &DC12, .guardado = true},
      {.item = &DC01},
      {.item = &DC02},
      {.item = &DC03},
      {.item = &DC04},
      {.item = &DC05},
      {.item = &mnu_importar},
      {.item = &DM06, .guardado = true, .reidentifica = true, .revision = A::Activo},
      {.item = &DM09, .guardado = true, .reidentifica = true, .revision = A::Activo},
      {.item = &DM10, .guardado = true, .reidentifica = true, .revision = A::Activo},
      {.item = &mnu_crm_rep, .propia = &Z::ReportesCrm},
      {.item = &DM02, .reidentifica = true, .revision = A::ActivoConNumero},
      {.item = &DM11, .revision = A::Registrado},
      {.item = &DR05},
      {.item = &DM03, .revision = A::Registrado},
      {.item = &DR06},
      {.item = &DR07},
      {.item = &DR10},
      {.item = &DM07, .reidentifica = true, .propia = &Z::AdmonZentrolia},
      {.item = &DM08},
      {.item = &DM12, .guardado = true, .reidentifica = true},
      {.item = &DM16, .guardado = true},
      {.item = &DM13, .guardado = true, .reidentifica = true},
      {.item = &DM14, .guardado = true},
      {.item = &DM04},
      {.item = &DM05},
      {.item = &DM15, .guardado = true},
      {.item = &DR09, .propia = &Z::ReportesAdicionales},
      {.item = &DR11, .variables = reportesAuditoria, .propia = &Z::ReportesAuditoria},
      {.item = &MisReportes, .variables = misReportes, .propia = &Z::AbreMisReportes},
      {.item = &mnu_manual},
      {.item = &mnu_avisos, .variables = moduloZentrolia, .propia = &Z::AvisosUsuarios},
      {.item = &mnu_actualizapermisos, .propia = &Z::ActualizaPermisos},
      {.item = &mnu_usuario},
      {.item = &mnu_carta, .guardado = true, .variables = moduloZentrolia, .propia = &Z::CartaResponsiva},
      {.item = &mnu_about, .propia = &Z::AcercaDe},
      {.item = &mnu_salir, .propia = &Z::Salir},
  };
  for (std::size_t i = 0; i < comandos_.size(); ++i) {
    // The handler captures the index, not the entry, and reads comandos_ when clicked, so the
    // entries must stay in place after this loop.
    comandos_[i].item->Click = core::Protegido([this, i] { Ejecuta(comandos_[i]); });
  }
}

std::string frm_Zentrolia::TituloUsuario(const std::string& nombre) {
  // Needs vg_Empresa set. With Major 3 and Minor 4 the caption reads " Módulo de Zentrolia - V.
  // 1.9 Rev. 3.4 - ", then the company name, " Usuario: " and the user's name.
  return " Módulo de Zentrolia - V. 1.9 Rev. " + std::to_string(App::Major) + "." + std::to_string(App::Minor) +
         " - " + Publico::vg_Empresa->RazonSoc + " Usuario: " + nombre;
}

// ---- The load and the unload.

void frm_Zentrolia::Form_Load() {
  Publico::vg_Modulo = "D";
  // The splash is modal, so the load waits until its timer unloads it.
  forms::get<frmSplash>().Show(forms::vbModal);
  paso([this] { Carga_Permisos(); });
  paso([this] { Caduca_Avisos(); });
  // Not wrapped, because it swallows its own failures.
  Libera_Apartados();
  paso([this] { Planes_Vencidos(); });
}

void frm_Zentrolia::Form_Unload(int& /*cancel*/) {
  if (Publico::vg_Conexion.exists()) Publico::vg_Conexion->close();
  Publico::vg_Conexion.reset();
  forms::End();
}

// ---- Menu permissions.

void frm_Zentrolia::Carga_Permisos() {
  // On a failure the items without a window are still disabled, and the error is then rethrown to
  // the caller's guard.
  try {
    usuario_.Trae(Publico::vg_Usuario);
    usuario_.Trae_Permisos("D");
    AplicaPermisos(*usuario_.ArregloPermisos());
  } catch (...) {
    DeshabilitaSinVentana();
    throw;
  }
  // Runs after AplicaPermisos, so an item that is granted but has no window stays disabled.
  DeshabilitaSinVentana();
}

void frm_Zentrolia::AplicaPermisos(const forms::XArray& permisos) {
  const int desde = permisos.LowerBound(1);
  const int hasta = permisos.UpperBound(1);
  for (forms::Control* control : Controls()) {
    const std::string* concedido = nullptr;
    std::string bandera;
    // Column 1 holds a control name and column 0 its flag. Every row is read, so the last row that
    // names a control decides.
    for (int r = desde; r <= hasta; ++r) {
      if (permisos(r, 1).toString() == control->Name()) {
        bandera = permisos(r, 0).toString();
        concedido = &bandera;
      }
    }
    // Flag "1" enables, any other flag disables, and a control that no row names keeps its state.
    if (concedido) control->Enabled(*concedido == "1");
  }
}

void frm_Zentrolia::DeshabilitaSinVentana() {
  for (const Comando& c : comandos_) {
    if (!c.propia && !VentanasMenu::Busca(c.item->Name())) c.item->Enabled(false);
  }
}

void frm_Zentrolia::ActualizaPermisos() {
  Carga_Permisos();
  // Shown only when the reload did not throw.
  Publico::Aviso("Se actualizaron los Permisos del usuario: " + vb::UCase(Publico::vg_Usuario), forms::vbInformation);
}

// ---- Start-up housekeeping.

void frm_Zentrolia::Caduca_Avisos() {
  // Retires this module's notes whose trimmed title is under five characters and whose vigencia is
  // before the server date.
  Publico::vg_Conexion->execute(
      "UPDATE g_notas_version SET status = 'B'"
      " WHERE vigencia < $1 AND char_length(rtrim(titulo)) < 5 AND modulo = 'D'",
      {Publico::vg_FechaServidor});
}

void frm_Zentrolia::Libera_Apartados() {
  // A reservation ends on its date plus its days; it is released from the following day on.
  try {
    // The sentinel date in fecapart marks "no reservation", and released rows get it back with the
    // agent, days, notes and prospect cleared. For example, day 10 with diasapart 3 sums to 13, so
    // the row is released once current_date reaches day 14.
    Publico::vg_Conexion->execute(
        "UPDATE v_unidade SET agente = 0, fecapart = DATE '1980-01-01', diasapart = 0, notasapart = '',"
        " prospecto = ''"
        " WHERE fecapart > DATE '1980-01-01' AND fecapart + diasapart < current_date");
  } catch (const std::exception&) {
    // The reservations stay as they were.
  }
}

void frm_Zentrolia::Planes_Vencidos() {
  if (!agente_.Trae_usuario(Publico::vg_Usuario)) return;
  // A user who is not an agent, or whose agent number is 0, gets no check.
  if (agente_.nume == 0) return;
  // Open plans (neither invoiced nor cancelled) whose age in calendar days on the server reaches
  // the configured number; without that parameter no plan counts.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT numope FROM v_zentrolia"
      " WHERE agente = $1 AND status NOT IN ('F', 'K')"
      " AND current_date - fechaop >= " +
          std::string(Parametros::kSubconsultaDiasVencidos) + " LIMIT 1",
      {agente_.nume}, db::CursorType::ForwardOnly);
  // No row means no overdue plan; with LIMIT 1, a single row is enough to prove one.
  if (rs.bof() && rs.eof()) return;
  rs.close();
  // The overdue-plans window opens with the agent number, but only when VentanasMenu has one.
  if (const auto* abre = VentanasMenu::PlanesVencidos()) (*abre)(agente_.nume);
}

// ---- The menu commands.

void frm_Zentrolia::Ejecuta(const Comando& comando) {
  // A guarded command is dropped without any message while a report window is open.
  if (comando.guardado && vg_VentanaAbierta) return;
  if (comando.reidentifica) {
    // Success replaces vg_Usuario, so the agent check below looks at the user just identified.
    forms::get<frm_Usuario>().Show(forms::vbModal);
    if (!Publico::vg_Identificado) return;
  }
  if (!RevisaAgente(comando.revision)) return;
  if (comando.propia) {
    if (comando.variables) comando.variables();
    (this->*comando.propia)();
    return;
  }
  const VentanasMenu::Abre* abre = VentanasMenu::Busca(comando.item->Name());
  // With no window found nothing happens, and DeshabilitaSinVentana keeps such items disabled
  // after each permission load.
  if (!abre) return;
  if (comando.variables) comando.variables();
  (*abre)();
}

bool frm_Zentrolia::RevisaAgente(Agente revision) {
  if (revision == Agente::Ninguna) return true;
  const bool encontrado = agente_.Trae_usuario(Publico::vg_Usuario);
  auto informa = [](const char* texto) {
    Publico::Aviso(texto, forms::vbInformation);
    return false;
  };
  auto bloqueado = [this] {
    Publico::Aviso("Su clave de Agente " + std::to_string(agente_.nume) +
                       " está Bloqueado. Consulte con su Administrador de Sistemas",
                   forms::vbCritical);
    return false;
  };
  switch (revision) {
    case Agente::ActivoConNumero:
      if (!encontrado) return informa("No esta registrado como agente");
      if (agente_.nume == 0) return informa("Agente No Configurado....Consulte al Administrador");
      if (agente_.Status != "A") return bloqueado();
      return true;
    // Activo ignores the agent number, whereas ActivoConNumero also refuses number 0.
    case Agente::Activo:
      if (!encontrado) return informa("Agente No Configurado....Consulte al Administrador");
      if (agente_.Status != "A") return bloqueado();
      return true;
    case Agente::Registrado:
      if (!encontrado) return informa("No esta registrado como agente");
      return true;
    case Agente::Ninguna:
      break;
  }
  return true;
}

// ---- The core's own windows.

void frm_Zentrolia::ReportesCrm() {
  // The browser's Form_Load selects the entry set here.
  forms::instance<frm_RepView>().indice = kCarpetaCrm;
  forms::get<frm_RepView>().Show(forms::vbModal);
}

void frm_Zentrolia::ReportesAdicionales() {
  forms::instance<frm_RepView>().indice = kCarpetaZentrolia;
  forms::get<frm_RepView>().Show(forms::vbModal);
}

void frm_Zentrolia::ReportesAuditoria() {
  // Shown modeless, and its caption is set after it shows, taken from DR11's caption.
  auto& menu = forms::get<frm_menurep>();
  menu.Show();
  menu.Caption("Emisor de Reportes : " + DR11.Caption());
}

// Modal, unlike the other windows opened below.
void frm_Zentrolia::AbreMisReportes() { forms::get<frm_MisReportes>().Show(forms::vbModal); }

void frm_Zentrolia::AcercaDe() { forms::get<frm_about>().Show(); }

void frm_Zentrolia::AdmonZentrolia() { forms::get<frm_Admon_Zentrolia>().Show(); }

void frm_Zentrolia::AvisosUsuarios() { forms::get<frm_lista_cambios>().Show(); }

void frm_Zentrolia::CartaResponsiva() { forms::get<frm_carta_responsiva>().Show(); }

// Unloading the main window reaches Form_Unload, which ends the program.
void frm_Zentrolia::Salir() { Unload(); }

// ---- The report routine's preview.

// A failure of the report's data or of the program closes the preview; the guard of the printer
// panel's buttons reports it and the window goes on.
void frm_Zentrolia::Preliminar() {
  // Runs the pending report with vg_VentanaVisible, a null third argument and this window as host.
  Vizavaz_var::ImprimeReporte(Publico::vg_ReportePendiente, Publico::vg_VentanaVisible, nullptr, *this);
}

// These hooks serve the report routine's preview: the report window, the current printer, the
// ribbon's visibility, the pending command and the wait.
forms::Form& frm_Zentrolia::VentanaReportes() { return forms::get<frm_creportes>(); }

forms::PrinterInfo frm_Zentrolia::Impresora() { return Vizavaz_var::ImpresoraActual(); }

void frm_Zentrolia::MuestraRibbon(bool visible) { ssimprime.Visible(visible); }

std::string frm_Zentrolia::TomaComando() {
  // Reading clears the word, so each ribbon press is handed over once; an empty word means there
  // was no press since the last call.
  std::string palabra = ssimprime.Tag();
  ssimprime.Tag("");
  return palabra;
}

// Lets clicks reach the ribbon while the preview waits.
void frm_Zentrolia::ProcesaEventos() { forms::WaitForEvents(kEsperaPrevioMs); }
