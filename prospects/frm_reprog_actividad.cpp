/*
 * Builds the rescheduling window's layout and wires its events. The load centres the window and
 * shows the agenda row keyed by iAgenda through Muestra_Actividad. That call fills agenda_, and
 * Aceptar later relies on the IDProceso and IDActividad it loaded. Aceptar runs validation, a
 * yes/no confirmation and the record's rescheduling, in that order, and only on success closes
 * this window and the activity window.
 */
#include "prospects/frm_reprog_actividad.h"

#include <initializer_list>
#include <string>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "platform/forms/desktop.h"
#include "platform/vb/strings.h"
#include "prospects/frm_det_actividadagenda.h"

frm_Reprog_Actividad::frm_Reprog_Actividad() : Form("frm_Reprog_Actividad") {
  Caption("Reprogramar Actividad");
  KeyPreview(true);
  Width(6000);
  Height(3600);
  grid(2, 2);
  frm_Reprog.Caption("Nueva Fecha y Hora").grid(3, 3).place(0, 0, 1, 2);

  lbl_Actividad.place(0, 0, 1, 3);
  lbl_ReprogAct.add(0, frm_Reprog, "Fecha Programada").place(1, 0);
  lbl_FechaActual.place(1, 1);
  lbl_HoraActual.place(1, 2);
  lbl_ReprogAct.add(1, frm_Reprog, "Nueva Fecha").place(2, 0);
  dteFechaNueva.place(2, 1);
  timeNueva.place(2, 2);
  cmdAceptar.place(1, 0);
  // Without validation on Cancelar, clicking it closes the window without running the date box's
  // Validate handler.
  cmdCancelar.CausesValidation(false).place(1, 1);

  // The tab order runs from the "Nueva Fecha" label through the new date, the new time and the two
  // buttons, numbered 0 to 4.
  int orden = 0;
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{&lbl_ReprogAct[1], &dteFechaNueva, &timeNueva, &cmdAceptar, &cmdCancelar})
    c->TabIndex(orden++);

  // The handler never sets cancel, so focus always leaves; an emptied date box is refilled with
  // the work date instead.
  dteFechaNueva.Validate = core::Protegido([this](bool& /*cancel*/) {
    if (dteFechaNueva.ValueIsNull()) dteFechaNueva.Value(Publico::vg_FechaServidor);
  });
  cmdAceptar.Click = core::Protegido([this] { Aceptar(); });
  cmdCancelar.Click = [this] { Unload(); };
}

void frm_Reprog_Actividad::Form_Load() {
  core::Protegido([this] {
    Publico::CentraForma(*this);
    dteFechaNueva.Value(Publico::vg_FechaServidor);
    Muestra_Actividad();
  })();
}

void frm_Reprog_Actividad::Form_KeyDown(int& keyCode, int /*shift*/) {
  // KeyPreview lets the form see Escape before the focused control; zeroing keyCode keeps that
  // control from acting on it too.
  if (keyCode != forms::vbKeyEscape) return;
  keyCode = 0;
  Unload();
}

void frm_Reprog_Actividad::Muestra_Actividad() {
  agenda_ = V_Agenda();
  if (!agenda_.Trae(iAgenda)) {
    // No row to move: the record would report a rescheduling of nothing.
    cmdAceptar.Enabled(false);
    return;
  }
  lbl_Actividad.Caption(agenda_.oActividad.Descripcion);
  lbl_FechaActual.Caption(vb::Format(agenda_.FechaPro, "Short Date"));
  lbl_HoraActual.Caption(vb::Format(agenda_.HoraPro, "HH:MM AM/PM"));
  dteFechaNueva.Value(Publico::vg_FechaServidor);
  const vb::Date ahora = forms::Now();
  // Only the desktop's hour and minute are kept, on the base day the time box uses; 14:37:52
  // becomes 14:37.
  timeNueva.Value(*vb::Date::fromParts(1899, 12, 30, ahora.hour(), ahora.minute()));
}

bool frm_Reprog_Actividad::Valida_Datos() {
  if (timeNueva.ValueIsNull()) {
    Publico::Aviso("Falta Información", forms::vbInformation);
    timeNueva.SetFocus();
    return false;
  }
  // An empty date counts as the work date here, as in the box's Validate handler.
  if (dteFechaNueva.ValueIsNull()) dteFechaNueva.Value(Publico::vg_FechaServidor);
  const vb::Date fecha = dteFechaNueva.Value().toDate();
  const vb::Date hora = timeNueva.Value().toDate();
  // The date box's day is joined to the time box's hour and minute, seconds dropped: a time of
  // 3:45:30 PM gives 15:45 on that day.
  const vb::Date momento = *vb::Date::fromParts(fecha.year(), fecha.month(), fecha.day(), hora.hour(), hora.minute());
  // A moment equal to the current minute is rejected too, so the new moment must be strictly
  // later.
  if (momento <= forms::Now()) {
    Publico::Aviso("La Fecha de Reprogramación es incorrecta...", forms::vbCritical);
    dteFechaNueva.SetFocus();
    return false;
  }
  // Weekday answers 1 for Sunday here.
  if (vb::Weekday(fecha) == 1) {
    Publico::Aviso("El dia Seleccionado es Domingo. Imposible Reprogramar la Actividad...", forms::vbCritical);
    dteFechaNueva.SetFocus();
    return false;
  }
  return true;
}

void frm_Reprog_Actividad::Aceptar() {
  if (!Valida_Datos()) return;
  if (Publico::Aviso("Estan Correctos los Datos?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) return;
  // A False answer leaves the window open; the record has already shown its own error box.
  if (!agenda_.ReprogramaActividad(iAgenda, dteFechaNueva.Value().toDate(), timeNueva.Value().toDate())) return;
  Publico::Aviso("La Actividad Ha sido Reprogramada", forms::vbInformation);
  Unload();
  // The activity window is closed too, once the rescheduling has been written.
  forms::Unload(forms::instance<frm_Det_ActividadAgenda>());
}
