#pragma once
// The rescheduling window ("Reprogramar Actividad"): moves one agenda activity to a new date and
// time, opened modally from the activity window after it sets iAgenda. It shows the activity and
// its planned moment and takes the new date (the work date to start with) and time (the desktop's
// time); the new moment must lie later than the desktop's now and not on a Sunday. The agenda
// record then closes the old row as rescheduled and inserts its pending copy, in one transaction,
// and both this window and the activity window close. "Cancelar" and Escape write nothing. When
// the row is not found at the load, "Aceptar" stays disabled.
#include <cstdint>

#include "platform/forms/array.h"
#include "platform/forms/forms.h"
#include "prospects/v_agenda.h"

class frm_Reprog_Actividad : public forms::Form {
 public:
  forms::Frame frm_Reprog{this, "frm_Reprog"};
  // 0 "Fecha Programada", 1 "Nueva Fecha".
  forms::ControlArray<forms::Label> lbl_ReprogAct{this, "lbl_ReprogAct"};
  forms::Label lbl_Actividad{frm_Reprog, "lbl_Actividad", "Actividad"};
  forms::Label lbl_FechaActual{frm_Reprog, "lbl_FechaActual"};
  forms::Label lbl_HoraActual{frm_Reprog, "lbl_HoraActual"};
  forms::DateBox dteFechaNueva{frm_Reprog, "dteFechaNueva"};
  forms::TimeBox timeNueva{frm_Reprog, "timeNueva", "hh:mm AM/PM"};
  forms::CommandButton cmdAceptar{this, "cmdAceptar", "Aceptar"};
  forms::CommandButton cmdCancelar{this, "cmdCancelar", "Cancelar"};

  // Set by the opener before the window is shown: the agenda row (IDAgenda).
  std::int32_t iAgenda = 0;

  frm_Reprog_Actividad();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;

 private:
  void Muestra_Actividad();
  bool Valida_Datos();
  void Aceptar();

  V_Agenda agenda_;
};
