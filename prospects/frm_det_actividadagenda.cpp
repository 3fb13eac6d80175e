/*
 * Shows one agenda row in labels and a comments box, and turns each button into one action on that
 * row. Form_Load centres the window and calls Muestra_Actividad, which reloads agenda_ from
 * iAgenda. Realizada, Cancela and Actualiza change that row through agenda_ and close the window
 * only when the change returns true. The other four buttons open modal windows with the keys this
 * window was given: the row for rescheduling, the process for finishing, folio and process for
 * contacting, and the folio for the entry window. Every button but Salir runs through
 * core::Protegido.
 */
#include "prospects/frm_det_actividadagenda.h"

#include <initializer_list>
#include <string>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/mensaje_error.h"
#include "platform/forms/desktop.h"
#include "platform/vb/strings.h"
#include "prospects/frm_alta_prospecto.h"
#include "prospects/frm_finaliza_procprospec.h"
#include "prospects/frm_prospec_comunica.h"
#include "prospects/frm_reprog_actividad.h"

namespace {

// Characters from 32 up are upper-cased one at a time; control keys below 32, such as backspace
// (8) and Enter (13), pass through unchanged.
int Mayuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::UCase(vb::Chr(keyAscii))) : keyAscii; }

}  // namespace

frm_Det_ActividadAgenda::frm_Det_ActividadAgenda() : Form("frm_Det_ActividadAgenda") {
  Caption("Detalles de la Actividad");
  KeyPreview(true);
  Width(9000);
  Height(5400);
  grid(6, 4);
  // The frame has its own 5 by 4 grid and spans window rows 0 to 3, which leaves window rows 4 and
  // 5 for the buttons.
  frm_DetActividad.Caption("Datos de la Actividad").grid(5, 4).place(0, 0, 4, 4);

  // Each caption goes in frame column 0 or 2, and its bordered value label goes to its right.
  lbl_DetActividad.add(2, frm_DetActividad, "Actividad").place(0, 0);
  lbl_Actividad.BorderStyle(1).place(0, 1, 1, 3);
  lbl_DetActividad.add(0, frm_DetActividad, "Inicio").place(1, 0);
  lbl_Inicio.BorderStyle(1).place(1, 1);
  lbl_DetActividad.add(1, frm_DetActividad, "Término").place(1, 2);
  lbl_Termino.BorderStyle(1).place(1, 3);
  lbl_DetActividad.add(4, frm_DetActividad, "Status").place(2, 0);
  lbl_Status.BorderStyle(1).place(2, 1);
  lbl_DetActividad.add(3, frm_DetActividad, "Comentarios").place(3, 0);
  // The comments box spans frame rows 3 and 4 across three columns, and its 200-character limit
  // caps what Actualiza can save.
  txt_Comentarios.MultiLine(true).MaxLength(200).place(3, 1, 2, 3);

  // The buttons below the activity, on two rows.
  cmdRealizada.ToolTipText("Actividad Realizada").place(4, 0);
  cmdActualizar.ToolTipText("Actualizar Actividad").place(4, 1);
  cmdReprogramar.ToolTipText("Reprogramar Actividad").place(4, 2);
  cmdCancelar.ToolTipText("Cancela la Actividad").place(4, 3);
  cmdFinalizar.ToolTipText("Finalizar Proceso de Prospección").place(5, 0);
  cmd_email.ToolTipText("e-mail, SMS, Llamada").place(5, 1);
  cmdProspecto.ToolTipText("Edita Datos del Prospecto al que pertenece la Actividad").place(5, 2);
  cmdSalir.ToolTipText("Salir").place(5, 3);

  // Tab stops follow this list: the comments first, then the buttons row by row, with Salir last.
  int orden = 0;
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &txt_Comentarios, &cmdRealizada, &cmdActualizar, &cmdReprogramar, &cmdCancelar, &cmdFinalizar, &cmd_email,
           &cmdProspecto, &cmdSalir})
    c->TabIndex(orden++);

  // Typed comments arrive upper-cased, so Actualiza saves them in capitals.
  txt_Comentarios.KeyPress = [](int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  cmdRealizada.Click = core::Protegido([this] { Realizada(); });
  cmdCancelar.Click = core::Protegido([this] { Cancela(); });
  cmdActualizar.Click = core::Protegido([this] { Actualiza(); });
  cmdReprogramar.Click = core::Protegido([this] { Reprograma(); });
  cmdFinalizar.Click = core::Protegido([this] { Finaliza(); });
  cmd_email.Click = core::Protegido([this] { Comunica(); });
  cmdProspecto.Click = core::Protegido([this] { Prospecto(); });
  cmdSalir.Click = [this] { Unload(); };
}

// Compares the whole string, so "p", "PE" or an empty status all give the empty word and a blank
// Status label.
std::string frm_Det_ActividadAgenda::Palabra(std::string_view status) {
  if (status == "P") return "PENDIENTE";
  if (status == "R") return "REALIZADA";
  if (status == "C") return "CANCELADA";
  if (status == "E") return "REPROGRAMADA";
  return "";
}

void frm_Det_ActividadAgenda::Form_Load() {
  core::Protegido([this] {
    Publico::CentraForma(*this);
    Muestra_Actividad();
  })();
}

void frm_Det_ActividadAgenda::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != forms::vbKeyEscape) return;
  keyCode = 0;
  Unload();
}

void frm_Det_ActividadAgenda::Muestra_Actividad() {
  // Starting from a fresh V_Agenda keeps fields from an earlier load out of this one.
  agenda_ = V_Agenda();
  if (!agenda_.Trae(iAgenda)) {
    // Nothing to work on: an action here would report success for no row.
    for (forms::CommandButton* b : {&cmdRealizada, &cmdActualizar, &cmdReprogramar, &cmdCancelar}) b->Enabled(false);
    return;
  }
  lbl_Actividad.Caption(agenda_.oActividad.Descripcion);
  lbl_Inicio.Caption(V_Agenda::FechaHora(agenda_.FechaPro, agenda_.HoraPro));
  // A finish date whose date part equals noDate1900 leaves Término blank rather than showing that
  // date.
  lbl_Termino.Caption(agenda_.FechaTer.dateOnly() == vb::Date::noDate1900() ? std::string()
                                                                 : V_Agenda::FechaHora(agenda_.FechaTer, agenda_.HoraTer));
  lbl_Status.Caption(Palabra(agenda_.Status));
  txt_Comentarios.Text(agenda_.Comentarios);
}

// The default answer is Cancel (vbDefaultButton2), so pressing Enter on the question leaves the
// row untouched.
void frm_Det_ActividadAgenda::Realizada() {
  if (Publico::Aviso("Confirmar que la Actividad ya ha sido Realizada",
                     forms::vbOKCancel | forms::vbQuestion | forms::vbDefaultButton2) != forms::vbOK)
    return;
  // The process key goes with the "R" status, while Cancela passes 0. On false the window stays
  // open and nothing more is shown from here.
  if (!agenda_.ActualizaStatus("R", iProceso)) return;
  Publico::Aviso("La Actividad ha sido Actualizada...", forms::vbInformation);
  Unload();
}

void frm_Det_ActividadAgenda::Cancela() {
  if (Publico::Aviso("Realmente Desea Cancelar la Actividad?",
                     forms::vbYesNo | forms::vbQuestion | forms::vbDefaultButton2) != forms::vbYes)
    return;
  if (!agenda_.ActualizaStatus("C", 0)) return;
  Publico::Aviso("La Actividad ha sido Cancelada", forms::vbInformation);
  Unload();
}

void frm_Det_ActividadAgenda::Actualiza() {
  const std::string comentarios = vb::Trim(txt_Comentarios.Text());
  // Comments that are blank after trimming return with no message and no save.
  if (comentarios.empty()) return;
  if (Publico::Aviso("Están Correctos los Datos?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) {
    txt_Comentarios.SetFocus();
    return;
  }
  bool guardado = false;
  {
    // The hourglass lives only in this block, so it is gone before the success message appears.
    forms::Hourglass espera;
    // The trimmed text goes into agenda_ before the save, so after a failed save agenda_ holds the
    // new comments while the window stays open.
    agenda_.Comentarios = comentarios;
    guardado = agenda_.ActualizaAgenda();
  }
  if (!guardado) return;
  Publico::Aviso("La Actividad se Actualizó Satisfactoriamente", forms::vbInformation);
  Unload();
}

void frm_Det_ActividadAgenda::Reprograma() {
  // The rescheduling window receives only the agenda row; because it is modal, this call returns
  // once that window closes.
  auto& reprograma = forms::instance<frm_Reprog_Actividad>();
  reprograma.iAgenda = iAgenda;
  reprograma.Show(forms::vbModal);
}

void frm_Det_ActividadAgenda::Finaliza() {
  auto& finaliza = forms::instance<frm_Finaliza_ProcProspec>();
  // After a successful finish, frm_Finaliza_ProcProspec unloads itself and then this window.
  finaliza.iProceso = iProceso;
  finaliza.Show(forms::vbModal);
}

void frm_Det_ActividadAgenda::Comunica() {
  auto& comunica = forms::instance<frm_prospec_comunica>();
  comunica.iFolio = iFolioProspecto;
  comunica.iProceso = iProceso;
  comunica.Show(forms::vbModal);
}

void frm_Det_ActividadAgenda::Prospecto() {
  auto& alta = forms::instance<frm_alta_Prospecto>();
  // The entry window gets the prospect of this activity's process, not the agenda row.
  alta.AdministraProspecto = false;
  alta.FolioProspecto = iFolioProspecto;
  alta.Show(forms::vbModal);
}
